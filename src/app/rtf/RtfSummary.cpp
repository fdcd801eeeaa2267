/*
 * Flattens a QTextDocument into plain text, formatted runs and aligned paragraphs, then writes
 * that summary as JSON by hand. summarize walks each block and its fragments, merges neighbouring
 * fragments in one block whose formatting matches, and falls back to the document's default font
 * where a fragment sets none. toJson writes the result in a fixed key order and escapes strings
 * through appendString.
 */
#include "app/rtf/RtfSummary.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// QTextBlock text reports soft line breaks as QChar::LineSeparator, so they are turned into '\n'
// for the output.
QString readable(QString text)
{
    return text.replace(QChar::LineSeparator, QLatin1Char('\n'));
}

QString alignmentName(Qt::Alignment alignment)
{
    // Vertical flags are dropped first. Center wins over the other bits, and anything that is not
    // center, right or justify, including no alignment at all, is reported as left.
    alignment &= Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("center");
    if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        return QStringLiteral("right");
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    return QStringLiteral("left");
}

void appendString(QByteArray& out, const QString& text)
{
    out += '"';
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += "\\u" +
                       QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(4, '0');
            else
                out += c;
        }
    }
    out += '"';
}

QByteArray boolean(bool value)
{
    return value ? "true" : "false";
}

} // namespace

Rtf::Summary Rtf::summarize(const QTextDocument* document)
{
    Summary summary;
    QStringList texts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = readable(block.text());
        texts << text;
        summary.paragraphs << Paragraph{text, alignmentName(block.blockFormat().alignment())};
        // Runs before this index belong to earlier paragraphs, so the merge below never joins text
        // across a block boundary.
        qsizetype firstRun = summary.runs.size();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QTextCharFormat format = fragment.charFormat();
            Run run;
            run.text = readable(fragment.text());
            // Any weight of DemiBold or heavier counts as bold.
            run.bold = format.fontWeight() >= QFont::DemiBold;
            run.italic = format.fontItalic();
            run.underline = format.fontUnderline();
            run.strike = format.fontStrikeOut();
            const QStringList families = format.fontFamilies().toStringList();
            run.font = families.isEmpty() ? document->defaultFont().family() : families.first();
            run.sizePt = format.hasProperty(QTextFormat::FontPointSize)
                             ? format.fontPointSize()
                             : document->defaultFont().pointSizeF();
            // The colour stays empty unless a foreground brush is set, and toJson writes that case
            // as null.
            if (format.foreground().style() != Qt::NoBrush)
                run.colour = format.foreground().color().name();
            if (summary.runs.size() > firstRun) {
                Run& last = summary.runs.back();
                // A copy that takes the new text compares equal only if every field except text
                // matches. In that case the fragment's text is appended to the previous run
                // instead of starting a new one.
                Run joined = last;
                joined.text = run.text;
                if (joined == run) {
                    last.text += run.text;
                    continue;
                }
            }
            summary.runs << run;
        }
    }
    summary.text = texts.join(QLatin1Char('\n'));
    return summary;
}

QByteArray Rtf::toJson(const Summary& summary)
{
    QByteArray out = "{\"text\": ";
    appendString(out, summary.text);
    out += ", \"runs\": [";
    for (qsizetype i = 0; i < summary.runs.size(); ++i) {
        const Run& run = summary.runs[i];
        if (i)
            out += ", ";
        out += "{\"text\": ";
        appendString(out, run.text);
        out += ", \"bold\": " + boolean(run.bold) + ", \"italic\": " + boolean(run.italic) +
               ", \"underline\": " + boolean(run.underline) +
               ", \"strike\": " + boolean(run.strike) + ", \"font\": ";
        appendString(out, run.font);
        // The size keeps six significant digits, so 12 prints as 12 and 10.5 as 10.5.
        out += ", \"size_pt\": " + QByteArray::number(run.sizePt, 'g', 6) + ", \"color\": ";
        if (run.colour.isEmpty())
            out += "null";
        else
            appendString(out, run.colour);
        out += '}';
    }
    out += "], \"paragraphs\": [";
    for (qsizetype i = 0; i < summary.paragraphs.size(); ++i) {
        if (i)
            out += ", ";
        out += "{\"text\": ";
        appendString(out, summary.paragraphs[i].text);
        out += ", \"align\": ";
        appendString(out, summary.paragraphs[i].align);
        out += '}';
    }
    out += "]}\n";
    return out;
}
