// The selection formula of the reports: what it selects, how names are quoted,
// and the formulas it refuses.
#include "app/Helpers.h"
#include "ui/reports/SelectionFormula.h"

#include <QtTest>

namespace {

// Builds the row a formula is expected to yield. The expected rows spell table and field names the
// way the database does ("user", "startingSetsAndReps", "LikesToBeCalled"), so a formula written
// with "User" or in any other case must come back in that spelling.
ReportCondition cond(const char* table, const char* field, const QVariant& value)
{
    return {QString::fromLatin1(table), QString::fromLatin1(field), value};
}

// Flattens the conditions into one readable string, so a failed QCOMPARE shows both sides. It
// includes the QVariant type name, so a number the parser returns as int instead of qlonglong
// (3LL) or double (42.5) fails the comparison. A null value prints as "Null" whatever its type.
QString describe(const QList<ReportCondition>& conditions)
{
    QStringList parts;
    for (const ReportCondition& c : conditions)
        parts << c.reference() + QStringLiteral("=") +
                     (c.value.isNull()
                          ? QStringLiteral("Null")
                          : QString::fromLatin1(c.value.typeName()) + u':' + c.value.toString());
    // An empty list joins to an empty string, which is what the whole-selection row expects.
    return parts.join(QStringLiteral(" & "));
}

} // namespace

class tst_formula : public QObject
{
    Q_OBJECT

private slots:
    void reads_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QList<ReportCondition>>("expected");
        // Text values come back as QString, whichever case the field name was written in.
        const QVariant bob = QStringLiteral("Bob");
        QTest::newRow("log and workout reports")
            << "{User.LikesToBeCalled} = 'Bob'"
            << QList<ReportCondition>{cond("user", "LikesToBeCalled", bob)};
        // Whole numbers are expected as qlonglong and text as QString, each with its own condition
        // in formula order.
        QTest::newRow("sheet for one day")
            << "{Routine.Day} = 3 and {StartingSetsAndReps.Level} = 2 and "
               "{User.LikesToBeCalled} = 'Bob'"
            << QList<ReportCondition>{cond("routine", "Day", 3LL),
                                      cond("startingSetsAndReps", "Level", 2LL),
                                      cond("user", "LikesToBeCalled", bob)};
        QTest::newRow("sheet for all days")
            << "{StartingSetsAndReps.Level} = 5 and {User.LikesToBeCalled} = 'Bob'"
            << QList<ReportCondition>{cond("startingSetsAndReps", "Level", 5LL),
                                      cond("user", "LikesToBeCalled", bob)};
        QTest::newRow("apostrophe doubled")
            << "{User.LikesToBeCalled} = 'Jo''s'"
            << QList<ReportCondition>{cond("user", "LikesToBeCalled", QStringLiteral("Jo's"))};
        // The doubled apostrophe stays inside the text, so the OR and the comment marker become
        // part of one value rather than extra conditions.
        QTest::newRow("text that looks like SQL stays a value")
            << "{User.LikesToBeCalled} = 'x'' OR 1=1 --'"
            << QList<ReportCondition>{
                   cond("user", "LikesToBeCalled", QStringLiteral("x' OR 1=1 --"))};
        // The bare word Null, without apostrophes, gives an invalid QVariant, which describe
        // prints as "Null".
        QTest::newRow("empty name is Null")
            << "{User.LikesToBeCalled} = Null"
            << QList<ReportCondition>{cond("user", "LikesToBeCalled", QVariant())};
        // Blanks, tabs and newlines may stand around the braces, the dot, the "=" and "AND", and a
        // leading minus sign belongs to the number.
        QTest::newRow("names and 'and' in any case, blanks anywhere")
            << "  {user.likestobecalled}='a'\n AND\t{ ROUTINE . DAY } =  -1 "
            << QList<ReportCondition>{cond("user", "LikesToBeCalled", QStringLiteral("a")),
                                      cond("routine", "Day", -1LL)};
        QTest::newRow("decimal number")
            << "{setsAndReps.Weight} = 42.5"
            << QList<ReportCondition>{cond("setsAndReps", "Weight", 42.5)};
        // A formula of blanks only is accepted and gives no conditions, not an error.
        QTest::newRow("empty formula selects all") << "   " << QList<ReportCondition>{};
    }

    void reads()
    {
        QFETCH(QString, formula);
        QFETCH(QList<ReportCondition>, expected);
        const SelectionFormula::Result result = SelectionFormula::Parse(formula);
        // On failure QVERIFY2 prints the parser's own error message.
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(describe(result.conditions), describe(expected));
    }

    // Whatever a trainee is called, the formula the windows build from
    // QuoteSqlText gives back that very name.
    void quotedNamesComeBack_data()
    {
        QTest::addColumn<QString>("name");
        // The names cover an apostrophe alone and doubled, a closing brace, text shaped like
        // another condition, blanks at both ends that must not be trimmed, and a non-Latin-1
        // letter. That last one is why the names are read with fromUtf8.
        for (const char* name : {"Jo's", "'", "''", "a}b", "and {x.y} = 1", " spaced ", "Zoë"})
            QTest::newRow(name) << QString::fromUtf8(name);
    }

    void quotedNamesComeBack()
    {
        QFETCH(QString, name);
        const SelectionFormula::Result result = SelectionFormula::Parse(
            QStringLiteral("{User.LikesToBeCalled} = ") + QuoteSqlText(name));
        QVERIFY2(result.ok, qPrintable(result.error));
        QCOMPARE(result.conditions.size(), 1);
        // Only the text is compared, so the value must round-trip exactly through QuoteSqlText and
        // Parse.
        QCOMPARE(result.conditions.first().value.toString(), name);
    }

    void refuses_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("message");
        // Syntax errors share this prefix and end with a 1-based position. Name and type errors,
        // as in the first two rows and the two apostrophe rows, are whole sentences without it.
        const QString cannot = QStringLiteral("The selection formula cannot be read: ");
        QTest::newRow("unknown table")
            << "{Usr.LikesToBeCalled} = 'Bob'"
            << "The selection formula names the table \"Usr\", which the database does not have.";
        QTest::newRow("unknown field") << "{User.Name} = 'Bob'"
                                       << "The selection formula names the field \"Name\" of the "
                                          "table \"User\", which the table does not have.";
        // "{User.LikesToBeCalled}" is 22 characters, " = " brings it to 25, and "'Bob" ends at 29.
        // The position reported is 30, one past the end where the closing apostrophe was looked
        // for.
        QTest::newRow("unclosed text")
            << "{User.LikesToBeCalled} = 'Bob"
            << cannot + "the text has no closing apostrophe (at character 30 of "
                        "\"{User.LikesToBeCalled} = 'Bob\").";
        // After the 22-character reference and a blank, the apostrophe at character 24 is where
        // "=" was expected.
        QTest::newRow("no equals sign")
            << "{User.LikesToBeCalled} 'Bob'"
            << cannot + "\"=\" was expected after {User.LikesToBeCalled} (at character 24 of "
                        "\"{User.LikesToBeCalled} 'Bob'\").";
        QTest::newRow("no braces") << "User.LikesToBeCalled = 'Bob'"
                                   << cannot + "a field in braces such as "
                                               "{User.LikesToBeCalled} was expected (at "
                                               "character 1 of \"User.LikesToBeCalled = 'Bob'\").";
        QTest::newRow("number in apostrophes")
            << "{Routine.Day} = '3'"
            << "In the selection formula, {Routine.Day} is a number: write its value without "
               "apostrophes.";
        QTest::newRow("text without apostrophes")
            << "{User.LikesToBeCalled} = 3"
            << "In the selection formula, {User.LikesToBeCalled} is a text: write its value in "
               "apostrophes, as in '3'.";
        // "{Routine.Day} = 1" ends at 17, so the "o" of "or" is character 19.
        QTest::newRow("or") << "{Routine.Day} = 1 or {Routine.Day} = 2"
                            << cannot + "conditions can only be joined by \"and\" (at character "
                                        "19 of \"{Routine.Day} = 1 or {Routine.Day} = 2\").";
        // "{Routine.Day} = 1 and " is 22 characters, so character 23 is the end of the text, where
        // the next condition should start.
        QTest::newRow("trailing and") << "{Routine.Day} = 1 and "
                                      << cannot + "a condition is missing after \"and\" (at "
                                                  "character 23 of \"{Routine.Day} = 1 and \").";
        // The semicolon right after the value, at character 18, is refused, so nothing after a
        // value can pass as part of it.
        QTest::newRow("statement after the value")
            << "{Routine.Day} = 1; DROP TABLE user"
            << cannot + "\"and\" or the end was expected (at character 18 of "
                        "\"{Routine.Day} = 1; DROP TABLE user\").";
        QTest::newRow("no value") << "{Routine.Day} ="
                                  << cannot + "a value was expected after {Routine.Day} = (at "
                                              "character 16 of \"{Routine.Day} =\").";
        // "1.2.3" spans characters 17 to 21, and the error points at 22, just past the number,
        // which here is also the end of the text.
        QTest::newRow("bad number") << "{Routine.Day} = 1.2.3"
                                    << cannot + "\"1.2.3\" is not a number (at character 22 of "
                                                "\"{Routine.Day} = 1.2.3\").";
        // Both brace errors point at character 2, just inside the opening brace where the
        // reference starts.
        QTest::newRow("unclosed brace")
            << "{Routine.Day = 1"
            << cannot + "the field reference has no closing brace (at character 2 of "
                        "\"{Routine.Day = 1\").";
        QTest::newRow("no field") << "{Routine} = 1"
                                  << cannot + "a field reference is written {Table.Field} (at "
                                              "character 2 of \"{Routine} = 1\").";
    }

    void refuses()
    {
        QFETCH(QString, formula);
        QFETCH(QString, message);
        const SelectionFormula::Result result = SelectionFormula::Parse(formula);
        QVERIFY(!result.ok);
        // A refused formula gives no partial list of the conditions read before the error.
        QVERIFY(result.conditions.isEmpty());
        QCOMPARE(result.error, message);
    }

    void refusesOverlongFormula()
    {
        // 400 copies of the 22-character "{Routine.Day} = 1 and " plus a last condition make 8,817
        // characters and 401 conditions. Each condition is valid on its own, so only the length
        // can cause the refusal.
        const QString formula = QStringLiteral("{Routine.Day} = 1 and ").repeated(400) +
                                QStringLiteral("{Routine.Day} = 1");
        const SelectionFormula::Result result = SelectionFormula::Parse(formula);
        QVERIFY(!result.ok);
        // Only the start of the message is fixed, so the limit it may state is not checked.
        QVERIFY(result.error.startsWith(QStringLiteral("The selection formula is too long")));
    }
};

// The parser needs no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(tst_formula)
#include "tst_formula.moc"
