/*
 * Implements the numeric rule shared by input checks: ParseNumeric and LeadingNumber first turn
 * the locale's decimal separator into a point, then test the text against a pattern, and only then
 * convert with the C locale, so the value read never depends on how the user's locale treats
 * digits.
 */
#include "data/Numeric.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// The text with the locale's decimal separator written as a point.
QString withDecimalPoint(const QString& text)
{
    QString s = text;
    // In a comma locale "2,5" becomes "2.5", so one pattern serves every locale.
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        s.replace(point, QStringLiteral("."));
    return s;
}

} // namespace

bool ParseNumeric(const QString& text, double* value)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)\\s*$"));
    const QString s = withDecimalPoint(text);
    if (!re.match(s).hasMatch())
        return false;
    bool ok = false;
    const double d = QLocale::c().toDouble(s.trimmed(), &ok);
    if (ok && value)
        *value = d;
    return ok;
}

bool IsNumeric(const QString& text)
{
    return ParseNumeric(text);
}

double LeadingNumber(const QString& text)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))"));
    const QRegularExpressionMatch m = re.match(withDecimalPoint(text));
    if (!m.hasMatch())
        return 0;
    bool ok = false;
    const double d = QLocale::c().toDouble(m.captured(1), &ok);
    // A leading number too large for a double gives 0, not infinity.
    return ok && std::isfinite(d) ? d : 0;
}

QString NumberText(double value)
{
    if (value == 0)
        value = 0; // no "-0"
    const QString digits = QString::number(value, 'g', 15);
    return value < 0 ? digits : u' ' + digits;
}
