/*
 * Formats a version as the major number, a two-digit zero-padded minor and, for a non-negative
 * revision, a four-digit revision: 2, 5, 12 give "2.05.0012".
 */
#include "app/Version.h"

QString FormatVersion(int major, int minor, int revision)
{
    QString text = QString::number(major) + QLatin1Char('.') +
                   QStringLiteral("%1").arg(minor, 2, 10, QLatin1Char('0'));
    if (revision >= 0)
        text += QLatin1Char('.') + QStringLiteral("%1").arg(revision, 4, 10, QLatin1Char('0'));
    return text;
}
