/*
 * Builds Units from the stored preferences or from the system locale, and writes numbers with
 * their unit names in the two-decimal form of ShortNumber.
 */
#include "app/Units.h"

#include "app/Settings.h"

#include <QLocale>
#include <cmath>

Units Units::current()
{
    const CurrentSettings& settings = Settings();
    // Only the exact text "Y" selects pounds, or inches and miles; any other stored value means
    // metric.
    return {settings.USWeights == QLatin1String("Y"), settings.USMeasures == QLatin1String("Y")};
}

Units Units::fromLocale()
{
    // Every system other than the metric one, US and UK imperial alike, turns on both imperial
    // weights and imperial measures.
    const bool imperial = QLocale::system().measurementSystem() != QLocale::MetricSystem;
    return {imperial, imperial};
}

QString Units::weightText(double value) const
{
    return ShortNumber(value) + QLatin1Char(' ') + weight();
}

QString Units::distanceText(double value) const
{
    return ShortNumber(value) + QLatin1Char(' ') + distance();
}

QString ShortNumber(double value)
{
    // Rounds to hundredths before printing: 82.499 becomes 82.5 and prints as "82.50", which the
    // trimming below turns into "82.5".
    const double rounded = std::round(value * 100.0) / 100.0;
    QString text = QString::number(rounded, 'f', 2);
    // Trailing zeros go first, then a bare point, so "80.00" ends as "80".
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    // A small negative such as -0.001 rounds to -0 and would otherwise print as "-0".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}
