/*
 * Exercises the shared window helpers: cutting long list names, SQL text quoting, centring dialogs
 * over the registered main window, the status bar panels, busy pointers, the message box, combo
 * completion, sounds, the background gradient and the help system with its What's This menu. init
 * and cleanup wrap every test, so each one starts with a new temporary program directory, a
 * settings file inside it reset to the defaults, a scripted prompt that records questions instead
 * of showing them, and an empty main window registered under the name frmTrainees. cleanup undoes
 * these in reverse order. It deletes any help window first, so a test can tell whether it opened
 * one itself.
 */
#include "app/Clock.h"
#include "app/ElidedNames.h"
#include "app/Helpers.h"
#include "app/ProgramDirectory.h"
#include "app/Settings.h"
#include "support/RecordingSound.h"
#include "support/ScriptedPrompt.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Parent folders are created first because help pages sit in a subfolder of the temporary program
// directory. A failed QVERIFY returns only from this function, so the test carries on and fails
// later on the missing file.
void WriteFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

// Each test gets a program directory of its own, a settings file, a scripted
// prompt and a registered main window.
class tst_Helpers : public QObject
{
    Q_OBJECT

private:
    // Created in init and released last in cleanup, after the settings file and program directory
    // paths no longer point into it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Holds the scripted prompt. Tests read the recorded questions through it, for example
    // asked.size().
    std::unique_ptr<ScopedScriptedPrompt> m_prompt;
    // Destroyed only after it has been unregistered, so the helpers never hold a dead main window.
    std::unique_ptr<QMainWindow> m_main;

private slots:
    // A name too long for its list is cut to the list's width (no sideways
    // scrolling) and shows in full as the tool tip; a name that fits has none.
    void longNamesAreCutWithTheirNameAsTip()
    {
        const QString longName =
            QStringLiteral("Incline dumbbell press with a pause at the bottom of every repetition");
        QListWidget list;
        list.addItems({QStringLiteral("Squat"), longName});
        // Elision is set up before the list is resized and shown. The cut has to follow the width
        // the list gets later, and no horizontal scroll bar may appear.
        ElideLongNames(&list);
        list.resize(160, 120);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(list.visualItemRect(list.item(1)).width() <= list.viewport()->width());
        QVERIFY(!list.horizontalScrollBar()->isVisible());
        // Sends a tool-tip help event at the item's centre straight to the viewport and reads the
        // global tool tip. An empty string means no tip showed.
        const auto tipOf = [&list](int row) {
            const QPoint at = list.visualItemRect(list.item(row)).center();
            QHelpEvent help(QEvent::ToolTip, at, list.viewport()->mapToGlobal(at));
            QApplication::sendEvent(list.viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tipOf(0), QString());
        QCOMPARE(tipOf(1), longName);
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        ProgramDirectory::setPath(m_dir->path());
        SettingsStore::useFile(m_dir->filePath(QStringLiteral("LW.ini")));
        // Resets the settings to the defaults for each test, so changes made by one test do not
        // reach the next.
        Settings() = DefaultSettings();
        m_prompt = std::make_unique<ScopedScriptedPrompt>();
        m_main = std::make_unique<QMainWindow>();
        m_main->setObjectName(QStringLiteral("frmTrainees"));
        RegisterMainWindow(m_main.get());
    }
    void cleanup()
    {
        // Deletes the single help window if a test left one. HelpWindow::instance() then starts
        // each test empty, and tests such as whatsThisClosedWithoutChoosing rely on that.
        delete HelpWindow::instance();
        RegisterMainWindow(nullptr);
        m_main.reset();
        m_prompt.reset();
        SettingsStore::useFile(QString());
        ProgramDirectory::setPath(QString());
        m_dir.reset();
    }

    // Empty text becomes the unquoted word Null. Any other text is put in single quotes with each
    // apostrophe doubled: "O'Neil" gives 'O''Neil', and a lone apostrophe gives four of them. The
    // word Null itself is quoted.
    void quoteSqlText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("literal");
        // clang-format off
        QTest::newRow("empty is Null") << "" << "Null";
        QTest::newRow("apostrophe inside") << "O'Neil" << "'O''Neil'";
        QTest::newRow("apostrophe at the end") << "Bob'" << "'Bob'''";
        QTest::newRow("only an apostrophe") << "'" << "''''";
        QTest::newRow("number") << "3" << "'3'";
        QTest::newRow("the word Null") << "Null" << "'Null'";
        QTest::newRow("blank") << " " << "' '";
        // clang-format on
    }
    void quoteSqlText()
    {
        QFETCH(QString, text);
        QFETCH(QString, literal);
        QCOMPARE(QuoteSqlText(text), literal);
    }

    // The position is the main window's corner plus half the size difference, in integers. (800 −
    // 400) / 2 + 100 = 300 and (600 − 200) / 2 + 50 = 250. An odd width of 801 gives 200 because
    // the half is rounded down, and a dialog larger than the main window gets a negative position.
    void centreOverMainWindow_data()
    {
        QTest::addColumn<QRect>("main");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("smaller window")
            << QRect(100, 50, 800, 600) << QSize(400, 200) << QPoint(300, 250);
        QTest::newRow("odd difference")
            << QRect(0, 0, 801, 601) << QSize(400, 200) << QPoint(200, 200);
        QTest::newRow("larger window goes negative")
            << QRect(0, 0, 800, 600) << QSize(1000, 800) << QPoint(-100, -100);
    }
    void centreOverMainWindow()
    {
        QFETCH(QRect, main);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        m_main->setGeometry(main);
        QWidget dialog(m_main.get(), Qt::Dialog);
        dialog.resize(size);
        CentreOverMainWindow(&dialog);
        QCOMPARE(dialog.pos(), expected);
    }
    // The dialog is centred before it is resized or shown, so the helper must use its laid-out
    // size of 300 × 100: (800 − 300) / 2 = 250 and (600 − 100) / 2 = 250.
    void centreUnsizedWindowForItsShownSize()
    {
        m_main->setGeometry(0, 0, 800, 600);
        QWidget dialog(m_main.get(), Qt::Dialog);
        auto* layout = new QVBoxLayout(&dialog);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* content = new QWidget(&dialog);
        content->setFixedSize(300, 100);
        layout->addWidget(content);
        CentreOverMainWindow(&dialog);
        dialog.show();
        QCOMPARE(dialog.size(), QSize(300, 100));
        QCOMPARE(dialog.pos(), QPoint(250, 250));
    }
    // With no main window registered, the dialog keeps the position it already had.
    void centreWithoutMainWindowStays()
    {
        RegisterMainWindow(nullptr);
        QWidget dialog;
        dialog.setGeometry(30, 40, 200, 100);
        CentreOverMainWindow(&dialog);
        QCOMPARE(dialog.pos(), QPoint(30, 40));
    }

    // Today is fixed only while the bar is built. The date panel is read afterwards, so it holds
    // the text set at construction.
    void statusBarPanels()
    {
        Clock::setToday(QDate(2026, 3, 14));
        StatusBarPanels bar;
        Clock::setToday(QDate());
        QCOMPARE(bar.objectName(), QStringLiteral("sbTrainees"));
        for (int n = 1; n <= 8; ++n)
            QVERIFY(bar.findChild<QLabel*>(QStringLiteral("Panel%1").arg(n)));
        QCOMPARE(bar.panelText(StatusBarPanels::Date),
                 QLocale().toString(QDate(2026, 3, 14), QLocale::ShortFormat));
        QVERIFY(!bar.panelText(StatusBarPanels::Time).isEmpty());
        for (int n : {6, 7, 8})
            QVERIFY(bar.panelText(n).isEmpty());
    }

    // Panels 2 and 3 take the message and the hint. The exact lower-case word "same" keeps that
    // panel's current text, while "Same" or "same " is written as it stands, and empty text clears
    // the panel. The accessible name follows the text.
    void setStatusText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("panel2");
        QTest::addColumn<QString>("panel3");
        // clang-format off
        QTest::newRow("same keeps panel 2") << "same" << "Ready..." << "Loading" << "Ready...";
        QTest::newRow("same keeps panel 3") << "Bob" << "same" << "Bob" << "Tip";
        QTest::newRow("both same") << "same" << "same" << "Loading" << "Tip";
        QTest::newRow("empty clears") << "" << "" << "" << "";
        QTest::newRow("only the exact word") << "Same" << "same " << "Same" << "same ";
        // clang-format on
    }
    void setStatusText()
    {
        QFETCH(QString, message);
        QFETCH(QString, hint);
        QFETCH(QString, panel2);
        QFETCH(QString, panel3);
        auto* bar = new StatusBarPanels(m_main.get());
        m_main->setStatusBar(bar);
        RegisterStatusBar(bar);
        // Seeds the panels with "Loading" and "Tip" so the "same" rows have text to keep.
        SetStatusText(QStringLiteral("Loading"), QStringLiteral("Tip"));

        SetStatusText(message, hint);
        QCOMPARE(bar->panelText(2), panel2);
        QCOMPARE(bar->panelText(3), panel3);
        QCOMPARE(bar->panel(2)->accessibleName(), panel2);
        QCOMPARE(bar->panel(3)->accessibleName(), panel3);

        // A destroyed status bar is let go, not written to.
        delete bar;
        // Writing after the bar has been deleted must not touch it, and it drops the registration,
        // so RegisteredStatusBar() returns null.
        SetStatusText(QStringLiteral("gone"), QString());
        QVERIFY(!RegisteredStatusBar());
    }

    // Overrides nest: an inner BusyPointer and a displayed cHourglass show their shapes on top.
    // cHourglass remembers the wait cursor beneath it. Each scope's end brings back the shape from
    // before it, down to no override at all.
    void nestedBusyPointers()
    {
        auto shape = [] {
            const QCursor* cursor = QApplication::overrideCursor();
            return cursor ? std::optional(cursor->shape()) : std::nullopt;
        };
        QCOMPARE(shape(), std::nullopt);
        {
            BusyPointer outer;
            QCOMPARE(shape(), Qt::WaitCursor);
            {
                BusyPointer inner;
                cHourglass substitute;
                substitute.Display(Qt::PointingHandCursor);
                QCOMPARE(shape(), Qt::PointingHandCursor);
                QCOMPARE(substitute.previousPointer(), Qt::WaitCursor);
            }
            QCOMPARE(shape(), Qt::WaitCursor);
        }
        QCOMPARE(shape(), std::nullopt);

        cHourglass neverShown; // no Display: nothing to put back
    }

    // Each of the four questions and dialogs is recorded with no override cursor active, so the
    // user sees the normal pointer while answering. Each has the main window as parent. Once they
    // are done the pointing hand and then the wait cursor return in order.
    void questionsShowTheNormalPointer()
    {
        auto shape = [] {
            const QCursor* cursor = QApplication::overrideCursor();
            return cursor ? std::optional(cursor->shape()) : std::nullopt;
        };
        {
            BusyPointer busy;
            {
                cHourglass substitute;
                substitute.Display(Qt::PointingHandCursor);
                ShowError(m_main.get(), QStringLiteral("The diary could not be saved."));
                QVERIFY(!AskYesNo(m_main.get(), QStringLiteral("Go on?"), QStringLiteral("Go on")));
                QFont font;
                Prompt::current().chooseFont(m_main.get(), font);
                Prompt::current().saveFileName(m_main.get(), QStringLiteral("Save"), {}, {});
                // The work after the questions shows its pointers again, in order.
                QCOMPARE(shape(), Qt::PointingHandCursor);
            }
            QCOMPARE(shape(), Qt::WaitCursor);
        }
        QCOMPARE(shape(), std::nullopt);
        QCOMPARE((*m_prompt)->asked.size(), 4);
        for (const ScriptedPrompt::Asked& asked : std::as_const((*m_prompt)->asked)) {
            QCOMPARE(asked.pointer, std::nullopt);
            QCOMPARE(asked.parent, m_main.get());
        }
    }

    // Prompt::install(nullptr) swaps the scripted prompt out so the real QMessageBox appears.
    // Because the box runs its own event loop, a 10 ms timer finds it, records its text, format
    // and pointer, and clicks OK. The scripted prompt is put back before the checks.
    void messageBoxShowsPlainTextAndTheNormalPointer()
    {
        // The real message box, closed by a click as soon as it shows.
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        // Starts as BlankCursor so that a watcher which never ran fails the check for no cursor.
        std::optional<Qt::CursorShape> pointer = Qt::BlankCursor;
        QTimer watcher;
        watcher.setInterval(10);
        connect(&watcher, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || !box->isVisible())
                    continue;
                text = box->text();
                format = box->textFormat();
                const QCursor* cursor = QApplication::overrideCursor();
                pointer = cursor ? std::optional(cursor->shape()) : std::nullopt;
                box->button(QMessageBox::Ok)->click();
            }
        });
        watcher.start();
        std::unique_ptr<Prompt> scripted = Prompt::install(nullptr);
        std::optional<Qt::CursorShape> after;
        {
            BusyPointer busy;
            ShowInformation(m_main.get(), QStringLiteral("Al <b>Big was added."));
            after = QApplication::overrideCursor()->shape();
        }
        Prompt::install(std::move(scripted));
        watcher.stop();

        QCOMPARE(text, QStringLiteral("Al <b>Big was added."));
        // The "<b>" stays literal because the box uses plain text, not rich text.
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(pointer, std::nullopt);
        // The wait cursor is back once the box has closed.
        QCOMPARE(after, Qt::WaitCursor);
    }

    // The edit text is completed to the first entry, in list order, that starts with the typed
    // text, case-sensitively. The added tail is selected and the caret moves to the end: "Ar"
    // gives "Arial" with "ial" selected and the caret at 5. With no longer match the text and
    // caret stay as they were.
    void autoCompleteCombo_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("caretAfter");
        const QStringList fonts{"Courier", "Arial", "Arial Black"};
        // clang-format off
        QTest::newRow("completes") << fonts << 0 << "Ar" << 2 << "Arial" << "ial" << 5;
        QTest::newRow("entry already current") << fonts << 1 << "Ar" << 2 << "Arial" << "ial" << 5;
        QTest::newRow("first match in list order") << QStringList{"Arial Black", "Arial"} << 1
            << "Arial" << 5 << "Arial Black" << " Black" << 11;
        QTest::newRow("whole entry") << fonts << 0 << "Courier" << 7 << "Courier" << "" << 7;
        QTest::newRow("case counts") << fonts << 0 << "ar" << 1 << "ar" << "" << 1;
        QTest::newRow("no match") << fonts << 0 << "Tim" << 1 << "Tim" << "" << 1;
        QTest::newRow("longer than every entry") << fonts << 0 << "Arial Blackest" << 3
            << "Arial Blackest" << "" << 3;
        // clang-format on
    }
    void autoCompleteCombo()
    {
        QFETCH(QStringList, items);
        QFETCH(int, current);
        QFETCH(QString, typed);
        QFETCH(int, caret);
        QFETCH(QString, text);
        QFETCH(QString, selected);
        QFETCH(int, caretAfter);
        QComboBox box;
        box.setEditable(true);
        box.addItems(items);
        box.setCurrentIndex(current);
        box.setEditText(typed);
        box.lineEdit()->setCursorPosition(caret);

        AutoCompleteCombo(&box);
        QCOMPARE(box.currentText(), text);
        QCOMPARE(box.lineEdit()->selectedText(), selected);
        QCOMPARE(box.lineEdit()->cursorPosition(), caretAfter);
        // The selection starts right after the typed text, so the next key the user types replaces
        // the suggestion.
        if (!selected.isEmpty())
            QCOMPARE(box.lineEdit()->selectionStart(), int(typed.size()));
    }

    // PlayWave looks up the name in the program directory. The recording sound collects the path
    // that was played. A missing file plays nothing and raises no message.
    void playWave()
    {
        ScopedRecordingSound sound;
        WriteFile(ProgramDirectory::file(QStringLiteral("chime.wav")), "RIFF");

        PlayWave(QStringLiteral("chime.wav"));
        PlayWave(QStringLiteral("missing.wav"));
        QCOMPARE(sound->played, QStringList{ProgramDirectory::file(QStringLiteral("chime.wav"))});
        QVERIFY((*m_prompt)->asked.isEmpty());
    }
    void realPlayerIsSilentWithoutFile()
    {
        QtSoundPlayer player;
        player.play(ProgramDirectory::file(QStringLiteral("missing.wav")));
        // Lets any queued work run first, so a sound effect created late would still be seen.
        QCoreApplication::processEvents();
        QVERIFY(qApp->findChildren<QSoundEffect*>().isEmpty());
        QVERIFY((*m_prompt)->asked.isEmpty());
    }

    // Bands start at y = 0 and step until y passes the screen height. 768 with step 12 gives y = 0
    // to 768, which is 65 bands. 800 with step 13 stops at 793, which is 62 bands. 1080 with step
    // 17 stops at 1071, which is 64 bands.
    void gradientBands_data()
    {
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("count");
        // 768 / 64 + 0.5 = 12.5 and 1024 / 64 + 0.5 = 16.5 round to the even neighbour.
        // clang-format off
        QTest::newRow("768") << 768 << 12 << 65;
        QTest::newRow("1024") << 1024 << 16 << 65;
        QTest::newRow("800") << 800 << 13 << 62;
        QTest::newRow("1080") << 1080 << 17 << 64;
        // clang-format on
    }
    void gradientBands()
    {
        QFETCH(int, screenHeight);
        QFETCH(int, step);
        QFETCH(int, count);
        // With these flags only blue carries the colour, so the first band is (0, 0, 240).
        const QList<GradientBand> bands = GradientBands(screenHeight, false, false, true);
        QCOMPARE(bands.size(), count);
        for (int i = 0; i < bands.size(); ++i) {
            QCOMPARE(bands[i].y, i * step);
            QCOMPARE(bands[i].height, step);
        }
        // The value is 240 − y × 245 / screenHeight. At y = 768 on a 768 screen that would be −5,
        // which is why the last band is black.
        QCOMPARE(bands.first().colour, QColor(0, 0, 240));
        QCOMPARE(bands.last().colour, QColor(0, 0, 0)); // clipped at 0, not negative
    }
    void gradientColours()
    {
        // With the other flags the same value goes into red and green instead of blue.
        const QList<GradientBand> bands = GradientBands(768, true, true, false);
        // y = 384: 240 - 384 * 245 / 768 = 117.5
        QCOMPARE(bands[32].y, 384);
        QCOMPARE(bands[32].colour, QColor(118, 118, 0));
        // y = 12: 240 - 3.83
        QCOMPARE(bands[1].colour, QColor(236, 236, 0));
    }
    void paintGradient()
    {
        // Painted with the 768 screen height, so the bands keep their 12-pixel step even though
        // the image is only 120 pixels high.
        QImage image(200, 120, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            PaintGradient(painter, image.rect(), 768, false, false, true);
        }
        // Row 9 still belongs to the first band; the next one's box starts 2 above y = 12.
        QCOMPARE(image.pixelColor(0, 9), QColor(0, 0, 240));
        QCOMPARE(image.pixelColor(199, 10), QColor(0, 0, 236));
        // Row 99 lies in the boxes of y = 84 and y = 96; the later one is on top.
        QCOMPARE(image.pixelColor(100, 99), QColor(0, 0, 209));
        // Row 119: y = 120 starts 2 above itself, 240 - 38.28.
        QCOMPARE(image.pixelColor(199, 119), QColor(0, 0, 202));
    }

    // A widget's own topic wins; otherwise the nearest ancestor's topic is used. A widget with no
    // topic anywhere above it, or a null widget, gives 0.
    void helpTopicOf()
    {
        QWidget form;
        auto* frame = new QWidget(&form);
        auto* inFrame = new QPushButton(frame);
        auto* save = new QPushButton(frame);
        auto* loose = new QPushButton(&form);
        SetHelpTopic(frame, HelpTopic::RoutineTree);
        SetHelpTopic(save, HelpTopic::SaveButton);
        QCOMPARE(HelpTopicOf(inFrame), 160); // from the nearest parent with a topic
        QCOMPARE(HelpTopicOf(save), 12);
        QCOMPARE(HelpTopicOf(loose), 0);
        QCOMPARE(HelpTopicOf(nullptr), 0);
    }

    // Only the right button opens the menu, and the target is remembered only while that menu is
    // open. The menu is a child of the main window with a single item. Choosing it opens the page
    // for the toolbar's topic.
    void whatsThisPopup()
    {
        WriteFile(ProgramDirectory::file(QStringLiteral("help/index.html")), "<p>Contents</p>");
        WriteFile(ProgramDirectory::file(QStringLiteral("help/61.html")), "<p>Toolbar</p>");
        auto* toolbar = new QWidget(m_main.get());
        SetHelpTopic(toolbar, HelpTopic::ToolBar);

        for (Qt::MouseButton other : {Qt::LeftButton, Qt::MiddleButton}) {
            QCOMPARE(WhatsThisPopup(toolbar, other, QPoint(10, 10)), nullptr);
            QCOMPARE(WhatsThisTarget(), nullptr);
        }

        // Left and middle clicks returned no menu and no target. Right gives a visible menu.
        QMenu* menu = WhatsThisPopup(toolbar, Qt::RightButton, QPoint(10, 10));
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->objectName(), QStringLiteral("mnuWhatsThis"));
        QCOMPARE(m_main->findChild<QMenu*>(QStringLiteral("mnuWhatsThis")), menu);
        QCOMPARE(menu->actions().size(), 1);
        QAction* item = menu->actions().first();
        QCOMPARE(item->objectName(), QStringLiteral("mnuWhatsThisHelp"));
        QCOMPARE(item->text(), QStringLiteral("Whats This"));
        QCOMPARE(WhatsThisTarget(), toolbar);

        // Choosing the item closes the menu first; the help still finds the target.
        menu->setActiveAction(item);
        QTest::keyClick(menu, Qt::Key_Return);
        QVERIFY(HelpWindow::instance());
        QCOMPARE(QFileInfo(HelpWindow::instance()->currentPage()).fileName(),
                 QStringLiteral("61.html"));
        // The target is cleared through the event loop after the menu closes, hence QTRY.
        QTRY_COMPARE(WhatsThisTarget(), nullptr);
    }
    // Escape closes the menu without opening help and still clears the target.
    void whatsThisClosedWithoutChoosing()
    {
        auto* control = new QWidget(m_main.get());
        QMenu* menu = WhatsThisPopup(control, Qt::RightButton, QPoint(5, 5));
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_COMPARE(WhatsThisTarget(), nullptr);
        QVERIFY(!HelpWindow::instance());
    }
    // InstallWhatsThis reacts to the right button's release, not to a left click. For the tree it
    // has to listen on the viewport, which receives the mouse events.
    void whatsThisOnRightButtonRelease()
    {
        auto* button = new QPushButton(QStringLiteral("&OK"), m_main.get());
        auto* tree = new QTreeWidget(m_main.get());
        InstallWhatsThis(button);
        InstallWhatsThis(tree);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(WhatsThisTarget(), nullptr);
        QTest::mouseRelease(button, Qt::RightButton);
        QCOMPARE(WhatsThisTarget(), button);
        // Hiding the menu clears the target before the tree is tried.
        WhatsThisMenu()->hide();
        QTRY_COMPARE(WhatsThisTarget(), nullptr);
        // A tree gets its mouse through its viewport.
        QTest::mouseRelease(tree->viewport(), Qt::RightButton);
        QCOMPARE(WhatsThisTarget(), tree);
        WhatsThisMenu()->hide();
    }

    // A topic whose page file exists opens that page. Any other topic, including 0, falls back to
    // index.html. ShowHelpTopic keeps one non-modal window and reuses it, loading the new page
    // into the same browser.
    void helpPageForTopic()
    {
        WriteFile(ProgramDirectory::file(QStringLiteral("help/index.html")), "<p>Contents</p>");
        WriteFile(ProgramDirectory::file(QStringLiteral("help/12.html")), "<p>Save</p>");
        const QDir help(ProgramDirectory::file(QStringLiteral("help")));
        QCOMPARE(HelpPageForTopic(12), help.filePath(QStringLiteral("12.html")));
        QCOMPARE(HelpPageForTopic(61), help.filePath(QStringLiteral("index.html")));
        QCOMPARE(HelpPageForTopic(0), help.filePath(QStringLiteral("index.html")));

        HelpWindow* window = ShowHelpTopic(99);
        QCOMPARE(window->windowTitle(), QStringLiteral("Liftwise Help"));
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->currentPage(), help.filePath(QStringLiteral("index.html")));
        QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Contents")));
        QCOMPARE(ShowHelpTopic(12), window); // one help window, reused
        QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("Save")));
    }
    // The help window opens centred over the main window, or on the screen
    // without one; Close and Esc close it.
    void helpWindowPlaceAndClose_data()
    {
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<bool>("escape");
        QTest::newRow("over the main window, Esc") << true << true;
        QTest::newRow("on the screen, Close") << false << false;
    }
    void helpWindowPlaceAndClose()
    {
        QFETCH(bool, mainWindow);
        QFETCH(bool, escape);
        WriteFile(ProgramDirectory::file(QStringLiteral("help/index.html")), "<p>Contents</p>");
        QRect over = QGuiApplication::primaryScreen()->availableGeometry();
        if (mainWindow) {
            m_main->setGeometry(30, 50, 900, 700);
            m_main->show();
            over = m_main->frameGeometry();
        } else {
            // Unregistering the main window gives the screen case.
            RegisterMainWindow(nullptr);
        }
        HelpWindow* window = ShowHelpTopic(0);
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QPoint offset = window->frameGeometry().center() - over.center();
        QVERIFY2(offset.manhattanLength() <= 4,
                 qPrintable(QString("%1,%2").arg(offset.x()).arg(offset.y())));

        if (escape) {
            QTest::keyClick(window->browser(), Qt::Key_Escape);
        } else {
            auto* close = window->findChild<QPushButton*>(QStringLiteral("cmdClose"));
            QVERIFY(close);
            QCOMPARE(close->text(), QStringLiteral("Close"));
            QTest::mouseClick(close, Qt::LeftButton);
        }
        // Both ways of closing destroy the window, so instance() becomes null.
        QTRY_VERIFY(!HelpWindow::instance());
    }

    // Reads the help shipped in the source tree through LIFTWISE_SOURCE_DIR and skips without it.
    // Every main-window topic needs its own page, and index.html must link to it as href="N.html".
    void shippedHelpCoversTheMainWindowTopics()
    {
        const QString source = qEnvironmentVariable("LIFTWISE_SOURCE_DIR");
        if (source.isEmpty())
            QSKIP("LIFTWISE_SOURCE_DIR is not set");
        const QDir help(source + QStringLiteral("/resources/help"));
        QFile index(help.filePath(QStringLiteral("index.html")));
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QString contents = QString::fromUtf8(index.readAll());
        for (int topic : {HelpTopic::SaveButton, HelpTopic::ToolBar, HelpTopic::RoutineTree,
                          HelpTopic::DiaryBox}) {
            const QString page = QStringLiteral("%1.html").arg(topic);
            QVERIFY2(help.exists(page), qPrintable(page));
            QVERIFY2(contents.contains(QStringLiteral("href=\"%1\"").arg(page)), qPrintable(page));
        }
    }
};

QTEST_MAIN(tst_Helpers)
#include "tst_helpers.moc"
