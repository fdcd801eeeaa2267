#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <memory>

class QWidget;
class QPrinter;

// Every message box, question and standard dialog of the program goes through
// the current Prompt. The real one shows Qt dialogs; tests install a scripted
// one (tests/support/ScriptedPrompt.h) that records what was asked.
class Prompt
{
public:
    enum class Icon
    {
        None,
        Information,
        Question,
        Exclamation,
        Critical
    };
    enum class Buttons
    {
        Ok,
        YesNo,
        YesNoCancel,
        OkCancel
    };
    enum class Answer
    {
        Ok,
        Yes,
        No,
        Cancel
    };

    struct Message
    {
        QString text;
        QString title;
        Buttons buttons = Buttons::Ok;
        Icon icon = Icon::None;
    };

    virtual ~Prompt() = default;

    virtual Answer show(QWidget* parent, const Message& message) = 0;
    // Standard dialogs; an empty result (or false) means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) = 0;
    virtual bool chooseFont(QWidget* parent, QFont& font) = 0;
    virtual bool chooseColor(QWidget* parent, QColor& colour) = 0;
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
    // The page set-up dialog (paper, orientation, margins) for `printer`.
    virtual bool setUpPage(QWidget* parent, QPrinter& printer) = 0;

    // The answer of a box nobody answers: No to a question, Cancel to an
    // OK/Cancel box, OK to a message (what the test and benchmark prompts give).
    static Answer declined(Buttons buttons);

    // The program-wide prompt: the installed one (the real Qt one unless a test
    // installed another), seen through a layer that shows the normal pointer
    // over every dialog and puts a busy pointer back afterwards.
    static Prompt& current();
    // Installs `prompt` (nullptr restores the real one); returns the previous.
    static std::unique_ptr<Prompt> install(std::unique_ptr<Prompt> prompt);
};

// The program's title, used on information and error boxes.
QString AppTitle();

// Shorthands in the program's conventions: information and errors carry the
// program's title and an OK button; questions Yes/No with the question icon and
// a short title of their own.
void ShowInformation(QWidget* parent, const QString& text);
void ShowExclamation(QWidget* parent, const QString& text);
void ShowError(QWidget* parent, const QString& text);
bool AskYesNo(QWidget* parent, const QString& text, const QString& title);

// A prompt that shows no window, for programs without one (the command-line
// tools, the benchmarks): every box gets the answer nobody gives (declined)
// and every dialog is cancelled. A subclass hears each message in told().
class DecliningPrompt : public Prompt
{
public:
    Answer show(QWidget*, const Message& message) override
    {
        told(message);
        return declined(message.buttons);
    }
    QString openFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    QString saveFileName(QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    bool chooseFont(QWidget*, QFont&) override { return false; }
    bool chooseColor(QWidget*, QColor&) override { return false; }
    bool choosePrinter(QWidget*, QPrinter&) override { return false; }
    bool setUpPage(QWidget*, QPrinter&) override { return false; }

protected:
    virtual void told(const Message&) {}
};

// The real Qt implementation. Message texts are plain text: a name such as
// "Al <b>Big" shows as typed.
class QtPrompt : public Prompt
{
public:
    Answer show(QWidget* parent, const Message& message) override;
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override;
    bool chooseFont(QWidget* parent, QFont& font) override;
    bool chooseColor(QWidget* parent, QColor& colour) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;
    bool setUpPage(QWidget* parent, QPrinter& printer) override;
};
