/*
 * Builds the main trainee window: a trainee list above three stacked views (Log, Diary, Browser),
 * with the toolbars and menus that drive them. The constructor creates the pages first, because
 * createToolbars and createMenus fill and wire items against the diary view, the browser page and
 * the routine tree. It then creates the toolbars and the menus, and only after that routes
 * right-button help to the toolbars. PrepareViews must run after construction: it fills the
 * trainee list, picks the saved view and then the start trainee. cboTrainee_Click is where the
 * current trainee changes and is passed on to the tree, the log panel and the diary. m_view
 * decides which toolbar, menus and status texts are live, and shutDown saves the last trainee and
 * emits shuttingDown only once, however the window closes.
 */
#include "ui/main/frmTrainees.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/NoneItem.h"
#include "app/Printer.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/RestTimer.h"
#include "app/Settings.h"
#include "data/SharedTables.h"
#include "data/TraineeQueries.h"
#include "ui/browser/BrowserPage.h"
#include "ui/catalogue/ChooserRouting.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmTip.h"
#include "ui/diary/DiaryFile.h"
#include "ui/diary/DiaryView.h"
#include "ui/diary/frmNewDiaryWizard.h"
#include "ui/lists/NameListEditor.h"
#include "ui/lists/frmBuildTips.h"
#include "ui/lists/frmLevelDescription.h"
#include "ui/lists/frmMuscles.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/MaintenanceActions.h"
#include "ui/main/RoutineTreeView.h"
#include "ui/main/TraineeDeletion.h"
#include "ui/main/WindowOpeners.h"
#include "ui/measurements/frmGrowthChart.h"
#include "ui/measurements/frmGrowthWizard.h"
#include "ui/measurements/frmPersonalBest.h"
#include "ui/reports/frmExercises.h"
#include "ui/reports/frmPrintWorkoutSheet.h"
#include "ui/reports/frmReports.h"
#include "ui/statistics/frmWorkoutCalendar.h"
#include "ui/trainees/frmNewUserWiz.h"
#include "ui/trainees/frmOpenTraineeFile.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The refusals of the items that need a current trainee.
const QString kSelectTrainee = QStringLiteral("You need to select a trainee");
// Used by the Routine and Exercise log toolbar buttons; the menu items and the other toolbar
// buttons use kSelectTrainee.
const QString kSelectTraineeFirst = QStringLiteral("You need to select a trainee first.");
// The status texts while no trainee is chosen, and the diary view's hint.
const QString kSelectATrainee = QStringLiteral("Select a trainee.");
const QString kOpenADiary = QStringLiteral("Open a diary");
const QString kClickOnADay = QStringLiteral("Click on a day to view programs");

// Pixels of a length given in twips (1440 per inch) on `widget`'s screen.
int twips(const QWidget* widget, int value)
{
    // Converts with the widget's horizontal logical DPI. At 96 DPI, 1440 twips gives 96 pixels and
    // 1000 twips about 67.
    return TwipsToPixels(value, widget->logicalDpiX());
}

QIcon programIcon(const QString& name)
{
    // Toolbar and View-menu icon names are looked up under "icons/". setViewIcon calls ProgramIcon
    // directly, without this prefix.
    return ProgramIcon(QStringLiteral("icons/") + name);
}

// Right-button release over a control whose context help is the toolbar's:
// the toolbar takes the control's topic and becomes the target.
class ToolbarHelpFilter : public QObject
{
public:
    // The filter is parented to the control it watches, so it is deleted with that control. The
    // toolbar pointer is only borrowed.
    ToolbarHelpFilter(QWidget* toolbar, int topic, QObject* parent)
        : QObject(parent), m_toolbar(toolbar), m_topic(topic)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Context-menu events are swallowed so that no menu opens beside the help popup. The right
        // press passes through, and only the release acts.
        if (event->type() == QEvent::ContextMenu)
            return true;
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::RightButton)
            return false;
        // Several controls share one toolbar with different topics: the tree, the Save button and
        // the toolbar itself all use tbTrainees. Setting the topic before each popup makes the
        // toolbar answer with the clicked control's topic.
        SetHelpTopic(m_toolbar, m_topic);
        WhatsThisPopup(m_toolbar, Qt::RightButton, mouse->globalPosition().toPoint());
        return true;
    }

private:
    QWidget* m_toolbar;
    int m_topic;
};

// Gives a control the context help of a toolbar; a control can take this routing more than once,
// each time with a new filter.
void routeHelpToToolbar(QWidget* control, QWidget* toolbar, int topic)
{
    auto* filter = new ToolbarHelpFilter(toolbar, topic, control);
    control->installEventFilter(filter);
    // A scroll area receives mouse events on its viewport, not on itself, so the filter has to
    // watch the viewport as well.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        area->viewport()->installEventFilter(filter);
    // PreventContextMenu also stops the request from passing to the parent, so only the filter
    // handles the right button.
    control->setContextMenuPolicy(Qt::PreventContextMenu);
}

} // namespace

// The order of the steps below matters. The pages must exist before the toolbars and menus, which
// use m_diary, m_browser and tvPrograms. The toolbars must exist before routeHelpToToolbar, which
// targets tbTrainees and tlbMain.
frmTrainees::frmTrainees(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTrainees"));
    setWindowTitle(AppTitle());
    setWindowIcon(LiftwiseIcon());

    // The trainee list stands above the Log and Diary views.
    fraTraineeBar = new QWidget(this);
    fraTraineeBar->setObjectName(QStringLiteral("fraTraineeBar"));
    // No access key: Alt+T belongs to the Training menu.
    lblTrainee = new QLabel(QStringLiteral("Trainee:"), fraTraineeBar);
    lblTrainee->setObjectName(QStringLiteral("lblTrainee"));
    cboTrainee = new QComboBox(fraTraineeBar);
    cboTrainee->setObjectName(QStringLiteral("cboTrainee"));
    cboTrainee->setAccessibleName(QStringLiteral("Trainee"));
    cboTrainee->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblTrainee->setBuddy(cboTrainee);
    auto* traineeRow = new QHBoxLayout(fraTraineeBar);
    traineeRow->setContentsMargins(8, 6, 8, 2);
    traineeRow->addWidget(lblTrainee);
    traineeRow->addWidget(cboTrainee);
    traineeRow->addStretch();
    // activated fires only on a user's choice, not on setCurrentIndex. This is why selectNone and
    // SelectTrainee call cboTrainee_Click themselves.
    connect(cboTrainee, &QComboBox::activated, this, [this] { cboTrainee_Click(); });

    // The page order must match the View values: mnuExerciseView_Click passes the view index
    // straight to setCurrentIndex, so 0 is Log, 1 Diary and 2 Browser.
    m_views = new QStackedWidget(this);
    m_views->addWidget(createLogPage());
    m_views->addWidget(createDiaryPage());
    m_views->addWidget(createBrowserPage());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fraMain"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(fraTraineeBar);
    column->addWidget(m_views, 1);
    setCentralWidget(central);

    // The status bar exists before the menus and views use SetStatusText and setViewIcon, and
    // before the log panel takes its rest timer.
    sbTrainees = new StatusBarPanels(this);
    setStatusBar(sbTrainees);
    createToolbars();
    createMenus();
    routeHelpToToolbar(tvPrograms, tbTrainees, HelpTopic::RoutineTree);
    routeHelpToToolbar(fraExerciseLog->saveButton(), tbTrainees, HelpTopic::SaveButton);
    // A Save starts the rest count; closing the program stops it.
    fraExerciseLog->attachRestTimer(sbTrainees->restTimer());
    connect(this, &frmTrainees::shuttingDown, sbTrainees->restTimer(), &RestTimer::stop);
    // The toolbar routes its own right-button help to itself, with the general toolbar topic.
    routeHelpToToolbar(tbTrainees, tbTrainees, HelpTopic::ToolBar);
    // Right-button help in the diary editor appears over the diary toolbar, tlbMain, with the
    // DiaryBox topic.
    routeHelpToToolbar(m_diary->editor(), tlbMain, HelpTopic::DiaryBox);
    resize(1100, 740);
}

frmTrainees::~frmTrainees() = default;

QWidget* frmTrainees::createLogPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("pageLog"));

    tvPrograms = new RoutineTreeView(page);
    // Picking a day only disables the log panel. Picking an exercise row hands the panel the
    // exercise together with its program and muscle group.
    connect(tvPrograms, &RoutineTreeView::daySelected, this,
            [this] { fraExerciseLog->setEnabled(false); });
    connect(tvPrograms, &RoutineTreeView::nonExerciseSelected, this,
            [this] { fraExerciseLog->DisableForNonExercise(); });
    connect(tvPrograms, &RoutineTreeView::exerciseSelected, this,
            [this](const QString& exercise, const QString& program, const QString& muscleGroup) {
                fraExerciseLog->LoadExercise(exercise, program, muscleGroup);
            });

    // The logo page fills the right side while no trainee is current; showLogOrLogo swaps it for
    // the log panel.
    fraLogo = new QWidget(page);
    fraLogo->setObjectName(QStringLiteral("fraLogo"));
    const QString logoCaption = QStringLiteral("Liftwise log");
    fraLogo->setAccessibleName(logoCaption);
    auto* logoLayout = new QVBoxLayout(fraLogo);
    auto* logo = new QLabel(fraLogo);
    logo->setPixmap(LiftwiseIcon().pixmap(128, 128));
    logo->setAlignment(Qt::AlignCenter);
    auto* caption = new QLabel(logoCaption, fraLogo);
    caption->setAlignment(Qt::AlignCenter);
    QFont big = caption->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    caption->setFont(big);
    caption->setStyleSheet(QStringLiteral("color: #1b3f8f;"));
    auto* hint = new QLabel(QStringLiteral("Choose a trainee to log a workout."), fraLogo);
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("color: #555;"));
    logoLayout->addStretch();
    logoLayout->addWidget(logo);
    logoLayout->addWidget(caption);
    logoLayout->addWidget(hint);
    logoLayout->addStretch(2);

    fraExerciseLog = new ExerciseLogPanel(page);

    // The right side holds the logo and the log panel. showLogOrLogo picks between them by widget,
    // not by index.
    m_logSide = new QStackedWidget(page);
    m_logSide->addWidget(fraLogo);
    m_logSide->addWidget(fraExerciseLog);

    // The tree takes a third of the width, the panel the rest.
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(8, 4, 8, 8);
    row->setSpacing(12);
    // The stretch factors of 1 and 2 give the tree one third of the spare width.
    row->addWidget(tvPrograms, 1);
    row->addWidget(m_logSide, 2);
    return page;
}

QWidget* frmTrainees::createDiaryPage()
{
    // The class name is qualified because, inside frmTrainees, DiaryView also names a View value
    // (m_view == DiaryView). That value hides the class.
    m_diary = new ::DiaryView(this);
    return m_diary;
}

QWidget* frmTrainees::createBrowserPage()
{
    m_browser = BrowserPage::create(this);
    // The address box is kept so that applyBarSettings can show it only in the Browser view and
    // only when the LocationBar setting allows it.
    cboURL = m_browser->addressBox();
    return m_browser;
}

void frmTrainees::createToolbars()
{
    tbTrainees = new QToolBar(QStringLiteral("Log toolbar"), this);
    tbTrainees->setObjectName(QStringLiteral("tbTrainees"));
    tbTrainees->setMovable(false);
    tbTrainees->setIconSize(QSize(24, 24));
    tbTrainees->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, tbTrainees);

    // A row of the button table with a null tag is a spacer. A null caption makes it a plain
    // separator. A non-null caption, even an empty one, makes it a fixed gap 1000 twips wide,
    // about 67 pixels at 96 DPI.
    struct Button
    {
        const char* caption;
        const char* tag;
        const char* tip;
        const char* description;
        const char* icon;
    };
    const QList<Button> buttons = {
        {"New", "New", "Create trainees, routines, programs, exercises, diaries",
         "New workout items", "new.svg"},
        {"Edit", "Open", "Edit trainees, routines, programs, exercises", "Edit training items",
         "open.svg"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Delete", "Delete", "Delete trainees, routines, programs, exercises", "Delete definitions",
         "delete.svg"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Routine", "Routines", "Change current routine assignment", "Change workout routine",
         "routine.svg"},
        {"Programs", "Programs", "Set up programs for each routine", "Build workout programs",
         "programs.svg"},
        {nullptr, nullptr, nullptr, nullptr, nullptr},
        {"Exercise log", "Exercises", "View exercise log for trainee", "Exercise log for trainee",
         "exerciselog.svg"},
        {"Statistics", "Calendar", "Workout stats", "Workout stats", "calendar.svg"},
        {"Measures", "Measures", "Weights and measurements", "Personal weights and measures",
         "measures.svg"},
        {"Growth", "Growth", "Growth chart", "Growth chart", "growth.svg"},
        {"Records", "Personal best", "Best values for each exercise",
         "Personal best exercise values", "records.svg"},
        {"", nullptr, nullptr, nullptr, nullptr}, // the wide separator before Tips
        {"Tips", "ShowTips", "Workout tips", "Workout tips", "tips.svg"},
    };
    for (const Button& b : buttons) {
        if (!b.tag) {
            if (b.caption) {
                auto* gap = new QWidget(tbTrainees);
                gap->setFixedWidth(twips(this, 1000));
                tbTrainees->addWidget(gap);
            } else {
                tbTrainees->addSeparator();
            }
            continue;
        }
        // The tag identifies the button. It is stored as the action's data, given to
        // tbTrainees_ButtonClick, and used for the object name with spaces removed, so "Personal
        // best" becomes "tbPersonalbest".
        const QString tag = QString::fromLatin1(b.tag);
        QAction* action = tbTrainees->addAction(programIcon(QString::fromLatin1(b.icon)),
                                                QString::fromLatin1(b.caption));
        action->setObjectName(QStringLiteral("tb") + QString(tag).remove(QLatin1Char(' ')));
        action->setData(tag);
        action->setToolTip(QString::fromLatin1(b.tip));
        action->setStatusTip(QString::fromLatin1(b.description));
        action->setWhatsThis(QString::fromLatin1(b.description));
        // The Programs button is created but starts hidden; nothing in this file shows it again.
        if (tag == QLatin1String("Programs"))
            action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, tag] { tbTrainees_ButtonClick(tag); });
    }

    tlbMain = new QToolBar(QStringLiteral("Diary toolbar"), this);
    tlbMain->setObjectName(QStringLiteral("tlbMain"));
    tlbMain->setMovable(false);
    addToolBar(Qt::TopToolBarArea, tlbMain);
    // Each toolbar is filled by the view it serves; applyBarSettings later shows only the current
    // view's toolbar.
    m_diary->fillToolbar(tlbMain);

    tbMain = new QToolBar(QStringLiteral("Browser toolbar"), this);
    tbMain->setObjectName(QStringLiteral("tbMain"));
    tbMain->setMovable(false);
    m_browser->fillToolbar(tbMain);
    addToolBar(Qt::TopToolBarArea, tbMain);
}

// Every item is registered in m_menuItems under its object name, so OpenChosen can trigger it by
// name. An empty shortcut is left unset, and an empty action gives an item that has no handler.
QAction* frmTrainees::addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                  const QKeySequence& shortcut, std::function<void()> action)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(name);
    m_menuItems.insert(name, item);
    if (!shortcut.isEmpty())
        item->setShortcut(shortcut);
    if (action)
        connect(item, &QAction::triggered, this, std::move(action));
    return item;
}

// The check runs when the item is clicked, not when it is built. The item therefore stays enabled
// and, while no trainee is current, explains itself with the kSelectTrainee message instead of
// acting.
QAction* frmTrainees::addNeedsTrainee(QMenu* menu, const QString& name, const QString& caption,
                                      const QKeySequence& shortcut, std::function<void()> action)
{
    return addMenuItem(menu, name, caption, shortcut, [this, action = std::move(action)] {
        if (NeedsTrainee(kSelectTrainee) && action)
            action();
    });
}

void frmTrainees::createMenus()
{
    QMenuBar* bar = menuBar();

    // File
    QMenu* mnuFile = bar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QMenu* newMenu = mnuFile->addMenu(QStringLiteral("&New"));
    newMenu->setObjectName(QStringLiteral("mnuNewMenu"));
    // In the Diary view, opening File > New starts a new, unnamed diary.
    connect(newMenu, &QMenu::aboutToShow, this, [this] {
        if (m_view == DiaryView)
            m_diary->NewDiary(false);
    });
    mnuNew = newMenu->menuAction();
    mnuNew->setObjectName(QStringLiteral("mnuNew"));
    addMenuItem(newMenu, QStringLiteral("mnuNewTrainee"), QStringLiteral("&Trainee"), Qt::Key_F2,
                [this] { OpenNewTraineeWizard(); });
    addMenuItem(newMenu, QStringLiteral("mnuNewRoutines"), QStringLiteral("&Routines"), Qt::Key_F3,
                [this] { OpenRoutineWizard(*this); });
    addMenuItem(newMenu, QStringLiteral("mnuNewPrograms"), QStringLiteral("&Programs"), Qt::Key_F4,
                [this] { OpenNewProgramWizard(*this); });
    addMenuItem(newMenu, QStringLiteral("mnuNewExercise"), QStringLiteral("&Exercise"), Qt::Key_F5,
                [this] { OpenNewExerciseWizard(*this); });
    // The same Open item opens a diary in the Diary view and the trainee file in the other views.
    addMenuItem(mnuFile, QStringLiteral("mnuOpen"), QStringLiteral("&Open"), {}, [this] {
        if (m_view == DiaryView)
            m_diary->OpenDiary(false);
        else
            OpenTraineeFile(*this);
    });
    mnuFile->addSeparator();
    mnuSave = addMenuItem(mnuFile, QStringLiteral("mnuSave"), QStringLiteral("&Save"),
                          QKeySequence::Save, [this] { m_diary->SaveDiary(); });
    mnuSaveAs = addMenuItem(mnuFile, QStringLiteral("mnuSaveAs"), QStringLiteral("Sa&ve as..."), {},
                            [this] { m_diary->SaveDiaryAs(); });
    // Save, Save as and Print diary start disabled; mnuExerciseView_Click enables them only in the
    // Diary view.
    mnuSave->setEnabled(false);
    mnuSaveAs->setEnabled(false);
    mnuFile->addSeparator();
    addMenuItem(mnuFile, QStringLiteral("mnuReports"), QStringLiteral("&Reports"), {},
                [this] { OpenReports(this, m_currentTrainee); });
    mnuFile->addSeparator();
    mnuPrintRTFDiary =
        addMenuItem(mnuFile, QStringLiteral("mnuPrintRTFDiary"), QStringLiteral("Print &diary"), {},
                    [this] { m_diary->PrintDiary(); });
    mnuPrintRTFDiary->setEnabled(false);
    addNeedsTrainee(mnuFile, QStringLiteral("mnuPrintWorkoutSheet"),
                    QStringLiteral("Print &workout sheet"), Qt::Key_F6,
                    [this] { OpenPrintWorkoutSheet(this, m_currentTrainee); });
    addMenuItem(mnuFile, QStringLiteral("mnuPrinterSetup"), QStringLiteral("&Printer setup "), {},
                [this] { Printer::setUp(this); });
    mnuFile->addSeparator();
    addMenuItem(mnuFile, QStringLiteral("mnuOptions"), QStringLiteral("Pre&ferences"), {},
                [this] { OpenOptions(*this); });
    mnuFile->addSeparator();
    mnuExit = addMenuItem(mnuFile, QStringLiteral("mnuExit"), QStringLiteral("&Exit"), {},
                          [this] { mnuExit_Click(); });

    // Edit
    QMenu* mnuEdit = bar->addMenu(QStringLiteral("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    // The clipboard items act on whichever widget has focus when the item is triggered, not when
    // the menu was built.
    addMenuItem(mnuEdit, QStringLiteral("mnuCut"), QStringLiteral("&Cut"), {},
                [] { EditClipboard(QApplication::focusWidget(), ClipboardAction::Cut); });
    addMenuItem(mnuEdit, QStringLiteral("mnuCopy"), QStringLiteral("C&opy"), {},
                [] { EditClipboard(QApplication::focusWidget(), ClipboardAction::Copy); });
    addMenuItem(mnuEdit, QStringLiteral("mnuPaste"), QStringLiteral("&Paste"), {},
                [] { EditClipboard(QApplication::focusWidget(), ClipboardAction::Paste); });
    mnuEdit->addSeparator();
    addMenuItem(mnuEdit, QStringLiteral("mnuDelete"), QStringLiteral("&Delete"), {},
                [this] { mnuDelete_Click(); });
    mnuEdit->addSeparator();
    addMenuItem(mnuEdit, QStringLiteral("mnuEditTrainee"),
                QStringLiteral("&Trainee (personal information)"),
                QKeySequence(Qt::CTRL | Qt::Key_T), [this] { OpenTraineeFile(*this); });
    addMenuItem(mnuEdit, QStringLiteral("mnuRoutines"), QStringLiteral("&Routines"),
                QKeySequence(Qt::CTRL | Qt::Key_R), [this] { OpenEditRoutineWizard(*this); });
    addMenuItem(mnuEdit, QStringLiteral("mnuPrograms"), QStringLiteral("&Programs"),
                QKeySequence(Qt::CTRL | Qt::Key_P), [this] { OpenEditProgramWizard(*this); });
    addMenuItem(mnuEdit, QStringLiteral("mnuExerciseSet"), QStringLiteral("&Exercises"),
                QKeySequence(Qt::CTRL | Qt::Key_E), [this] { OpenEditExercisesWizard(*this); });

    // View
    QMenu* mnuView = bar->addMenu(QStringLiteral("&View"));
    mnuView->setObjectName(QStringLiteral("mnuView"));
    const QStringList views = {QStringLiteral("&Log"), QStringLiteral("&Diary"),
                               QStringLiteral("&Browser")};
    const QStringList viewIcons = {QStringLiteral("log.svg"), QStringLiteral("diary.svg"),
                                   QStringLiteral("browser.svg")};
    // Exactly one view is ticked: picking the one already shown keeps its tick.
    auto* viewGroup = new QActionGroup(mnuView);
    // mnuExerciseView_Click also sets each view item's check state explicitly, so the ticks stay
    // right when a view is chosen from code.
    viewGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int i = 0; i < views.size(); ++i) {
        // The items are named mnuExerciseView0 to mnuExerciseView2, and the index i doubles as the
        // View value.
        QAction* item = addMenuItem(mnuView, QStringLiteral("mnuExerciseView%1").arg(i), views[i],
                                    {}, [this, i] { mnuExerciseView_Click(i); });
        item->setCheckable(true);
        viewGroup->addAction(item);
        item->setIcon(programIcon(viewIcons[i]));
        mnuExerciseView << item;
    }
    mnuView->addSeparator();
    // Collapse and Expand behave as a pair by setting each other's check state by hand; they are
    // not in an action group.
    mnuPictures = addMenuItem(mnuView, QStringLiteral("mnuPictures"), QStringLiteral("&Collapse"),
                              {}, [this] {
                                  mnuPictures->setChecked(true);
                                  mnuDetails->setChecked(false);
                                  tvPrograms->CollapseAll();
                              });
    mnuDetails =
        addMenuItem(mnuView, QStringLiteral("mnuDetails"), QStringLiteral("&Expand"), {}, [this] {
            mnuPictures->setChecked(false);
            mnuDetails->setChecked(true);
            tvPrograms->ExpandAll();
        });
    mnuPictures->setCheckable(true);
    mnuPictures->setChecked(true);
    mnuDetails->setCheckable(true);
    // Expand starts disabled. Only cboTrainee_Click enables it, in the Log view with a trainee
    // chosen, since an empty tree has nothing to expand.
    mnuDetails->setEnabled(false);
    // One key to each part of the main window, from anywhere in it.
    addMenuItem(mnuView, QStringLiteral("mnuGoTraineeList"), QStringLiteral("T&rainee list"),
                QKeySequence(Qt::CTRL | Qt::Key_1), [this] { GoToPart(TraineeListPart); });
    addMenuItem(mnuView, QStringLiteral("mnuGoRoutineTree"), QStringLiteral("R&outine tree"),
                QKeySequence(Qt::CTRL | Qt::Key_2), [this] { GoToPart(RoutineTreePart); });
    addMenuItem(mnuView, QStringLiteral("mnuGoLogPanel"), QStringLiteral("Log &panel"),
                QKeySequence(Qt::CTRL | Qt::Key_3), [this] { GoToPart(LogPanelPart); });
    mnuView->addSeparator();
    // By the time triggered fires, Qt has already toggled the check, so the browser receives the
    // new state. These items are visible only in the Browser view.
    mnuGraphics =
        addMenuItem(mnuView, QStringLiteral("mnuGraphics"), QStringLiteral("&Graphics"), {},
                    [this] { m_browser->mnuGraphics_Click(mnuGraphics->isChecked()); });
    mnuSource = addMenuItem(mnuView, QStringLiteral("mnuSource"), QStringLiteral("&Source"), {},
                            [this] { m_browser->mnuSource_Click(mnuSource->isChecked()); });
    mnuGraphics->setCheckable(true);
    mnuSource->setCheckable(true);

    // Training
    QMenu* mnuTraining = bar->addMenu(QStringLiteral("&Training"));
    mnuTraining->setObjectName(QStringLiteral("mnuTraining"));
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuExerciseS"), QStringLiteral("&Exercise log"),
                    Qt::Key_F7, [this] { OpenExerciseLog(*this); });
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuImportHistory"),
                    QStringLiteral("&Import history from another app..."), {},
                    [this] { OpenImportHistory(*this); });
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuWorkoutCalendar"),
                    QStringLiteral("&Statistics"), Qt::Key_F8,
                    [this] { OpenWorkoutStatistics(m_currentTrainee, this); });
    mnuTraining->addSeparator();
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuMeasures"), QStringLiteral("&Measures"),
                    Qt::Key_F9, [this] { OpenGrowthWizard(this, m_currentTrainee); });
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuGrowth"), QStringLiteral("&Growth"), {},
                    [this] { OpenGrowthChart(this, m_currentTrainee); });
    mnuTraining->addSeparator();
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuRecords"), QStringLiteral("Re&cords"), {},
                    [this] { OpenPersonalBest(this, m_currentTrainee); });
    addMenuItem(mnuTraining, QStringLiteral("mnuTrainingTips"), QStringLiteral("&Tips"), {},
                [this] { OpenTipWindow(this); });
    mnuTraining->addSeparator();
    addNeedsTrainee(mnuTraining, QStringLiteral("mnuChangeRoutine"),
                    QStringLiteral("C&hange routine"), QKeySequence(Qt::CTRL | Qt::Key_C),
                    [this] { OpenAssignRoutines(*this); });

    // Utilities
    QMenu* mnuUtilities = bar->addMenu(QStringLiteral("&Utilities"));
    mnuUtilities->setObjectName(QStringLiteral("mnuUtilities"));
    QMenu* mnuMaintenance = mnuUtilities->addMenu(QStringLiteral("&Maintenance"));
    mnuMaintenance->setObjectName(QStringLiteral("mnuMaintenance"));
    addMenuItem(mnuMaintenance, QStringLiteral("mnuEquipment"), QStringLiteral("E&quipment"), {},
                [this] { frmEquipment(this).exec(); });
    addMenuItem(mnuMaintenance, QStringLiteral("mnuMuscles"),
                QStringLiteral("Define specific &muscles"), {},
                [this] { frmMuscles(this).exec(); });
    addMenuItem(mnuMaintenance, QStringLiteral("mnuStartingSetsAndRepetitions"),
                QStringLiteral("&Starting sets and reps"), {},
                [this] { OpenStartingSetsAndReps(*this); });
    mnuMaintenance->addSeparator();
    addMenuItem(mnuMaintenance, QStringLiteral("mnuWorkoutLocations"),
                QStringLiteral("Wor&kout locations"), {}, [this] { frmLocations(this).exec(); });
    addMenuItem(mnuMaintenance, QStringLiteral("mnuCourses"), QStringLiteral("&Courses"), {},
                [this] { frmCourses(this).exec(); });
    mnuMaintenance->addSeparator();
    addMenuItem(mnuMaintenance, QStringLiteral("mnuLevels"),
                QStringLiteral("Modify &level descriptions"), {},
                [this] { frmLevelDescription(this).exec(); });
    addMenuItem(mnuMaintenance, QStringLiteral("mnuTips"), QStringLiteral("&Workout tips"), {},
                [this] { frmBuildTips(this).exec(); });
    AddMaintenanceActions(this, mnuMaintenance);
    mnuSpellCheck =
        addMenuItem(mnuUtilities, QStringLiteral("mnuSpellCheck"),
                    QStringLiteral("S&pelling check"), {}, [this] { m_diary->CheckSpelling(); });
    mnuSpellCheck->setEnabled(false);
    addMenuItem(mnuUtilities, QStringLiteral("mnuPlateCalculator"),
                QStringLiteral("P&late calculator..."), {}, [this] { OpenPlateCalculator(*this); });
    mnuUtilities->addSeparator();
    addMenuItem(mnuUtilities, QStringLiteral("mnuSportSiteManager"),
                QStringLiteral("Sp&ortsite manager"), {}, [this] { OpenSportSiteManager(*this); });

    // SportSites
    mnuSportSites = bar->addMenu(QStringLiteral("&SportSites"));
    mnuSportSites->setObjectName(QStringLiteral("mnuSportSites"));
    // There are ten site items. Their captions read "Site 1" to "Site 10" until
    // SetupSportSiteMenus replaces them with the saved sites. A click passes the item's current
    // text to the browser.
    for (int i = 0; i < 10; ++i)
        mnuSite << addMenuItem(mnuSportSites, QStringLiteral("mnuSite%1").arg(i),
                               QStringLiteral("Site %1").arg(i + 1), {},
                               [this, i] { m_browser->OpenSportSite(mnuSite[i]->text()); });

    // Format
    mnuFormat = bar->addMenu(QStringLiteral("F&ormat"));
    mnuFormat->setObjectName(QStringLiteral("mnuFormat"));
    mnuFonts = addMenuItem(mnuFormat, QStringLiteral("mnuFonts"), QStringLiteral("&Fonts"), {},
                           [this] { m_diary->ChooseFont(); });
    mnuColors = addMenuItem(mnuFormat, QStringLiteral("mnuColors"), QStringLiteral("&Colors"), {},
                            [this] { m_diary->ChooseColour(); });
    mnuFormat->addSeparator();
    addMenuItem(mnuFormat, QStringLiteral("mnuBold"), QStringLiteral("&Bold"), QKeySequence::Bold,
                [this] { m_diary->ToggleBold(); });
    addMenuItem(mnuFormat, QStringLiteral("mnuItalic"), QStringLiteral("&Italic"),
                QKeySequence::Italic, [this] { m_diary->ToggleItalic(); });
    addMenuItem(mnuFormat, QStringLiteral("mnuUnderline"), QStringLiteral("&Underline"),
                QKeySequence::Underline, [this] { m_diary->ToggleUnderline(); });
    mnuFormat->addSeparator();
    addMenuItem(mnuFormat, QStringLiteral("mnuBulletedList"), QStringLiteral("Bulleted &list"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
                [this] { m_diary->ToggleList(QTextListFormat::ListDisc); });
    addMenuItem(mnuFormat, QStringLiteral("mnuNumberedList"), QStringLiteral("&Numbered list"),
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
                [this] { m_diary->ToggleList(QTextListFormat::ListDecimal); });
    mnuFormat->addSeparator();
    addMenuItem(mnuFormat, QStringLiteral("mnuInsertDate"), QStringLiteral("Insert &date"),
                QKeySequence(Qt::CTRL | Qt::Key_Semicolon),
                [this] { m_diary->InsertDateHeading(); });
    QMenu* mnuAlignment = mnuFormat->addMenu(QStringLiteral("&Alignment"));
    mnuAlignment->setObjectName(QStringLiteral("mnuAlignment"));
    ::DiaryView::MenuItems diaryItems;
    // The alignment items are handed to the diary view through setMenuItems after all three have
    // been created.
    diaryItems.alignLeft =
        addMenuItem(mnuAlignment, QStringLiteral("mnuAlignLeft"), QStringLiteral("&Left"), {},
                    [this] { m_diary->SetDiaryAlignment(Qt::AlignLeft); });
    diaryItems.alignCenter =
        addMenuItem(mnuAlignment, QStringLiteral("mnuAlignCenter"), QStringLiteral("&Center"), {},
                    [this] { m_diary->SetDiaryAlignment(Qt::AlignHCenter); });
    diaryItems.alignRight =
        addMenuItem(mnuAlignment, QStringLiteral("mnuAlignRight"), QStringLiteral("&Right"), {},
                    [this] { m_diary->SetDiaryAlignment(Qt::AlignRight); });
    m_diary->setMenuItems(diaryItems);

    // Help
    QMenu* mnuHelp = bar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    addMenuItem(mnuHelp, QStringLiteral("mnuContents"), QStringLiteral("&Contents"), Qt::Key_F1,
                [] { ShowHelpTopic(HelpTopic::Contents); });
    mnuHelp->addSeparator();
    addMenuItem(mnuHelp, QStringLiteral("mnuAbout"), QStringLiteral("&About"), {},
                [this] { frmAbout(true, this).exec(); });

    // The order of the menus, for the ones that leave the bar while hidden.
    m_menuOrder = bar->actions();
    setMenuShown(mnuSportSites, false);
    setMenuShown(mnuFormat, false);
}

// Reports progress values from 3 to 12 to an optional callback; an empty callback is skipped.
// Filling the list selects no trainee, the view is chosen next, and the start trainee comes last,
// so the status texts that cboTrainee_Click sets match the chosen view.
void frmTrainees::PrepareViews(const std::function<void(int)>& progress)
{
    auto report = [&](int value) {
        if (progress)
            progress(value);
    };
    fillTraineeList();
    report(3);
    DrawEmptyTree();
    report(4);
    fraExerciseLog->SetUpDate();
    fraExerciseLog->SetUpLocations(Tables().locationFeature());
    fraExerciseLog->ClearDescription();
    SetStatusText(noTraineeHint(), QString());
    report(6);
    // On the first call no view has been chosen yet, so Print diary stays disabled until
    // mnuExerciseView_Click runs just below.
    mnuPrintRTFDiary->setEnabled(m_viewChosen && m_view == DiaryView);
    report(7);
    report(9);
    const int view = Settings().ExerciseView;
    // A saved view outside 0 to 2 falls back to the Log view; a stored 5, for example, opens the
    // Log view.
    mnuExerciseView_Click(view >= 0 && view <= 2 ? view : 0);
    UpdateSpellCheckItem();
    report(10);
    SetupSportSiteMenus();
    report(12);
    m_browser->SetStartPage();
    chooseStartTrainee();
}

void frmTrainees::chooseStartTrainee()
{
    // The day starts where the last one ended: the trainee chosen at the last
    // close, or the only trainee there is.
    QString trainee = Settings().LastTrainee;
    // A saved name that is the none item, or that is no longer in the list, is dropped.
    if (IsNoneItem(trainee) ||
        cboTrainee->findText(trainee, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        trainee.clear();
    // A count of two means one trainee plus the none item. If the none item sits at index 0 the
    // trainee is at 1, otherwise it is at 0.
    if (trainee.isEmpty() && cboTrainee->count() == 2) {
        const int none =
            cboTrainee->findText(NoneItem(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        trainee = cboTrainee->itemText(none == 0 ? 1 : 0);
    }
    if (trainee.isEmpty())
        return;
    SelectTrainee(trainee);
    // Straight to logging: the tree takes the keys when the window shows.
    tvPrograms->setFocus(Qt::OtherFocusReason);
}

bool frmTrainees::LoadTraineeList()
{
    // Returns false when Guarded reports that filling the list failed; the message passed here
    // goes with that failure.
    return Guarded(this, QStringLiteral("An error occurred loading the trainees."),
                   [this] { fillTraineeList(); });
}

bool frmTrainees::ReloadFromDatabase()
{
    // The name is copied first, because refilling the list runs selectNone, which clears
    // m_currentTrainee. A trainee that has vanished from the database is simply not found, and no
    // trainee stays current.
    const QString trainee = m_currentTrainee;
    if (!LoadTraineeList())
        return false;
    fraExerciseLog->SetUpLocations(Tables().locationFeature());
    fraExerciseLog->ClearDescription();
    if (!trainee.isEmpty())
        SelectTrainee(trainee);
    return true;
}

void frmTrainees::fillTraineeList()
{
    QStringList names = TraineeNames(Tables());
    names << NoneItem();
    // The none item is sorted in with the names. Comparing ignores case, and the stable sort keeps
    // names that differ only by case in their database order.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    cboTrainee->clear();
    cboTrainee->addItems(names);
    // A refill always ends with no trainee current; callers that want one call SelectTrainee
    // afterwards.
    selectNone();
}

void frmTrainees::selectNone()
{
    cboTrainee->setCurrentIndex(
        cboTrainee->findText(NoneItem(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    cboTrainee_Click();
}

QString frmTrainees::noTraineeHint() const
{
    // A count of one or less means the list holds only the none item, so there is nobody to select
    // yet.
    return cboTrainee->count() <= 1 ? QStringLiteral("Click New to create a trainee")
                                    : QStringLiteral("Select a trainee");
}

void frmTrainees::SelectTrainee(const QString& trainee)
{
    // An empty name selects the none item. A name the list does not hold changes nothing, and the
    // current trainee stays as it was.
    const int index = cboTrainee->findText(trainee.isEmpty() ? NoneItem() : trainee,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return;
    cboTrainee->setCurrentIndex(index);
    cboTrainee_Click();
}

void frmTrainees::DrawEmptyTree()
{
    tvPrograms->DrawEmptyTree();
}

QString frmTrainees::LoadRoutineTree()
{
    return tvPrograms->LoadRoutineTree(m_currentTrainee);
}

void frmTrainees::cboTrainee_Click()
{
    BusyPointer busy;
    const QString chosen = cboTrainee->currentText();
    // An empty text, which the list shows only when it has no items, counts as no trainee.
    const bool none = IsNoneItem(chosen) || chosen.isEmpty();
    // There is one current trainee, the one the list shows, and every view
    // follows it whichever view is shown: the tree is rebuilt and the log panel
    // reset, so nothing of the previous trainee stays chosen or ready to save.
    m_currentTrainee = none ? QString() : chosen;
    // The panel is told the trainee before the reset below, so it resets for the trainee now
    // current.
    fraExerciseLog->setTrainee(m_currentTrainee);
    QString routine;
    if (none)
        DrawEmptyTree();
    else
        routine = LoadRoutineTree();
    fraExerciseLog->ResetLog();
    fraExerciseLog->setEnabled(false);
    // Runs after m_currentTrainee is updated, since it decides between the logo and the panel from
    // that field.
    showLogOrLogo();
    // An empty tree has nothing expanded, so Collapse takes the tick.
    if (none) {
        mnuDetails->setChecked(false);
        mnuPictures->setChecked(true);
    }

    if (m_view == LogView) {
        if (!none)
            SetStatusText(chosen + QStringLiteral(": ") + routine, kClickOnADay);
        else
            SetStatusText(kSelectATrainee, QString());
        // Only the Log view changes Expand's availability here; the Diary and Browser views leave
        // it as it is.
        mnuDetails->setEnabled(!none);
    } else if (m_view == DiaryView) {
        if (!none)
            SetStatusText(QStringLiteral("Diary name: ") + DiaryFileName(chosen), kOpenADiary);
        else
            SetStatusText(kSelectATrainee, kOpenADiary);
    } else {
        // The Browser view shows no trainee: the status bar stays empty.
        SetStatusText(QString(), QString());
    }
    // The diary is offered for saving, then belongs to no file.
    m_diary->setTrainee(m_currentTrainee);
    m_diary->DropDiary();
}

void frmTrainees::GoToPart(Part part)
{
    // The routine tree and the log panel live in the Log view; the trainee
    // list in the Log and Diary views.
    if (m_view == BrowserView || (part != TraineeListPart && m_view != LogView))
        mnuExerciseView_Click(LogView);
    QWidget* target = cboTrainee;
    if (part == RoutineTreePart)
        target = tvPrograms;
    else if (part == LogPanelPart)
        target = fraExerciseLog->isEnabled() && fraExerciseLog->isVisible()
                     ? fraExerciseLog->box(LogField::Date)
                     : tvPrograms;
    target->setFocus(Qt::ShortcutFocusReason);
}

void frmTrainees::showLogOrLogo()
{
    // The cast gives both branches of the conditional one type, QWidget*.
    m_logSide->setCurrentWidget(!m_currentTrainee.isEmpty() ? static_cast<QWidget*>(fraExerciseLog)
                                                            : fraLogo);
}

void frmTrainees::mnuExerciseView_Click(int index)
{
    // Indices outside the three views are ignored.
    if (index < 0 || index > 2)
        return;
    // m_viewChosen is false until the first call, so the first call rebuilds even if m_view
    // already holds that index. Choosing the view already shown only resyncs the diary's font
    // boxes in the Diary view, and applyBarSettings runs in every case.
    const bool alreadyChecked = m_viewChosen && m_view == index;
    if (!alreadyChecked) {
        BusyPointer busy;
        m_viewChosen = true;
        m_view = static_cast<View>(index);
        for (int i = 0; i < mnuExerciseView.size(); ++i)
            mnuExerciseView[i]->setChecked(i == index);

        const bool log = m_view == LogView;
        const bool diary = m_view == DiaryView;
        const bool browser = m_view == BrowserView;
        m_views->setCurrentIndex(index);
        if (log)
            showLogOrLogo();
        fraTraineeBar->setVisible(!browser);
        mnuPictures->setVisible(!browser);
        mnuDetails->setVisible(!browser);
        mnuPictures->setEnabled(log);
        // Every view change disables Expand; only a later cboTrainee_Click in the Log view enables
        // it again.
        mnuDetails->setEnabled(false);
        mnuGraphics->setVisible(browser);
        mnuSource->setVisible(browser);
        mnuPrintRTFDiary->setEnabled(diary);
        mnuSave->setEnabled(diary);
        mnuSaveAs->setEnabled(diary);
        setMenuShown(mnuFormat, diary);
        // Out of the Diary view the Format menu's keys do nothing.
        for (QAction* item : mnuFormat->actions())
            item->setEnabled(diary);
        setMenuShown(mnuSportSites, browser);
        UpdateSpellCheckItem();

        const QString noTrainee = noTraineeHint();
        if (log) {
            SetStatusText(m_currentTrainee.isEmpty()
                              ? noTrainee
                              : QStringLiteral("To log a workout, select a routine day"),
                          QString());
            setViewIcon(QStringLiteral("log.ico"));
        } else if (diary) {
            // The diary view is told it is entered before the status text is set.
            m_diary->EnterView();
            SetStatusText(m_currentTrainee.isEmpty()
                              ? noTrainee
                              : QStringLiteral("Diary name ") + DiaryFileName(m_currentTrainee),
                          QString());
            setViewIcon(QStringLiteral("diary.ico"));
        } else {
            SetStatusText(QString(), QString());
            setViewIcon(QStringLiteral("browser.ico"));
            m_browser->GetURL();
        }
    } else if (m_view == DiaryView) {
        m_diary->SyncDiaryFontBoxes();
    }
    // Also lays out the trainee list again, since the trainee bar may have just reappeared.
    applyBarSettings();
}

// Worked example with the bar order File, Edit, View, Training, Utilities, SportSites, Format,
// Help. Showing Format while SportSites is hidden finds Help as the next menu still in the bar, so
// Format goes before Help. If no later menu is in the bar, before stays null and insertAction
// appends the menu at the end.
void frmTrainees::setMenuShown(QMenu* menu, bool shown)
{
    // A hidden menu leaves the menu bar altogether, so that its access key
    // (Alt+S of SportSites, Alt+O of Format) is free for the view's controls.
    QMenuBar* bar = menuBar();
    QAction* item = menu->menuAction();
    // The action's visibility is set in both cases, so it agrees with whether the menu sits in the
    // bar.
    item->setVisible(shown);
    const bool inBar = bar->actions().contains(item);
    if (!shown) {
        if (inBar)
            bar->removeAction(item);
        return;
    }
    if (inBar)
        return;
    // Back in its place: before the next menu of the bar's order that is shown.
    QAction* before = nullptr;
    for (qsizetype i = m_menuOrder.indexOf(item) + 1; i < m_menuOrder.size() && !before; ++i) {
        if (bar->actions().contains(m_menuOrder[i]))
            before = m_menuOrder[i];
    }
    bar->insertAction(before, item);
}

void frmTrainees::applyBarSettings()
{
    // The bar settings are "Y" strings, and any other value counts as off. At most one toolbar
    // shows: the current view's.
    const bool toolBar = Settings().ToolBar == QLatin1String("Y");
    tbTrainees->setVisible(toolBar && m_view == LogView);
    tlbMain->setVisible(toolBar && m_view == DiaryView);
    tbMain->setVisible(toolBar && m_view == BrowserView);
    sbTrainees->setVisible(Settings().StatusBar == QLatin1String("Y"));
    cboURL->setVisible(Settings().LocationBar == QLatin1String("Y") && m_view == BrowserView);
    layoutTraineeList();
}

// Spell check needs both the UseWordForSpellCheck setting at "Y" and the Diary view shown.
bool SpellCheckEnabled(const QString& useWordForSpellCheck, bool diaryShown)
{
    return useWordForSpellCheck == QLatin1String("Y") && diaryShown;
}

void frmTrainees::UpdateSpellCheckItem()
{
    mnuSpellCheck->setEnabled(
        SpellCheckEnabled(Settings().UseWordForSpellCheck, m_view == DiaryView));
}

// Called after the preferences change, so that the bars, the spell-check item and the log panel
// follow the new values.
void frmTrainees::SettingsChanged()
{
    applyBarSettings();
    UpdateSpellCheckItem();
    fraExerciseLog->ApplySettings();
}

void frmTrainees::OpenChosen(const Chooser::Route& route)
{
    switch (route.target) {
    // An unknown item name yields a null action, and nothing opens.
    case Chooser::Target::MenuItem:
        // The window opens as its menu item opens it.
        if (QAction* item = m_menuItems.value(route.menuItem))
            item->trigger();
        break;
    case Chooser::Target::DiaryWizard:
        OpenNewDiaryWizard(this, m_currentTrainee);
        break;
    case Chooser::Target::PersonalInformation:
        OpenPersonalInformation(this, m_currentTrainee);
        break;
    case Chooser::Target::TraineeChooser:
        OpenTraineeFile(*this);
        break;
    // A message route opens nothing here.
    case Chooser::Target::Message:
        break;
    }
}

void frmTrainees::setViewIcon(const QString& file)
{
    // The status bar gets a 16-pixel image and the file's base name, so "log.ico" is labelled
    // "log".
    sbTrainees->setViewIcon(ProgramIcon(file).pixmap(16, 16), QFileInfo(file).completeBaseName());
}

void frmTrainees::SetupSportSiteMenus()
{
    // Settings().SportSite must hold an entry for each of the ten site items; the items are
    // indexed in step with it.
    for (int n = 0; n < mnuSite.size(); ++n)
        mnuSite[n]->setText(Settings().SportSite[n]);
}

// Returns true when a trainee is current. Otherwise it shows the given message and returns false,
// so callers can stop with a single test.
bool frmTrainees::NeedsTrainee(const QString& message)
{
    if (!m_currentTrainee.isEmpty())
        return true;
    ShowInformation(this, message);
    return false;
}

// A tag that matches no block does nothing, and this includes the hidden Programs button. The
// Personal best tag contains a space and is matched as such.
void frmTrainees::tbTrainees_ButtonClick(const QString& tag)
{
    // One block per button. New, Open, Delete, Programs and ShowTips need no trainee.
    if (tag == QLatin1String("New")) {
        OpenNewWhat(*this);
        return;
    }
    if (tag == QLatin1String("Open")) {
        OpenOpenWhat(*this);
        return;
    }
    if (tag == QLatin1String("Delete")) {
        OpenDeleteItems(*this);
        return;
    }
    if (tag == QLatin1String("Routines")) {
        if (!NeedsTrainee(kSelectTraineeFirst))
            return;
        OpenAssignRoutines(*this);
        return;
    }
    if (tag == QLatin1String("Exercises")) {
        if (!NeedsTrainee(kSelectTraineeFirst))
            return;
        OpenExerciseLog(*this);
        return;
    }
    if (tag == QLatin1String("Calendar")) {
        if (!NeedsTrainee(kSelectTrainee))
            return;
        OpenWorkoutStatistics(m_currentTrainee, this);
        return;
    }
    if (tag == QLatin1String("Measures")) {
        if (!NeedsTrainee(kSelectTrainee))
            return;
        OpenGrowthWizard(this, m_currentTrainee);
        return;
    }
    if (tag == QLatin1String("Growth")) {
        if (!NeedsTrainee(kSelectTrainee))
            return;
        OpenGrowthChart(this, m_currentTrainee);
        return;
    }
    if (tag == QLatin1String("Personal best")) {
        if (!NeedsTrainee(kSelectTrainee))
            return;
        OpenPersonalBest(this, m_currentTrainee);
        return;
    }
    if (tag == QLatin1String("ShowTips")) {
        OpenTipWindow(this);
        return;
    }
}

void frmTrainees::mnuDelete_Click()
{
    if (!NeedsTrainee(kSelectTrainee))
        return;
    const QString trainee = m_currentTrainee;
    // The name is copied before the question, so the trainee asked about is the one deleted, and
    // the list is updated only when DeleteTraineeAndDiary reports success.
    if (!AskYesNo(this, DeleteTraineeQuestion(trainee), DeleteTraineeTitle()))
        return;
    if (DeleteTraineeAndDiary(this, trainee))
        TraineeDeleted(trainee);
}

void frmTrainees::TraineeDeleted(const QString& trainee)
{
    // The item is removed only if found. In either case selectNone leaves no trainee current and
    // redraws the empty tree.
    const int index = cboTrainee->findText(trainee, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        cboTrainee->removeItem(index);
    selectNone();
}

// Called after a catalogue item is deleted. It rebuilds the current trainee's tree and resets the
// log panel, so nothing built on the removed item stays chosen; with no trainee current it does
// nothing.
void frmTrainees::CatalogueItemDeleted()
{
    if (m_currentTrainee.isEmpty())
        return;
    BusyPointer busy;
    const QString routine = LoadRoutineTree();
    fraExerciseLog->ResetLog();
    fraExerciseLog->setEnabled(false);
    if (m_view == LogView)
        SetStatusText(m_currentTrainee + QStringLiteral(": ") + routine, kClickOnADay);
}

void frmTrainees::OpenNewTraineeWizard()
{
    frmNewUserWiz wizard(this);
    // The wizard lives on the stack, so this connection ends when exec returns and the wizard is
    // destroyed.
    connect(&wizard, &frmNewUserWiz::traineeAdded, this, &frmTrainees::TraineeAdded);
    wizard.exec();
}

void frmTrainees::TraineeAdded(const QString& trainee)
{
    // A failed reload leaves the list as Guarded left it and selects nothing.
    if (!LoadTraineeList())
        return;
    // Chosen through the list, so that the list and the current trainee agree;
    // a name the list does not hold leaves "(none)" and no trainee current.
    SelectTrainee(trainee);
}

void frmTrainees::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    // Only the first paint schedules FirstPaint. A zero-delay single shot runs it from the event
    // loop, after this paint has finished.
    if (m_firstPaint) {
        m_firstPaint = false;
        // Asked once the window is on screen, not from inside the paint.
        QTimer::singleShot(0, this, &frmTrainees::FirstPaint);
    }
}

void frmTrainees::FirstPaint()
{
    // A database that cannot be written cannot take a new trainee.
    if (cboTrainee->count() <= 1 && !Tables().readOnly()) {
        if (AskYesNo(this,
                     QStringLiteral("There are no trainees. Do you want to add a trainee now?"),
                     QStringLiteral("Add trainees?")))
            OpenNewTraineeWizard();
    }
    // The tip comes after the question, whatever its answer.
    if (m_tipsAtStart && Settings().ShowTips == QLatin1String("Y"))
        OpenTipWindow(this, false);
}

void frmTrainees::layoutTraineeList()
{
    // The trainee list is 1500 twips wide, and widens with windows wider than
    // 8000 twips to the window's width less 7000 twips.
    const int width = this->width();
    // At 96 DPI, 8000 twips is about 533 pixels, 7000 about 467 and 1500 about 100. A 1100-pixel
    // window gives a list about 633 pixels wide, while a 500-pixel window keeps about 100. The
    // list is never narrower than its minimum size hint.
    const int listWidth = width > twips(this, 8000) ? width - twips(this, 7000) : twips(this, 1500);
    cboTrainee->setFixedWidth(qMax(listWidth, cboTrainee->minimumSizeHint().width()));
}

void frmTrainees::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutTraineeList();
}

void frmTrainees::restoreAndRaise()
{
    // A minimized window comes back maximized rather than at its old size.
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

void frmTrainees::closeByCode()
{
    // Set before close, so closeEvent skips its own question.
    m_closingByCode = true;
    close();
}

void frmTrainees::mnuExit_Click()
{
    if (!AskYesNo(this,
                  QStringLiteral("Do you want to close the Trainee window and exit the program?"),
                  QStringLiteral("Exit?")))
        return;
    shutDown();
    closeByCode();
}

void frmTrainees::closeEvent(QCloseEvent* event)
{
    // Only a close that did not come from code, such as the title-bar button, asks the question;
    // declining leaves the window open.
    if (!m_closingByCode && !AskYesNo(this, QStringLiteral("Are you sure you want to quit?"),
                                      QStringLiteral("Quit program?"))) {
        event->ignore();
        return;
    }
    // Both exit paths call shutDown: Exit calls it and then close, whose closeEvent calls it
    // again. The m_shutDown flag makes the second call return at once.
    shutDown();
    event->accept();
}

void frmTrainees::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    // Remembered quietly: a store that cannot be written only costs the
    // choice at the next start.
    if (SaveSettingValue(QStringLiteral("LastTrainee"), m_currentTrainee))
        Settings().LastTrainee = m_currentTrainee.isEmpty() ? NoneItem() : m_currentTrainee;
    m_diary->DropDiary();
    // The constructor connects this signal to the rest timer's stop, so the rest count ends with
    // the program.
    emit shuttingDown();
}
