/*
 * Routes every message box and standard dialog through one replaceable Prompt object. A
 * function-local slot owns the installed implementation, which is a QtPrompt until install swaps
 * it. current hands back a single NormalPointerPrompt that looks up the slot on every call, so a
 * reference taken earlier still reaches a prompt installed later. The free shorthands build a
 * Message with the program's title or a given one and send it through current. QtPrompt turns a
 * Message into a QMessageBox, or a call into a Qt standard dialog, and maps the outcome back to an
 * Answer or a bool.
 */
#include "app/Prompt.h"

#include "app/Hourglass.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace {
// The single owner of the installed prompt, made with a QtPrompt on first use; install never
// leaves it null, since a null argument is replaced by a fresh QtPrompt.
std::unique_ptr<Prompt>& slot()
{
    static std::unique_ptr<Prompt> prompt = std::make_unique<QtPrompt>();
    return prompt;
}

// Hands every call on to the installed prompt with the normal pointer showing.
class NormalPointerPrompt final : public Prompt
{
public:
    Answer show(QWidget* parent, const Message& message) override
    {
        // Lives until the forwarded call returns, so the whole dialog runs inside its scope; every
        // method of this class follows the same pattern.
        NormalPointer normal;
        return slot()->show(parent, message);
    }
    QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override
    {
        NormalPointer normal;
        return slot()->openFileName(parent, caption, dir, filter);
    }
    QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                         const QString& filter) override
    {
        NormalPointer normal;
        return slot()->saveFileName(parent, caption, dir, filter);
    }
    bool chooseFont(QWidget* parent, QFont& font) override
    {
        NormalPointer normal;
        return slot()->chooseFont(parent, font);
    }
    bool chooseColor(QWidget* parent, QColor& colour) override
    {
        NormalPointer normal;
        return slot()->chooseColor(parent, colour);
    }
    bool choosePrinter(QWidget* parent, QPrinter& printer) override
    {
        NormalPointer normal;
        return slot()->choosePrinter(parent, printer);
    }
    bool setUpPage(QWidget* parent, QPrinter& printer) override
    {
        NormalPointer normal;
        return slot()->setUpPage(parent, printer);
    }
};
} // namespace

Prompt& Prompt::current()
{
    // Owns nothing and forwards to slot() on each call, which is why install takes effect even for
    // callers who kept this reference.
    static NormalPointerPrompt prompt;
    return prompt;
}

std::unique_ptr<Prompt> Prompt::install(std::unique_ptr<Prompt> prompt)
{
    // The old prompt is moved out before the slot is reassigned, so it reaches the caller intact
    // rather than being destroyed; a test that installs a scripted prompt and later installs
    // nullptr gets the real dialogs back.
    auto previous = std::move(slot());
    slot() = prompt ? std::move(prompt) : std::make_unique<QtPrompt>();
    return previous;
}

QString AppTitle()
{
    return QStringLiteral("Liftwise");
}

void ShowInformation(QWidget* parent, const QString& text)
{
    Prompt::current().show(parent,
                           {text, AppTitle(), Prompt::Buttons::Ok, Prompt::Icon::Information});
}

void ShowExclamation(QWidget* parent, const QString& text)
{
    Prompt::current().show(parent,
                           {text, AppTitle(), Prompt::Buttons::Ok, Prompt::Icon::Exclamation});
}

void ShowError(QWidget* parent, const QString& text)
{
    Prompt::current().show(parent, {text, AppTitle(), Prompt::Buttons::Ok, Prompt::Icon::Critical});
}

// Only an explicit Yes gives true, so a declined or cancelled answer reads as No.
bool AskYesNo(QWidget* parent, const QString& text, const QString& title)
{
    return Prompt::current().show(parent, {text, title, Prompt::Buttons::YesNo,
                                           Prompt::Icon::Question}) == Prompt::Answer::Yes;
}

Prompt::Answer QtPrompt::show(QWidget* parent, const Message& message)
{
    QMessageBox box(parent);
    // An empty title falls back to AppTitle, so a Message built without a title still carries the
    // program's name.
    box.setWindowTitle(message.title.isEmpty() ? AppTitle() : message.title);
    // Set before the text, so names such as "Al <b>Big" are shown literally and not parsed as rich
    // text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    switch (message.icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (message.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        // Any result other than a Yes, No or Cancel button, such as Ok or a box closed without a
        // button, maps to No for a Yes/No question and to Ok otherwise.
        return message.buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

Prompt::Answer Prompt::declined(Buttons buttons)
{
    // Ok breaks out of the switch instead of returning, so the trailing return of Ok also covers
    // any value outside the enum.
    switch (buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
        return Answer::No;
    case Buttons::OkCancel:
        return Answer::Cancel;
    case Buttons::Ok:
        break;
    }
    return Answer::Ok;
}

QString QtPrompt::openFileName(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString QtPrompt::saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                               const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

bool QtPrompt::chooseFont(QWidget* parent, QFont& font)
{
    bool ok = false;
    // ok is false when the dialog is cancelled; the caller's font is overwritten only on
    // acceptance.
    const QFont chosen = QFontDialog::getFont(&ok, font, parent);
    if (ok)
        font = chosen;
    return ok;
}

bool QtPrompt::chooseColor(QWidget* parent, QColor& colour)
{
    // getColor signals a cancel with an invalid colour, and then the caller's colour is left
    // untouched.
    const QColor chosen = QColorDialog::getColor(colour, parent);
    if (!chosen.isValid())
        return false;
    colour = chosen;
    return true;
}

bool QtPrompt::choosePrinter(QWidget* parent, QPrinter& printer)
{
    // The dialog works directly on the caller's printer; the result only says whether it was
    // accepted.
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrompt::setUpPage(QWidget* parent, QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
