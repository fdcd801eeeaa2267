// The windows of the start: the tip window and its counter across runs, the
// getting-started window and the about window in both faces.
#include "app/Settings.h"
#include "app/Startup.h"
#include "app/Version.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/dialogs/DialogRules.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmGetStarted.h"
#include "ui/dialogs/frmTip.h"
#include "ui/main/frmTrainees.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Reads the INI file itself, under MAIN, so the test sees what was really written to disk and not
// just the in-memory settings.
QVariant stored(const TestEnv& env, const QString& key)
{
    return QSettings(env.settingsFile(), QSettings::IniFormat).value("MAIN/" + key);
}

// A shipped database with the tips "Tip one" .. "Tip <count>".
struct FiveTips
{
    TestEnv env;
    explicit FiveTips(int count = 5)
    {
        {
            // The inner block ends the Database before the shared tables reopen the same file.
            Database db = Database::open(env.dbPath());
            // Replaces the shipped tips so that their texts and their count are known.
            db.exec("DELETE FROM tips");
            for (int i = 1; i <= count; ++i)
                db.exec("INSERT INTO tips (Tip) VALUES (?)", {QString("Tip %1").arg(i)});
        }
        Tables().open(env.dbPath(), true, Database::Mode::ReadWrite);
    }
    // Releases the shared tables so that the next test can open its own database.
    ~FiveTips() { Tables().close(); }
    // A new start: the settings read again from the store.
    void restart()
    {
        // Defaults first, so that any value missing from the store cannot survive from the
        // previous run.
        Settings() = DefaultSettings();
        ReadAllSettings();
    }
};

} // namespace

class tst_tips : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the locale for the group separators that FormatByteCount prints.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void chooseTip_data()
    {
        QTest::addColumn<int>("nextTip");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("saved"); // what OK stores after showing it
        // In range, the tip at nextTip is shown and position + 1 is saved, so the last of five
        // saves 0; at or beyond the count, or below zero, it starts again at 0.
        QTest::newRow("first") << 0 << 5 << 0 << "1";
        QTest::newRow("last") << 4 << 5 << 4 << "0";
        QTest::newRow("at the count") << 5 << 5 << 0 << "1";
        QTest::newRow("beyond") << 40 << 5 << 0 << "1";
        QTest::newRow("negative") << -3 << 5 << 0 << "1";
    }

    void chooseTip()
    {
        QFETCH(int, nextTip);
        QFETCH(int, count);
        QFETCH(int, position);
        QFETCH(QString, saved);
        // The stored counter is a 16-bit value, so the data rows are narrowed to it.
        const auto choice = ChooseTip(static_cast<qint16>(nextTip), count);
        QVERIFY(choice);
        QCOMPARE(choice->position, position);
        QCOMPARE(SavedNextTip(choice->nextTip, count), saved);
        // With no tips, there is nothing to choose.
        QVERIFY(!ChooseTip(0, 0));
    }

    void tipCounterAcrossRuns()
    {
        FiveTips db;
        // Written to the store and then read back by restart, as at the next start of the program.
        QVERIFY(SaveSettingValue("NextTip", "4"));
        db.restart();
        {
            frmTip window;
            QCOMPARE(window.tip(), "Tip 5");
            auto* cmdOK = Child<QPushButton>(window, "cmdOK");
            QVERIFY(cmdOK);
            cmdOK->click();
        }
        // OK on the last of five tips wraps the counter to 0.
        QCOMPARE(stored(db.env, "NextTip").toString(), "0");
        db.restart();
        {
            frmTip window;
            QCOMPARE(window.tip(), "Tip 1");
            window.close(); // not OK: nothing saved, but this run counts on
        }
        // Closing without OK leaves the stored counter at 0.
        QCOMPARE(stored(db.env, "NextTip").toString(), "0");
        // A window in the same run still shows the next tip, because the counter moved on in
        // memory.
        frmTip next;
        QCOMPARE(next.tip(), "Tip 2");
        auto* cmdOK = Child<QPushButton>(next, "cmdOK");
        QVERIFY(cmdOK);
        cmdOK->click();
        db.restart();
        // OK on Tip 2 stored 2, so the next start shows Tip 3.
        QCOMPARE(frmTip().tip(), "Tip 3");
    }

    void okSetsShowTipsFromTheCheckBox()
    {
        FiveTips db;
        // Tips are turned off before the window opens.
        QVERIFY(ChangeSetting(nullptr, "ShowTips", "N"));
        {
            frmTip window;
            auto* chkTips = Child<QCheckBox>(window, "chkTips");
            QVERIFY(chkTips);
            QVERIFY(!chkTips->isChecked());
            auto* cmdOK = Child<QPushButton>(window, "cmdOK");
            QVERIFY(cmdOK);
            cmdOK->click();
        }
        // OK with the box unchecked stores ShowTips Y, and with it checked stores N: a checked box
        // turns tips off.
        QCOMPARE(stored(db.env, "ShowTips").toString(), "Y");
        frmTip window;
        auto* chkTips = Child<QCheckBox>(window, "chkTips");
        QVERIFY(chkTips);
        chkTips->setChecked(true);
        auto* cmdOK = Child<QPushButton>(window, "cmdOK");
        QVERIFY(cmdOK);
        cmdOK->click();
        QCOMPARE(Settings().ShowTips, "N");
    }

    void noTipsShowsAWordAndCountsNothing()
    {
        FiveTips db(0);
        frmTip window;
        // With an empty tips table, the window shows a message instead of a tip, and OK leaves the
        // counter at 0.
        QVERIFY(window.tip().contains("no workout tips"));
        auto* cmdOK = Child<QPushButton>(window, "cmdOK");
        QVERIFY(cmdOK);
        cmdOK->click();
        QCOMPARE(stored(db.env, "NextTip").toString(), "0");
    }

    // The first paint opens the tip window when tips are on: at once with
    // trainees, after the question about adding one without them, whatever the
    // answer (the new trainee wizard is closed here at once).
    void tipWindowOpensAtFirstPaintOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("trainees");
        QTest::addColumn<int>("answer");
        QTest::newRow("trainees") << true << int(Prompt::Answer::No);
        QTest::newRow("no trainees, not added now") << false << int(Prompt::Answer::No);
        QTest::newRow("no trainees, wizard opened") << false << int(Prompt::Answer::Yes);
    }
    void tipWindowOpensAtFirstPaintOnlyWhenAsked()
    {
        QFETCH(bool, trainees);
        QFETCH(int, answer);
        TestEnv env;
        if (trainees) {
            Database db = Database::open(env.dbPath());
            db.exec("INSERT INTO user (LikesToBeCalled) VALUES ('Bob')");
        }
        Startup::Options options = HiddenStartup();
        // startWindows lets FirstPaint open the start windows; GetStarted is set to N so that only
        // the tip window's behaviour is tested.
        options.startWindows = true;
        QVERIFY(SaveSettingValue("GetStarted", "N"));
        Startup startup(options);
        QCOMPARE(startup.start(), Startup::Result::Ready);
        // Every 10 ms, this rejects whatever modal dialog is active, so a wizard or question
        // opened by FirstPaint cannot block the test.
        QTimer closer;
        connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->done(QDialog::Rejected);
        });
        closer.start(10);
        // The answer must be queued before FirstPaint asks.
        env.prompt().answer(Prompt::Answer(answer));
        startup.mainWindow()->FirstPaint();
        // The question about adding a trainee is asked only when there are none.
        QCOMPARE(env.prompt().asked.size(), trainees ? 0 : 1);
        QCOMPARE(startup.mainWindow()->findChildren<frmTip*>().size(), 1);
        // Removes the first tip window so that the second count below starts from zero.
        qDeleteAll(startup.mainWindow()->findChildren<frmTip*>());

        // With tips off, a new first paint opens no tip window.
        QVERIFY(ChangeSetting(nullptr, "ShowTips", "N"));
        env.prompt().answer(Prompt::Answer::No);
        startup.mainWindow()->FirstPaint();
        QCOMPARE(startup.mainWindow()->findChildren<frmTip*>().size(), 0);
    }

    void getStartedNoShowByItsLabel()
    {
        TestEnv env;
        frmGetStarted window;
        auto* label = window.findChild<QLabel*>("Label2");
        auto* box = window.findChild<QCheckBox*>("chkNoShow");
        QVERIFY(box);
        // A click on the label toggles the box: on, off, then on again for the OK below.
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(box->isChecked());
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(!box->isChecked());
        QTest::mouseClick(label, Qt::LeftButton);
        auto* cmdOK = Child<QPushButton>(window, "cmdOK");
        QVERIFY(cmdOK);
        cmdOK->click();
        // OK stores GetStarted N both in the INI file and in the in-memory settings.
        QCOMPARE(stored(env, "GetStarted").toString(), "N");
        QCOMPARE(Settings().GetStarted, "N");
    }

    void aboutFaces_data()
    {
        QTest::addColumn<bool>("aboutMode");
        QTest::newRow("progress") << false;
        QTest::newRow("about") << true;
    }

    void aboutFaces()
    {
        QFETCH(bool, aboutMode);
        TestEnv env;
        frmAbout window(aboutMode);
        auto* cmdOK = Child<QPushButton>(window, "cmdOK");
        QVERIFY(cmdOK);
        // isVisibleTo checks the window's own layout without the window ever being shown.
        QCOMPARE(cmdOK->isVisibleTo(&window), aboutMode);
        auto* fraDiskSpace = Child<QGroupBox>(window, "fraDiskSpace");
        QVERIFY(fraDiskSpace);
        QCOMPARE(fraDiskSpace->isVisibleTo(&window), aboutMode);
        auto* fraConnectToDatabases = Child<QWidget>(window, "fraConnectToDatabases");
        QVERIFY(fraConnectToDatabases);
        QCOMPARE(fraConnectToDatabases->isVisibleTo(&window), !aboutMode);
        auto* cmdSysInfo = Child<QPushButton>(window, "cmdSysInfo");
        QVERIFY(cmdSysInfo);
        // The system information button also needs a program to start, so an empty
        // systemInfoProgram keeps it hidden even in about mode.
        QCOMPARE(cmdSysInfo->isVisibleTo(&window),
                 aboutMode && !window.systemInfoProgram().isEmpty());
        auto* lbVersion = Child<QLabel>(window, "lbVersion");
        QVERIFY(lbVersion);
        QCOMPARE(lbVersion->text(), "Version: " + FormatVersion(AppMajor, AppMinor, AppRevision));
        // The figures are the data folder's file system's, shown in full.
        const DiskSpace disk = DiskSpaceOf(env.dir());
        QVERIFY(disk.valid);
        auto* lblTotal = Child<QLabel>(window, "lblTotal");
        QVERIFY(lblTotal);
        QCOMPARE(lblTotal->text(), FormatByteCount(disk.total));
    }

    void byteCountsBeyond32Bits()
    {
        // Counts above 32 bits must print in full, with the en_US separators that initTestCase set
        // up.
        QCOMPARE(FormatByteCount(5'000'000'000LL), "5,000,000,000");
        QCOMPARE(FormatByteCount(2'199'023'255'552LL), "2,199,023,255,552");
        QCOMPARE(FormatByteCount(0), "0");
    }
};

QTEST_MAIN(tst_tips)
#include "tst_tips.moc"
