#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// Reading comma- or semicolon-separated text, shared by the log's own CSV
// import and the import of other apps' exports: the text of a file, its
// records with the line each starts on, and the numbers in its cells.
namespace CsvText {

// The largest file read.
constexpr qint64 MaxBytes = 64LL * 1024 * 1024;

// The text of a file's bytes: UTF-8, a byte order mark taken off. `problem`
// says why there is none: too large, not UTF-8 text (with the line of the
// first byte that is not), or holding binary data (a NUL byte).
struct Decoded
{
    QString text;
    QString problem;
};
Decoded Decode(const QByteArray& bytes);

// One record: its fields and the line it starts on (from 1). A quote left
// open at the end of the text marks the record unclosed.
struct Record
{
    int line = 0;
    QStringList fields;
    bool unclosed = false;
};

// Splits text into records. Fields are separated by `delimiter`; a field that
// starts with a quote runs to the closing quote, doubled quotes inside it
// standing for one, and may hold the delimiter and line breaks. Lines end with
// LF, CRLF or CR.
QList<Record> Records(QStringView text, QChar delimiter = u',');

// True when the record is an empty line.
bool IsBlank(const Record& record);

// The number a cell holds: blanks around it, an optional sign, digits with
// an optional decimal point or exponent; with `decimalComma` also a comma as
// the decimal separator ("62,5"). Nothing for any other text or for a number
// that is not finite.
std::optional<double> Number(QStringView cell, bool decimalComma = false);

} // namespace CsvText
