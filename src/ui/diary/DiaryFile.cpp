#include "ui/diary/DiaryFile.h"

#include "app/ProgramDirectory.h"

namespace {
bool unfitForFileName(QChar c)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    return reserved.contains(c) || c.category() == QChar::Other_Control || c.isSurrogate();
}
} // namespace

QString DiaryFileName(const QString& trainee)
{
    QString name = trainee;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        // A well-formed surrogate pair is one character and stays.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        if (unfitForFileName(c))
            name[i] = QLatin1Char('_');
    }
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name.replace(0, name.isEmpty() ? 0 : 1, QStringLiteral("_"));
    return name + QStringLiteral(".rtf");
}

QString DiaryFilePath(const QString& trainee)
{
    return ProgramDirectory::dataFile(DiaryFileName(trainee));
}
