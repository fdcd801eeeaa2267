/*
 * Shows the HTML pages of the program directory's help folder in one shared window. ShowHelpTopic
 * keeps that window in a static QPointer. When the owner the window should have changes between
 * the active modal widget and the main window, it deletes the window and makes a new one. It then
 * loads the topic's page, and HelpPageForTopic falls back to index.html when a topic has no file.
 * The buttons drive the text browser's history, and the browser's availability signals enable Back
 * and Forward only when there is a page to go to.
 */
#include "app/HelpWindow.h"

#include "app/Helpers.h"
#include "app/ProgramDirectory.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<HelpWindow>& InstanceSlot()
{
    // The QPointer clears itself when the window is deleted on close, so instance() then returns
    // nullptr and the next ShowHelpTopic builds a new window.
    static QPointer<HelpWindow> window;
    return window;
}

// Centres a new help window over the main window, or on the screen when the
// program has no main window.
void CentreHelpWindow(QWidget* window)
{
    if (MainWindow()) {
        CentreOverMainWindow(window);
        return;
    }
    // A window not yet shown may have no screen; the primary screen stands in, and with neither
    // the window stays where it is.
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame geometry is moved, so the title bar counts in the centring.
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
} // namespace

QString HelpDirectory()
{
    return ProgramDirectory::file(QStringLiteral("help"));
}

QString HelpPageForTopic(int topic)
{
    const QDir help(HelpDirectory());
    // Topic 520 gives help/520.html; without that file index.html is returned even if it is
    // missing too, and showPage then shows the missing-page message.
    const QString page = help.filePath(QStringLiteral("%1.html").arg(topic));
    if (QFileInfo(page).isFile())
        return page;
    return help.filePath(QStringLiteral("index.html"));
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_browser(new QTextBrowser(this)),
      m_contents(new QPushButton(tr("&Contents"), this)),
      m_back(new QPushButton(tr("&Back"), this)), m_forward(new QPushButton(tr("&Forward"), this)),
      m_close(new QPushButton(tr("Close"), this))
{
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(tr("Liftwise Help"));
    m_browser->setObjectName(QStringLiteral("txtHelp"));
    m_browser->setAccessibleName(tr("Help page"));
    // Links that leave the help open through the desktop's handler rather than inside this
    // browser.
    m_browser->setOpenExternalLinks(true);
    m_contents->setObjectName(QStringLiteral("cmdContents"));
    m_back->setObjectName(QStringLiteral("cmdBack"));
    m_forward->setObjectName(QStringLiteral("cmdForward"));
    m_close->setObjectName(QStringLiteral("cmdClose"));
    // Both start disabled; the browser's backwardAvailable and forwardAvailable signals turn them
    // on as its history grows.
    m_back->setEnabled(false);
    m_forward->setEnabled(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_contents);
    buttons->addWidget(m_back);
    buttons->addWidget(m_forward);
    buttons->addStretch();
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(640, 560);

    connect(m_contents, &QPushButton::clicked, this,
            [this] { showPage(QDir(HelpDirectory()).filePath(QStringLiteral("index.html"))); });
    connect(m_back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(m_forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(m_browser, &QTextBrowser::backwardAvailable, m_back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, m_forward, &QPushButton::setEnabled);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the window, whichever of its controls has the focus.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::showTopic(int topic)
{
    showPage(HelpPageForTopic(topic));
}

void HelpWindow::showPage(const QString& path)
{
    // Checked first so a missing page gives a message naming the folder, not an empty browser.
    if (!QFileInfo(path).isFile()) {
        m_browser->setPlainText(
            tr("No help page is installed in %1.").arg(QDir::toNativeSeparators(HelpDirectory())));
        return;
    }
    // An absolute file URL lets the browser resolve the page's relative links and images against
    // its own folder.
    m_browser->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

QString HelpWindow::currentPage() const
{
    return m_browser->source().toLocalFile();
}

HelpWindow* HelpWindow::instance()
{
    return InstanceSlot().data();
}

HelpWindow* ShowHelpTopic(int topic)
{
    QPointer<HelpWindow>& window = InstanceSlot();
    // A modal window (a wizard) blocks every window but its own: the help
    // window then belongs to it, so it can be read while the wizard is open.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal : MainWindow();
    // A window owned by the other widget (the main window while a wizard is now modal, or the
    // reverse) is closed and deleted; the QPointer then reads null and a window for the current
    // owner is made below.
    if (window && window->parentWidget() != owner) {
        window->close();
        delete window;
    }
    if (!window) {
        window = new HelpWindow(owner);
        // Deleted on close, which also clears the slot through the QPointer.
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Centred only when created; a window already open keeps its place and size.
        CentreHelpWindow(window);
    }
    // An open window is reused: it loads the new topic and is brought to the front and given the
    // focus.
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
