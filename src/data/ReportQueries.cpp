/*
 * Answers reports from a fixed list of named data sources, each a single table or a join of the
 * trainee, routine, program and starting-sets tables, that a report may limit by equality
 * conditions. ReadReportRows resolves the source, takes its output fields from sourceFields and
 * sorts each condition through tableFor into either the WHERE clause or the join that brings its
 * table in. It then assembles the FROM, WHERE and ORDER BY text and binds values in the order
 * their placeholders appear. Each cell is read through cellValue, and foldSets then folds the
 * workout sheet's rows into one row per exercise. The public helpers that list sources, tables and
 * fields read the same static list through findSource, which matches names without regard to case.
 */
#include "data/ReportQueries.h"

#include "data/Database.h"

#include <QDate>
#include <QHash>
#include <QSqlQuery>

namespace {

// A table whose fields can limit a source: its alias in the source's SQL, and
// whether its conditions belong to the join that brings it in (so that they
// pick the joined rows and keep the rows they join to).
struct SourceTable
{
    // Table name as conditions give it; tableFor compares it without regard to case.
    const char* table;
    const char* alias;
    bool inJoin = false;
    // When set, only a condition on this field matches the entry. The log source's user entry uses
    // it so that a trainee name is checked on the setsAndReps rows through alias s.
    const char* onlyField = nullptr; // the one field that can limit the source, if one
};

// One output field: its name and the SQL that gives it.
struct SourceField
{
    QString name;
    QString sql;
    // Marks a stored Date field, whose cells cellValue turns into a QDate.
    bool date = false;
};

// A report source: its name as callers spell it, and the tables whose fields may limit it.
struct Source
{
    const char* name;
    QList<SourceTable> tables;
};

// Built once, on the first call. Its order is the order ReportSources returns, and sourceFields,
// fromClause, orderClause and ReportSourceFields all switch on these exact lowercase names.
const QList<Source>& sources()
{
    static const QList<Source> list = {
        {"trainees", {{"user", "u"}}},
        {"exercises", {{"exercises", "e"}}},
        {"workout", {{"user", "u"}, {"routine", "r"}, {"program", "p"}}},
        {"log", {{"user", "s", false, "LikesToBeCalled"}, {"setsAndReps", "s"}}},
        {"workout sheet",
         {{"user", "u"}, {"routine", "r"}, {"program", "p"}, {"startingSetsAndReps", "t", true}}},
    };
    return list;
}

// Matches case-insensitively, so "Workout Sheet" finds "workout sheet". The returned pointer stays
// valid because the list is static.
const Source* findSource(const QString& name)
{
    for (const Source& s : sources())
        if (name.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// An unknown name throws ItemNotFound before any SQL is built.
const Source& requireSource(const QString& name)
{
    const Source* source = findSource(name);
    if (!source)
        throw DbError(DbErrorCode::ItemNotFound,
                      QStringLiteral("There is no report data source \"%1\".").arg(name));
    return *source;
}

// A field of the table with the alias, as SQL: alias."Field".
QString column(const QString& alias, const QString& field)
{
    // Only the field name is quoted; the alias is used as given.
    return alias + u'.' + Database::quoteName(field);
}

// Every field of `table` (as stored), each as alias."Field".
QList<SourceField> allFields(const Database& db, const QString& table, const QString& alias)
{
    QList<SourceField> out;
    // The fields come from the database's schema, in its order, so a whole-table source's columns
    // follow the stored table.
    for (const FieldDef& f : db.fields(table))
        out.append({f.name, column(alias, f.name), f.type == FieldType::Date});
    return out;
}

// Whole-table sources return every field of their table. The two workout sources share eight
// joined fields, and the sheet adds Reps last, which foldSets relies on to find its key.
QList<SourceField> sourceFields(const Database& db, const Source& source)
{
    const QString name = QLatin1String(source.name);
    if (name == QLatin1String("trainees"))
        return allFields(db, QStringLiteral("user"), QStringLiteral("u"));
    if (name == QLatin1String("exercises"))
        return allFields(db, QStringLiteral("exercises"), QStringLiteral("e"));
    if (name == QLatin1String("log"))
        return allFields(db, QStringLiteral("setsAndReps"), QStringLiteral("s"));
    // Reads an exercise field through a subquery on the nickname that takes only the lowest-rowid
    // match, so duplicate nicknames never multiply a program row; %1 is the field name.
    const QString exercise = QStringLiteral("(SELECT x.[%1] From [exercises] x Where "
                                            "x.[ExerciseNickName] = p.[ExerciseNickName] "
                                            "Order by x.rowid LIMIT 1)");
    const QString u = QStringLiteral("u");
    const QString r = QStringLiteral("r");
    QList<SourceField> fields = {
        {QStringLiteral("LikesToBeCalled"), column(u, QStringLiteral("LikesToBeCalled"))},
        {QStringLiteral("Routine"), column(u, QStringLiteral("Routine"))},
        {QStringLiteral("ExpertiseLevel"), column(u, QStringLiteral("ExpertiseLevel"))},
        {QStringLiteral("Day"), column(r, QStringLiteral("Day"))},
        {QStringLiteral("ProgramName"), column(r, QStringLiteral("ProgramName"))},
        {QStringLiteral("ExerciseNickName"),
         column(QStringLiteral("p"), QStringLiteral("ExerciseNickName"))},
        {QStringLiteral("MuscleGroup"), exercise.arg(QStringLiteral("MuscleGroup"))},
        {QStringLiteral("EquipmentType"), exercise.arg(QStringLiteral("EquipmentType"))},
    };
    if (name == QLatin1String("workout sheet"))
        fields.append({QStringLiteral("Reps"), QStringLiteral("t.[Reps]")});
    return fields;
}

// Each condition as "alias."Field" = ?", sorted into the WHERE clause or the
// join of its table; the values in the order of their placeholders. The
// WHERE clause's columns give every row one value: each with that value.
struct Clauses
{
    QStringList where;
    QStringList join;
    // These values come before whereValues in the binding, because the join's placeholders stand
    // earlier in the SQL text.
    QVariantList joinValues;
    QVariantList whereValues;
    // Keyed by the column's SQL text, so ReadReportRows can match it against each output field's
    // SQL.
    QHash<QString, QVariant> whereColumns;
};

// Returns the first table whose name matches and whose onlyField, if any, is the condition's
// field. In the log source, a user condition on any field but LikesToBeCalled finds no table and
// gives nullptr.
const SourceTable* tableFor(const Source& source, const ReportCondition& c)
{
    for (const SourceTable& t : source.tables)
        if (c.table.compare(QLatin1String(t.table), Qt::CaseInsensitive) == 0 &&
            (!t.onlyField || c.field.compare(QLatin1String(t.onlyField), Qt::CaseInsensitive) == 0))
            return &t;
    return nullptr;
}

// Each list keeps the conditions' order, so placeholders and values line up. The first condition
// no table takes throws, before any SQL runs.
Clauses clausesFor(const Database& db, const Source& source,
                   const QList<ReportCondition>& conditions)
{
    Clauses clauses;
    for (const ReportCondition& c : conditions) {
        const SourceTable* table = tableFor(source, c);
        if (!table)
            throw DbError(DbErrorCode::ItemNotFound,
                          QStringLiteral("The report's data cannot be limited by {%1.%2}.")
                              .arg(c.table, c.field));
        // The field as the table spells it; throws ItemNotFound for another name.
        const FieldDef def = db.field(c.table, c.field);
        // Built from def.name, the schema's spelling, so the text matches the column that
        // sourceFields built for the same field.
        const QString sqlColumn = column(QLatin1String(table->alias), def.name);
        const QString sql = sqlColumn + QStringLiteral(" = ?");
        if (table->inJoin) {
            clauses.join << sql;
            clauses.joinValues << Database::sqlValue(c.value);
        } else {
            clauses.where << sql;
            clauses.whereValues << Database::sqlValue(c.value);
            // A Null value is still bound, but it is left out of whereColumns, so it never shows
            // as a selected value.
            if (!c.value.isNull())
                clauses.whereColumns.insert(sqlColumn, c.value);
        }
    }
    return clauses;
}

// Only the workout sheet uses clauses.join. No other source has an inJoin table, so the list is
// empty for them.
QString fromClause(const Source& source, const Clauses& clauses)
{
    const QString name = QLatin1String(source.name);
    if (name == QLatin1String("trainees"))
        return QStringLiteral(" From [user] u");
    if (name == QLatin1String("exercises"))
        return QStringLiteral(" From [exercises] e");
    if (name == QLatin1String("log"))
        return QStringLiteral(" From [setsAndReps] s");
    // Routine is an inner join, so a trainee with no routine rows drops out. Program is a LEFT
    // JOIN, so a routine day without program rows still gives one row, with Null program fields.
    QString from = QStringLiteral(" From [user] u JOIN [routine] r ON r.[Routine] = u.[Routine] "
                                  "LEFT JOIN [program] p ON p.[ProgramName] = r.[ProgramName]");
    if (name == QLatin1String("workout sheet")) {
        from += QStringLiteral(" LEFT JOIN [startingSetsAndReps] t ON t.[Exercise] = "
                               "p.[ExerciseNickName]");
        // Join conditions go into the LEFT JOIN's ON rather than WHERE, so a starting-sets limit
        // keeps every exercise row and only blanks its reps.
        for (const QString& c : clauses.join)
            from += QStringLiteral(" AND ") + c;
    }
    return from;
}

// Each order ends in a rowid, so rows with equal sort fields still come in a fixed order. foldSets
// needs the sheet's rows for one program row to be adjacent, which this order gives.
QString orderClause(const Source& source)
{
    const QString name = QLatin1String(source.name);
    if (name == QLatin1String("trainees"))
        return QStringLiteral(" Order by u.rowid");
    if (name == QLatin1String("exercises"))
        return QStringLiteral(" Order by e.[MuscleGroup], e.[ExerciseNickName], e.rowid");
    if (name == QLatin1String("log"))
        return QStringLiteral(" Order by s.[Date], s.rowid");
    QString order = QStringLiteral(" Order by u.rowid, r.[Day], r.rowid, p.rowid");
    if (name == QLatin1String("workout sheet"))
        order += QStringLiteral(", t.rowid");
    return order;
}

// Null cells stay null QVariants. A date field keeps its raw value when its text does not parse as
// an ISO date.
QVariant cellValue(const QSqlQuery& q, int column, bool date)
{
    if (q.isNull(column))
        return {};
    const QVariant v = q.value(column);
    if (date) {
        // Parses only the first ten characters, so a stored date with a time part still reads as a
        // date.
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        if (d.isValid())
            return d;
    }
    return v;
}

// Folds the sheet's one row per starting set into one row per exercise, with
// Set1..Set6 holding the sets' repetitions and Sets their number.
ReportRows foldSets(const ReportRows& raw)
{
    ReportRows out;
    out.fields = raw.fields;
    out.selected = raw.selected;
    // Reps is the sheet's last output field, so every field before it belongs to the key.
    const int reps = static_cast<int>(out.fields.indexOf(QStringLiteral("Reps")));
    out.fields.removeAt(reps);
    out.fields << QStringLiteral("Sets");
    for (int n = 1; n <= MaxStartingSets; ++n)
        out.fields << QStringLiteral("Set%1").arg(n);
    const int keyWidth = reps; // the fields before Reps name the exercise's row
    QVariantList current;
    int sets = 0;
    auto flush = [&] {
        if (current.isEmpty())
            return;
        // Sets takes the slot just after the key, where Reps stood.
        current[keyWidth] = sets;
        out.rows.append(current);
    };
    QVariantList lastKey;
    QVariant lastRow;
    for (const QVariantList& row : raw.rows) {
        const QVariantList key = row.mid(0, keyWidth);
        const QVariant rowKey = row.last(); // the program row's rowid
        // A new output row starts whenever the key fields or the program row change.
        if (current.isEmpty() || key != lastKey || rowKey != lastRow) {
            flush();
            // Rebuilt from the key alone, so the trailing rowid column never reaches the output.
            current = key;
            current << QVariant(); // Sets, filled by flush()
            for (int n = 0; n < MaxStartingSets; ++n)
                current << QVariant();
            sets = 0;
            lastKey = key;
            lastRow = rowKey;
        }
        const QVariant value = row.at(reps);
        // A Null Reps comes from a program row with no starting sets under the LEFT JOIN and is
        // not counted. Such a row folds to Sets 0, with every SetN Null.
        if (!value.isNull()) {
            // Sets past MaxStartingSets are counted but not stored. For example, reps 10, 8 and 6
            // in three raw rows give Sets 3, Set1 10, Set2 8 and Set3 6, with the rest Null.
            if (sets < MaxStartingSets)
                current[keyWidth + 1 + sets] = value;
            ++sets;
        }
    }
    flush();
    return out;
}

} // namespace

// Names in the order of sources().
QStringList ReportSources()
{
    QStringList names;
    for (const Source& s : sources())
        names << QLatin1String(s.name);
    return names;
}

bool IsReportSource(const QString& source)
{
    return findSource(source) != nullptr;
}

// Distinct table names in the source's order: log gives user, then setsAndReps. An unknown source
// gives an empty list.
QStringList ReportSourceTables(const QString& source)
{
    QStringList tables;
    if (const Source* s = findSource(source))
        for (const SourceTable& t : s->tables)
            if (!tables.contains(QLatin1String(t.table)))
                tables << QLatin1String(t.table);
    return tables;
}

// True only for a known source whose tableFor accepts the condition, the same test clausesFor
// makes before it throws.
bool ReportSourceTakes(const QString& source, const ReportCondition& condition)
{
    const Source* s = findSource(source);
    return s && tableFor(*s, condition);
}

QStringList ReportSourceFields(const QString& source)
{
    // The fields do not depend on the database but for the whole-table
    // sources, whose fields are the table's; those are named from the schema
    // when the rows are read. Here: the fields every database has.
    const Source* s = findSource(source);
    if (!s)
        return {};
    static const QHash<QString, QStringList> fixed = {
        {QStringLiteral("trainees"),
         {"LikesToBeCalled",   "Routine",   "TypeOfWorkout", "WhereToWorkout", "ExpertiseLevel",
          "YearsOld",          "StartDate", "FirstName",     "MiddleName",     "LastName",
          "Address",           "City",      "State",         "PostalCode",     "HomePhone",
          "WorkPhone",         "EMailName", "Organization",  "Birthdate",      "EmrgcyContactName",
          "EmrgcyContactPhone"}},
        {QStringLiteral("exercises"),
         {"Exercise", "ExerciseNickName", "MuscleGroup", "Muscle", "EquipmentType", "Position",
          "Description", "Benefit"}},
        {QStringLiteral("log"),
         {"LikesToBeCalled", "Date", "ExerciseNickName", "Sets", "Reps", "Weight", "Time",
          "Distance", "Description", "Location", "Duration", "Course"}},
        {QStringLiteral("workout"),
         {"LikesToBeCalled", "Routine", "ExpertiseLevel", "Day", "ProgramName", "ExerciseNickName",
          "MuscleGroup", "EquipmentType"}},
        {QStringLiteral("workout sheet"),
         {"LikesToBeCalled", "Routine", "ExpertiseLevel", "Day", "ProgramName", "ExerciseNickName",
          "MuscleGroup", "EquipmentType", "Sets", "Set1", "Set2", "Set3", "Set4", "Set5", "Set6"}},
    };
    // Every source has an entry, so each known source gets its list.
    return fixed.value(QLatin1String(s->name));
}

ReportRows ReadReportRows(Database& db, const QString& sourceName,
                          const QList<ReportCondition>& conditions)
{
    const Source& source = requireSource(sourceName);
    const QList<SourceField> fields = sourceFields(db, source);
    const Clauses clauses = clausesFor(db, source, conditions);
    const bool sheet = QLatin1String(source.name) == QLatin1String("workout sheet");
    const bool routine = sheet || QLatin1String(source.name) == QLatin1String("workout");

    QStringList select;
    for (const SourceField& f : fields)
        select << f.sql;
    // Appended after all output fields, so it is the last cell of each raw sheet row and has no
    // entry in result.fields. For example, r.rowid 3 and p.rowid 17 give 3000017, and a row with
    // no program row gives 3000000.
    if (sheet)
        select << QStringLiteral("r.rowid * 1000000 + IFNULL(p.rowid, 0)");
    QString sql =
        QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + fromClause(source, clauses);
    QStringList where = clauses.where;
    // Values start with the join's, whose placeholders sit in FROM, then the "repeat" marker for
    // the first WHERE condition, then the WHERE conditions' own values.
    QVariantList values = clauses.joinValues;
    // IS NOT, unlike <>, keeps days whose ProgramName is Null.
    if (routine) {
        // The marker of the cycle's end is no day of its own.
        where.prepend(QStringLiteral("r.[ProgramName] IS NOT ?"));
        values << QStringLiteral("repeat");
    }
    values << clauses.whereValues;
    if (!where.isEmpty())
        sql += QStringLiteral(" Where ") + where.join(QStringLiteral(" AND "));
    sql += orderClause(source);

    ReportRows result;
    for (const SourceField& f : fields) {
        result.fields << f.name;
        // A field is listed as selected when its SQL is exactly a WHERE condition's column, so
        // every returned row holds that value in it.
        const auto fixed = clauses.whereColumns.constFind(f.sql);
        if (fixed != clauses.whereColumns.constEnd())
            result.selected.insert(f.name, *fixed);
    }
    QSqlQuery q = db.select(sql, values);
    const int width = static_cast<int>(select.size());
    while (db.nextRow(q)) {
        QVariantList row;
        row.reserve(width);
        // The date flag is false for the sheet's extra rowid column, which has no SourceField.
        for (int i = 0; i < width; ++i)
            row << cellValue(q, i, i < fields.size() && fields[i].date);
        result.rows.append(std::move(row));
    }
    // Only the sheet is folded; its result drops Reps and the rowid column and gains Sets and the
    // SetN fields.
    return sheet ? foldSets(result) : result;
}

// Reads the first trainee by rowid with that name. It gives nullopt when there is no such trainee
// or the level is Null.
std::optional<int> TraineeExpertiseLevel(Database& db, const QString& trainee)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT [ExpertiseLevel] From [user] Where "
                                           "[LikesToBeCalled] = ? Order by rowid LIMIT 1"),
                            {Database::nameValue(trainee)});
    if (!db.nextRow(q))
        return std::nullopt;
    const QVariant level = q.value(0);
    // Ends the read once its one value is taken, since no further rows are wanted.
    db.endRead(q);
    if (level.isNull())
        return std::nullopt;
    return level.toInt();
}
