#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <functional>

class BrowserPage;
class DiaryView;
class ExerciseLogPanel;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QMenu;
class QStackedWidget;
class QToolBar;
class QWidget;
class RoutineTreeView;
class StatusBarPanels;
namespace Chooser {
struct Route;
}

// Utilities > Spelling check is enabled exactly when the setting
// UseWordForSpellCheck is "Y" and the Diary view is shown.
bool SpellCheckEnabled(const QString& useWordForSpellCheck, bool diaryShown);

// The trainee window: the main window with its three views (Log, Diary,
// Browser), the trainee list, the routine tree and the exercise log panel, the
// menus, the toolbars and the eight-panel status bar.
class frmTrainees : public QMainWindow
{
    Q_OBJECT
public:
    enum View
    {
        LogView = 0,
        DiaryView = 1,
        BrowserView = 2
    };

    explicit frmTrainees(QWidget* parent = nullptr);
    ~frmTrainees() override;

    // Fills the lists, the tree and the menus once the database is open, and
    // shows the view of the ExerciseView setting. `progress` receives the
    // start-up progress values. Throws DbError when the trainees cannot be read.
    void PrepareViews(const std::function<void(int)>& progress = {});

    // The trainee chosen in the trainee list; empty for "(none)".
    QString currentTrainee() const { return m_currentTrainee; }
    // Refills the trainee list from the user table (rows without a name left
    // out) and selects "(none)". When the table cannot be read the user is
    // told, the list stays as it was, and the answer is false.
    bool LoadTraineeList();
    // After the database was replaced (a restore): every list read from it is
    // read again, the trainee list, the log panel's location and course lists
    // and the tree, and the trainee chosen before stays chosen when the new
    // database has it. False, as LoadTraineeList, when the trainees cannot be read.
    bool ReloadFromDatabase();
    // Makes `trainee` the current trainee through the trainee list.
    void SelectTrainee(const QString& trainee);
    // Rebuilds the routine tree for the current trainee; returns their routine.
    QString LoadRoutineTree();
    void DrawEmptyTree();
    void SetupSportSiteMenus();
    // Shows the bars (toolbar, status bar, address box) as the settings say.
    void applyBarSettings();
    // Settings were saved: the bars and the menu items follow them.
    void SettingsChanged();
    // A chooser's route: opens the window the chosen kind leads to.
    void OpenChosen(const Chooser::Route& route);

    // The view switch of the View menu (0 log, 1 diary, 2 browser).
    void mnuExerciseView_Click(int index);

    // A menu item or toolbar button that needs a current trainee: shows
    // `message` and answers false when there is none.
    bool NeedsTrainee(const QString& message);
    // The Log toolbar's buttons, by tag ("New", "Open", "Delete", ...).
    void tbTrainees_ButtonClick(const QString& tag);
    // Edit > Delete: deletes the current trainee with their rows.
    void mnuDelete_Click();
    // `trainee` was deleted: leaves the trainee list, which shows "(none)".
    void TraineeDeleted(const QString& trainee);
    // An exercise, program or routine was deleted: the tree is built again and
    // the log panel emptied (what it held may be gone); the diary stays as it is.
    void CatalogueItemDeleted();
    // File > New > Trainee: the new trainee wizard, modal.
    void OpenNewTraineeWizard();
    // A wizard added `trainee`: refill the list and make them current.
    void TraineeAdded(const QString& trainee);
    // What the first paint does: with no trainees, offer to add one; otherwise
    // open the tip window when tips at start are on and ShowTips is "Y".
    void FirstPaint();
    void setTipsAtStart(bool on) { m_tipsAtStart = on; }

    StatusBarPanels* statusPanels() const { return sbTrainees; }
    ExerciseLogPanel* logPanel() const { return fraExerciseLog; }
    RoutineTreeView* routineTree() const { return tvPrograms; }
    BrowserPage* browserView() const { return m_browser; }
    ::DiaryView* diary() const { return m_diary; }

    // Brings the window back from the task bar and to the front (a second
    // copy of the program asks for this before it ends).
    void restoreAndRaise();
    // Ends the program without the quit question (File > Exit already asked).
    void closeByCode();

signals:
    // The user confirmed quitting: the database is to be closed.
    void shuttingDown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* createLogPage();
    QWidget* createDiaryPage();
    QWidget* createBrowserPage();
    void createMenus();
    void createToolbars();
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                         const QKeySequence& shortcut = {}, std::function<void()> action = {});
    // A menu item that first asks for a trainee, then runs `action`.
    QAction* addNeedsTrainee(QMenu* menu, const QString& name, const QString& caption,
                             const QKeySequence& shortcut = {}, std::function<void()> action = {});
    // LoadTraineeList without the guard: throws DbError (start-up reports it
    // as a database that cannot be opened).
    void fillTraineeList();
    void cboTrainee_Click();
    // Selects "(none)" in the trainee list, which leaves no trainee current.
    void selectNone();
    // The status hint while no trainee is current.
    QString noTraineeHint() const;
    // Shows or hides a menu of the menu bar (SportSites, Format).
    void setMenuShown(QMenu* menu, bool shown);
    void showLogOrLogo();
    void setViewIcon(const QString& file);
    void UpdateSpellCheckItem();
    void layoutTraineeList();
    void mnuExit_Click();
    void shutDown();
    // Chooses the trainee of the last close, or the only one, at start-up.
    void chooseStartTrainee();
    enum Part
    {
        TraineeListPart,
        RoutineTreePart,
        LogPanelPart
    };
    // Moves the focus to one part of the main window, showing its view.
    void GoToPart(Part part);

    // Controls shared by the views.
    QLabel* lblTrainee = nullptr;
    QComboBox* cboTrainee = nullptr;
    QWidget* fraTraineeBar = nullptr;
    QStackedWidget* m_views = nullptr;
    StatusBarPanels* sbTrainees = nullptr;

    // Log view.
    RoutineTreeView* tvPrograms = nullptr;
    QStackedWidget* m_logSide = nullptr;
    QWidget* fraLogo = nullptr;
    ExerciseLogPanel* fraExerciseLog = nullptr;
    QToolBar* tbTrainees = nullptr;

    // Diary and browser views.
    ::DiaryView* m_diary = nullptr;
    QToolBar* tlbMain = nullptr;
    QToolBar* tbMain = nullptr;
    QComboBox* cboURL = nullptr;
    BrowserPage* m_browser = nullptr;

    // Menus.
    QList<QAction*> mnuExerciseView;
    QList<QAction*> mnuSite;
    QList<QAction*> m_menuOrder;          // the menu bar's menus in their order
    QHash<QString, QAction*> m_menuItems; // every menu item by its name
    QMenu* mnuSportSites = nullptr;
    QMenu* mnuFormat = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuPrintRTFDiary = nullptr;
    QAction* mnuPictures = nullptr;
    QAction* mnuDetails = nullptr;
    QAction* mnuGraphics = nullptr;
    QAction* mnuSource = nullptr;
    QAction* mnuFonts = nullptr;
    QAction* mnuColors = nullptr;
    QAction* mnuSpellCheck = nullptr;
    QAction* mnuExit = nullptr;

    View m_view = LogView;
    bool m_viewChosen = false;
    QString m_currentTrainee;
    bool m_firstPaint = true;
    bool m_tipsAtStart = false;
    bool m_closingByCode = false;
    bool m_shutDown = false;
};
