#include "support/ScriptedPrompt.h"

#include <QApplication>
#include <QCursor>
#include <QPrinter>

void ScriptedPrompt::record(const QString& kind, QWidget* parent, const Message& message)
{
    // Captures the override pointer shape at the moment of asking; nullopt means no override was
    // set.
    const QCursor* pointer = QApplication::overrideCursor();
    asked.append({kind, message, parent, pointer ? std::optional(pointer->shape()) : std::nullopt});
}

Prompt::Answer ScriptedPrompt::show(QWidget* parent, const Message& message)
{
    record(QStringLiteral("message"), parent, message);
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    return Prompt::declined(message.buttons);
}

QString ScriptedPrompt::openFileName(QWidget* parent, const QString& caption, const QString&,
                                     const QString&)
{
    // Open and save dialogs take from the one queue m_files, so answers are used in the order the
    // dialogs are asked, whichever kind they are.
    record(QStringLiteral("openFile"), parent, {QString(), caption});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedPrompt::saveFileName(QWidget* parent, const QString& caption, const QString&,
                                     const QString&)
{
    record(QStringLiteral("saveFile"), parent, {QString(), caption});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

bool ScriptedPrompt::chooseFont(QWidget* parent, QFont&)
{
    record(QStringLiteral("font"), parent);
    return false;
}

bool ScriptedPrompt::chooseColor(QWidget* parent, QColor&)
{
    record(QStringLiteral("colour"), parent);
    return false;
}

bool ScriptedPrompt::choosePrinter(QWidget* parent, QPrinter& printer)
{
    record(QStringLiteral("printer"), parent);
    // Must come after record: last() is the entry just appended, and the range is read before the
    // printer is changed.
    asked.last().printRange = printer.printRange();
    if (m_printers.isEmpty())
        return false;
    // An accepted dialog sends output to a PDF file, so a test can read what was printed.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_printers.dequeue());
    return true;
}

bool ScriptedPrompt::setUpPage(QWidget* parent, QPrinter& printer)
{
    record(QStringLiteral("pageSetup"), parent);
    if (m_pageSetups.isEmpty())
        return false;
    printer.setPageLayout(m_pageSetups.dequeue());
    return true;
}

QStringList ScriptedPrompt::texts() const
{
    QStringList result;
    for (const Asked& a : asked)
        if (a.kind == QLatin1String("message"))
            result << a.message.text;
    return result;
}

ScopedScriptedPrompt::ScopedScriptedPrompt()
{
    auto prompt = std::make_unique<ScriptedPrompt>();
    // The raw pointer is kept because the unique_ptr itself moves into install; the returned
    // previous prompt is held for the destructor.
    m_prompt = prompt.get();
    m_previous = Prompt::install(std::move(prompt));
}

ScopedScriptedPrompt::~ScopedScriptedPrompt()
{
    Prompt::install(std::move(m_previous));
}
