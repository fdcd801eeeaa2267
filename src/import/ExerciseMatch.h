#pragma once

#include "import/HistoryFile.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Finding the catalogue exercise for another app's exercise name, and the
// user's choices remembered from one import to the next.
namespace HistoryImport {

// A name with case, blanks and punctuation taken off: "Bench Press (Barbell)"
// and "bench press barbell" are both "benchpressbarbell".
QString NormalizedName(QStringView name);

// The catalogue's exercise names (ExerciseNickName, table order).
class Catalogue
{
public:
    explicit Catalogue(QStringList names = {});
    const QStringList& names() const { return m_names; }
    // The exercise of that exact name, else the first (table order) whose
    // normalized name is the same; nothing when there is none.
    std::optional<QString> match(const QString& foreign) const;
    // Up to `count` names closest to `foreign`, closest first.
    QStringList closest(const QString& foreign, int count = 5) const;

private:
    QStringList m_names;
    QHash<QString, QString> m_byNormalized;
};

// The equipment an exercise name speaks of: "barbell", "dumbbell", "cable" or
// "machine" (the catalogue's equipment names), or an empty text.
QString EquipmentFromName(const QString& name);

// What the user chose for one foreign exercise.
struct Choice
{
    enum class Kind
    {
        Exercise, // log it as the catalogue exercise `exercise`
        Skip,
    };
    Kind kind = Kind::Skip;
    QString exercise;
};

// The choices remembered per app, by normalized foreign name, kept as JSON in
// the file `path` (in the data folder). A missing or unreadable file holds
// none.
QHash<QString, Choice> RememberedChoices(const QString& path, Format format);
// Adds `choices` to those remembered for the app (a name chosen again
// replaces its earlier choice). False when the file cannot be written.
bool RememberChoices(const QString& path, Format format, const QHash<QString, Choice>& choices);

// The name of the file of remembered choices in the data folder.
inline QString RememberedChoicesFileName()
{
    return QStringLiteral("import choices.json");
}

} // namespace HistoryImport
