// The routine assignment window: the current routine, the preview of a
// picked routine, and Apply, OK and Cancel.
#include "data/RecordSet.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"
#include "ui/trainees/frmAssignRoutines.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The database behind the shared Tables, which init opens before each test.
Database& db()
{
    return Tables().database();
}

void useRoutines()
{
    // The shipped rows are removed first so the routine list holds exactly the three routines
    // below.
    for (const char* table : {"program", "routineNames", "routine", "user"})
        db().exec(QStringLiteral("DELETE FROM [%1]").arg(QLatin1String(table)));
    for (const QVariantList& row :
         QList<QVariantList>{{"Chest", "Bench"}, {"Legs", "Squat"}, {"Chest", "Fly"}})
        db().exec("INSERT INTO program (ProgramName, ExerciseNickName) VALUES (?, ?)", row);
    // "easy" in lower case checks that the list sorts regardless of letter case; "Twice" has a
    // NULL description, which shows as an empty label.
    for (const QVariantList& row :
         QList<QVariantList>{{"Split", "Three days"}, {"easy", "Rest"}, {"Twice", QVariant()}})
        db().exec("INSERT INTO routineNames (Routine, Description) VALUES (?, ?)", row);
    // Split defines only days 1, 2 and 7, with day 7 "repeat"; easy is all "off"; Twice puts the
    // same program twice on day 1.
    const QList<QVariantList> rows = {
        {"Split", 1, "Chest"}, {"Split", 2, "Legs"},  {"Split", 7, "repeat"},
        {"easy", 1, "off"},    {"easy", 2, "off"},    {"easy", 3, "off"},
        {"easy", 4, "off"},    {"easy", 5, "off"},    {"easy", 6, "off"},
        {"easy", 7, "repeat"}, {"Twice", 1, "Chest"}, {"Twice", 1, "Chest"}};
    for (const QVariantList& row : rows)
        db().exec("INSERT INTO routine (Routine, Day, ProgramName) VALUES (?, ?, ?)", row);
    // Kim's routine "Ghost" has no routineNames row, so the window shows it with an empty
    // description.
    for (const QVariantList& row :
         QList<QVariantList>{{"Bob", "Split"}, {"Ann", "Split"}, {"Kim", "Ghost"}})
        db().exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES (?, ?)", row);
    // The shared cursors read their rows again so the window sees what was just written straight
    // through SQL.
    for (const char* table : {"program", "routineNames", "routine", "user"})
        Cursor(QLatin1String(table)).requery();
}

QString routineOf(const QString& trainee)
{
    QSqlQuery q = db().exec("SELECT Routine FROM user WHERE LikesToBeCalled = ?", {trainee});
    // "(no row)" tells a missing user row apart from a NULL or empty Routine, which toString turns
    // into an empty string.
    return q.next() ? q.value(0).toString() : QStringLiteral("(no row)");
}

template <typename T> T* control(QWidget& window, const char* name)
{
    // findChild returns null when no child has that objectName.
    return window.findChild<T*>(QLatin1String(name));
}

// One line per node of the preview, indented by level, with its key.
QStringList outline(const QTreeWidget* tree)
{
    QStringList lines;
    // A std::function lets the lambda call itself for the children. For example, the program node
    // under day 1 has text "Chest" and key "Chest'1'", giving "  Chest Chest'1'" at depth 1.
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item,
                                                                int depth) {
        QString line = QString(depth * 2, u' ') + item->text(0);
        const QString key = item->data(0, Qt::UserRole).toString();
        if (!key.isEmpty())
            line += u' ' + key;
        lines << line;
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

// Picks `routine` in the list, as a click does.
void pick(frmAssignRoutines& window, const QString& routine)
{
    QListWidget* list = control<QListWidget>(window, "lstRoutines");
    const QList<QListWidgetItem*> found = list->findItems(routine, Qt::MatchExactly);
    // A failed QVERIFY here returns from pick only; the calling test goes on to its next check.
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.constFirst());
}

} // namespace

class tst_AssignRoutines : public QObject
{
    Q_OBJECT

private:
    // Built anew in init for each test function, so every test gets its own copy of the database,
    // its own settings and a fresh scripted prompt.
    std::unique_ptr<TestEnv> m_env;

    ScriptedPrompt& prompt() { return m_env->prompt(); }

private slots:
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        // Tables must be open before useRoutines, which writes through them.
        Tables().open(m_env->dbPath(), true, Database::Mode::ReadWrite);
        useRoutines();
    }

    void cleanup()
    {
        // The fault hook is cleared first so a fault set by a test cannot reach close or the next
        // test.
        RecordSet::setRequeryFault(nullptr);
        Tables().close();
        // Tables are closed before the environment goes, since the database file lives in its
        // temporary folder.
        m_env.reset();
    }

    void opening_data()
    {
        QTest::addColumn<QString>("trainee");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("canChange");
        QTest::newRow("Bob") << "Bob"
                             << "Bob's routine assignment"
                             << "Split"
                             << "Three days" << true;
        QTest::newRow("a routine without a name row") << "Kim"
                                                      << "Kim's routine assignment"
                                                      << "Ghost"
                                                      << "" << true;
        // With no trainee the window shows a notice in place of a routine, and Change stays
        // disabled.
        QTest::newRow("no trainee") << ""
                                    << "Routine assignment"
                                    << "No trainee was selected"
                                    << "" << false;
    }

    void opening()
    {
        QFETCH(QString, trainee);
        QFETCH(QString, title);
        QFETCH(QString, current);
        QFETCH(QString, description);
        QFETCH(bool, canChange);
        frmAssignRoutines window(trainee);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(control<QLabel>(window, "lblCurrent")->text(), current);
        QCOMPARE(control<QLabel>(window, "lblDescription")->text(), description);
        QCOMPARE(control<QPushButton>(window, "cmdChange")->isEnabled(), canChange);
        auto* list = control<QListWidget>(window, "lstRoutines");
        QVERIFY(!list->isEnabled());
        // The three routineNames rows; "Ghost" is not listed, as it has no row there.
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QStringLiteral("easy")); // sorted, letter case aside
        QCOMPARE(list->item(2)->text(), QStringLiteral("Twice"));
        QVERIFY(!control<QPushButton>(window, "cmdApply")->isEnabled());
        // Before anything is picked the tree holds only the seven day nodes, keys '1' to '7', with
        // no children.
        QCOMPARE(outline(control<QTreeWidget>(window, "tvRoutines")),
                 (QStringList{"Day 1 '1'", "Day 2 '2'", "Day 3 '3'", "Day 4 '4'", "Day 5 '5'",
                              "Day 6 '6'", "Day 7 '7'"}));
    }

    void preview_data()
    {
        QTest::addColumn<QString>("routine");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("tree");
        const QStringList days = {"Day 2 '2'", "Day 3 '3'", "Day 4 '4'",
                                  "Day 5 '5'", "Day 6 '6'", "Day 7 '7'"};
        QTest::newRow("all off") << "easy"
                                 << "Rest" << (QStringList{"Day 1 '1'"} + days);
        QTest::newRow("programs and exercises")
            << "Split"
            << "Three days"
            << QStringList{"Day 1 '1'", "  Chest Chest'1'", "    Bench", "    Fly",
                           "Day 2 '2'", "  Legs Legs'2'",   "    Squat", "Day 3 '3'",
                           "Day 4 '4'", "Day 5 '5'",        "Day 6 '6'", "Day 7 '7'"};
        // The second copy of the same program on one day gets "#2" added to its key.
        QTest::newRow("a program twice on a day")
            << "Twice"
            << ""
            << (QStringList{"Day 1 '1'", "  Chest Chest'1'", "    Bench", "    Fly",
                            "  Chest Chest'1'#2", "    Bench", "    Fly"} +
                days);
    }

    void preview()
    {
        QFETCH(QString, routine);
        QFETCH(QString, description);
        QFETCH(QStringList, tree);
        frmAssignRoutines window(QStringLiteral("Bob"));
        // The list starts disabled, so Change has to be clicked before a routine can be picked.
        window.cmdChange_Click();
        QVERIFY(control<QListWidget>(window, "lstRoutines")->isEnabled());
        pick(window, routine);
        QCOMPARE(window.pickedRoutine(), routine);
        QCOMPARE(control<QLabel>(window, "lblRoutineDescription")->text(), description);
        QCOMPARE(outline(control<QTreeWidget>(window, "tvRoutines")), tree);
        QVERIFY(control<QPushButton>(window, "cmdApply")->isEnabled());
        // Picking only previews: nothing is asked or stored yet.
        QVERIFY(prompt().asked.isEmpty());
    }

    // Apply stores the routine for this trainee only and keeps the window
    // open; OK then, with the same entry, closes without a question; Cancel
    // after Apply keeps the applied routine.
    void applyThenClose_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    void applyThenClose()
    {
        QFETCH(bool, ok);
        frmAssignRoutines window(QStringLiteral("Bob"));
        window.show();
        // Counts store notifications; Apply emits one, and closing with OK emits one more.
        QSignalSpy treeChanged(&window, &frmAssignRoutines::routineTreeChanged);
        window.cmdChange_Click();
        pick(window, QStringLiteral("easy"));
        QTest::mouseClick(control<QPushButton>(window, "cmdApply"), Qt::LeftButton);
        QCOMPARE(routineOf(QStringLiteral("Bob")), QStringLiteral("easy"));
        QCOMPARE(routineOf(QStringLiteral("Ann")), QStringLiteral("Split"));
        QCOMPARE(prompt().texts(),
                 QStringList{"The workout routine for Bob has been successfully changed.\n\nThe "
                             "routine name is now easy."});
        QCOMPARE(treeChanged.count(), 1);
        QVERIFY(window.isVisible());
        QCOMPARE(control<QLabel>(window, "lblCurrent")->text(), QStringLiteral("easy"));
        QCOMPARE(control<QLabel>(window, "lblDescription")->text(), QStringLiteral("Rest"));
        QVERIFY(control<QPushButton>(window, "cmdApply")->isEnabled());

        // OK after Apply asks nothing, since the entry now equals the current routine; Cancel
        // leaves what Apply stored.
        QTest::mouseClick(control<QPushButton>(window, ok ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(prompt().texts().size(), 1);
        QCOMPARE(treeChanged.count(), ok ? 2 : 1);
        QCOMPARE(routineOf(QStringLiteral("Bob")), QStringLiteral("easy"));
    }

    // A routine stored is reported stored and the window goes on as after any
    // store, even when the shared user cursor then fails to read its rows again.
    void storedWhenReadingAgainFails_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Apply") << "cmdApply";
        QTest::newRow("OK") << "cmdOK";
    }

    void storedWhenReadingAgainFails()
    {
        QFETCH(QString, button);
        const bool ok = button == QLatin1String("cmdOK");
        frmAssignRoutines window(QStringLiteral("Bob"));
        window.show();
        QSignalSpy treeChanged(&window, &frmAssignRoutines::routineTreeChanged);
        window.cmdChange_Click();
        pick(window, QStringLiteral("easy"));
        // Reading the user table again fails once the write is over (the
        // write's own record set, inside its transaction, reads it as usual).
        RecordSet::setRequeryFault([](const QString& table) {
            if (table.compare(QLatin1String("user"), Qt::CaseInsensitive) == 0 &&
                db().transactionDepth() == 0)
                throw DbError(DbErrorCode::GeneralEngine, QStringLiteral("cannot read the rows"));
        });
        if (ok)
            prompt().answer(Prompt::Answer::Yes); // "Do you want to change the routine?"
        auto* pressed = window.findChild<QPushButton*>(button);
        QVERIFY2(pressed, qPrintable(button));

        QTest::mouseClick(pressed, Qt::LeftButton);

        QCOMPARE(routineOf(QStringLiteral("Bob")), QStringLiteral("easy"));
        const QString stored = QStringLiteral("The workout routine for Bob has been successfully "
                                              "changed.\n\nThe routine name is now easy.");
        const QStringList expected =
            ok ? QStringList{"Do you want to change the routine?", stored} : QStringList{stored};
        QCOMPARE(prompt().texts(), expected);
        // One notification whether Apply or OK was pressed, even though the read after the store
        // failed.
        QCOMPARE(treeChanged.count(), 1);
        QCOMPARE(window.isVisible(), !ok);
        auto* current = control<QLabel>(window, "lblCurrent");
        QVERIFY(current);
        // The label is checked only for Apply, where the window stays open.
        if (!ok)
            QCOMPARE(current->text(), QStringLiteral("easy"));
    }

    void okButton_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("nothing picked: no question") << "" << true << false << "Split";
        QTest::newRow("the current routine: no question") << "Split" << true << false << "Split";
        QTest::newRow("another, yes") << "Twice" << true << true << "Twice";
        QTest::newRow("another, no") << "Twice" << false << true << "Split";
    }

    void okButton()
    {
        QFETCH(QString, picked);
        QFETCH(bool, yes);
        QFETCH(bool, asked);
        QFETCH(QString, stored);
        frmAssignRoutines window(QStringLiteral("Bob"));
        window.show();
        QSignalSpy treeChanged(&window, &frmAssignRoutines::routineTreeChanged);
        if (!picked.isEmpty()) {
            window.cmdChange_Click();
            pick(window, picked);
        }
        // Queued in every row; where no question is asked it stays unused.
        prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        QTest::keyClick(&window, Qt::Key_Return); // OK is the default button
        QVERIFY(!window.isVisible());
        // OK notifies once even when nothing is stored, as in the rows with no question or the
        // answer No.
        QCOMPARE(treeChanged.count(), 1);
        QCOMPARE(routineOf(QStringLiteral("Bob")), stored);
        QCOMPARE(!prompt().asked.isEmpty() &&
                     prompt().asked.constFirst().message.text ==
                         QLatin1String("Do you want to change the routine?"),
                 asked);
        if (asked) {
            QCOMPARE(prompt().asked.constFirst().message.title, QStringLiteral("Change routine?"));
            // Yes gives the question and then the stored message; No gives the question alone.
            QCOMPARE(prompt().texts().size(), yes ? 2 : 1);
        } else {
            QVERIFY(prompt().asked.isEmpty());
        }
    }
};

QTEST_MAIN(tst_AssignRoutines)
#include "tst_assignroutines.moc"
