// The Preferences window: what each tab's Apply saves, when it takes effect,
// and the refusal of a default wizard routine of "(none)".
#include "app/Settings.h"
#include "app/Startup.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/TestEnv.h"
#include "ui/dialogs/DialogRules.h"
#include "ui/dialogs/frmOptions.h"
#include "ui/main/WindowOpeners.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QToolBar>
#include <QtTest>

namespace {

// What the store holds under `key` (nothing stored: an invalid variant).
QVariant stored(const TestEnv& env, const QString& key)
{
    // Reads the INI file straight from disk rather than through Settings(), so a test can tell
    // what Apply actually wrote apart from what is only held in memory; every key lives under the
    // MAIN group.
    return QSettings(env.settingsFile(), QSettings::IniFormat).value("MAIN/" + key);
}

// Looks the control up by object name and stops the whole test run with qFatal when it is missing,
// so callers can chain a call onto the result without a null check.
template <typename T> T* child(QWidget* window, const char* name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Selects an entry by its shown text; if the text is absent, QVERIFY2 records the failure and
// returns from this helper only, so the calling test keeps running with the box unchanged.
void choose(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

} // namespace

class tst_options : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the key order for a Settings-tab save: with the location feature off there are exactly
    // seven keys and no DefaultLocation, booleans become "Y"/"N" and the startup view becomes its
    // number as text, so toolBar false gives "N" and startupView 2 gives "2".
    void settingsTabValuesInSavingOrder()
    {
        SettingsTabChoices choices;
        choices.toolBar = false;
        choices.startupView = 2;
        choices.defaultRoutine = "Strength A";
        QStringList keys;
        for (const SettingValue& v : SettingsTabValues(choices))
            keys << v.first;
        QCOMPARE(keys, QStringList({"GetStarted", "ToolBar", "LocationBar", "StatusBar", "ShowTips",
                                    "ExerciseView", "DefaultWizardRoutine"}));
        // Turning the location feature on puts DefaultLocation at the head of the list, and a
        // "(none)" location passes through as plain text.
        choices.locationFeature = true;
        choices.defaultLocation = "(none)";
        const QList<SettingValue> values = SettingsTabValues(choices);
        QCOMPARE(values.first(), SettingValue("DefaultLocation", "(none)"));
        QVERIFY(values.contains(SettingValue("ToolBar", "N")));
        QVERIFY(values.contains(SettingValue("ExerciseView", "2")));
    }

    // Apply on the Settings tab with routine "(none)" must show the prompt and change nothing: not
    // the in-memory setting, not the stored keys and not the visible toolbar, even though two
    // checkboxes were changed.
    void noneRoutineRefusesTheSettingsTabOnly()
    {
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        frmOptions window(main);
        ConnectToMain(*main, window);
        // A fresh TestEnv has no default routine, so the combo starts on "(none)" and the Apply
        // below hits the refusal.
        QCOMPARE(child<QComboBox>(&window, "cboDefaultRoutine")->currentText(), "(none)");
        child<QCheckBox>(&window, "chkToolbar")->setChecked(false);
        child<QCheckBox>(&window, "chkTips")->setChecked(false);
        child<QPushButton>(&window, "cmdApply")->click();
        QCOMPARE(env.prompt().last().text,
                 QStringLiteral("You need to set the 'Default wizard routine'."));
        // Three checks on purpose: memory, file and widget, since a partial save could leave any
        // one of them changed.
        QCOMPARE(Settings().ToolBar, "Y");
        QVERIFY(!stored(env, "ToolBar").isValid());
        QVERIFY(!stored(env, "ShowTips").isValid());
        QVERIFY(!child<QToolBar>(main, "tbTrainees")->isHidden());

        // The other tabs' Apply buttons still work.
        child<QRadioButton>(&window, "optInternationalWeight")->setChecked(true);
        // Choosing international weight on the measurements tab stores USWeights "N" and also
        // writes USMeasures, which keeps its "Y".
        child<QPushButton>(&window, "cmdApplyMeasurements")->click();
        QCOMPARE(stored(env, "USWeights").toString(), "N");
        QCOMPARE(stored(env, "USMeasures").toString(), "Y");
        child<QCheckBox>(&window, "chkUseWord")->setChecked(true);
        child<QPushButton>(&window, "cmdApplyOther")->click();
        // The Other tab's Apply updates the in-memory setting, unlike the refused Settings tab
        // above.
        QCOMPARE(Settings().UseWordForSpellCheck, "Y");
        // Shown in the Log view, the spelling check stays off.
        QVERIFY(!child<QAction>(main, "mnuSpellCheck")->isEnabled());
    }

    // Utilities > Spelling check is on exactly when the setting is "Y" and the
    // Diary view is shown, whether the setting is applied or the view switched.
    void spellCheckFollowsTheSettingAndTheView_data()
    {
        // Two settings times three views gives six rows, named like "Y in view 1".
        QTest::addColumn<bool>("useWord");
        QTest::addColumn<int>("view");
        for (bool useWord : {true, false}) {
            for (int view : {0, 1, 2}) {
                const QByteArray name =
                    QByteArray(useWord ? "Y" : "N") + " in view " + QByteArray::number(view);
                QTest::newRow(name.constData()) << useWord << view;
            }
        }
    }
    void spellCheckFollowsTheSettingAndTheView()
    {
        QFETCH(bool, useWord);
        QFETCH(int, view);
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        auto* item = main->findChild<QAction*>("mnuSpellCheck");
        QVERIFY(item);
        // Of the six rows, only the one with "Y" and view 1 expects the menu item on.
        const bool expected = useWord && view == 1;

        // The view is switched before the window opens, so this covers applying the setting while
        // already in that view.
        main->mnuExerciseView_Click(view);
        {
            // The window sits in its own scope so it is destroyed before the checks, which shows
            // the effect outlives the window.
            frmOptions window(main);
            ConnectToMain(*main, window);
            auto* check = window.findChild<QCheckBox*>("chkUseWord");
            auto* apply = window.findChild<QPushButton*>("cmdApplyOther");
            QVERIFY(check && apply);
            check->setChecked(useWord);
            apply->click();
        }
        QCOMPARE(Settings().UseWordForSpellCheck, useWord ? "Y" : "N");
        QCOMPARE(item->isEnabled(), expected);

        // Switching away and back gives the same answer.
        const int other = view == 0 ? 1 : 0;
        main->mnuExerciseView_Click(other);
        QCOMPARE(item->isEnabled(), useWord && other == 1);
        main->mnuExerciseView_Click(view);
        QCOMPARE(item->isEnabled(), expected);
    }

    void settingsTabAppliesBarsAtOnceAndTheViewAtNextStart()
    {
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        frmTrainees* main = startup.mainWindow();
        {
            frmOptions window(main);
            ConnectToMain(*main, window);
            // Picks the combo's second entry so the routine check passes, which the empty prompt
            // list below confirms.
            choose(child<QComboBox>(&window, "cboDefaultRoutine"),
                   child<QComboBox>(&window, "cboDefaultRoutine")->itemText(1));
            choose(child<QComboBox>(&window, "cboDefaultLocation"), "club");
            child<QCheckBox>(&window, "chkToolbar")->setChecked(false);
            child<QCheckBox>(&window, "chkStatusbar")->setChecked(false);
            child<QCheckBox>(&window, "chkGetStarted")->setChecked(false);
            child<QRadioButton>(&window, "optStartupView2")->setChecked(true);
            child<QPushButton>(&window, "cmdApply")->click();
            QVERIFY(env.prompt().asked.isEmpty());
        }
        QVERIFY(child<QToolBar>(main, "tbTrainees")->isHidden());
        // The status bar may not exist at all; absent or hidden both count as applied.
        QVERIFY(main->findChild<QWidget*>("sbTrainees") == nullptr ||
                main->findChild<QWidget*>("sbTrainees")->isHidden());
        // The view changes at the next start only.
        auto* views = Child<QStackedWidget>(main, QString());
        QVERIFY(views);
        QCOMPARE(views->currentIndex(), 0);
        QCOMPARE(stored(env, "ExerciseView").toString(), "2");
        QCOMPARE(stored(env, "GetStarted").toString(), "N");
        QCOMPARE(stored(env, "DefaultLocation").toString(), "club");
        // DefaultCourse is written as "(none)" although this test never touched the course combo.
        QCOMPARE(stored(env, "DefaultCourse").toString(), "(none)");

        // Reopened, the window shows what was applied; a next start reads it.
        frmOptions again(main);
        QVERIFY(child<QRadioButton>(&again, "optStartupView2")->isChecked());
        QVERIFY(!child<QCheckBox>(&again, "chkToolbar")->isChecked());
        QCOMPARE(child<QComboBox>(&again, "cboDefaultLocation")->currentText(), "club");
        // Resetting to defaults before ReadAllSettings ensures the values checked next come from
        // the file, not from what is left in memory.
        Settings() = DefaultSettings();
        ReadAllSettings();
        QCOMPARE(Settings().ExerciseView, 2);
        QCOMPARE(Settings().DefaultCourse, "(none)");
    }

    // OK without Apply closes the window and drops the unchecked toolbar box, in memory and in the
    // file.
    void unappliedChangesAreDropped()
    {
        TestEnv env;
        Startup startup(HiddenStartup());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        {
            frmOptions window(startup.mainWindow());
            child<QCheckBox>(&window, "chkToolbar")->setChecked(false);
            child<QPushButton>(&window, "cmdOK")->click();
        }
        QCOMPARE(Settings().ToolBar, "Y");
        QVERIFY(!stored(env, "ToolBar").isValid());
    }

    void withoutTheLocationFeatureLocationAndCourseAreLeftAlone()
    {
        // A legacy database lacks the location feature; a routine row is added so there is a real
        // routine to choose instead of "(none)".
        TestEnv env(TestEnv::Db::Legacy);
        {
            // Scoped so this handle is gone before Tables() opens the same file.
            Database db = Database::open(env.dbPath());
            db.exec("INSERT INTO routineNames (Routine) VALUES ('Basic')");
        }
        Tables().open(env.dbPath(), false, Database::Mode::ReadWrite);
        {
            // Opened without a main window, so only the stored settings are checked.
            frmOptions window;
            auto* location = child<QComboBox>(&window, "cboDefaultLocation");
            auto* course = child<QComboBox>(&window, "cboDefaultCourse");
            QVERIFY(!location->isEnabled() && !course->isEnabled());
            QCOMPARE(location->count(), 0);
            QCOMPARE(course->count(), 0);
            choose(child<QComboBox>(&window, "cboDefaultRoutine"), "Basic");
            child<QPushButton>(&window, "cmdApply")->click();
        }
        Tables().close();
        QCOMPARE(stored(env, "DefaultWizardRoutine").toString(), "Basic");
        // Disabled, empty combos must not write empty values over the stored location and course
        // keys.
        QVERIFY(!stored(env, "DefaultLocation").isValid());
        QVERIFY(!stored(env, "DefaultCourse").isValid());
    }
};

QTEST_MAIN(tst_options)
#include "tst_options.moc"
