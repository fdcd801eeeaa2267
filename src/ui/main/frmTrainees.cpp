#include "ui/main/frmTrainees.h"

#include "app/Helpers.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/StatusBar.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

frmTrainees::frmTrainees(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmTrainees"));
    setWindowTitle(AppTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/liftwise.svg")));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("fraLogo"));
    auto* layout = new QVBoxLayout(central);
    auto* logo = new QLabel(central);
    logo->setPixmap(windowIcon().pixmap(128, 128));
    logo->setAlignment(Qt::AlignCenter);
    layout->addStretch();
    layout->addWidget(logo);
    layout->addStretch();
    setCentralWidget(central);

    sbTrainees = new StatusBarPanels(this);
    setStatusBar(sbTrainees);
    createMenus();
    resize(1024, 700);
}

void frmTrainees::createMenus()
{
    QMenu* mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, &frmTrainees::mnuExit_Click);
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    QMenu* mnuUtilities = menuBar()->addMenu(QStringLiteral("&Utilities"));
    mnuUtilities->setObjectName(QStringLiteral("mnuUtilities"));
    mnuSpellCheck = mnuUtilities->addAction(QStringLiteral("&Spelling check"));
    mnuSpellCheck->setObjectName(QStringLiteral("mnuSpellCheck"));
    mnuSpellCheck->setEnabled(false);
}

void frmTrainees::restoreAndRaise()
{
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
    show();
    raise();
    activateWindow();
}

void frmTrainees::closeByCode()
{
    m_closingByCode = true;
    close();
}

void frmTrainees::mnuExit_Click()
{
    if (!AskYesNo(this, QStringLiteral("Do you want to close the Trainee window and exit the program?"),
                  QStringLiteral("Exit?")))
        return;
    shutDown();
    closeByCode();
}

void frmTrainees::closeEvent(QCloseEvent* event)
{
    if (!m_closingByCode &&
        !AskYesNo(this, QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Quit program?"))) {
        event->ignore();
        return;
    }
    shutDown();
    event->accept();
}

void frmTrainees::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    emit shuttingDown();
}
