/*
 * Turns a file's bytes into text, and that text into records, for the CSV imports. Decode refuses
 * a file that is too large, one with a NUL byte, or one that is not UTF-8, naming the line where
 * the problem sits, and takes a leading byte order mark off. Records makes one pass over the
 * characters, tracking whether it is inside quotes and counting line breaks, so that each record
 * knows the line it starts on. IsBlank and Number then read the records' fields.
 */
#include "import/CsvText.h"

#include <QStringDecoder>
#include <cmath>

namespace CsvText {

Decoded Decode(const QByteArray& bytes)
{
    Decoded out;
    if (bytes.size() > MaxBytes) {
        // MaxBytes >> 20 turns bytes into whole megabytes: 64 MiB gives 64.
        out.problem = QStringLiteral("The file is larger than %1 MB.").arg(MaxBytes >> 20);
        return out;
    }
    auto lineAt = [&](qsizetype offset) { return bytes.left(offset).count('\n') + 1; };
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0) {
        out.problem = QStringLiteral("Line %1 holds binary data: the file is not a text file.")
                          .arg(lineAt(nul));
        return out;
    }
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    out.text = decoder(bytes);
    if (decoder.hasError()) {
        // Where the first byte that is not UTF-8 is: the text up to it decodes.
        const qsizetype bad = out.text.indexOf(QChar(QChar::ReplacementCharacter));
        const qsizetype line = bad < 0 ? 1 : out.text.left(bad).count(u'\n') + 1;
        out.text.clear();
        out.problem =
            QStringLiteral("Line %1 is not UTF-8 text: the file is not a text export.").arg(line);
        return out;
    }
    // U+FEFF at the start is the decoded byte order mark; removing it keeps it out of the first
    // field.
    if (out.text.startsWith(QChar(0xfeff)))
        out.text.remove(0, 1);
    return out;
}

QList<Record> Records(QStringView text, QChar delimiter)
{
    QList<Record> out;
    Record current;
    QString field;
    bool inQuotes = false;
    bool fieldQuoted = false;
    int line = 1;
    current.line = 1;
    const qsizetype n = text.size();
    // Closes the current field and record, then starts the next record at the line count, which
    // the caller has already moved past the break.
    auto endRecord = [&] {
        current.fields << field;
        field.clear();
        fieldQuoted = false;
        out.append(std::move(current));
        current = Record();
        current.line = line;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            // A doubled quote adds one quote and skips the second; a single quote ends the
            // quoting, but the field goes on, so "ab"cd reads as abcd.
            if (c == u'"') {
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                // Line breaks inside quotes still count, so the next record's line is right even
                // when this one spans several lines.
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote starts quoting only at the start of a field; a quote after other text is kept as
        // an ordinary character.
        if (c == u'"' && field.isEmpty() && !fieldQuoted) {
            inQuotes = true;
            fieldQuoted = true;
        } else if (c == delimiter) {
            current.fields << field;
            field.clear();
            fieldQuoted = false;
        } else if (c == u'\r') {
            // The CR of a CRLF is skipped so that the LF ends the record, and CRLF counts as one
            // line; a lone CR ends the record itself.
            if (i + 1 < n && text.at(i + 1) == u'\n')
                continue;
            ++line;
            endRecord();
        } else if (c == u'\n') {
            ++line;
            endRecord();
        } else {
            field += c;
        }
    }
    if (inQuotes)
        current.unclosed = true;
    // The last line's record, also when it is one empty quoted field ("").
    if (!field.isEmpty() || fieldQuoted || !current.fields.isEmpty() || current.unclosed)
        endRecord();
    return out;
}

bool IsBlank(const Record& record)
{
    // A line of only spaces is one field that trims to empty; a line holding just a delimiter has
    // two fields and is not blank.
    return record.fields.size() == 1 && record.fields.first().trimmed().isEmpty() &&
           !record.unclosed;
}

std::optional<double> Number(QStringView cell, bool decimalComma)
{
    QString text = cell.trimmed().toString();
    // The comma becomes a point only when it is the sole comma and there is no point: "62,5" reads
    // 62.5, while "1,234.5" is left as it is.
    if (decimalComma && !text.contains(u'.') && text.count(u',') == 1)
        text.replace(u',', u'.');
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace CsvText
