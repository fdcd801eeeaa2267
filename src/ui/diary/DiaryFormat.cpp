/*
 * Reads and changes character formatting for the diary editor without touching its widgets.
 * ReadSelectionFormat gathers the character formats of every fragment the selection overlaps, or
 * the caret's format. It folds each attribute through merge, which keeps a value while all
 * fragments agree and empties it for good at the first disagreement. Family and size fall back to
 * the document's default font where a fragment does not set them. ToggledValue turns one of these
 * results into a toolbar switch's new state, and SelectRestOfWord extends a caret up to the next
 * stop character.
 */
#include "ui/diary/DiaryFormat.h"

#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The first call seeds the value. Each later call resets it and sets mixed at the first differing
// value, and every call after that returns at once. Example: bold true, true, false gives empty;
// true, true gives true.
template <typename T> void merge(std::optional<T>& value, bool& first, bool& mixed, const T& next)
{
    if (mixed)
        return;
    if (first) {
        value = next;
    } else if (value != next) {
        value.reset();
        mixed = true;
    }
}

QString familyOf(const QTextCharFormat& format, const QTextDocument* document)
{
    const QStringList families = format.fontFamilies().toStringList();
    // A format without its own family counts as the document's default family, so unset text and
    // text explicitly in the default family compare equal.
    return families.isEmpty() ? document->defaultFont().family() : families.first();
}

double sizeOf(const QTextCharFormat& format, const QTextDocument* document)
{
    // Checked by property, because a format without a size answers 0 rather than the default size.
    return format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                          : document->defaultFont().pointSizeF();
}

} // namespace

SelectionFormat ReadSelectionFormat(const QTextCursor& cursor)
{
    SelectionFormat result;
    const QTextDocument* document = cursor.document();
    QList<QTextCharFormat> formats;
    if (!cursor.hasSelection()) {
        formats << cursor.charFormat();
    } else {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        for (QTextBlock block = document->findBlock(start);
             block.isValid() && block.position() < end; block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                // Fragments are taken by overlap, not containment, so one that straddles either
                // end of the selection still counts. The outer loop stops at the first block that
                // starts at or after the end.
                if (fragment.position() + fragment.length() > start && fragment.position() < end)
                    formats << fragment.charFormat();
            }
        }
        // A selection that covers only empty blocks yields no fragments, so the caret's format
        // stands in.
        if (formats.isEmpty())
            formats << cursor.charFormat();
    }
    bool first = true;
    bool mixedBold = false, mixedItalic = false, mixedUnderline = false, mixedFamily = false,
         mixedSize = false;
    for (const QTextCharFormat& format : formats) {
        // Bold is a threshold: DemiBold and anything heavier count as bold, so two such weights
        // merge as the same value.
        merge(result.bold, first, mixedBold, format.fontWeight() >= QFont::DemiBold);
        merge(result.italic, first, mixedItalic, format.fontItalic());
        merge(result.underline, first, mixedUnderline, format.fontUnderline());
        merge(result.family, first, mixedFamily, familyOf(format, document));
        merge(result.size, first, mixedSize, sizeOf(format, document));
        // first is shared by all five merges, so it is cleared only after every attribute has been
        // seeded from the first format.
        first = false;
    }
    return result;
}

bool ToggledValue(const std::optional<bool>& current)
{
    // Example: empty (mixed) gives true, true gives false, false gives true.
    return current.has_value() ? !*current : true;
}

void SelectRestOfWord(QTextCursor& cursor)
{
    static const QString stops = QStringLiteral(" ,:;.?!");
    const QTextDocument* document = cursor.document();
    // characterCount includes the final paragraph separator, so end stops before it.
    const int end = document->characterCount() - 1;
    int position = cursor.position();
    while (position < end) {
        const QChar c = document->characterAt(position);
        if (stops.contains(c) || c == QChar::ParagraphSeparator || c == QChar::LineSeparator ||
            c == QLatin1Char('\t'))
            break;
        ++position;
    }
    // KeepAnchor leaves the anchor at the caret, so the selection runs from the click point to the
    // stop. On a stop character nothing is selected.
    cursor.setPosition(position, QTextCursor::KeepAnchor);
}

QList<int> DiaryFontSizes()
{
    return {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
}
