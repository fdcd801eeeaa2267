// The Browser view without the web engine: the visited-page list, addresses,
// the sport sites and their manager, and why the engine may not start.
#include "app/ProgramDirectory.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "data/SharedTables.h"
#include "support/Child.h"
#include "support/RecordingSound.h"
#include "support/TestEnv.h"
#include "ui/browser/BrowserRules.h"
#include "ui/browser/BrowserView.h"
#include "ui/browser/frmSportSiteManager.h"
#include "ui/main/WindowOpeners.h"
#include "ui/main/frmTrainees.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Members are built in declaration order. The TestEnv exists before Startup starts and outlives
// it, and main and browser stay null when startup is not Ready.
struct Started
{
    TestEnv env;
    Startup startup{HiddenStartup()};
    frmTrainees* main = nullptr;
    BrowserView* browser = nullptr;
    Started()
    {
        if (startup.start() == Startup::Result::Ready) {
            main = startup.mainWindow();
            // qobject_cast gives null if the main window's view is not a BrowserView;
            // viewStartsNoEngineUnlessShown checks for that.
            browser = qobject_cast<BrowserView*>(main->browserView());
        }
    }
    // The start page address built from the program directory: the first entry of every fresh
    // history.
    QString start() const { return StartPageAddress(ProgramDirectory::path()); }
};

} // namespace

class tst_browser : public QObject
{
    Q_OBJECT

private slots:
    // The main window shows the web engine's view, as in the program.
    void initTestCase() { BrowserView::install(); }

    // Worked rows: in "address chooses the entry", the selection is 0 but the address is "c"
    // (index 2), so Back gives 1, while Forward from the selection gives 1. An address not in the
    // list falls back to the selection, and with no selection both give -1.
    void backAndForward_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("back");    // -1: "Sorry"
        QTest::addColumn<int>("forward"); // from the selection as given; -1: "Sorry"
        const QStringList three = {"a", "b", "c"};
        QTest::newRow("middle") << three << 1 << "b" << 0 << 2;
        QTest::newRow("first entry") << three << 0 << "a" << -1 << 1;
        QTest::newRow("last entry") << three << 2 << "c" << 1 << -1;
        QTest::newRow("address chooses the entry") << three << 0 << "c" << 1 << 1;
        QTest::newRow("typed, not listed, no selection") << three << -1 << "zz" << -1 << -1;
        QTest::newRow("typed, not listed, a selection") << three << 2 << "zz" << 1 << -1;
    }

    void backAndForward()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, selected);
        QFETCH(QString, address);
        QFETCH(int, back);
        QFETCH(int, forward);
        BrowserHistory history;
        for (const QString& e : entries)
            QVERIFY(history.add(e));
        // Adding an entry already in the list returns false and does not add it again.
        QVERIFY(!history.add(entries.first()));
        history.select(selected);
        // Forward is asked on a copy taken before back runs, so both answers start from the same
        // selection.
        BrowserHistory copy = history;
        QCOMPARE(copy.forward().value_or(-1), forward);
        QCOMPARE(history.back(address).value_or(-1), back);
    }

    // The address typed and the address the page reports are one entry, and
    // Back from that page reaches the one before it.
    void oneEntryPerPage_data()
    {
        // Each row pairs an address as typed with the form the page reports for it. The forms
        // differ by a trailing slash, a missing scheme, a localhost host, or dot segments in the
        // path.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reported");
        QTest::newRow("host without a path") << "http://example.org"
                                             << "http://example.org/";
        QTest::newRow("no scheme") << "example.org"
                                   << "http://example.org/";
        QTest::newRow("local file on localhost") << "file://localhost/opt/lw/browser/index.html"
                                                 << "file:///opt/lw/browser/index.html";
        QTest::newRow("dot segments") << "http://example.org/a/../b"
                                      << "http://example.org/b";
    }
    void oneEntryPerPage()
    {
        QFETCH(QString, typed);
        QFETCH(QString, reported);
        BrowserHistory history;
        QVERIFY(history.add("http://start.example/"));
        QVERIFY(history.add(typed));
        // The reported form counts as the entry already listed, and the history keeps the typed
        // form.
        QVERIFY(!history.add(reported));
        QCOMPARE(history.entries(), QStringList({"http://start.example/", typed}));
        history.select(1);
        // Back with the reported address finds the typed entry at 1 and goes to 0.
        QCOMPARE(history.back(reported).value_or(-1), 0);
        // Addresses that differ by path or by scheme are not the same.
        QVERIFY(!SameAddress("http://example.org/a", "http://example.org/b"));
        QVERIFY(!SameAddress("http://example.org/", "https://example.org/"));
    }

    void addresses()
    {
        QCOMPARE(OpenFileAddress("C:\\Pages\\a.htm"), "file:///C:/Pages/a.htm");
        QCOMPARE(OpenFileAddress("/home/ann/a.htm"), "file:///home/ann/a.htm");
        // The start page uses the localhost host form and appends browser/index.html to the
        // directory.
        QCOMPARE(StartPageAddress("/usr/share/liftwise"),
                 "file://localhost/usr/share/liftwise/browser/index.html");
        // The localhost host does not leak into the path QUrl reads back.
        QCOMPARE(QUrl(StartPageAddress("/opt/lw")).path(), "/opt/lw/browser/index.html");
    }

    void engineStartProblems_data()
    {
        // Each row gives running as root, the sandbox-disabling variable's value, the engine
        // flags, and whether the helper process exists. says is the text the problem must contain.
        QTest::addColumn<bool>("root");
        QTest::addColumn<QString>("disable");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("helper");
        QTest::addColumn<QString>("says"); // empty: it can start
        QTest::newRow("user") << false << ""
                              << "" << true << "";
        QTest::newRow("root") << true << ""
                              << "" << true << "administrator";
        // Under root, a variable of "1" or the --no-sandbox flag clears the problem, but "0" does
        // not count as turning the sandbox off.
        QTest::newRow("root, sandbox off") << true << "1"
                                           << "" << true << "";
        QTest::newRow("root, --no-sandbox") << true << ""
                                            << "--no-sandbox" << true << "";
        QTest::newRow("root, 0") << true << "0"
                                 << "" << true << "administrator";
        QTest::newRow("no helper") << false << ""
                                   << "" << false << "QtWebEngineProcess";
    }

    void engineStartProblems()
    {
        QFETCH(bool, root);
        QFETCH(QString, disable);
        QFETCH(QString, flags);
        QFETCH(bool, helper);
        QFETCH(QString, says);
        const auto problem = EngineStartProblem(root, disable, flags, helper);
        // A problem is present exactly when the row expects some text.
        QCOMPARE(problem.has_value(), !says.isEmpty());
        if (problem)
            QVERIFY2(problem->contains(says), qPrintable(*problem));
    }

    // A page opened from disk shows its own pictures, but its scripts cannot
    // read other local files.
    void aLocalPageCannotReadLocalFiles()
    {
        // The no-argument form decides whether the engine can start in this process, and the test
        // is skipped where it cannot.
        if (EngineStartProblem())
            QSKIP("The web engine cannot start here.");
        TestEnv env;
        QTemporaryDir pages;
        const QDir dir(pages.path());
        const auto write = [&dir](const QString& name, const QByteArray& bytes) {
            QFile file(dir.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        QVERIFY(write(QStringLiteral("secret.txt"), "the log"));
        // The page loads dot.png from its own folder to show that pictures beside the page still
        // load.
        QVERIFY(write(QStringLiteral("dot.png"),
                      QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQ"
                                             "VR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==")));
        // The script's synchronous request for secret.txt leaves read as "refused" unless text
        // comes back. The picture's load or error handler then writes the title in the form
        // "read|picture".
        QVERIFY(write(QStringLiteral("page.html"),
                      "<html><body><script>"
                      "var read = 'refused';"
                      "try { var x = new XMLHttpRequest(); x.open('GET', 'secret.txt', false);"
                      "  x.send(); if (x.responseText.length) read = 'read'; } catch (e) {}"
                      "var img = new Image();"
                      "img.onload = function () { document.title = read + '|picture'; };"
                      "img.onerror = function () { document.title = read + '|no picture'; };"
                      "img.src = 'dot.png';"
                      "</script></body></html>"));
        BrowserView view;
        view.resize(400, 300);
        view.show();
        QVERIFY2(view.engineStarted(), qPrintable(view.engineProblem()));
        view.LoadPage(QUrl::fromLocalFile(dir.filePath(QStringLiteral("page.html"))).toString());
        // A '|' in the title means the picture settled one way or the other; the engine gets up to
        // 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(view.pageTitle().contains(u'|'), 60000);
        // The expected title means the file read was refused while the picture loaded.
        QCOMPARE(view.pageTitle(), QStringLiteral("refused|picture"));
    }

    void viewStartsNoEngineUnlessShown()
    {
        Started s;
        QVERIFY(s.browser);
        // After Startup the view holds the start page in its history and address box, yet no
        // engine is running.
        QVERIFY(!s.browser->engineStarted());
        QCOMPARE(s.browser->history().entries(), QStringList({s.start()}));
        QCOMPARE(s.browser->addressBox()->currentText(), s.start());
        s.main->mnuExerciseView_Click(frmTrainees::BrowserView);
        // Switching the main window to the browser records the start page as requested, even
        // though the engine still has not started.
        QCOMPARE(s.browser->requested(), QStringList({s.start()}));
        QVERIFY(!s.browser->engineStarted());
    }

    void backForwardFromTheView()
    {
        Started s;
        // The scripted file dialog answers the Open button with a local page path.
        s.env.prompt().answerFile("/tmp/pages/a.htm");
        s.browser->tbMain_ButtonClick("Open");
        QCOMPARE(s.browser->requested().last(), "file:///tmp/pages/a.htm");
        QCOMPARE(s.browser->history().entries(),
                 QStringList({s.start(), "file:///tmp/pages/a.htm"}));
        // Back from the start page: nowhere to go.
        s.browser->tbMain_ButtonClick("Back");
        // Back from the first entry shows this message instead of loading anything.
        QCOMPARE(s.env.prompt().last().text, QStringLiteral("Sorry.  Can't go any further..."));
        s.browser->tbMain_ButtonClick("Forward");
        QCOMPARE(s.browser->requested().last(), "file:///tmp/pages/a.htm");
        QCOMPARE(s.browser->addressBox()->currentText(), "file:///tmp/pages/a.htm");
        const int asked = static_cast<int>(s.env.prompt().asked.size());
        // Forward at the last entry adds exactly one message and loads nothing.
        s.browser->tbMain_ButtonClick("Forward");
        QCOMPARE(s.env.prompt().asked.size(), asked + 1);
        s.browser->tbMain_ButtonClick("Back");
        QCOMPARE(s.browser->requested().last(), s.start());
        // Home requests the start page again.
        s.browser->tbMain_ButtonClick("Home");
        QCOMPARE(s.browser->requested().last(), s.start());
    }

    void cancelledOpenLoadsNothing()
    {
        Started s;
        const QStringList before = s.browser->requested();
        s.browser->tbMain_ButtonClick("Open"); // the scripted dialog is cancelled
        // The open-file dialog was shown, but cancelling it adds no request and no history entry.
        QCOMPARE(s.env.prompt().asked.last().kind, QStringLiteral("openFile"));
        QCOMPARE(s.browser->requested(), before);
        QCOMPARE(s.browser->history().entries().size(), 1);
    }

    void sportSiteItemsOpenTheirSite()
    {
        Started s;
        auto* mnuSite1 = Child<QAction>(s.main, "mnuSite1");
        QVERIFY(mnuSite1);
        // Slot 1's menu caption is its site's name, and triggering the item requests that site's
        // address.
        QCOMPARE(mnuSite1->text(), "NBA");
        mnuSite1->trigger();
        QCOMPARE(s.browser->requested().last(), "https://www.nba.com/");
        // A caption no site has opens nothing; names compare exactly.
        const qsizetype before = s.browser->requested().size();
        // Both calls request nothing: one caption belongs to no site, and the other differs only
        // in case.
        s.browser->OpenSportSite("Site 3");
        s.browser->OpenSportSite("nba");
        QCOMPARE(s.browser->requested().size(), before);
    }

    void managerReassignsASlot()
    {
        Started s;
        // Sounds are recorded rather than played, so the test can check that the slot click played
        // click.wav.
        ScopedRecordingSound sound;
        // An empty click.wav is written to the test folder before the window opens.
        QFile wave(QDir(s.env.dir()).filePath("click.wav"));
        QVERIFY(wave.open(QIODevice::WriteOnly));
        wave.close();
        frmSportSiteManager window(s.main);
        ConnectToMain(*s.main, window);
        auto* frame = window.findChild<QGroupBox*>("fraNewSportSite");
        auto* sites = window.findChild<QComboBox*>("cboNewSportSite");
        QVERIFY(sites);
        // The new-site frame stays disabled until a slot is chosen, and the list of sites starts
        // with "(none)".
        QVERIFY(!frame->isEnabled());
        QCOMPARE(sites->itemText(0), "(none)");
        auto* lblSiteName9 = Child<QPushButton>(window, "lblSiteName9");
        QVERIFY(lblSiteName9);
        lblSiteName9->click();
        // Clicking slot 9 enables the frame and shows that slot's current site and address.
        QVERIFY(frame->isEnabled());
        QCOMPARE(sites->currentText(), "NBC Sports");
        auto* lblURL = Child<QLabel>(window, "lblURL");
        QVERIFY(lblURL);
        QCOMPARE(lblURL->text(), "https://www.nbcsports.com/");
        QVERIFY(sound->played.last().endsWith("click.wav"));

        sites->setCurrentIndex(sites->findText("MLB"));
        auto* cmdApply = Child<QPushButton>(window, "cmdApply");
        QVERIFY(cmdApply);
        // Apply renames slot 9's button and menu item, and slot 8's item keeps its old site.
        cmdApply->click();
        QCOMPARE(lblSiteName9->text(), "MLB");
        auto* mnuSite9 = Child<QAction>(s.main, "mnuSite9");
        QVERIFY(mnuSite9);
        QCOMPARE(mnuSite9->text(), "MLB");
        auto* mnuSite8 = Child<QAction>(s.main, "mnuSite8");
        QVERIFY(mnuSite8);
        QCOMPARE(mnuSite8->text(), "SI online");
        // Slot index 9 in Settings is saved under the key SportSite10: the key numbers slots from
        // one.
        QCOMPARE(Settings().SportSite[9], "MLB");
        QCOMPARE(QSettings(s.env.settingsFile(), QSettings::IniFormat)
                     .value("MAIN/SportSite10")
                     .toString(),
                 "MLB");
        mnuSite9->trigger();
        QCOMPARE(s.browser->requested().last(), "https://www.mlb.com/");
    }

    void managerRefusesNone()
    {
        Started s;
        // SportSite3 is set to a caption no site has, so the slot is empty when the manager shows
        // it.
        QVERIFY(ChangeSetting(nullptr, "SportSite3", "Site 3"));
        frmSportSiteManager window(s.main);
        // Index 2 is the slot kept under SportSite3; the list shows "(none)" and the menu name
        // label stays empty.
        window.lblSiteName_Click(2);
        auto* cboNewSportSite = Child<QComboBox>(window, "cboNewSportSite");
        QVERIFY(cboNewSportSite);
        QCOMPARE(cboNewSportSite->currentText(), "(none)");
        auto* lblMenuName = Child<QLabel>(window, "lblMenuName");
        QVERIFY(lblMenuName);
        QVERIFY(lblMenuName->text().isEmpty());
        auto* cmdApply = Child<QPushButton>(window, "cmdApply");
        QVERIFY(cmdApply);
        cmdApply->click();
        // Apply with "(none)" is refused with this message, and the setting keeps its old value.
        QCOMPARE(s.env.prompt().last().text, QStringLiteral("A new site must be selected"));
        QCOMPARE(Settings().SportSite[2], "Site 3");
    }
};

// Creates the Qt application object and runs every private slot as a test.
QTEST_MAIN(tst_browser)
#include "tst_browser.moc"
