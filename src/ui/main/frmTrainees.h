#pragma once

#include <QMainWindow>

class QAction;
class StatusBarPanels;

// The trainee window: the main window that hosts the program's views, with
// its menus, toolbar and eight-panel status bar.
class frmTrainees : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmTrainees(QWidget* parent = nullptr);

    StatusBarPanels* statusPanels() const { return sbTrainees; }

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

private:
    void createMenus();
    void mnuExit_Click();
    void shutDown();

    StatusBarPanels* sbTrainees;
    QAction* mnuExit = nullptr;
    QAction* mnuSpellCheck = nullptr;
    bool m_closingByCode = false;
    bool m_shutDown = false;
};
