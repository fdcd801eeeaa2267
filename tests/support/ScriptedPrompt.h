#pragma once

#include "app/Prompt.h"

#include <QPageLayout>
#include <QQueue>
#include <QStringList>
#include <optional>

// A Prompt for tests: records every message and dialog asked for, and answers
// from a queue of scripted answers. Installed, it is reached through
// Prompt::current() like the real one, so it sees the pointer the user would. With the queue empty
// a message gets its "safe" answer (No for questions, Ok otherwise) and dialogs are cancelled.
class ScriptedPrompt : public Prompt
{
public:
    struct Asked
    {
        // "message", "openFile", "saveFile", "font", "colour", "printer", "pageSetup"
        QString kind;
        Message message;
        QWidget* parent = nullptr;
        // The override pointer on screen while it was asked (none: the normal one).
        std::optional<Qt::CursorShape> pointer;
        // A print dialog's range as it was offered (QPrinter::PrintRange).
        int printRange = -1;
    };

    Answer show(QWidget* parent, const Message& message) override;
    QString openFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    QString saveFileName(QWidget*, const QString& caption, const QString&, const QString&) override;
    bool chooseFont(QWidget* parent, QFont& font) override;
    bool chooseColor(QWidget*, QColor& colour) override;
    bool choosePrinter(QWidget*, QPrinter&) override;
    bool setUpPage(QWidget*, QPrinter& printer) override;

    // Scripted answers, used in order.
    void answer(Answer a) { m_answers.enqueue(a); }
    void answerFile(const QString& path) { m_files.enqueue(path); }
    // The next print dialog is accepted with a printer that writes the PDF
    // file `path`.
    void answerPrinter(const QString& path) { m_printers.enqueue(path); }
    // The next page set-up dialog is accepted with the page `layout`.
    void answerPageSetup(const QPageLayout& layout) { m_pageSetups.enqueue(layout); }

    QList<Asked> asked;
    // The texts of the messages shown, in order.
    QStringList texts() const;
    const Message& last() const { return asked.constLast().message; }

private:
    void record(const QString& kind, QWidget* parent, const Message& message = {});

    QQueue<Answer> m_answers;
    QQueue<QString> m_files;
    QQueue<QString> m_printers;
    QQueue<QPageLayout> m_pageSetups;
};

// Installs a ScriptedPrompt for the lifetime of this object.
class ScopedScriptedPrompt
{
public:
    ScopedScriptedPrompt();
    ~ScopedScriptedPrompt();
    ScriptedPrompt* operator->() { return m_prompt; }
    ScriptedPrompt& operator*() { return *m_prompt; }

private:
    ScriptedPrompt* m_prompt;
    std::unique_ptr<Prompt> m_previous;
};
