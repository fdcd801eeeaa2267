#include "support/ScriptedPrompt.h"

Prompt::Answer ScriptedPrompt::show(QWidget*, const Message& message)
{
    asked.append({QStringLiteral("message"), message});
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    switch (message.buttons) {
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::No;
    case Buttons::OkCancel: return Answer::Cancel;
    case Buttons::Ok: break;
    }
    return Answer::Ok;
}

QString ScriptedPrompt::openFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    asked.append({QStringLiteral("openFile"), {QString(), caption}});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

QString ScriptedPrompt::saveFileName(QWidget*, const QString& caption, const QString&, const QString&)
{
    asked.append({QStringLiteral("saveFile"), {QString(), caption}});
    return m_files.isEmpty() ? QString() : m_files.dequeue();
}

bool ScriptedPrompt::chooseFont(QWidget*, QFont&)
{
    asked.append({QStringLiteral("font"), {}});
    return false;
}

bool ScriptedPrompt::chooseColor(QWidget*, QColor&)
{
    asked.append({QStringLiteral("colour"), {}});
    return false;
}

bool ScriptedPrompt::choosePrinter(QWidget*, QPrinter&)
{
    asked.append({QStringLiteral("printer"), {}});
    return false;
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
    m_prompt = prompt.get();
    m_previous = Prompt::install(std::move(prompt));
}

ScopedScriptedPrompt::~ScopedScriptedPrompt()
{
    Prompt::install(std::move(m_previous));
}
