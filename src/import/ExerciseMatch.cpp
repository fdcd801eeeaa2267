/*
 * Matches other apps' exercise names to the catalogue and keeps the user's choices between
 * imports. NormalizedName compares names by their lowercase letters and digits only. Catalogue
 * builds an index by normalized name once, so match is an exact lookup followed by a hash lookup,
 * while closest scores every catalogue name by shared words and edit distance. The remembered
 * choices sit in one JSON object with a section per format name, each mapping foreign names to
 * skip or an exercise; RememberChoices reads the whole file, merges into the format's section and
 * writes the file back.
 */
#include "import/ExerciseMatch.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

namespace HistoryImport {

QString NormalizedName(QStringView name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name)
        if (c.isLetterOrNumber())
            out += c.toLower();
    return out;
}

namespace {

// The edit distance of two texts (insertions, deletions and changes).
int editDistance(QStringView a, QStringView b)
{
    // Keeps a single row of the distance table: row[j] holds the distance from a's first i
    // characters to b's first j, and diagonal holds the previous row's row[j-1]. "kitten" to
    // "sitting" gives 3.
    QList<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] =
                std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

QStringList words(const QString& name)
{
    // Splits at every run of characters that are neither letters nor digits, lowercasing as it
    // goes: "Bench Press (Barbell)" gives bench, press, barbell.
    QStringList out;
    QString word;
    for (const QChar c : name) {
        if (c.isLetterOrNumber()) {
            word += c.toLower();
        } else if (!word.isEmpty()) {
            out << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        out << word;
    return out;
}

} // namespace

Catalogue::Catalogue(QStringList names) : m_names(std::move(names))
{
    for (const QString& name : m_names) {
        const QString key = NormalizedName(name);
        // Only the first name for each key is kept, so match returns the earlier name in table
        // order; a name that normalizes to empty is left out.
        if (!key.isEmpty() && !m_byNormalized.contains(key))
            m_byNormalized.insert(key, name);
    }
}

std::optional<QString> Catalogue::match(const QString& foreign) const
{
    // The exact name comes first, so it wins even when an earlier entry has the same normalized
    // form.
    if (m_names.contains(foreign))
        return foreign;
    const auto found = m_byNormalized.constFind(NormalizedName(foreign));
    if (found != m_byNormalized.constEnd())
        return *found;
    return std::nullopt;
}

QStringList Catalogue::closest(const QString& foreign, int count) const
{
    // Shared words count most; the edit distance of the normalized names
    // orders the rest.
    const QStringList foreignWords = words(foreign);
    const QString key = NormalizedName(foreign);
    struct Scored
    {
        double score;
        qsizetype index;
    };
    QList<Scored> scored;
    for (qsizetype i = 0; i < m_names.size(); ++i) {
        const QStringList own = words(m_names[i]);
        int shared = 0;
        for (const QString& w : foreignWords)
            if (own.contains(w))
                ++shared;
        const QString ownKey = NormalizedName(m_names[i]);
        // Dividing by the longer normalized name (at least 1) puts the distance between 0 and 1,
        // so more shared words never score lower: 2 shared words and distance 3 over 12 characters
        // give 2 - 0.25 = 1.75.
        const double distance = double(editDistance(key, ownKey)) /
                                double(std::max<qsizetype>(1, std::max(key.size(), ownKey.size())));
        scored.append({shared * 1.0 - distance, i});
    }
    // A stable sort keeps table order among equal scores, so ties go to the earlier catalogue
    // name.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.score > b.score; });
    QStringList out;
    // Stops at `count` or at the end of the catalogue; a count of 0 or less gives an empty list.
    for (qsizetype i = 0; i < scored.size() && out.size() < count; ++i)
        out << m_names[scored[i].index];
    return out;
}

QString EquipmentFromName(const QString& name)
{
    const QStringList w = words(name);
    // The first equipment in this order wins, and the plural counts as well: "Barbell Cable Rows"
    // gives barbell.
    for (const char* equipment : {"barbell", "dumbbell", "cable", "machine"}) {
        const QString e = QLatin1String(equipment);
        if (w.contains(e) || w.contains(e + u's'))
            return e;
    }
    return {};
}

namespace {

QJsonObject readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty object; for text that is not a JSON object,
    // fromJson(...).object() is empty too.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

QHash<QString, Choice> RememberedChoices(const QString& path, Format format)
{
    QHash<QString, Choice> out;
    const QJsonObject app = readAll(path).value(FormatName(format)).toObject();
    for (auto it = app.constBegin(); it != app.constEnd(); ++it) {
        const QJsonObject choice = it.value().toObject();
        // skip takes precedence when an entry holds both keys; an entry with neither, or with an
        // empty exercise, is dropped.
        if (choice.value(QStringLiteral("skip")).toBool()) {
            out.insert(it.key(), {Choice::Kind::Skip, {}});
        } else {
            const QString exercise = choice.value(QStringLiteral("exercise")).toString();
            if (!exercise.isEmpty())
                out.insert(it.key(), {Choice::Kind::Exercise, exercise});
        }
    }
    return out;
}

bool RememberChoices(const QString& path, Format format, const QHash<QString, Choice>& choices)
{
    // The whole file is read first so that other formats' sections, and this format's other names,
    // are written back unchanged.
    QJsonObject all = readAll(path);
    QJsonObject app = all.value(FormatName(format)).toObject();
    for (auto it = choices.constBegin(); it != choices.constEnd(); ++it) {
        QJsonObject choice;
        if (it->kind == Choice::Kind::Skip)
            choice.insert(QStringLiteral("skip"), true);
        else
            choice.insert(QStringLiteral("exercise"), it->exercise);
        // insert replaces any earlier choice under the same key.
        app.insert(it.key(), choice);
    }
    all.insert(FormatName(format), app);
    // QSaveFile writes to a temporary file, and commit replaces the target only when every write
    // succeeded, so a failed save leaves the old choices in place.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(all).toJson());
    return file.commit();
}

} // namespace HistoryImport
