#pragma once

#include "ui/browser/BrowserPage.h"
#include "ui/browser/BrowserRules.h"

#include <QStringList>

class QComboBox;
class QLabel;
class QStackedWidget;
class QToolBar;
class WebPane;

// The Browser view of the main window: the address box with its list of
// visited pages (cboURL), the page (HTML1) and the browser toolbar's actions.
//
// The web engine is loaded and started only when the view is first shown, so
// a start that never shows the view (a test, or another view) never loads it. When
// the engine cannot start, the page area says why; the program goes on.
class BrowserView : public BrowserPage
{
    Q_OBJECT
public:
    explicit BrowserView(QWidget* parent = nullptr);
    ~BrowserView() override;

    // Makes this view the main window's Browser view (see BrowserPage).
    static void install();

    QComboBox* addressBox() const override { return cboURL; }
    // Adds the buttons of tbMain, each with its identifier as data.
    void fillToolbar(QToolBar* tbMain) override;

    // Puts the start page into the visited-page list and selects it.
    void SetStartPage() override;
    // What the view switch presses: loads the address box's text.
    void GetURL() override;
    // Asks for the document at `address`.
    void LoadPage(const QString& address);
    // A toolbar button, by its identifier ("Home", "Open", "Back", ...).
    void tbMain_ButtonClick(const QString& id);
    // View > Source and View > Graphics, with their new check state.
    void mnuSource_Click(bool checked) override;
    void mnuGraphics_Click(bool checked) override;
    // A sport-site item: opens the URL of the first sport site whose menu name
    // is `caption`; nothing when no site has it.
    void OpenSportSite(const QString& caption) override;

    const BrowserHistory& history() const { return m_history; }
    // Every address asked for, in order (the last one is being shown).
    const QStringList& requested() const { return m_requested; }
    bool engineStarted() const { return m_pane != nullptr; }
    // Why the engine could not start; empty while it runs or was not tried.
    QString engineProblem() const { return m_problem; }
    // The title of the page shown; empty before the engine runs.
    QString pageTitle() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void startEngine();
    void showAddress(const QString& address);
    void selectEntry(int index);
    void addEntry(const QString& address);
    void retrievalBegins(const QString& address);

    QComboBox* cboURL;
    QStackedWidget* m_area;
    QLabel* m_notice;
    WebPane* m_pane = nullptr; // a child of m_area once the engine runs
    BrowserHistory m_history;
    QStringList m_requested;
    QString m_pending; // the address asked for before the engine ran
    QString m_problem;
    QString m_openFile; // the file name of the last Open
    bool m_showSource = false;
    bool m_deferImages = false;
    bool m_tried = false;
};
