#pragma once

#include <QString>
#include <QTextCharFormat>

#include <optional>

class QTextCursor;

// The formatting rules of the diary editor, apart from its widgets.

// The character attributes of a selection, each empty when the selection
// mixes values. Without a selection, those of the caret.
struct SelectionFormat
{
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> family;
    std::optional<double> size;
};
SelectionFormat ReadSelectionFormat(const QTextCursor& cursor);

// A toolbar switch (bold, italic, underline): a mixed selection is switched
// on, a uniform one to the opposite. Answers the new value, which is also the
// button's pressed state.
bool ToggledValue(const std::optional<bool>& current);

// The caret moves forward over every character that is not one of
// blank , : ; . ? ! and selects them: a click selects the rest of the word.
void SelectRestOfWord(QTextCursor& cursor);

// The font sizes offered, in order.
QList<int> DiaryFontSizes();
