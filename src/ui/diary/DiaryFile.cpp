#include "ui/diary/DiaryFile.h"

#include "app/ProgramDirectory.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kExtension = QStringLiteral(".rtf");
// The longest file name, in UTF-8 bytes, that common Linux file systems take.
constexpr qsizetype kMaxFileNameBytes = 255;

bool needsEscape(QChar c, bool first)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|%");
    return reserved.contains(c) || c.category() == QChar::Other_Control || c.isSurrogate() ||
           (first && c == QLatin1Char('.'));
}

QString escape(char16_t unit)
{
    return QLatin1Char('%') + QStringLiteral("%1").arg(unit, 4, 16, QLatin1Char('0')).toUpper();
}

// The name with every unfit character escaped, cut into pieces that stay
// whole when the name is shortened: one character, a surrogate pair or an escape.
QStringList escapedPieces(const QString& trainee)
{
    QStringList pieces;
    for (qsizetype i = 0; i < trainee.size(); ++i) {
        const QChar c = trainee.at(i);
        // A well-formed surrogate pair is one character and stays.
        if (c.isHighSurrogate() && i + 1 < trainee.size() && trainee.at(i + 1).isLowSurrogate()) {
            pieces << trainee.mid(i, 2);
            ++i;
            continue;
        }
        pieces << (needsEscape(c, i == 0) ? escape(c.unicode()) : QString(c));
    }
    return pieces;
}

} // namespace

QString DiaryFileName(const QString& trainee)
{
    // '%' is always followed by four hex digits in an escaped name, so "%"
    // alone and "%~" never come from escaping.
    if (trainee.isEmpty())
        return QLatin1Char('%') + kExtension;
    const QStringList pieces = escapedPieces(trainee);
    const QString stem = pieces.join(QString());
    if (stem.toUtf8().size() + kExtension.size() <= kMaxFileNameBytes)
        return stem + kExtension;

    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(trainee.utf16()), trainee.size() * 2),
        QCryptographicHash::Sha256);
    const QString tail =
        QStringLiteral("%~") + QString::fromLatin1(hash.toHex().left(32)) + kExtension;
    QString kept;
    qsizetype bytes = tail.size();
    for (const QString& piece : pieces) {
        const qsizetype size = piece.toUtf8().size();
        if (bytes + size > kMaxFileNameBytes)
            break;
        kept += piece;
        bytes += size;
    }
    return kept + tail;
}

QString DiaryFilePath(const QString& trainee)
{
    return ProgramDirectory::dataFile(DiaryFileName(trainee));
}

bool DiaryFileExists(const QString& trainee)
{
    return QFileInfo::exists(DiaryFilePath(trainee));
}

bool RemoveDiaryFile(const QString& trainee, QString* error)
{
    QFile diary(DiaryFilePath(trainee));
    if (diary.remove())
        return true;
    if (error)
        *error = diary.errorString();
    return false;
}
