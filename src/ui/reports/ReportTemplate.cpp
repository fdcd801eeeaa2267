/*
 * Turns the text of a report template into a ReportTemplate, and puts the user's units into its
 * texts. Read checks the size and the UTF-8 decoding first. It then reads the lines one by one:
 * each "setting: value" line fills one field or adds one column, and reading stops at the first
 * line it refuses. After the last line it checks what the whole template needs: a title, a source,
 * at least one column, and column widths that fit the page. ApplyUnits works on a template already
 * read and changes only the unit placeholders in its texts and column headings.
 */
#include "ui/reports/ReportTemplate.h"

#include <QStringConverter>
#include <QStringList>

namespace ReportTemplates {

namespace {

// Reads a yes or no setting in any case. *ok is false for any other word, and the result is true
// only for yes, so "YES" gives true and "maybe" gives false with *ok false.
bool yesNo(const QString& value, bool* ok)
{
    const QString v = value.toLower();
    *ok = v == QLatin1String("yes") || v == QLatin1String("no");
    return v == QLatin1String("yes");
}

} // namespace

ReadResult Read(const QByteArray& bytes, const QString& fileName)
{
    ReadResult result;
    ReportTemplate& report = result.report;
    int lineNumber = 0;
    auto refuse = [&](const QString& why) {
        result.ok = false;
        result.error =
            lineNumber > 0
                ? QStringLiteral("The report template %1 cannot be used: line %2 %3.")
                      .arg(fileName)
                      .arg(lineNumber)
                      .arg(why)
                : QStringLiteral("The report template %1 cannot be used: %2.").arg(fileName, why);
        return result;
    };
    // The size is checked on the raw bytes, before decoding; with MaxBytes of 64 * 1024 the
    // message says 64 KB.
    if (bytes.size() > MaxBytes)
        return refuse(QStringLiteral("the file is larger than %1 KB").arg(MaxBytes / 1024));
    // The decoder records invalid UTF-8 instead of stopping, so hasError is checked only after the
    // whole text is decoded.
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return refuse(QStringLiteral("the file is not UTF-8 text"));

    bool haveTitle = false;
    bool haveSource = false;
    // Lines are split on \n only; the trimming below also drops the \r of CRLF line ends.
    const QStringList lines = text.split(u'\n');
    for (const QString& raw : lines) {
        ++lineNumber;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first colon splits key from value, so a value may hold colons itself. A line
        // with no colon gives -1 and one starting with a colon gives 0, and both are refused.
        const qsizetype colon = line.indexOf(u':');
        if (colon <= 0)
            return refuse(QStringLiteral("is not \"setting: value\""));
        const QString key = line.left(colon).trimmed().toLower();
        const QString value = line.mid(colon + 1).trimmed();
        // The limit counts the whole value, so a column line is held to it as a whole.
        if (value.size() > MaxTextLength)
            return refuse(QStringLiteral("is longer than %1 characters").arg(MaxTextLength));
        bool ok = true;
        // A setting given twice keeps its last value. A title or source given empty counts as
        // missing, even after an earlier non-empty one.
        if (key == QLatin1String("title")) {
            report.title = value;
            haveTitle = !value.isEmpty();
        } else if (key == QLatin1String("subtitle")) {
            report.subtitle = value;
        } else if (key == QLatin1String("source")) {
            report.source = value;
            haveSource = !value.isEmpty();
        } else if (key == QLatin1String("group")) {
            report.group = value;
        } else if (key == QLatin1String("group heading")) {
            report.groupHeading = value;
        } else if (key == QLatin1String("page break")) {
            report.pageBreak = yesNo(value, &ok);
            if (!ok)
                return refuse(QStringLiteral("takes yes or no"));
        } else if (key == QLatin1String("orientation")) {
            const QString v = value.toLower();
            if (v != QLatin1String("portrait") && v != QLatin1String("landscape"))
                return refuse(QStringLiteral("takes portrait or landscape"));
            report.landscape = v == QLatin1String("landscape");
        } else if (key == QLatin1String("header")) {
            report.header = value;
        } else if (key == QLatin1String("footer")) {
            report.footer = value;
        } else if (key == QLatin1String("empty")) {
            report.emptyText = value;
        } else if (key == QLatin1String("grid")) {
            const QString v = value.toLower();
            if (v != QLatin1String("lines") && v != QLatin1String("boxes"))
                return refuse(QStringLiteral("takes lines or boxes"));
            report.boxes = v == QLatin1String("boxes");
        } else if (key == QLatin1String("row height")) {
            const int n = value.toInt(&ok);
            if (!ok || n < 1 || n > 10)
                return refuse(QStringLiteral("takes a number of lines from 1 to 10"));
            report.rowLines = n;
        } else if (key == QLatin1String("column")) {
            // The check comes before the append, so MaxColumns columns are allowed and the next
            // one is refused.
            if (report.columns.size() >= MaxColumns)
                return refuse(QStringLiteral("adds a column beyond the %1 a report can have")
                                  .arg(MaxColumns));
            // For example "ExerciseNickName | Exercise | 30" gives three parts: field, heading and
            // width. A fourth part is the alignment and a fifth the options.
            const QStringList parts = value.split(u'|');
            if (parts.size() < 3 || parts.size() > 5)
                return refuse(QStringLiteral("is not \"column: field | heading | width\" "
                                             "(then alignment and options, if any)"));
            ReportColumn column;
            column.field = parts.at(0).trimmed();
            column.heading = parts.at(1).trimmed();
            if (column.field.isEmpty())
                return refuse(QStringLiteral("names no field"));
            column.width = parts.at(2).trimmed().toInt(&ok);
            if (!ok || column.width < 1 || column.width > 100)
                return refuse(QStringLiteral("gives a width that is not a percentage from 1 to "
                                             "100"));
            // An empty alignment part keeps the default, left, so options can follow as in "Weight
            // | Weight | 10 | | corner".
            if (parts.size() > 3) {
                const QString align = parts.at(3).trimmed().toLower();
                if (align == QLatin1String("right"))
                    column.alignment = Qt::AlignRight;
                else if (align == QLatin1String("centre") || align == QLatin1String("center"))
                    column.alignment = Qt::AlignHCenter;
                else if (align != QLatin1String("left") && !align.isEmpty())
                    return refuse(QStringLiteral("gives an alignment other than left, right or "
                                                 "centre"));
            }
            if (parts.size() > 4) {
                // Options are comma separated and read in any case; empty ones, as from a trailing
                // comma, are skipped.
                for (const QString& option : parts.at(4).split(u',', Qt::SkipEmptyParts)) {
                    const QString o = option.trimmed().toLower();
                    if (o == QLatin1String("corner"))
                        column.corner = true;
                    else if (o == QLatin1String("shade-empty"))
                        column.shadeEmpty = true;
                    else if (!o.isEmpty())
                        return refuse(QStringLiteral("has the unknown column option \"%1\"")
                                          .arg(option.trimmed()));
                }
            }
            report.columns.append(column);
        } else {
            return refuse(
                QStringLiteral("has the unknown setting \"%1\"").arg(line.left(colon).trimmed()));
        }
    }
    // From here the checks are about the whole file, so the message names no line.
    lineNumber = 0;
    if (!haveTitle)
        return refuse(QStringLiteral("it has no title"));
    if (!haveSource)
        return refuse(QStringLiteral("it names no source"));
    if (report.columns.isEmpty())
        return refuse(QStringLiteral("it has no column"));
    // For example widths 30 and 10 take 40 percent; a total of exactly 100 is accepted.
    int total = 0;
    for (const ReportColumn& c : report.columns)
        total += c.width;
    if (total > 100)
        return refuse(QStringLiteral("its columns take %1 percent of the page's width, more "
                                     "than 100")
                          .arg(total));
    result.ok = true;
    return result;
}

void ApplyUnits(ReportTemplate& report, const Units& units)
{
    // Every occurrence of both placeholders is replaced in place; other braces, such as {page},
    // are left as they are.
    auto apply = [&](QString& text) {
        text.replace(QLatin1String("{weight unit}"), units.weight())
            .replace(QLatin1String("{distance unit}"), units.distance());
    };
    // Pointers let one loop change the six text fields of the template; source, group and the
    // column fields are not changed.
    for (QString* text : {&report.title, &report.subtitle, &report.groupHeading, &report.header,
                          &report.footer, &report.emptyText})
        apply(*text);
    for (ReportColumn& column : report.columns)
        apply(column.heading);
}

} // namespace ReportTemplates
