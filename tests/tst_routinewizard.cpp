// The new and edit routine wizards: the program lists, dropping programs on
// the days, the order the days are saved in, and Finish all or nothing.
#include "data/RecordSet.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/catalogue/frmEditRoutineWizard.h"
#include "ui/catalogue/frmRoutineWizard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// Every helper below, and the requery fault in finishStandsWhenReadingAgainFails, goes through
// this, so they all use the database that init() opens.
Database& db()
{
    return Tables().database();
}

// Our own programs and one routine, in place of the shipped catalogue.
void useCatalogue()
{
    // The deletes come first so the inserts below are the only rows; counts later on, such as
    // Split's seven routine rows, rely on that.
    db().exec("DELETE FROM programNames");
    db().exec("DELETE FROM routineNames");
    db().exec("DELETE FROM routine");
    // Table order gives the row indices the tests use: 0 Legs, 1 Chest, 2 Back. Chest's null
    // description is what programListsAndPages expects to show as an empty string.
    for (const QVariantList& row : QList<QVariantList>{
             {"Legs", "Squats and lunges"}, {"Chest", QVariant()}, {"Back", "Rows"}})
        db().exec("INSERT INTO programNames (ProgramName, Description) VALUES (?, ?)", row);
    // The one routine name: the edit tests load it, and finishWithATakenName reuses it to hit the
    // taken-name check.
    db().exec("INSERT INTO routineNames (Routine, Description) VALUES ('Split', 'Old words')");
    // Day 3's programs in reverse alphabetical order; no row for day 4.
    const QList<QVariantList> rows = {{1, "Chest"}, {2, "off"}, {3, "Legs"},  {3, "Chest"},
                                      {5, "Back"},  {6, "off"}, {7, "repeat"}};
    // Each row binds its day and program to the two placeholders. That makes seven rows over six
    // days, with day 4 left out.
    for (const QVariantList& row : rows)
        db().exec("INSERT INTO routine (Routine, Day, ProgramName) VALUES ('Split', ?, ?)", row);
    // Each table's Cursor is requeried after the writes, so what the wizards read through it holds
    // these rows rather than those present when the tables opened.
    for (const char* table : {"programNames", "routineNames", "routine"})
        Cursor(QLatin1String(table)).requery();
}

// The routine's rows in table order, one "day program" text each.
QStringList rows(const QString& routine)
{
    // ORDER BY rowid gives insertion order, not sorted order, so the tests check the order Finish
    // wrote in. For Split, "3 Legs" comes before "3 Chest".
    QSqlQuery q = db().exec("SELECT Day, ProgramName FROM routine WHERE Routine = ? ORDER BY rowid",
                            {routine});
    QStringList lines;
    while (q.next())
        lines << q.value(0).toString() + u' ' + q.value(1).toString();
    return lines;
}

QString description(const QString& routine)
{
    QSqlQuery q = db().exec("SELECT Description FROM routineNames WHERE Routine = ?", {routine});
    // "(no row)" tells a missing routine apart from one whose description is empty or null, which
    // comes back as an empty string.
    return q.next() ? q.value(0).toString() : QStringLiteral("(no row)");
}

int routineNameRows(const QString& routine)
{
    QSqlQuery q = db().exec("SELECT count(*) FROM routineNames WHERE Routine = ?", {routine});
    // -1 when the query yields no row, so a failed count is not taken for 0.
    return q.next() ? q.value(0).toInt() : -1;
}

void goToPage(WizardFrame& wizard, int page)
{
    // Only moves forward. A wizard already past the page is left there, and the check below fails;
    // QCOMPARE in a helper returns from the helper, not from the test.
    while (wizard.currentPage() < page)
        wizard.next();
    QCOMPARE(wizard.currentPage(), page);
}

// Drops the program of `row` of day d's program list on day d's list, as a
// drag from that list does.
void dropProgram(RoutineWizard& wizard, int d, int row)
{
    // lvPrograms takes the day itself, with 0 as the overview, while lstDays counts from 0: day 3
    // is lvPrograms(3) and lstDays(2).
    QAbstractItemModel* model = wizard.lvPrograms(d)->model();
    // The caller owns the object mimeData returns; the events only borrow it, and the unique_ptr
    // deletes it once they are done.
    std::unique_ptr<QMimeData> data(model->mimeData({model->index(row, 0)}));
    QListWidget* list = wizard.lstDays(d - 1);
    // The middle of the viewport, so the drop lands inside the list whatever its size.
    const QPoint at = list->viewport()->rect().center();
    // A drag enters the list, moves over it and drops there.
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
    // A refused enter means the list would not take this data in a real drag, so the helper stops
    // here.
    QVERIFY(enter.isAccepted());
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // Lets anything the drop posted run before the caller reads the list or the prompts.
    QCoreApplication::processEvents();
}

// Clicks the program of `row` in day d's program list.
void clickProgram(RoutineWizard& wizard, int d, int row)
{
    QAbstractItemView* view = wizard.lvPrograms(d);
    const QRect at = view->visualRect(view->model()->index(row, 0));
    // A real click at the middle of the item, so the selection goes through the view as a user's
    // does; the tests read the result back through clickedProgram().
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at.center());
}

QStringList listed(const QListWidget* list)
{
    QStringList entries;
    // Kept in list order, so comparisons also check the order of the entries.
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

} // namespace

class tst_RoutineWizard : public QObject
{
    Q_OBJECT

private:
    // Made anew for each test in init() and destroyed in cleanup(). It gives the database path and
    // the scripted prompt.
    std::unique_ptr<TestEnv> m_env;

    // The prompt records each message shown (asked, texts(), last()) and replies with answers
    // queued by answer() before the action that asks.
    ScriptedPrompt& prompt() { return m_env->prompt(); }

    // A new routine wizard on the day pages with its name and description typed.
    std::unique_ptr<frmRoutineWizard> newWizard(const QString& name)
    {
        auto wizard = std::make_unique<frmRoutineWizard>();
        wizard->show();
        // Leaves page 1, so the name box is on the current page when it is filled in.
        wizard->next();
        wizard->routineNameBox()->setText(name);
        wizard->next();
        wizard->descriptionBox()->setPlainText(QStringLiteral("Three days on"));
        return wizard;
    }

private slots:
    // Runs before each test function and each data row: a fresh environment, the tables opened on
    // its database, and then the catalogue. The tables must be open before useCatalogue() runs its
    // SQL.
    void init()
    {
        m_env = std::make_unique<TestEnv>();
        Tables().open(m_env->dbPath(), true, Database::Mode::ReadWrite);
        useCatalogue();
    }

    void cleanup()
    {
        // Clears the fault that finishStandsWhenReadingAgainFails installs, also when that test
        // fails part way, so later tests can read every table.
        RecordSet::setRequeryFault(nullptr);
        // The tables are closed before the environment holding their database path goes away.
        Tables().close();
        m_env.reset();
    }

    void programListsAndPages()
    {
        frmRoutineWizard wizard;
        wizard.show();
        // The new wizard has 13 steps; the edit wizard has 12.
        QCOMPARE(wizard.windowTitle(), QStringLiteral("New routine - Step 1 of 13"));
        // The overview: a report of names and descriptions in table order.
        QAbstractItemModel* overview = wizard.lvPrograms(0)->model();
        QCOMPARE(overview->columnCount(), 2);
        QCOMPARE(overview->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Programs"));
        QCOMPARE(overview->index(0, 0).data().toString(), QStringLiteral("Legs"));
        QCOMPARE(overview->index(0, 1).data().toString(), QStringLiteral("Squats and lunges"));
        QCOMPARE(overview->index(1, 1).data().toString(), QString());
        // The tool tip gives the whole name, which the icons may cut short.
        QCOMPARE(overview->index(0, 0).data(Qt::ToolTipRole).toString(),
                 QStringLiteral("Legs\nSquats and lunges"));
        QCOMPARE(overview->index(1, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("Chest"));
        // A header click sorts by its column, the next one the other way.
        wizard.lvPrograms_ColumnClick(0, 0);
        QCOMPARE(overview->index(0, 0).data().toString(), QStringLiteral("Back"));
        wizard.lvPrograms_ColumnClick(0, 0);
        QCOMPARE(overview->index(0, 0).data().toString(), QStringLiteral("Legs"));
        // The day lists start off, and repeat on day 7.
        for (int d = 1; d <= 7; ++d)
            QCOMPARE(listed(wizard.lstDays(d - 1)),
                     QStringList{d < 7 ? QStringLiteral("off") : QStringLiteral("repeat")});
        // The day pages are 5 + day: page 6 is day 1, page 8 is day 3.
        goToPage(wizard, 5);
        QVERIFY(wizard.pageText(5).contains(QStringLiteral("\n\tDay 2 and 5...legs, arms\n")));
        goToPage(wizard, 8);
        QVERIFY(wizard.pageText(8).startsWith(QStringLiteral("Day 3\n\nSelect the program(s) to "
                                                             "be included in Day 3.\n(Use 'off'")));
        // Day 3's list holds all three programs, in the row order the other tests click and drop
        // by.
        QCOMPARE(wizard.lvPrograms(3)->model()->rowCount(), 3);
    }

    // "-->" adds the program last clicked, once; Next forgets it.
    void addButton()
    {
        auto wizard = newWizard(QStringLiteral("Mine"));
        goToPage(*wizard, 8);
        // Row 2 is Back.
        clickProgram(*wizard, 3, 2);
        QCOMPARE(wizard->clickedProgram(), QStringLiteral("Back"));
        QTest::mouseClick(wizard->cmdAdd(2), Qt::LeftButton);
        QTest::mouseClick(wizard->cmdAdd(2), Qt::LeftButton);
        // The first add replaces the "off" entry. The second adds nothing and asks nothing, unlike
        // a second drop, which shows a message.
        QCOMPARE(listed(wizard->lstDays(2)), QStringList{QStringLiteral("Back")});
        // The arrow keys choose a program too.
        QAbstractItemView* programs = wizard->lvPrograms(3);
        programs->setFocus();
        programs->setCurrentIndex(programs->model()->index(0, 0));
        // From row 0 (Legs), Right moves the current item to row 1, Chest.
        QTest::keyClick(programs, Qt::Key_Right);
        QCOMPARE(wizard->clickedProgram(), QStringLiteral("Chest"));
        // On to day 4. The add below finds no clicked program, so day 4 stays "off".
        wizard->next();
        QTest::mouseClick(wizard->cmdAdd(3), Qt::LeftButton);
        QCOMPARE(listed(wizard->lstDays(3)), QStringList{QStringLiteral("off")});
        // No message at all, not even the duplicate one.
        QVERIFY(prompt().asked.isEmpty());
    }

    void dropOnADay_data()
    {
        // Day, program row, the answer to queue, the day's list afterwards, and the messages
        // expected.
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("program");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("shown");
        const QString question = QStringLiteral("Do you want to want to remove 'repeat'?");
        // Row 1 is Chest. "off" on day 2 is replaced without a question.
        QTest::newRow("off, no question")
            << 2 << 1 << false << QStringList{"Chest"} << QStringList();
        // Replacing "repeat" on day 7 asks first. A No keeps it and adds a second message.
        QTest::newRow("repeat, yes")
            << 7 << 1 << true << QStringList{"Chest"} << QStringList{question};
        QTest::newRow("repeat, no") << 7 << 1 << false << QStringList{"repeat"}
                                    << QStringList{question, "Program not added"};
    }

    void dropOnADay()
    {
        QFETCH(int, day);
        QFETCH(int, program);
        QFETCH(bool, yes);
        QFETCH(QStringList, after);
        QFETCH(QStringList, shown);
        auto wizard = newWizard(QStringLiteral("Mine"));
        goToPage(*wizard, 5 + day);
        // Queued before the drop, because the question is asked while the drop event is handled.
        prompt().answer(yes ? Prompt::Answer::Yes : Prompt::Answer::No);
        dropProgram(*wizard, day, program);
        QCOMPARE(listed(wizard->lstDays(day - 1)), after);
        QCOMPARE(prompt().texts(), shown);
        // The title is checked only when a question was asked.
        if (!shown.isEmpty())
            QCOMPARE(prompt().asked.constFirst().message.title,
                     QStringLiteral("Change repeat day"));
    }

    void dropTwiceIsRefused()
    {
        auto wizard = newWizard(QStringLiteral("Mine"));
        goToPage(*wizard, 6);
        dropProgram(*wizard, 1, 0);
        dropProgram(*wizard, 1, 0);
        // The second drop of Legs is refused with a message, leaving one Legs.
        QCOMPARE(listed(wizard->lstDays(0)), QStringList{QStringLiteral("Legs")});
        QCOMPARE(prompt().texts(), QStringList{QStringLiteral(
                                       " You can not have the same program two times on one day")});
    }

    // A drop uses up the program clicked before it: "-->" then adds nothing
    // until another program is clicked.
    void addAfterADropAddsNothing()
    {
        auto wizard = newWizard(QStringLiteral("Mine"));
        goToPage(*wizard, 6);
        clickProgram(*wizard, 1, 2); // Back
        QCOMPARE(wizard->clickedProgram(), QStringLiteral("Back"));
        // The drop clears the selection and the clicked Back, so the add below changes nothing.
        dropProgram(*wizard, 1, 0); // Legs
        QVERIFY(wizard->lvPrograms(1)->selectionModel()->selectedIndexes().isEmpty());
        QTest::mouseClick(wizard->cmdAdd(0), Qt::LeftButton);
        QCOMPARE(listed(wizard->lstDays(0)), QStringList{QStringLiteral("Legs")});
        // Clicking Chest makes a program available again; it is added after Legs.
        clickProgram(*wizard, 1, 1);
        QTest::mouseClick(wizard->cmdAdd(0), Qt::LeftButton);
        QCOMPARE(listed(wizard->lstDays(0)), (QStringList{"Legs", "Chest"}));
    }

    // The program lists cannot be read: the message asks for a report, and the
    // wizard opens with empty lists.
    void programListErrorAsksForAReport_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::newRow("new") << false;
        QTest::newRow("edit") << true;
    }
    void programListErrorAsksForAReport()
    {
        QFETCH(bool, edit);
        // Hiding the table makes reading the program list fail while the wizard is built. It is
        // renamed back at once, so cleanup and later tests find it.
        db().exec("ALTER TABLE programNames RENAME TO programNamesAway");
        std::unique_ptr<RoutineWizard> wizard;
        if (edit)
            wizard = std::make_unique<frmEditRoutineWizard>();
        else
            wizard = std::make_unique<frmRoutineWizard>();
        db().exec("ALTER TABLE programNamesAway RENAME TO programNames");
        // Exactly one message: the failure is reported once.
        QCOMPARE(prompt().asked.size(), 1);
        const QString text = prompt().last().text;
        QVERIFY2(
            text.startsWith(QStringLiteral("An error occurred building the list of programs.\n\n")),
            qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("\n\nPlease report this.")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Software")));
        // The wizard still opens, with an empty overview.
        QCOMPARE(wizard->lvPrograms(0)->model()->rowCount(), 0);
    }

    // Days are saved 1 to 7, each day's programs in the order they were added.
    void finishSavesInAddedOrder()
    {
        auto wizard = newWizard(QStringLiteral("Mine"));
        goToPage(*wizard, 8);
        dropProgram(*wizard, 3, 0); // Legs
        dropProgram(*wizard, 3, 1); // Chest
        // Adds straight to day 1 (index 0) without drag events. It replaces "off" just as a drop
        // does.
        wizard->lstDays_DragDrop(0, QStringLiteral("Back"));
        goToPage(*wizard, 13);
        // Button 4 (Finish) is enabled on the last page.
        QVERIFY(wizard->cmdWizard(4)->isEnabled());
        QSignalSpy saved(wizard.get(), &RoutineWizard::routineSaved);
        wizard->finish();
        QCOMPARE(saved.count(), 1);
        // Day 3 keeps Legs before Chest, the order added, not sorted. Each untouched day is still
        // written as one "off" or "repeat" row: eight rows in all.
        QCOMPARE(rows(QStringLiteral("Mine")),
                 (QStringList{"1 Back", "2 off", "3 Legs", "3 Chest", "4 off", "5 off", "6 off",
                              "7 repeat"}));
        QCOMPARE(description(QStringLiteral("Mine")), QStringLiteral("Three days on"));
        QCOMPARE(prompt().last().text,
                 QStringLiteral("The routine 'Mine' has been successfully created.\n\nTo use the "
                                "new routine, you need to assign it to a trainee."));
    }

    void finishWithATakenName()
    {
        auto wizard = newWizard(QStringLiteral("Split"));
        goToPage(*wizard, 13);
        wizard->finish();
        // The wizard stays open for a new name.
        QVERIFY(wizard->isVisible());
        QCOMPARE(prompt().last().text,
                 QStringLiteral("There is already a routine called 'Split'.\n\nGive the routine a "
                                "different name and try again."));
        QCOMPARE(routineNameRows(QStringLiteral("Split")), 1);
        // Split's name row and its seven rows are left as they were.
        QCOMPARE(rows(QStringLiteral("Split")).size(), 7);
    }

    // A program name too long for the routine table fails on day 3: nothing of
    // the routine is written, not its name nor its first days.
    void finishWritesAllOrNothing()
    {
        // 51 characters, too long for the routine table.
        const QString tooLong(51, u'x');
        auto wizard = newWizard(QStringLiteral("Mine"));
        // Day 1 is saved before day 3, so a partial write would already have left Back behind; the
        // checks below see none of it.
        wizard->lstDays_DragDrop(0, QStringLiteral("Back"));
        wizard->lstDays_DragDrop(2, tooLong);
        goToPage(*wizard, 13);
        wizard->finish();
        QVERIFY(wizard->isVisible());
        QVERIFY(prompt().last().text.startsWith(
            QStringLiteral("An error occurred creating the 'Mine' routine.")));
        QCOMPARE(routineNameRows(QStringLiteral("Mine")), 0);
        QCOMPARE(rows(QStringLiteral("Mine")), QStringList());
    }

    // Once Finish has written the routine, the wizard says so and closes, even
    // when a shared cursor of the routine tables then fails to read its rows
    // again (a second Finish would only find the name taken).
    void finishStandsWhenReadingAgainFails_data()
    {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("failingTable");
        QTest::newRow("new, routineNames") << false << "routineNames";
        QTest::newRow("new, routine") << false << "routine";
        QTest::newRow("edit, routineNames") << true << "routineNames";
        QTest::newRow("edit, routine") << true << "routine";
    }

    void finishStandsWhenReadingAgainFails()
    {
        // Each row sets which wizard to use and which table fails to read again.
        QFETCH(bool, edit);
        QFETCH(QString, failingTable);
        std::unique_ptr<RoutineWizard> wizard;
        if (edit) {
            auto editor = std::make_unique<frmEditRoutineWizard>();
            editor->show();
            editor->next();
            editor->routineNameBox()->setCurrentText(QStringLiteral("Split"));
            editor->next();
            editor->descriptionBox()->setPlainText(QStringLiteral("New words"));
            // The answer goes to the question Finish asks before it changes Split.
            prompt().answer(Prompt::Answer::Yes); // "Do you want to change the Split routine?"
            wizard = std::move(editor);
        } else {
            auto creator = newWizard(QStringLiteral("Mine"));
            goToPage(*creator, 13);
            wizard = std::move(creator);
        }
        // Reading the table again fails once the write is over (the write's own
        // record sets, inside its transaction, read it as usual).
        RecordSet::setRequeryFault([failingTable](const QString& table) {
            if (table.compare(failingTable, Qt::CaseInsensitive) == 0 &&
                db().transactionDepth() == 0)
                throw DbError(DbErrorCode::GeneralEngine, QStringLiteral("cannot read the rows"));
        });
        QSignalSpy saved(wizard.get(), &RoutineWizard::routineSaved);

        wizard->finish();

        // Closed and routineSaved emitted once, even though the requery afterwards threw.
        QVERIFY(!wizard->isVisible());
        QCOMPARE(saved.count(), 1);
        if (edit) {
            QCOMPARE(description(QStringLiteral("Split")), QStringLiteral("New words"));
            // Only the question and the success message: the failed read adds no error message.
            QCOMPARE(prompt().texts(),
                     (QStringList{"Do you want to change the Split routine?",
                                  "The routine 'Split' has been successfully changed."}));
        } else {
            QCOMPARE(routineNameRows(QStringLiteral("Mine")), 1);
            // Seven rows, one per day, as nothing was dropped.
            QCOMPARE(rows(QStringLiteral("Mine")).size(), 7);
            QCOMPARE(prompt().texts(),
                     QStringList{"The routine 'Mine' has been successfully created.\n\nTo use "
                                 "the new routine, you need to assign it to a trainee."});
        }
    }

    // The edit wizard shows the days sorted, a day without rows as off, and
    // saves them so, after asking.
    void editLoadsSortedAndSaves()
    {
        frmEditRoutineWizard wizard;
        wizard.show();
        QCOMPARE(wizard.windowTitle(), QStringLiteral("Edit a routine - Step 1 of 12"));
        wizard.next();
        // With "(none)" picked, buttons 3 and 4 start disabled; picking Split enables button 3 at
        // once.
        QVERIFY(!wizard.cmdWizard(3)->isEnabled()); // "(none)" is chosen
        QVERIFY(!wizard.cmdWizard(4)->isEnabled());
        wizard.routineNameBox()->setCurrentText(QStringLiteral("Split"));
        QVERIFY(wizard.cmdWizard(3)->isEnabled());
        wizard.next();
        QVERIFY(wizard.cmdWizard(4)->isEnabled()); // Finish early
        QCOMPARE(wizard.descriptionBox()->toPlainText(), QStringLiteral("Old words"));
        // The table holds Legs before Chest for day 3, yet the list shows them sorted.
        QCOMPARE(listed(wizard.lstDays(2)), (QStringList{"Chest", "Legs"}));
        // Day 4 has no row and shows "off".
        QCOMPARE(listed(wizard.lstDays(3)), QStringList{"off"});
        auto* lblDay2 = Child<QLabel>(wizard, QStringLiteral("lblDay2"));
        QVERIFY(lblDay2);
        // The label names count from 0: lblDay2 belongs to day 3.
        QCOMPARE(lblDay2->text(), QStringLiteral("Day 3 &programs..."));

        // An emptied description is saved as empty, not left as "Old words".
        wizard.descriptionBox()->clear();
        // Index 4 is day 5: Chest goes after Back.
        wizard.lstDays_DragDrop(4, QStringLiteral("Chest"));
        prompt().answer(Prompt::Answer::Yes);
        QSignalSpy saved(&wizard, &RoutineWizard::routineSaved);
        wizard.finish();
        QCOMPARE(saved.count(), 1);
        QCOMPARE(prompt().asked.constFirst().message.text,
                 QStringLiteral("Do you want to change the Split routine?"));
        QCOMPARE(prompt().asked.constFirst().message.title, QStringLiteral("Update routine?"));
        // Every day is rewritten 1 to 7: day 4 now has its own "off" row, and day 3 is written in
        // the order shown. That makes nine rows.
        QCOMPARE(rows(QStringLiteral("Split")),
                 (QStringList{"1 Chest", "2 off", "3 Chest", "3 Legs", "4 off", "5 Back", "5 Chest",
                              "6 off", "7 repeat"}));
        QCOMPARE(description(QStringLiteral("Split")), QString());
        QCOMPARE(prompt().last().text,
                 QStringLiteral("The routine 'Split' has been successfully changed."));
    }

    // Finish saves the routine that was loaded, also after going back to page
    // 2 and picking another entry there without loading it; "(none)" is
    // never stored as a routine.
    void editSavesTheLoadedRoutine_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::newRow("another routine") << "Empty week";
        QTest::newRow("(none)") << "(none)";
    }
    void editSavesTheLoadedRoutine()
    {
        QFETCH(QString, picked);
        // A second routine with no rows, requeried so the edit wizard lists it.
        db().exec("INSERT INTO routineNames (Routine, Description) VALUES ('Empty week', "
                  "'Nothing yet')");
        Cursor(QStringLiteral("routineNames")).requery();
        frmEditRoutineWizard wizard;
        wizard.show();
        wizard.next();
        wizard.routineNameBox()->setCurrentText(QStringLiteral("Split"));
        wizard.next();
        wizard.descriptionBox()->setPlainText(QStringLiteral("New words"));
        // Index 3 is day 4: Back replaces "off".
        wizard.lstDays_DragDrop(3, QStringLiteral("Back"));
        wizard.back();
        QCOMPARE(wizard.currentPage(), 2);
        wizard.routineNameBox()->setCurrentText(picked);
        // Confirms the pick took effect, so the test really saves after picking another entry.
        QCOMPARE(wizard.routineNameBox()->currentText(), picked);
        QVERIFY(wizard.cmdWizard(4)->isEnabled());
        prompt().answer(Prompt::Answer::Yes);
        wizard.finish();
        QVERIFY(!wizard.isVisible());
        QCOMPARE(prompt().texts(), (QStringList{"Do you want to change the Split routine?",
                                                "The routine 'Split' has been successfully "
                                                "changed."}));
        // Split is saved with the day 4 change, although page 2 now shows another entry.
        QCOMPARE(rows(QStringLiteral("Split")),
                 (QStringList{"1 Chest", "2 off", "3 Chest", "3 Legs", "4 Back", "5 Back", "6 off",
                              "7 repeat"}));
        QCOMPARE(description(QStringLiteral("Split")), QStringLiteral("New words"));
        // The picked entry gets no rows, whether "Empty week" or "(none)".
        QCOMPARE(rows(picked), QStringList());
        QCOMPARE(description(QStringLiteral("Empty week")), QStringLiteral("Nothing yet"));
        QCOMPARE(routineNameRows(QStringLiteral("(none)")), 0);
    }

    void editAnsweredNoChangesNothing()
    {
        // Snapshot to compare against once the No answer has been given.
        const QStringList before = rows(QStringLiteral("Split"));
        frmEditRoutineWizard wizard;
        wizard.show();
        wizard.next();
        wizard.routineNameBox()->setCurrentText(QStringLiteral("Split"));
        wizard.next();
        wizard.lstDays_DragDrop(1, QStringLiteral("Back"));
        prompt().answer(Prompt::Answer::No);
        QSignalSpy saved(&wizard, &RoutineWizard::routineSaved);
        wizard.finish();
        // A No still closes the wizard, but routineSaved is not emitted and only the question is
        // shown.
        QVERIFY(!wizard.isVisible());
        QCOMPARE(saved.count(), 0);
        QCOMPARE(prompt().texts().size(), 1);
        QCOMPARE(rows(QStringLiteral("Split")), before);
    }

    // A failure while writing the new rows leaves the old ones and the old
    // description in place.
    void editWritesAllOrNothing()
    {
        const QStringList before = rows(QStringLiteral("Split"));
        frmEditRoutineWizard wizard;
        wizard.show();
        wizard.next();
        wizard.routineNameBox()->setCurrentText(QStringLiteral("Split"));
        wizard.next();
        wizard.descriptionBox()->setPlainText(QStringLiteral("New words"));
        // Index 5 is day 6, given a name too long for the table.
        wizard.lstDays_DragDrop(5, QString(51, u'x'));
        prompt().answer(Prompt::Answer::Yes);
        wizard.finish();
        // The failed save keeps the wizard open. Split's rows and the "Old words" description stay
        // as they were, although the new description came first.
        QVERIFY(wizard.isVisible());
        QVERIFY(prompt().last().text.startsWith(
            QStringLiteral("An error occurred creating the 'Split' routine.")));
        QCOMPARE(rows(QStringLiteral("Split")), before);
        QCOMPARE(description(QStringLiteral("Split")), QStringLiteral("Old words"));
    }
};

// Builds the application and runs each private slot as a test, with init() and cleanup() around
// each one and the _data functions supplying rows. The .moc include is needed because this
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(tst_RoutineWizard)
#include "tst_routinewizard.moc"
