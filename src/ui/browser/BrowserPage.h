#pragma once

#include <QWidget>
#include <functional>

class QComboBox;
class QToolBar;

// The Browser view as the main window uses it. The view that shows pages runs
// the web engine and is built as a library of its own (BrowserView); the
// program registers it before the main window is made. A process that
// registers nothing (a test that does not need the web engine) gets a blank
// page with only the address box, and links no web engine.
class BrowserPage : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The address box (cboURL) with the list of visited pages.
    virtual QComboBox* addressBox() const = 0;
    // Adds the buttons of the browser toolbar.
    virtual void fillToolbar(QToolBar* tbMain) = 0;
    // Puts the start page into the visited-page list and selects it.
    virtual void SetStartPage() = 0;
    // What the view switch presses: loads the address box's text.
    virtual void GetURL() = 0;
    // View > Source and View > Graphics, with their new check state.
    virtual void mnuSource_Click(bool checked) = 0;
    virtual void mnuGraphics_Click(bool checked) = 0;
    // A sport-site item: opens the site whose menu name is `caption`.
    virtual void OpenSportSite(const QString& caption) = 0;

    using Factory = std::function<BrowserPage*(QWidget* parent)>;
    // How the main window makes its Browser view; an empty factory gives the
    // blank page.
    static void setFactory(Factory factory);
    static BrowserPage* create(QWidget* parent);
};
