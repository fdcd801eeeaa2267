/*
 * Reads and writes trainees in the user table in two ways: through shared cursors from
 * SharedTables, which keep their position between calls, and through SQL or a RecordSet of its own
 * on Database. Each function that takes a shared cursor first puts it where it needs it, with
 * rewind or findFirst, because another caller may have left it anywhere. Writes through a
 * RecordSet start an edit or a new row, set every value and then call update, and they cancel the
 * pending change before rethrowing a caught exception. The deletion of a trainee's rows runs over
 * three tables inside one DbTransaction.
 */
#include "data/TraineeQueries.h"

#include "data/Database.h"
#include "data/RecordSet.h"
#include "data/SharedTables.h"

#include <QSqlQuery>

namespace {

// Puts a shared cursor on its first row (at EOF when it is empty): it may
// stand anywhere after its last use.
void rewind(RecordSet& rows)
{
    // Only a set with rows is moved; the callers' eof() loops then read nothing from an empty one.
    if (rows.recordCount() > 0)
        rows.moveFirst();
}

} // namespace

QStringList TraineeNames(SharedTables& tables)
{
    const QString field = QStringLiteral("LikesToBeCalled");
    QStringList names;
    RecordSet& users = tables.cursor(QStringLiteral("user"));
    // Without this the list would start wherever the last user of the shared cursor stopped.
    rewind(users);
    for (; !users.eof(); users.moveNext()) {
        // A text field reads as a QString, or as a null QVariant for Null.
        const QString name = users.value(field).toString();
        // toString gives an empty text for a Null name too, so one test drops both: rows Ann,
        // Null, Bo give {Ann, Bo}.
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

std::optional<QString> TraineeRoutine(Database& db, const QString& trainee)
{
    // Order by rowid with LIMIT 1 picks the earliest row in table order when the name occurs more
    // than once.
    QSqlQuery user =
        db.select(QStringLiteral("SELECT [Routine] From [User] Where [LikesToBeCalled] = ? "
                                 "Order by rowid LIMIT 1"),
                  {Database::nameValue(trainee)});
    if (!db.nextRow(user))
        return std::nullopt;
    // A Null routine and a missing row are told apart: the row answers an empty QString, and only
    // a missing row answers nullopt.
    return user.isNull(0) ? QString() : user.value(0).toString();
}

bool TraineeExists(Database& db, const QString& trainee)
{
    QSqlQuery user =
        db.select(QStringLiteral("SELECT 1 From [User] Where [LikesToBeCalled] = ? LIMIT 1"),
                  {Database::nameValue(trainee)});
    // The selected value is never read; whether a first row exists is the whole answer.
    return db.nextRow(user);
}

void AddTraineeRow(Database& db, const QList<std::pair<QString, QVariant>>& fields)
{
    // Opens a RecordSet of its own on the table rather than taking a shared cursor; addNew starts
    // the pending row that update writes.
    RecordSet users(db, QStringLiteral("user"));
    users.addNew();
    try {
        for (const auto& [name, value] : fields)
            users.setValue(name, value);
        users.update();
    } catch (...) {
        users.cancelUpdate();
        throw;
    }
}

int TraineeFieldSize(Database& db, const QString& field)
{
    for (const FieldDef& def : db.fields(QStringLiteral("user")))
        if (def.name.compare(field, Qt::CaseInsensitive) == 0)
            return def.type == FieldType::Text ? def.size : 0;
    return 0;
}

void DeleteTraineeRows(Database& db, const QString& trainee)
{
    // The name is converted once and bound to all three statements.
    const QVariant name = Database::nameValue(trainee);
    DbTransaction transaction(db);
    db.exec(QStringLiteral("DELETE From [user] Where [LikesToBeCalled] = ?"), {name});
    db.exec(QStringLiteral("DELETE From [growth] Where [LikesToBeCalled] = ?"), {name});
    db.exec(QStringLiteral("DELETE From [setsAndReps] Where [LikesToBeCalled] = ?"), {name});
    // Reached only when all three deletes returned; an exec that throws skips the commit.
    transaction.commit();
}

const QStringList& TraineeRecordFields()
{
    // A function-local static is built once, on the first call, and lives for the rest of the
    // program, so the returned reference stays valid.
    static const QStringList fields = {QStringLiteral("LikesToBeCalled"),
                                       QStringLiteral("FirstName"),
                                       QStringLiteral("MiddleName"),
                                       QStringLiteral("LastName"),
                                       QStringLiteral("Address"),
                                       QStringLiteral("City"),
                                       QStringLiteral("State"),
                                       QStringLiteral("PostalCode"),
                                       QStringLiteral("Birthdate"),
                                       QStringLiteral("StartDate"),
                                       QStringLiteral("HomePhone"),
                                       QStringLiteral("WorkPhone"),
                                       QStringLiteral("EMailName"),
                                       QStringLiteral("EmrgcyContactName"),
                                       QStringLiteral("EmrgcyContactPhone"),
                                       QStringLiteral("Organization"),
                                       QStringLiteral("TypeOfWorkout"),
                                       QStringLiteral("WhereToWorkout"),
                                       QStringLiteral("ExpertiseLevel"),
                                       QStringLiteral("YearsOld")};
    return fields;
}

namespace {

// Moves `users` to the trainee's first row; false when there is none.
bool moveToTrainee(RecordSet& users, const QString& trainee)
{
    const QVariant name = Database::nameValue(trainee);
    // When nameValue gives a null QVariant, && answers false without calling findFirst.
    return !name.isNull() && users.findFirst(QStringLiteral("LikesToBeCalled"), name);
}

} // namespace

QVariantHash TraineeRecord(SharedTables& tables, const QString& trainee)
{
    RecordSet& users = tables.cursor(QStringLiteral("user"));
    QVariantHash record;
    // A trainee without a row gives an empty hash, not a hash of null values.
    if (!moveToTrainee(users, trainee))
        return record;
    // Each of the 20 fields gets a key, even when its column is Null.
    for (const QString& field : TraineeRecordFields())
        record.insert(field, users.value(field));
    return record;
}

void UpdateTraineeRecord(SharedTables& tables, const QString& trainee,
                         const QList<std::pair<QString, QVariant>>& fields)
{
    // Every name is checked before the cursor moves or edit starts, so an unknown field throws
    // ItemNotFound with nothing changed, the cursor's position included.
    for (const auto& field : fields)
        if (!TraineeRecordFields().contains(field.first))
            throw DbError(DbErrorCode::ItemNotFound, field.first);
    RecordSet& users = tables.cursor(QStringLiteral("user"));
    if (!moveToTrainee(users, trainee))
        throw DbError(DbErrorCode::NoCurrentRecord);
    users.edit();
    try {
        for (const auto& [name, value] : fields) {
            // Only a QString variant counts as empty text; a number 0 is written as it is, while
            // ("City", "") writes Null.
            const bool empty = value.isNull() ||
                               (value.typeId() == QMetaType::QString && value.toString().isEmpty());
            users.setValue(name, empty ? QVariant() : value);
        }
        users.update();
    } catch (const DbError&) {
        users.cancelUpdate();
        throw;
    }
}

QStringList ExpertiseLevelDescriptions(SharedTables& tables)
{
    QStringList descriptions;
    RecordSet& levels = tables.cursor(QStringLiteral("levels"));
    rewind(levels);
    for (; !levels.eof(); levels.moveNext())
        descriptions << levels.value(QStringLiteral("Description")).toString();
    return descriptions;
}
