#pragma once

#include <QList>
#include <QString>
#include <optional>

// The rules of the deletion window, without widgets: the categories of its
// tree and the texts of its question and messages.
namespace Deletion {

enum class Kind
{
    Exercise,
    Program,
    Routine,
    Trainee
};

struct Category
{
    Kind kind;
    QString text; // the category node's text
    QString key;  // the category node's key
    QString icon; // the picture of the category and its items (icons/...)
};

// The categories in the order the tree shows them: sorted by text.
const QList<Category>& Categories();
// The kind of the category node `text` (exact text); nothing for another text.
std::optional<Kind> KindOfCategory(const QString& text);

// "Are you sure you want to delete <item>?" and why, titled "Delete ?".
QString ConfirmQuestion(const QString& item);
QString ConfirmTitle();

// The message after a deletion that went through.
QString DeletedMessage(Kind kind, const QString& item);
// The refusal of a routine or program that `trainee` uses.
QString InUseMessage(Kind kind, const QString& item, const QString& trainee);
// The message of a deletion the database refused: nothing was deleted.
QString FailedMessage(Kind kind, const QString& item, const QString& errorText);
// The tree could not be built.
QString LoadFailedMessage(const QString& errorText);

} // namespace Deletion
