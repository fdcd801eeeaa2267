// The New and Open choosers: the routing of each kind, and the windows that
// open (through the main window's menu items) or the messages shown.
#include "app/Startup.h"
#include "data/Database.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/catalogue/ChooserRouting.h"
#include "ui/catalogue/frmNewWhat.h"
#include "ui/catalogue/frmOpenWhat.h"
#include "ui/diary/frmNewDiaryWizard.h"
#include "ui/main/WindowOpeners.h"
#include "ui/main/frmTrainees.h"
#include "ui/trainees/frmOpenTraineeFile.h"
#include "ui/trainees/frmOpenTrainees.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

#include <functional>

namespace {

// A fixture for one test: a fresh environment, a hidden startup and, when startup reaches Ready,
// its main window. Members initialise in declaration order, so env exists before startup is built
// and outlives it on destruction.
struct Started
{
    TestEnv env;
    Startup startup{HiddenStartup()};
    // Stays null unless start() returns Ready, which is why every test checks s.main with QVERIFY
    // before using it.
    frmTrainees* main = nullptr;

    // With the default, Bob and Ann are in the user table before startup runs; Started(false)
    // leaves the trainee list empty for the tests of a log without trainees.
    explicit Started(bool withTrainees = true)
    {
        if (withTrainees) {
            // db is local to this block, so it goes out of scope before start() opens the same
            // database.
            Database db = Database::open(env.dbPath());
            // Bob is inserted before Ann; the Ctrl+T test expects Bob as the first entry of the
            // trainee chooser and Ann as the last.
            db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Bob', '(none)')");
            db.exec("INSERT INTO user (LikesToBeCalled, Routine) VALUES ('Ann', '(none)')");
        }
        if (startup.start() == Startup::Result::Ready)
            main = startup.mainWindow();
    }
};

// A chooser over the main window for its current trainee, connected to it as
// the main window's opener connects it.
template <typename T> std::unique_ptr<T> chooserOver(frmTrainees* main)
{
    // The chooser is parented to the main window and also owned by the unique_ptr; deleting it
    // through the pointer removes it from the main window's children, so the two owners do not
    // delete it twice.
    auto chooser = std::make_unique<T>(main->currentTrainee(), main);
    // Without this connection a choice would not reach the main window's actions, and the spy in
    // aChoiceRunsTheMenuItem would count no trigger.
    ConnectToMain(*main, *chooser);
    return chooser;
}

// Chooses `kind` in the chooser's list as a click does.
void choose(QDialog& chooser, const QString& kind)
{
    // Both choosers name their list lvNew, so this helper serves frmNewWhat and frmOpenWhat alike.
    auto* list = chooser.findChild<QListWidget*>(QStringLiteral("lvNew"));
    // A failed QVERIFY returns from this helper only; the test is already marked failed, but its
    // caller goes on.
    QVERIFY(list);
    // MatchExactly means an empty or misspelt kind finds nothing and fails here rather than
    // choosing a near match.
    const auto found = list->findItems(kind, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    list->setCurrentItem(found.first());
}

// Runs `act`; every window that opens over the chooser meanwhile is recorded
// by its object name (a diary wizard with its trainee) and closed.
QStringList openedWhile(QDialog& chooser, const std::function<void()>& act)
{
    QStringList opened;
    // The timer is serviced only while an event loop runs, so it fires inside the nested loop of
    // any modal window that act opens with exec, and closes it from there.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // The chooser itself may be the active modal widget, so it is skipped and never closed
        // here.
        if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && dialog != &chooser) {
            // Expectations are object names, not titles, e.g. "frmNewUserWiz".
            opened << dialog->objectName();
            // The wizard's trainee is appended after a space, giving "frmNewDiaryWizard Ann" when
            // Ann is current.
            if (auto* wizard = qobject_cast<frmNewDiaryWizard*>(dialog))
                opened.last() += u' ' + wizard->trainee();
            // Closed without the wizards' question about leaving.
            dialog->done(QDialog::Rejected);
        }
    });
    closer.start(10);
    // act runs to completion before this returns; if nothing modal opens, the list stays empty,
    // which is how the message cases are told apart from the window cases.
    act();
    return opened;
}

// Presses OK, recording and closing what opens meanwhile.
QStringList pressOK(QDialog& chooser)
{
    auto* cmdOK = Child<QPushButton>(chooser, QStringLiteral("cmdOK"));
    // qVerify is called directly because QVERIFY expands to a bare return, which does not compile
    // in a function returning a QStringList.
    if (!QTest::qVerify(cmdOK != nullptr, "cmdOK", "the chooser has its OK button", __FILE__,
                        __LINE__))
        return {};
    return openedWhile(chooser, [cmdOK] { cmdOK->click(); });
}

} // namespace

using Chooser::Target;

class tst_Choosers : public QObject
{
    Q_OBJECT

private slots:
    // Targets are stored as int so the column needs no registered enum type; the detail column
    // holds the message when the target is Message and the menu item otherwise.
    void newRoutes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("traineeCurrent");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("detail"); // the menu item or the message
        QTest::addColumn<bool>("keepOpen");
        // clang-format off
        QTest::newRow("nothing chosen") << "" << true << int(Target::Message) << "You need to select an item." << true;
        QTest::newRow("trainee") << "Trainee" << false << int(Target::MenuItem) << "mnuNewTrainee" << false;
        QTest::newRow("routine") << "Routine" << false << int(Target::MenuItem) << "mnuNewRoutines" << false;
        QTest::newRow("program") << "Program" << false << int(Target::MenuItem) << "mnuNewPrograms" << false;
        QTest::newRow("exercise") << "Exercise" << true << int(Target::MenuItem) << "mnuNewExercise" << false;
        // A diary wizard route carries no menu item, so its detail compares against an empty
        // menuItem.
        QTest::newRow("diary of the current trainee") << "Diary" << true << int(Target::DiaryWizard) << "" << false;
        QTest::newRow("diary without a trainee") << "Diary" << false << int(Target::Message)
            << "First select a trainee, and then run the Diary Wizard for the selected trainee." << false;
        // clang-format on
    }
    void newRoutes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, traineeCurrent);
        QFETCH(int, target);
        QFETCH(QString, detail);
        QFETCH(bool, keepOpen);
        // NewRoute is a plain function of the kind and whether a trainee is current; no window is
        // needed to test it.
        const Chooser::Route route = Chooser::NewRoute(kind, traineeCurrent);
        QCOMPARE(int(route.target), target);
        QCOMPARE(route.target == Target::Message ? route.message : route.menuItem, detail);
        QCOMPARE(route.keepOpen, keepOpen);
    }

    // traineesExist matters only for Trainee without a current trainee; the routine row passes
    // false for both flags and still routes to its menu item.
    void openRoutes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("traineeCurrent");
        QTest::addColumn<bool>("traineesExist");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("keepOpen");
        // clang-format off
        QTest::newRow("nothing chosen") << "" << false << true << int(Target::Message) << "You need to select an item." << true;
        QTest::newRow("current trainee") << "Trainee" << true << true << int(Target::PersonalInformation) << "" << false;
        // With trainees but none current, Open goes to the trainee chooser; with one current (the
        // row above) it goes straight to the personal information.
        QTest::newRow("no current trainee") << "Trainee" << false << true << int(Target::TraineeChooser) << "" << false;
        // Unlike the diary message of New, this message keeps the chooser open.
        QTest::newRow("no trainees at all") << "Trainee" << false << false << int(Target::Message)
            << "There are no trainees to open. Press the New button to add a new trainee." << true;
        QTest::newRow("routine") << "Routine" << false << false << int(Target::MenuItem) << "mnuRoutines" << false;
        QTest::newRow("program") << "Program" << true << true << int(Target::MenuItem) << "mnuPrograms" << false;
        QTest::newRow("exercise") << "Exercise" << false << true << int(Target::MenuItem) << "mnuExerciseSet" << false;
        // Diary is offered by New only, so Open treats it as if nothing were chosen.
        QTest::newRow("a kind only New offers") << "Diary" << true << true << int(Target::Message) << "You need to select an item." << true;
        // clang-format on
    }
    void openRoutes()
    {
        QFETCH(QString, kind);
        QFETCH(bool, traineeCurrent);
        QFETCH(bool, traineesExist);
        QFETCH(int, target);
        QFETCH(QString, detail);
        QFETCH(bool, keepOpen);
        const Chooser::Route route = Chooser::OpenRoute(kind, traineeCurrent, traineesExist);
        QCOMPARE(int(route.target), target);
        QCOMPARE(route.target == Target::Message ? route.message : route.menuItem, detail);
        QCOMPARE(route.keepOpen, keepOpen);
    }

    // Every menu item a choice leads to is one of the main window's.
    void everyRoutedMenuItemExists()
    {
        Started s;
        QVERIFY(s.main);
        // Kinds offered by both choosers are checked twice, which does no harm.
        for (const QString& kind : Chooser::NewKinds() + Chooser::OpenKinds()) {
            // Only routes with a current trainee and existing trainees are checked; routes that
            // are not MenuItem are skipped.
            for (const Chooser::Route& route :
                 {Chooser::NewRoute(kind, true), Chooser::OpenRoute(kind, true, true)}) {
                // findChild searches all of the main window's descendants by object name.
                if (route.target == Target::MenuItem)
                    QVERIFY2(s.main->findChild<QAction*>(route.menuItem),
                             qPrintable(route.menuItem));
            }
        }
    }

    // The list has the focus at opening with its first kind chosen; the keys
    // that move in the list choose, and Enter opens what is chosen.
    void theKeyboardChoosesAndOpens_data()
    {
        // Keys are kept as int and cast back to Qt::Key when typed.
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("opened");
        // With no key typed, the first of the five kinds, Trainee, is already chosen, and Enter
        // opens the new trainee wizard.
        QTest::newRow("at opening") << QList<int>{} << "Trainee" << QStringList{"frmNewUserWiz"};
        // End moves to the last kind, Diary; since Bob is made current below, Enter opens his
        // diary wizard rather than the message.
        QTest::newRow("End") << QList<int>{Qt::Key_End} << "Diary"
                             << QStringList{"frmNewDiaryWizard Bob"};
        QTest::newRow("End, Home")
            << QList<int>{Qt::Key_End, Qt::Key_Home} << "Trainee" << QStringList{"frmNewUserWiz"};
        // Right moves from the first kind, Trainee, to the second, Routine.
        QTest::newRow("Right") << QList<int>{Qt::Key_Right} << "Routine"
                               << QStringList{"frmRoutineWizard"};
    }
    void theKeyboardChoosesAndOpens()
    {
        QFETCH(QList<int>, keys);
        QFETCH(QString, kind);
        QFETCH(QStringList, opened);
        Started s;
        QVERIFY(s.main);
        // Without a current trainee the Diary row would give the message instead of the wizard.
        s.main->SelectTrainee("Bob");
        const auto owned = chooserOver<frmNewWhat>(s.main);
        frmNewWhat& chooser = *owned;
        chooser.show();
        QCOMPARE(chooser.windowTitle(), QStringLiteral("New..."));
        auto* lvNew = Child<QListWidget>(chooser, "lvNew");
        QVERIFY(lvNew);
        QCOMPARE(lvNew->count(), 5);
        QCOMPARE(chooser.focusWidget(), lvNew);
        for (int key : keys)
            QTest::keyClick(lvNew, Qt::Key(key));
        // The chooser's chosen kind must follow the list's current item, which must also be shown
        // selected.
        QCOMPARE(chooser.chosenKind(), kind);
        QCOMPARE(lvNew->currentItem()->text(), kind);
        QVERIFY(lvNew->currentItem()->isSelected());

        QCOMPARE(openedWhile(chooser, [lvNew] { QTest::keyClick(lvNew, Qt::Key_Return); }), opened);
        QVERIFY(!chooser.isVisible());
        // No message was shown on the way, only the window that Enter opened.
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    // With no trainee the trainee chooser's list is empty and OK says so.
    void anEmptyTraineeChooserAsksForAChoice()
    {
        Started s(false);
        QVERIFY(s.main);
        // The window is never shown; its OK button is clicked directly.
        frmOpenTraineeFile window(s.main);
        auto* list = Child<QListWidget>(window, "lvTrainees");
        QVERIFY(list);
        QCOMPARE(list->count(), 0);
        auto* cmdOK = Child<QPushButton>(window, "cmdOK");
        QVERIFY(cmdOK);
        cmdOK->click();
        QCOMPARE(s.env.prompt().texts(), QStringList{"You need to select a trainee from the list"});
        // result() stays 0, the value of QDialog::Rejected, so the empty choice did not accept the
        // window.
        QCOMPARE(window.result(), 0);
    }

    // Tab goes from the list to OK and Cancel; the one-tab strip is not a stop.
    void tabSkipsTheTabStrip()
    {
        Started s;
        QVERIFY(s.main);
        const auto owned = chooserOver<frmOpenWhat>(s.main);
        frmOpenWhat& chooser = *owned;
        chooser.show();
        // Until the chooser is active, QApplication::focusWidget may be null or belong to another
        // window.
        QVERIFY(QTest::qWaitForWindowActive(&chooser));
        QStringList stops;
        // Three Tabs from the list visit OK and Cancel and come back, which the check after the
        // loop confirms.
        for (int i = 0; i < 3; ++i) {
            stops << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(stops, QStringList({"lvNew", "cmdOK", "cmdCancel"}));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("lvNew"));
    }

    // Ctrl+T reaches a trainee's personal information by keyboard alone: the
    // trainee chooser opens on its list with the first trainee chosen.
    void ctrlTChoosesATraineeByKeyboard()
    {
        Started s;
        QVERIFY(s.main);
        QStringList seen;
        QString listFocused;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* chooser = qobject_cast<frmOpenTraineeFile*>(modal)) {
                auto* list = chooser->findChild<QListWidget*>(QStringLiteral("lvTrainees"));
                // Only the first tick acts; later ticks while this chooser is still open would
                // otherwise type the keys again.
                if (!list || !seen.isEmpty())
                    return;
                // Bob, inserted first, is chosen when the chooser opens.
                seen << list->currentItem()->text();
                listFocused =
                    chooser->focusWidget() ? chooser->focusWidget()->objectName() : QString();
                // Typed after this timer's turn, so that it can close the window
                // that Enter opens.
                QTimer::singleShot(0, list, [&seen, list] {
                    // End moves to Ann, the last of the two trainees.
                    QTest::keyClick(list, Qt::Key_End);
                    seen << list->currentItem()->text();
                    QTest::keyClick(list, Qt::Key_Return);
                });
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                seen << dialog->windowTitle();
                dialog->done(QDialog::Rejected);
            }
        });
        closer.start(10);
        auto* mnuEditTrainee = Child<QAction>(s.main, "mnuEditTrainee");
        QVERIFY(mnuEditTrainee);
        QCOMPARE(mnuEditTrainee->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
        // trigger returns only after the nested windows have closed, so everything recorded by the
        // timer is checked afterwards.
        mnuEditTrainee->trigger();
        QCOMPARE(listFocused, QStringLiteral("lvTrainees"));
        QCOMPARE(seen, QStringList({"Bob", "Ann", "Personal information - Ann"}));
        // Choosing Ann in the trainee chooser made her the main window's current trainee.
        QCOMPARE(s.main->currentTrainee(), QStringLiteral("Ann"));
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    // A choice triggers the main window's menu item of that kind.
    void aChoiceRunsTheMenuItem_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("menuItem");
        // clang-format off
        QTest::newRow("new trainee") << false << "Trainee" << "mnuNewTrainee";
        QTest::newRow("new routine") << false << "Routine" << "mnuNewRoutines";
        QTest::newRow("new program") << false << "Program" << "mnuNewPrograms";
        QTest::newRow("new exercise") << false << "Exercise" << "mnuNewExercise";
        QTest::newRow("edit routine") << true << "Routine" << "mnuRoutines";
        QTest::newRow("edit program") << true << "Program" << "mnuPrograms";
        QTest::newRow("edit exercise") << true << "Exercise" << "mnuExerciseSet";
        // clang-format on
    }
    void aChoiceRunsTheMenuItem()
    {
        QFETCH(bool, open);
        QFETCH(QString, kind);
        QFETCH(QString, menuItem);
        Started s;
        QVERIFY(s.main);
        // The spy counts triggers of the action the row names; everyRoutedMenuItemExists checks
        // that these actions exist.
        QSignalSpy triggered(s.main->findChild<QAction*>(menuItem), &QAction::triggered);
        // Both choosers derive from QDialog, so one pointer holds either kind.
        std::unique_ptr<QDialog> chooser;
        if (open)
            chooser = chooserOver<frmOpenWhat>(s.main);
        else
            chooser = chooserOver<frmNewWhat>(s.main);
        chooser->show();
        choose(*chooser, kind);
        // pressOK also closes any modal window the menu item opens, so the test does not block.
        const QStringList opened = pressOK(*chooser);
        QCOMPARE(triggered.count(), 1);
        // Only the new trainee item's window is compared by name; for the other items only the
        // single trigger is checked.
        if (menuItem == "mnuNewTrainee")
            QCOMPARE(opened, QStringList{"frmNewUserWiz"});
        QVERIFY(!chooser->isVisible());
    }

    void diaryChoice()
    {
        Started s;
        QVERIFY(s.main);
        {
            // The first chooser lives in its own block, so it is deleted before the second one is
            // made.
            const auto chooser = chooserOver<frmNewWhat>(s.main);
            chooser->show();
            choose(*chooser, "Diary");
            // No window opens; the message is shown and the chooser closes, as the diary row of
            // newRoutes has keepOpen false.
            QVERIFY(pressOK(*chooser).isEmpty());
            QCOMPARE(s.env.prompt().texts(),
                     QStringList{"First select a trainee, and then run the Diary Wizard for the "
                                 "selected trainee."});
            QVERIFY(!chooser->isVisible());
        }
        // With Ann current, the same choice opens her diary wizard.
        s.main->SelectTrainee("Ann");
        const auto chooser = chooserOver<frmNewWhat>(s.main);
        chooser->show();
        choose(*chooser, "Diary");
        QCOMPARE(pressOK(*chooser), QStringList{"frmNewDiaryWizard Ann"});
    }

    void openATrainee()
    {
        Started s;
        QVERIFY(s.main);
        {
            const auto owned = chooserOver<frmOpenWhat>(s.main);
            frmOpenWhat& chooser = *owned;
            chooser.show();
            QCOMPARE(chooser.windowTitle(), QStringLiteral("What do you want to edit?"));
            choose(chooser, "Trainee");
            // With no current trainee, Open sends the user to the trainee chooser.
            QCOMPARE(pressOK(chooser), QStringList{"frmOpenTraineeFile"});
        }
        s.main->SelectTrainee("Bob");
        const auto owned = chooserOver<frmOpenWhat>(s.main);
        frmOpenWhat& chooser = *owned;
        chooser.show();
        choose(chooser, "Trainee");
        // With Bob current, it opens his personal information directly.
        QCOMPARE(pressOK(chooser), QStringList{"frmOpenTrainees"});
        QVERIFY(s.env.prompt().asked.isEmpty());
    }

    void openATraineeWithoutTrainees()
    {
        Started s(false);
        QVERIFY(s.main);
        const auto owned = chooserOver<frmOpenWhat>(s.main);
        frmOpenWhat& chooser = *owned;
        chooser.show();
        choose(chooser, "Trainee");
        QVERIFY(pressOK(chooser).isEmpty());
        QCOMPARE(s.env.prompt().last().text,
                 QStringLiteral(
                     "There are no trainees to open. Press the New button to add a new trainee."));
        // The message keeps the chooser open so that another kind can be chosen.
        QVERIFY(chooser.isVisible());
    }

    // Double-clicking an item only chooses it.
    void doubleClickOnlyChooses()
    {
        Started s;
        QVERIFY(s.main);
        const auto owned = chooserOver<frmOpenWhat>(s.main);
        frmOpenWhat& chooser = *owned;
        chooser.show();
        // The item's rectangle is only meaningful once the window is laid out and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));
        auto* list = chooser.findChild<QListWidget*>("lvNew");
        QVERIFY(list);
        // The second item, Routine, is double-clicked on the viewport, which is the widget that
        // receives the list's mouse events.
        const QRect item = list->visualItemRect(list->item(1));
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(chooser.chosenKind(), QStringLiteral("Routine"));
        QVERIFY(chooser.isVisible());
    }

    void toolbarOpensTheChoosers()
    {
        Started s;
        QVERIFY(s.main);
        QStringList seen;
        QTimer closer;
        // Each chooser is rejected as soon as it is the active modal widget, so the toolbar call
        // returns.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                seen << dialog->objectName();
                dialog->reject();
            }
        });
        closer.start(10);
        // New and Open are pressed in turn; each blocks until the timer closes its chooser, so
        // seen lists them in order.
        s.main->tbTrainees_ButtonClick("New");
        s.main->tbTrainees_ButtonClick("Open");
        QCOMPARE(seen, QStringList({"frmNewWhat", "frmOpenWhat"}));
    }
};

// QTEST_MAIN creates the application; the .moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(tst_Choosers)
#include "tst_choosers.moc"
