/*
 * Checks a record-selection formula against a fixed list of tables and fields, and turns it into
 * conditions. KnownFields builds that list once. findField looks names up in a hash built from the
 * list, keyed by folded "table.field". Parse checks the length and hands the text to a Parser,
 * which walks it once with a single position: readCondition reads the braced reference and "=",
 * readValue reads the value, and run joins conditions by "and". A failed step leaves either a
 * short reason in m_why, shown with the position, or a full message in m_message; refused turns
 * whichever is set into the Result.
 */
#include "ui/reports/SelectionFormula.h"

#include <QHash>

namespace SelectionFormula {

const QList<KnownField>& KnownFields()
{
    // Built on the first call and kept for the program's life; each table's text fields come
    // before its number fields.
    static const QList<KnownField> fields = [] {
        QList<KnownField> list;
        auto add = [&list](const char* table, std::initializer_list<const char*> text,
                           std::initializer_list<const char*> numbers) {
            for (const char* f : text)
                list.append({QString::fromLatin1(table), QString::fromLatin1(f), FieldKind::Text});
            for (const char* f : numbers)
                list.append(
                    {QString::fromLatin1(table), QString::fromLatin1(f), FieldKind::Number});
        };
        // The same field name may occur in several tables, as LikesToBeCalled does in user and
        // setsAndReps; the table tells them apart.
        add("user",
            {"LikesToBeCalled", "Routine", "YearsOld", "StartDate", "FirstName", "MiddleName",
             "LastName", "Address", "City", "State", "PostalCode", "HomePhone", "WorkPhone",
             "EMailName", "Organization", "Birthdate", "EmrgcyContactName", "EmrgcyContactPhone"},
            {"TypeOfWorkout", "WhereToWorkout", "ExpertiseLevel"});
        add("setsAndReps",
            {"LikesToBeCalled", "Date", "ExerciseNickName", "Description", "Location", "Course"},
            {"Sets", "Reps", "Weight", "Time", "Distance", "Duration"});
        add("exercises",
            {"Exercise", "ExerciseNickName", "MuscleGroup", "Muscle", "EquipmentType", "Position"},
            {});
        add("startingSetsAndReps", {"Exercise"}, {"Level", "Reps", "Weight"});
        add("program", {"ProgramName", "ExerciseNickName"}, {"Level"});
        add("programNames", {"ProgramName"}, {});
        add("routine", {"Routine", "ProgramName"}, {"Day"});
        add("routineNames", {"Routine"}, {});
        return list;
    }();
    return fields;
}

namespace {

// Names fold ASCII letters only, as the database does.
QString folded(const QString& name)
{
    QString out = name;
    // Only the ASCII range is lowered, so "User" and "USER" match, but a non-ASCII letter must
    // match exactly.
    for (QChar& c : out)
        if (c.unicode() < 128)
            c = c.toLower();
    return out;
}

const KnownField* findField(const QString& table, const QString& field, bool* tableKnown)
{
    // Keyed by the folded table, a dot and the folded field, for example "user.likestobecalled";
    // the value is the field's position in KnownFields.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> map;
        const QList<KnownField>& fields = KnownFields();
        for (qsizetype i = 0; i < fields.size(); ++i)
            map.insert(folded(fields[i].table) + u'.' + folded(fields[i].field), i);
        return map;
    }();
    const QString t = folded(table);
    *tableKnown = false;
    // The table is looked for apart from the field, so the caller can tell an unknown table from
    // an unknown field of a known table.
    for (const KnownField& f : KnownFields()) {
        if (folded(f.table) == t) {
            *tableKnown = true;
            break;
        }
    }
    const auto it = index.constFind(t + u'.' + folded(field));
    // The pointer is into the static list, so it stays valid after the call.
    return it == index.constEnd() ? nullptr : &KnownFields()[*it];
}

class Parser
{
public:
    explicit Parser(const QString& text) : m_text(text) {}

    Result run()
    {
        Result result;
        // A formula that is empty or only blanks is accepted with no conditions.
        skipBlanks();
        if (atEnd()) {
            result.ok = true;
            return result;
        }
        for (;;) {
            ReportCondition condition;
            if (!readCondition(condition))
                return refused();
            result.conditions.append(condition);
            skipBlanks();
            if (atEnd())
                break;
            // The position is kept so that, when the word is not "and", the error points at the
            // word's first character and not past it.
            const qsizetype wordAt = m_pos;
            // A character that cannot start a word, such as "=" or "(", reads as an empty word and
            // falls through to the last message.
            const QString word = readWord();
            if (folded(word) == QLatin1String("and")) {
                skipBlanks();
                if (atEnd())
                    return refused(QStringLiteral("a condition is missing after \"and\""));
                continue;
            }
            m_pos = wordAt;
            if (folded(word) == QLatin1String("or") || folded(word) == QLatin1String("not"))
                return refused(QStringLiteral("conditions can only be joined by \"and\""));
            return refused(QStringLiteral("\"and\" or the end was expected"));
        }
        result.ok = true;
        return result;
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek() const { return atEnd() ? QChar() : m_text.at(m_pos); }

    void skipBlanks()
    {
        while (!atEnd() && peek().isSpace())
            ++m_pos;
    }

    QString readWord()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && (peek().isLetterOrNumber() || peek() == u'_'))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // With no reason given, the reason that fail left in m_why is used. The position is counted
    // from 1 and is where reading stopped: for "{User.Routine} 3" it is 16, the 3.
    Result refused(const QString& why = {})
    {
        Result result;
        const QString reason = why.isEmpty() ? m_why : why;
        // A message in its own words, set for unknown names and for the wrong kind of value, takes
        // precedence over the reason and carries no position.
        if (m_message.isEmpty())
            result.error = QStringLiteral("The selection formula cannot be read: %1 (at character "
                                          "%2 of \"%3\").")
                               .arg(reason)
                               .arg(m_pos + 1)
                               .arg(m_text);
        else
            result.error = m_message;
        return result;
    }

    bool fail(const QString& why)
    {
        m_why = why;
        return false;
    }

    bool readCondition(ReportCondition& condition)
    {
        skipBlanks();
        if (peek() != u'{')
            return fail(QStringLiteral("a field in braces such as {User.LikesToBeCalled} was "
                                       "expected"));
        ++m_pos;
        // The first "}" after the opening brace closes the reference, so a name cannot hold a
        // closing brace.
        const qsizetype close = m_text.indexOf(u'}', m_pos);
        if (close < 0)
            return fail(QStringLiteral("the field reference has no closing brace"));
        const QString reference = m_text.mid(m_pos, close - m_pos).trimmed();
        const qsizetype dot = reference.indexOf(u'.');
        // There must be exactly one dot, with text on both sides: "User", ".Routine", "User." and
        // "a.b.c" are all refused.
        if (dot <= 0 || dot == reference.size() - 1 || reference.indexOf(u'.', dot + 1) >= 0)
            return fail(QStringLiteral("a field reference is written {Table.Field}"));
        const QString table = reference.left(dot).trimmed();
        const QString field = reference.mid(dot + 1).trimmed();
        bool tableKnown = false;
        const KnownField* known = findField(table, field, &tableKnown);
        if (!tableKnown) {
            m_message = QStringLiteral("The selection formula names the table \"%1\", which the "
                                       "database does not have.")
                            .arg(table);
            return false;
        }
        if (!known) {
            m_message = QStringLiteral("The selection formula names the field \"%1\" of the "
                                       "table \"%2\", which the table does not have.")
                            .arg(field, table);
            return false;
        }
        // The position moves past the closing brace only once both names are known.
        m_pos = close + 1;
        skipBlanks();
        if (peek() != u'=')
            return fail(QStringLiteral("\"=\" was expected after {%1}").arg(reference));
        ++m_pos;
        skipBlanks();
        // The names are taken from the list and not from the text, so {USER.routine} comes out as
        // user and Routine, spelled as the database spells them.
        condition.table = known->table;
        condition.field = known->field;
        return readValue(*known, reference, condition.value);
    }

    bool readValue(const KnownField& known, const QString& reference, QVariant& value)
    {
        if (atEnd())
            return fail(QStringLiteral("a value was expected after {%1} =").arg(reference));
        // In a text value two apostrophes in a row stand for one, so 'Jo''s' gives Jo's; a single
        // apostrophe ends the text.
        if (peek() == u'\'') {
            if (known.kind == FieldKind::Number) {
                m_message = QStringLiteral("In the selection formula, {%1} is a number: write "
                                           "its value without apostrophes.")
                                .arg(reference);
                return false;
            }
            ++m_pos;
            QString text;
            for (;;) {
                if (atEnd())
                    return fail(QStringLiteral("the text has no closing apostrophe"));
                const QChar c = peek();
                ++m_pos;
                if (c == u'\'') {
                    if (peek() == u'\'') {
                        text += u'\'';
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                text += c;
            }
            value = text;
            return true;
        }
        if (peek() == u'-' || peek() == u'+' || peek().isDigit() || peek() == u'.') {
            const qsizetype start = m_pos;
            if (peek() == u'-' || peek() == u'+')
                ++m_pos;
            while (!atEnd() && (peek().isDigit() || peek() == u'.'))
                ++m_pos;
            const QString number = m_text.mid(start, m_pos - start);
            bool ok = false;
            const double d = number.toDouble(&ok);
            if (!ok || (!atEnd() && (peek().isLetter() || peek() == u'_')))
                return fail(QStringLiteral("\"%1\" is not a number").arg(number));
            // The kind is checked after the number is read, so the message can quote it, as in
            // '3'.
            if (known.kind == FieldKind::Text) {
                m_message = QStringLiteral("In the selection formula, {%1} is a text: write its "
                                           "value in apostrophes, as in '%2'.")
                                .arg(reference, number);
                return false;
            }
            // A whole number under 1e15 is kept as an integer: "3" and "3.0" give 3, while "2.5"
            // stays 2.5.
            const qlonglong whole = static_cast<qlonglong>(d);
            if (static_cast<double>(whole) == d && qAbs(d) < 1e15)
                value = whole;
            else
                value = d;
            return true;
        }
        const qsizetype wordAt = m_pos;
        const QString word = readWord();
        // Null, in any case, gives an invalid QVariant.
        if (folded(word) == QLatin1String("null")) {
            value = QVariant();
            return true;
        }
        // The position goes back to the word, so the error points at where the value starts.
        m_pos = wordAt;
        return fail(QStringLiteral("a number, a text in apostrophes or Null was expected after "
                                   "{%1} =")
                        .arg(reference));
    }

    // This is a reference to the caller's text, so the parser must not outlive it; Parse uses the
    // parser only within one expression.
    const QString& m_text;
    qsizetype m_pos = 0;
    QString m_why;     // a reading error, shown with its place
    QString m_message; // a refusal in words of its own
};

} // namespace

Result Parse(const QString& formula)
{
    // A formula over MaxLength, 4000 characters, is refused before any reading; the result stays
    // not ok and has no conditions.
    if (formula.size() > MaxLength) {
        Result result;
        result.error = QStringLiteral("The selection formula is too long: it takes at most %1 "
                                      "characters.")
                           .arg(MaxLength);
        return result;
    }
    return Parser(formula).run();
}

} // namespace SelectionFormula
