#pragma once

#include <QString>

// The one place for the program's "numeric" rule: a number as a person types
// it. Optional surrounding blanks, an optional sign, digits with an optional
// decimal part (a point, or the locale's decimal separator); nothing else.
// The empty text is not numeric. Examples: "3", " -7 ", "+2.5", ".5", "4."
// are numeric; "", "1e3", "3 kg", "1,000" (in an English locale) are not.

// True when `text` is numeric; then `*value` (when given) receives its value.
// A text of the form whose value does not fit a double is not numeric.
bool ParseNumeric(const QString& text, double* value = nullptr);

// ParseNumeric without the value.
bool IsNumeric(const QString& text);

// The leading number of a text, as a spin button reads it: leading blanks, an
// optional sign, digits and a decimal part (a point or the locale's decimal
// separator); whatever follows is ignored. A text without a leading number
// gives 0: "12 kg" gives 12, " -1.5x" gives -1.5, "abc" and "" give 0.
double LeadingNumber(const QString& text);

// A number written with a leading blank when it is not negative: 6 gives " 6",
// -1 gives "-1", 1.5 gives " 1.5", 0 gives " 0". Up to 15 significant digits,
// so 1.1 - 1 gives " 0.1".
QString NumberText(double value);
