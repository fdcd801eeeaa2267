#pragma once

#include "data/ExerciseQueries.h"
#include "data/HistoryImportQueries.h"
#include "import/ExerciseMatch.h"
#include "import/HistoryEntries.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class Database;

// An import of another app's history into one trainee's log, as the import
// window and the command-line tool both run it: the foreign exercises and
// what becomes of each, the plan checked against the log, the write.
namespace HistoryImport {

// The seven muscle groups, as the catalogue names them; "general" marks cardio.
QStringList MuscleGroups();

// The key the choices of a foreign exercise are kept under: its normalized
// name (names that differ only in case, blanks or punctuation are one
// exercise), or the name itself when nothing of it is left.
QString ForeignKey(const QString& name);

// One exercise of the file: its first spelling, its sets and what they look
// like.
struct ForeignExercise
{
    QString key;
    QString name;
    int rows = 0;
    bool cardioLike = false; // its sets have time or distance and no repetitions
};

// The file's exercises, in the order they first appear.
QList<ForeignExercise> ForeignExercises(const HistoryFile& file);

// What becomes of one foreign exercise.
struct Decision
{
    enum class Kind
    {
        Exercise, // logged as the catalogue exercise `exercise`
        Create,   // logged as a new exercise named after it
        Skip,
    };
    Kind kind = Kind::Skip;
    QString exercise;    // Exercise
    QString muscleGroup; // Create
    QString equipment;   // Create; empty for none
};

// The muscle group a new exercise named `name` most likely trains, from the
// words of its name; "general" for cardio-like sets the name does not place.
QString GuessMuscleGroup(const QString& name, bool cardioLike);

// The first choice for each foreign exercise: the remembered one while its
// exercise is still in the catalogue, then the catalogue's match, then a new
// exercise (muscle group guessed, equipment from the name), or Skip for
// unmatched names with `skipUnknown`.
QHash<QString, Decision> FirstDecisions(const QList<ForeignExercise>& exercises,
                                        const Catalogue& catalogue,
                                        const QHash<QString, Choice>& remembered, bool skipUnknown);

// The choices worth remembering of `decisions`: a new exercise is remembered
// as the exercise it becomes.
QHash<QString, Choice> ChoicesToRemember(const QHash<QString, Decision>& decisions, int nameSize);

// Everything the import would do.
struct Prepared
{
    Conversion conversion;
    Plan plan;
    QList<ExerciseRecord> newExercises; // those the entries to add use
};

// Turns the file's sets into entries by the decisions and checks them against
// the trainee's log (one query over the file's dates). Throws DbError.
Prepared Prepare(Database& db, const QString& trainee, const HistoryFile& file,
                 const QHash<QString, Decision>& decisions, const Options& options);

// What the import does, line by line, as the window's preview and the
// command-line tool show it: the app, the entries to add by exercise and
// their dates (written by `dateText`), the new exercises, what is skipped or
// cut, and the rows refused with their lines.
QStringList PreviewLines(const QString& fileName, const HistoryFile& file, const Prepared& prepared,
                         const std::function<QString(const QDate&)>& dateText);

// Writes the plan's entries and new exercises in one transaction. False when
// `progress` cancelled it; nothing is written then. Throws DbError.
bool Write(Database& db, const QString& trainee, const Prepared& prepared,
           const ImportProgress& progress = {});

} // namespace HistoryImport
