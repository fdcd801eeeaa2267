#pragma once

#include <QString>

// The units the user chose in Preferences (USWeights, USMeasures). Stored
// numbers are never converted: these only say what a number means, so every
// box, axis, report and export can name its unit in one way.
struct Units
{
    bool usWeights = false;  // pounds, otherwise kilograms
    bool usMeasures = false; // inches and miles, otherwise centimetres and kilometres

    // The units of the current settings.
    static Units current();
    // What a user who has never chosen is offered: the system locale's
    // measurement system (pounds and inches only for the imperial ones).
    static Units fromLocale();

    // Short unit names shown beside a number: "kg"/"lb", "km"/"mi", "cm"/"in".
    // Defined here, so that code without the settings (the report template
    // reader and its fuzz target) can name units too.
    QString weight() const { return usWeights ? QStringLiteral("lb") : QStringLiteral("kg"); }
    QString distance() const { return usMeasures ? QStringLiteral("mi") : QStringLiteral("km"); }
    QString length() const { return usMeasures ? QStringLiteral("in") : QStringLiteral("cm"); }
    // A number with its unit, e.g. "82.5 kg"; the number in the shortest form
    // that keeps up to two decimals ("80", "82.5", "1.25").
    QString weightText(double value) const;
    QString distanceText(double value) const;
};

// The shortest text of `value` with up to two decimals, in the C locale
// ("80", "82.5", "1.25"): the form the log stores and shows.
QString ShortNumber(double value);
