/*
 * Tests the settings layer: where the store file lives, how ReadAllSettings fills the global
 * Settings() copy, how single values are saved and read back, the "(none)" rules, 16-bit number
 * parsing, and how read and write failures are reported. Before each test, init points the store
 * at a new LW.ini in a fresh temporary folder, resets Settings() to DefaultSettings() and installs
 * a ScopedScriptedPrompt that records each message shown; cleanup undoes these in reverse order.
 * Tests fill the file through SaveSettingValue or ChangeSetting, or write raw bytes with writeIni.
 * They then check the disk through a separate QSettings in stored(), and memory through
 * ReadAllSettings and Dump.
 */
#include "app/Settings.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <unistd.h>

// Every test works on a settings file of its own in a fresh folder.
class tst_Settings : public QObject
{
    Q_OBJECT

private:
    // Only valid between init and cleanup, because cleanup resets m_dir.
    QString iniPath() const { return m_dir->filePath(QStringLiteral("LW.ini")); }
    // What the file holds under MAIN/key, read past the store.
    void writeIni(const QByteArray& content) const
    {
        // Replaces whatever the file held with the raw bytes, so a test can plant broken or
        // hand-typed INI text that the store itself would never write.
        QFile file(iniPath());
        // QVERIFY returns only from this helper, so a failed open is recorded but the calling test
        // goes on.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes when it goes out of scope, so the bytes are on disk before the caller
        // reads the store.
        file.write(content);
    }
    QVariant stored(const QString& key) const
    {
        // A QSettings object of its own on the same path, so the check sees the file's content
        // rather than any copy the store keeps; keys live in the MAIN group.
        return QSettings(iniPath(), QSettings::IniFormat).value(QStringLiteral("MAIN/") + key);
    }

    // The members of the settings as key=value, in the order of the store's keys.
    static QStringList Dump(const CurrentSettings& s)
    {
        // storedValuesReachEveryMember builds its expected list in SettingKeys() order, so this
        // order must match it entry for entry.
        QStringList lines{"USWeights=" + s.USWeights,
                          "USMeasures=" + s.USMeasures,
                          "ToolBar=" + s.ToolBar,
                          "StatusBar=" + s.StatusBar,
                          "LocationBar=" + s.LocationBar,
                          "ShowTips=" + s.ShowTips,
                          "NextTip=" + QString::number(s.NextTip),
                          "ExerciseView=" + QString::number(s.ExerciseView),
                          "UseWordForSpellCheck=" + s.UseWordForSpellCheck,
                          "DefaultWizardRoutine=" + s.DefaultWizardRoutine};
        // Keys count from 1 (SportSite1 to SportSite10) while the array counts from 0, hence i -
        // 1.
        for (int i = 1; i <= 10; ++i)
            lines << SportSiteKey(i) + QLatin1Char('=') + s.SportSite[i - 1];
        lines << "GetStarted=" + s.GetStarted << "DefaultLocation=" + s.DefaultLocation
              << "DefaultCourse=" + s.DefaultCourse << "LastTrainee=" + s.LastTrainee
              << "DocumentFolder=" + s.DocumentFolder << "ShowLastSessions=" + s.ShowLastSessions
              << "ShowSuggestion=" + s.ShowSuggestion << "ShowPlates=" + s.ShowPlates
              << "RestTimer=" + s.RestTimer << "ProgressionStep=" + s.ProgressionStep
              << "BarWeight=" + s.BarWeight << "Plates=" + s.Plates
              << "DefaultRest=" + s.DefaultRest << "RestTimes=" + s.RestTimes;
        return lines;
    }

    // Held by pointer so each init gets a brand-new folder and each cleanup deletes it.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedScriptedPrompt> m_prompt;

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Pointing the store at the path does not create the file;
        // freshStoreGivesEveryDefaultSilently checks that it still does not exist after reading.
        SettingsStore::useFile(iniPath());
        Settings() = DefaultSettings();
        // Installed last so that cleanup can remove it first, before the store and the folder go
        // away.
        m_prompt = std::make_unique<ScopedScriptedPrompt>();
    }
    void cleanup()
    {
        m_prompt.reset();
        // An empty name puts the store back on its default user file, so no later test writes into
        // a deleted folder.
        SettingsStore::useFile(QString());
        Settings() = DefaultSettings();
        // Deleting the folder last also deletes the LW.ini any test wrote.
        m_dir.reset();
    }

    void userStoreIsLwIni()
    {
        // Undoes init's useFile; cleanup later sets the empty name again anyway.
        SettingsStore::useFile(QString());
        QVERIFY2(SettingsStore::fileName().endsWith(QStringLiteral("/LW.ini")),
                 qPrintable(SettingsStore::fileName()));
    }

    void freshStoreGivesEveryDefaultSilently()
    {
        // Two members are moved off their defaults first, so a read that left members untouched
        // would fail the comparison.
        Settings().ToolBar = QStringLiteral("N");
        Settings().NextTip = 9;
        ReadAllSettings();

        QCOMPARE(Dump(Settings()), (QStringList{"USWeights=Y",
                                                "USMeasures=Y",
                                                "ToolBar=Y",
                                                "StatusBar=Y",
                                                "LocationBar=Y",
                                                "ShowTips=Y",
                                                "NextTip=0",
                                                "ExerciseView=0",
                                                "UseWordForSpellCheck=N",
                                                "DefaultWizardRoutine=(none)",
                                                "SportSite1=NFL",
                                                "SportSite2=NBA",
                                                "SportSite3=Total baseball",
                                                "SportSite4=Sports World",
                                                "SportSite5=World Wellness on the Web",
                                                "SportSite6=Health Promotion on the Internet",
                                                "SportSite7=National Bodybuilding and Fitness",
                                                "SportSite8=American Bodybuilding",
                                                "SportSite9=SI online",
                                                "SportSite10=NBC Sports",
                                                "GetStarted=Y",
                                                "DefaultLocation=(none)",
                                                "DefaultCourse=(none)",
                                                "LastTrainee=(none)",
                                                "DocumentFolder=",
                                                "ShowLastSessions=Y",
                                                "ShowSuggestion=Y",
                                                "ShowPlates=Y",
                                                "RestTimer=Y",
                                                "ProgressionStep=",
                                                "BarWeight=",
                                                "Plates=",
                                                "DefaultRest=90",
                                                "RestTimes="}));
        // A missing file is not an error: no message is shown.
        QVERIFY((*m_prompt)->asked.isEmpty());
        QVERIFY(!QFile::exists(iniPath())); // reading writes nothing
        QCOMPARE(DefaultSettings(), Settings());
    }

    void storedValuesReachEveryMember()
    {
        // Each key gets a value of its own, so a key wired to the wrong member shows.
        QStringList expected;
        // Numbers start at 100 and rise by one, which stays well inside 16 bits for the two
        // numeric keys.
        int n = 100;
        for (const SettingKey& k : SettingKeys()) {
            const bool number = k.key == "NextTip" || k.key == "ExerciseView";
            const QString value = number ? QString::number(n++) : k.key + QStringLiteral("-value");
            // Every other key gets the text "<key>-value", so a key read into the wrong member
            // shows in the comparison.
            QVERIFY(SaveSettingValue(k.key, value));
            expected << k.key + QLatin1Char('=') + value;
        }
        // Spot check that the last key reached the disk under MAIN before anything is read back.
        QCOMPARE(stored(QStringLiteral("SportSite10")).toString(),
                 QStringLiteral("SportSite10-value"));

        ReadAllSettings();
        QCOMPARE(Dump(Settings()), expected);
        QVERIFY((*m_prompt)->asked.isEmpty());
    }

    void noneRules_data()
    {
        // Columns: the key, the value saved, what the file then holds under MAIN, and what
        // ReadSettingValue returns with the key's own default.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("inFile");
        QTest::addColumn<QString>("readBack");
        // clang-format off
        QTest::newRow("empty, default not (none)") << "ToolBar" << "" << "(none)" << "";
        QTest::newRow("empty sport site") << "SportSite4" << "" << "(none)" << "";
        QTest::newRow("literal (none)") << "GetStarted" << "(none)" << "(none)" << "";
        QTest::newRow("(none) location") << "DefaultLocation" << "(none)" << "(none)" << "(none)";
        QTest::newRow("empty location") << "DefaultLocation" << "" << "(none)" << "(none)";
        QTest::newRow("empty routine") << "DefaultWizardRoutine" << "" << "(none)" << "(none)";
        QTest::newRow("course") << "DefaultCourse" << "Track 5k" << "Track 5k" << "Track 5k";
        // A single space is kept as a value and is not treated as empty.
        QTest::newRow("blank is a value") << "SportSite1" << " " << " " << " ";
        QTest::newRow("commas") << "DefaultCourse" << "Track, 5k, hills" << "Track, 5k, hills" << "Track, 5k, hills";
        // Quotes, semicolons, equals signs, hashes and brackets must come back exactly.
        QTest::newRow("INI's own signs") << "SportSite2" << "\"A\"; B=C #1 [x]" << "\"A\"; B=C #1 [x]" << "\"A\"; B=C #1 [x]";
        QTest::newRow("at sign and backslash") << "SportSite3" << "@home\\x" << "@home\\x" << "@home\\x";
        QTest::newRow("letters beyond ASCII") << "SportSite5" << "Åsa's gym" << "Åsa's gym" << "Åsa's gym";
        // clang-format on
    }
    void noneRules()
    {
        QFETCH(QString, key);
        QFETCH(QString, saved);
        QFETCH(QString, inFile);
        QFETCH(QString, readBack);

        // The bool result is not checked here; the file content on the next line is.
        SaveSettingValue(key, saved);
        QCOMPARE(stored(key).toString(), inFile); // written at once
        QCOMPARE(ReadSettingValue(key, SettingDefault(key)), readBack);

        // The in-memory copy set with ChangeSetting matches what the next start reads.
        QVERIFY(ChangeSetting(nullptr, key, saved));
        const CurrentSettings changed = Settings();
        ReadAllSettings();
        // Re-reading from the file must give exactly the in-memory copy that ChangeSetting left.
        QVERIFY(changed == Settings());
    }

    void sixteenBitNumbers_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("nextTip");
        // clang-format off
        QTest::newRow("number") << "17" << 17;
        // 32767 is the largest accepted value; 32768 and anything that is not a number fall back
        // to the default 0, while -1 is accepted.
        QTest::newRow("largest") << "32767" << 32767;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("too large gives the default") << "32768" << 0;
        QTest::newRow("not a number gives the default") << "seven" << 0;
        QTest::newRow("saved empty gives the default") << "" << 0;
        // clang-format on
    }
    void sixteenBitNumbers()
    {
        QFETCH(QString, saved);
        QFETCH(int, nextTip);
        SaveSettingValue(QStringLiteral("NextTip"), saved);
        SaveSettingValue(QStringLiteral("ExerciseView"), saved);
        ReadAllSettings();
        // The members are qint16, so they are widened to compare with the int column.
        QCOMPARE(int(Settings().NextTip), nextTip);
        QCOMPARE(int(Settings().ExerciseView), nextTip);
        // Out-of-range or non-numeric values fall back without showing any message.
        QVERIFY((*m_prompt)->asked.isEmpty());
    }

    void unreadableFileIsReportedOnceAndGivesTheDefaults_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("folder in its place") << "folder";
        QTest::newRow("no read permission") << "unreadable";
        QTest::newRow("not an INI file") << "malformed";
    }
    void unreadableFileIsReportedOnceAndGivesTheDefaults()
    {
        QFETCH(QString, obstacle);
        if (obstacle == "unreadable" && ::geteuid() == 0)
            QSKIP("permission bits do not stop root from reading");
        if (obstacle == "folder") {
            // A folder made at the file's own path cannot be read as an INI file.
            QVERIFY(QDir().mkpath(iniPath()));
        } else {
            // The malformed text leaves the [MAIN group header unclosed.
            writeIni(obstacle == "malformed"
                         ? "[MAIN\nToolBar=N\nNextTip=5\nthis line is no setting\n"
                         : "[MAIN]\nToolBar=N\nNextTip=5\n");
            if (obstacle == "unreadable")
                QVERIFY(QFile::setPermissions(iniPath(), QFile::WriteOwner));
        }
        // Both this member and the file hold N, so a later Y proves that the defaults replaced
        // both.
        Settings().ToolBar = QStringLiteral("N");

        ReadAllSettings(); // returns: a bad store never stops the program

        // Exactly one message, naming the path with native separators.
        QCOMPARE((*m_prompt)->texts(),
                 QStringList{QStringLiteral("Liftwise could not read its settings from %1. The "
                                            "default settings are used.")
                                 .arg(QDir::toNativeSeparators(iniPath()))});
        const Prompt::Message& shown = (*m_prompt)->last();
        QCOMPARE(shown.icon, Prompt::Icon::Exclamation);
        QCOMPARE(shown.buttons, Prompt::Buttons::Ok);
        QCOMPARE(shown.title, AppTitle());
        // Nothing from the file is used, including NextTip=5.
        QCOMPARE(Settings(), DefaultSettings());
    }

    void unreadableValueIsReportedByItsKey()
    {
        // @Rect(...) is the QSettings form of a rectangle, not text, so ToolBar cannot be read as
        // a string.
        writeIni("[MAIN]\nToolBar=@Rect(1 2 3 4)\nNextTip=5\n");
        ReadAllSettings();
        QCOMPARE((*m_prompt)->texts(), QStringList{QStringLiteral(
                                           "Error in reading 'ToolBar' from INI file / registry")});
        // Only the bad key falls back to its default; NextTip from the same file still reads as 5.
        QCOMPARE(Settings().ToolBar, QStringLiteral("Y"));
        QCOMPARE(Settings().NextTip, qint16(5));
    }

    void malformedFileReadsCleanlyOnceSaved()
    {
        writeIni("[MAIN\nToolBar=N\n");
        // The save succeeds even though the file on disk is malformed.
        QVERIFY(SaveSettingValue(QStringLiteral("ShowTips"), QStringLiteral("N")));
        ReadAllSettings();
        // After that save, a read of the same file shows no message and returns the saved value.
        QVERIFY((*m_prompt)->asked.isEmpty());
        QCOMPARE(Settings().ShowTips, QStringLiteral("N"));
    }

    void valuesWithCommas()
    {
        // Typed into the file by hand, without quotes.
        writeIni("[MAIN]\nDefaultCourse=treadmill, manual\n");
        // Unquoted commas could make the INI reader see a list; the whole text must come back as
        // one value.
        ReadAllSettings();
        QCOMPARE(Settings().DefaultCourse, QStringLiteral("treadmill, manual"));
        QCOMPARE(ReadSettingValue(QStringLiteral("DefaultCourse"), QStringLiteral("(none)")),
                 QStringLiteral("treadmill, manual"));

        // Saved by the program.
        QVERIFY(ChangeSetting(nullptr, QStringLiteral("DefaultLocation"),
                              QStringLiteral("Gym, north")));
        // The value saved by the program is checked as one string on disk too.
        QCOMPARE(stored(QStringLiteral("DefaultLocation")).toString(),
                 QStringLiteral("Gym, north"));
        // Memory is reset so the values below can only come from the file.
        Settings() = DefaultSettings();
        ReadAllSettings();
        QCOMPARE(Settings().DefaultLocation, QStringLiteral("Gym, north"));
        QCOMPARE(Settings().DefaultCourse, QStringLiteral("treadmill, manual"));
        QVERIFY((*m_prompt)->asked.isEmpty());
    }

    void failedSaveIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("its folder is a file") << "blocked";
        QTest::newRow("folder in its place") << "folder";
    }
    void failedSaveIsReportedAndChangesNothing()
    {
        QFETCH(QString, obstacle);
        if (obstacle == "read-only" && ::geteuid() == 0)
            QSKIP("permission bits do not stop root from writing");
        QString file = iniPath();
        // A plain file named blocker stands where the store's folder would be, so LW.ini can never
        // be created under it.
        if (obstacle == "blocked") {
            QFile blocker(m_dir->filePath(QStringLiteral("blocker")));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            file = blocker.fileName() + QStringLiteral("/LW.ini");
            SettingsStore::useFile(file);
        }
        // This first change fails only when the folder is blocked; otherwise it leaves a real file
        // for the read-only and folder cases to break.
        QVERIFY(ChangeSetting(nullptr, QStringLiteral("ToolBar"), QStringLiteral("N")) ==
                (obstacle != "blocked"));
        // Whatever the first change left in memory; the failed change below must not move it.
        const QString before = Settings().ToolBar;
        if (obstacle == "read-only")
            QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner));
        if (obstacle == "folder")
            QVERIFY(QFile::remove(iniPath()) && QDir().mkpath(iniPath()));
        (*m_prompt)->asked.clear();

        QWidget window;
        // A parent window is passed so that the message can be checked to be tied to it.
        QVERIFY(!ChangeSetting(&window, QStringLiteral("ToolBar"), QStringLiteral("Y")));

        QCOMPARE(
            (*m_prompt)->texts(),
            QStringList{QStringLiteral("Liftwise could not save your settings to %1. Check that "
                                       "you may write to that file and its folder.")
                            .arg(QDir::toNativeSeparators(file))});
        // Save failures use the Critical icon, unlike the Exclamation used for read failures.
        QCOMPARE((*m_prompt)->last().icon, Prompt::Icon::Critical);
        QCOMPARE((*m_prompt)->asked.last().parent, &window);
        // A failed save leaves the in-memory value as it was.
        QCOMPARE(Settings().ToolBar, before);

        // The failure does not stay with the store: once the file can be written
        // again, reads are clean and give what was saved before.
        if (obstacle == "read-only")
            QVERIFY(QFile::setPermissions(iniPath(), QFile::ReadOwner | QFile::WriteOwner));
        // The folder is removed and N saved again, so a file holding the earlier value exists once
        // more.
        if (obstacle == "folder")
            QVERIFY(QDir(iniPath()).removeRecursively() && SaveSettingValue("ToolBar", "N"));
        (*m_prompt)->asked.clear();
        // A direct read gives the value saved before the failure, with no message left over from
        // it.
        QCOMPARE(ReadSettingValue(QStringLiteral("ToolBar"), QStringLiteral("Y")), before);
        ReadAllSettings();
        QCOMPARE(Settings().ToolBar, before);
        QVERIFY((*m_prompt)->asked.isEmpty());
        // Once writing works again, changes save; only the blocked path still fails.
        QVERIFY(ChangeSetting(&window, QStringLiteral("ShowTips"), QStringLiteral("N")) ==
                (obstacle != "blocked"));
    }
};

// QTEST_MAIN supplies main(), creating the application object before any test slot runs.
QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
