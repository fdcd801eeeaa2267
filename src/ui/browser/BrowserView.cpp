/*
 * Implements the Browser view: an address box over a stacked page area whose first page is a
 * notice label. The web engine module is loaded only when the view is first shown. Every address
 * goes through LoadPage, which records it and either hands it to the pane or parks it in m_pending
 * until startEngine makes the pane. The pane's urlChanged callback feeds retrievalBegins, which
 * adds the page to the history and the box, while Back and Forward move through BrowserHistory and
 * keep the box's selection in step. Changes the code makes to the box block its signals, so they
 * never start a load of their own.
 */
#include "ui/browser/BrowserView.h"

#include "ui/browser/WebEngineModule.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

// Set by the web engine and by Qt's own modules that share drawing contexts;
// exported by QtGui for them.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

// The drawing context the web engine's pages share with the windows. The
// engine makes it itself when it is linked into the program, before the
// application object exists; loaded later, it takes the one made here.
// Made at start, it would load the graphics libraries into every run.
void ShareDrawingContexts()
{
    // When the engine is linked in it has already set a share context, and none is made here.
    if (QOpenGLContext::globalShareContext())
        return;
    // Parented to the application object, so it lives until the application ends; this needs
    // QCoreApplication to exist, which holds by the time a view is shown.
    auto* context = new QOpenGLContext(QCoreApplication::instance());
    context->create();
    // This must come before the module is loaded, so the engine finds the context already set.
    qt_gl_set_global_share_context(context);
}

// The web engine module, loaded once, on first need: beside the program (the
// build's program folder), in the installed library folder, or in the build's
// program folder seen from its tests. Null with `problem` set when it cannot
// be loaded.
WebEngineModule* LoadWebEngineModule(QString& problem)
{
    // The statics make one attempt per process; every later call, even from another view, gets the
    // same module or the same failure text.
    static WebEngineModule* module = nullptr;
    static QString failure;
    static bool tried = false;
    if (tried) {
        problem = failure;
        return module;
    }
    tried = true;
    ShareDrawingContexts();
    const QDir program(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("liftwise_webview.so");
    // The first place that exists wins, searched in list order; the second place is LW_WEBVIEW_DIR
    // taken from the program folder.
    const QStringList places = {program.filePath(name),
                                program.filePath(QStringLiteral(LW_WEBVIEW_DIR "/") + name),
                                program.filePath(QStringLiteral("../bin/") + name)};
    QString found;
    for (const QString& place : places)
        if (QFileInfo::exists(place)) {
            found = place;
            break;
        }
    if (found.isEmpty()) {
        failure = QStringLiteral("Web pages cannot be shown: the web page module (%1) is not "
                                 "installed beside Liftwise.")
                      .arg(name);
    } else {
        // Destroying the loader does not unload the plugin, so the module pointer stays valid
        // after this scope.
        QPluginLoader loader(found);
        // The pointer is null both when the instance could not be made and when it does not
        // implement WebEngineModule's interface id.
        module = qobject_cast<WebEngineModule*>(loader.instance());
        if (!module)
            failure = QStringLiteral("Web pages cannot be shown: the web page module could not "
                                     "be loaded (%1).")
                          .arg(loader.errorString());
    }
    problem = failure;
    return module;
}

} // namespace

void BrowserView::install()
{
    // Must run before the main window calls BrowserPage::create, or the blank page is made
    // instead.
    BrowserPage::setFactory([](QWidget* parent) { return new BrowserView(parent); });
}

BrowserView::BrowserView(QWidget* parent) : BrowserPage(parent)
{
    setObjectName(QStringLiteral("pageBrowser"));
    SetHelpTopic(this, HelpTopic::Browser);
    cboURL = new QComboBox(this);
    cboURL->setObjectName(QStringLiteral("cboURL"));
    cboURL->setEditable(true);
    cboURL->setInsertPolicy(QComboBox::NoInsert);
    cboURL->setAccessibleName(QStringLiteral("Address"));
    cboURL->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    // The notice label is the stack's first page and stays in view until a pane is added and made
    // current.
    m_area = new QStackedWidget(this);
    m_area->setObjectName(QStringLiteral("HTML1"));
    m_area->setAccessibleName(QStringLiteral("Web page"));
    m_notice = new QLabel(m_area);
    m_notice->setObjectName(QStringLiteral("lblBrowserNotice"));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setMargin(24);
    m_area->addWidget(m_notice);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 8);
    column->addWidget(cboURL);
    column->addWidget(m_area, 1);

    // Choosing an entry from the list, or Enter in the box, loads it.
    connect(cboURL, &QComboBox::activated, this, [this](int index) {
        // The box's items and the history's entries are appended together in addEntry, so an index
        // of one is an index of the other.
        if (index >= 0 && index < m_history.entries().size()) {
            m_history.select(index);
            LoadPage(m_history.entries().at(index));
        }
    });
    // With NoInsert, Enter only loads the text; the list gains the page once the engine reports
    // its address.
    connect(cboURL->lineEdit(), &QLineEdit::returnPressed, this, [this] { GetURL(); });
}

BrowserView::~BrowserView() = default;

QString BrowserView::pageTitle() const
{
    return m_pane ? m_pane->title() : QString();
}

void BrowserView::fillToolbar(QToolBar* tbMain)
{
    struct Button
    {
        const char* id;
        const char* caption;
        const char* tip;
        const char* description;
        QStyle::StandardPixmap icon;
    };
    // An entry with a null id is a separator; each id becomes both the action's data and the end
    // of its object name (for example "tbMainBack").
    const QList<Button> buttons = {
        {"Home", "Home", "Return to Home page", "Return to Home page", QStyle::SP_DirHomeIcon},
        {"Open", "Open", "Open different page", "Open a different page",
         QStyle::SP_DialogOpenButton},
        {nullptr, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Back", "Back", "Previous page", "go back", QStyle::SP_ArrowBack},
        {"Forward", "Forward", "Next page", "go forward", QStyle::SP_ArrowForward},
        {nullptr, nullptr, nullptr, nullptr, QStyle::SP_CustomBase},
        {"Reload", "Redraw", "Reload current page", "Reload current page",
         QStyle::SP_BrowserReload},
        {"Images", "Images", "View images", "View images", QStyle::SP_FileDialogContentsView},
        {"Print", "Print", "Print the page", "print the page", QStyle::SP_FileIcon},
        {"Stop", "Stop", "Stop getting page", "Stop transfer", QStyle::SP_BrowserStop},
    };
    tbMain->setIconSize(QSize(24, 24));
    tbMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const Button& b : buttons) {
        if (!b.id) {
            tbMain->addSeparator();
            continue;
        }
        const QString id = QString::fromLatin1(b.id);
        QAction* action =
            tbMain->addAction(style()->standardIcon(b.icon), QString::fromLatin1(b.caption));
        action->setObjectName(QStringLiteral("tbMain") + id);
        action->setData(id);
        action->setToolTip(QString::fromLatin1(b.tip));
        action->setStatusTip(QString::fromLatin1(b.description));
        action->setWhatsThis(QString::fromLatin1(b.description));
        if (id == QLatin1String("Images"))
            action->setCheckable(true);
        // The id is captured by value, because the button list is a local that is gone before any
        // click.
        connect(action, &QAction::triggered, this, [this, id] { tbMain_ButtonClick(id); });
    }
    tbMain->addSeparator();
}

void BrowserView::SetStartPage()
{
    // If the start page is already in the list, no second entry is added.
    addEntry(StartPageAddress(ProgramDirectory::path()));
    // Selecting an entry sets the editable box's text to that entry, so startEngine later loads
    // the start page from currentText.
    selectEntry(static_cast<int>(m_history.entries().size()) - 1);
}

void BrowserView::GetURL()
{
    LoadPage(cboURL->currentText());
}

void BrowserView::LoadPage(const QString& address)
{
    // Blank addresses are neither recorded nor loaded.
    if (address.trimmed().isEmpty())
        return;
    BusyPointer busy;
    // Recorded even before the engine runs or when it could not start; m_pending keeps only the
    // latest address.
    m_requested << address;
    if (!m_pane) {
        m_pending = address;
        return;
    }
    const QUrl url = QUrl::fromUserInput(address);
    m_pane->load(m_showSource ? QUrl(QStringLiteral("view-source:") + url.toString()) : url);
}

void BrowserView::tbMain_ButtonClick(const QString& id)
{
    if (id == QLatin1String("Home")) {
        // Home does not add an entry; the page is added when the engine reports its address.
        LoadPage(StartPageAddress(ProgramDirectory::path()));
    } else if (id == QLatin1String("Open")) {
        const QString chosen =
            Prompt::current().openFileName(this, QStringLiteral("Open"), QString(),
                                           QStringLiteral("HTML Files (*.htm *.html);;All (*)"));
        // A cancelled dialog opens nothing.
        if (chosen.isEmpty())
            return;
        // Kept after LoadPage, so the list holds the opened file's address whether or not the
        // engine runs.
        m_openFile = chosen;
        const QString address = OpenFileAddress(chosen);
        LoadPage(address);
        addEntry(address);
    } else if (id == QLatin1String("Back")) {
        // The box's text is passed so that a page reached by a link, which showAddress put in the
        // box without selecting it, becomes the point Back starts from.
        const auto index = m_history.back(cboURL->currentText());
        if (!index) {
            ShowInformation(this, NoFurtherMessage());
            return;
        }
        // The entry is selected before loading so the box already shows the address asked for.
        selectEntry(*index);
        LoadPage(m_history.entries().at(*index));
    } else if (id == QLatin1String("Forward")) {
        const auto index = m_history.forward();
        if (!index) {
            ShowInformation(this, NoFurtherMessage());
            return;
        }
        selectEntry(*index);
        LoadPage(m_history.entries().at(*index));
    } else if (id == QLatin1String("Reload")) {
        // Reload loads the box's text, which retrievalBegins keeps at the shown page's address.
        GetURL();
    } else if (id == QLatin1String("Print")) {
        Prompt::current().show(this, {QStringLiteral("Print what?"), QStringLiteral("To be added"),
                                      Prompt::Buttons::OkCancel, Prompt::Icon::Question});
    } else if (id == QLatin1String("Stop")) {
        // Before the engine runs there is nothing to stop.
        if (m_pane)
            m_pane->stop();
    }
}

void BrowserView::mnuSource_Click(bool checked)
{
    // Switching the source view reloads the box's address in the new mode.
    m_showSource = checked;
    GetURL();
}

void BrowserView::mnuGraphics_Click(bool checked)
{
    // Checked, images are not fetched: the page comes as text alone.
    m_deferImages = checked;
    // The value is kept in m_deferImages, so a pane made later by startEngine starts with it.
    if (m_pane)
        m_pane->setImagesShown(!checked);
}

void BrowserView::OpenSportSite(const QString& caption)
{
    BusyPointer busy;
    std::optional<SportSite> site;
    // When Guarded reports failure, nothing loads; when no site has this menu name, nothing loads
    // either.
    if (!Guarded(this, QStringLiteral("An error occurred reading the sport sites."),
                 [&] { site = FindSportSite(Tables().database(), caption); }))
        return;
    if (site)
        LoadPage(site->url);
}

void BrowserView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // m_tried makes this happen on the first show only, so a failed start is not retried on later
    // shows.
    if (!m_tried)
        startEngine();
}

void BrowserView::startEngine()
{
    // Set before anything can fail, so an early return still counts as a try.
    m_tried = true;
    std::optional<QString> problem = EngineStartProblem();
    WebEngineModule* module = nullptr;
    // The module is loaded only when the process checks pass, so a root run with the sandbox on
    // never loads it.
    if (!problem) {
        QString failure;
        module = LoadWebEngineModule(failure);
        if (!module)
            problem = failure;
    }
    if (problem) {
        // m_pane stays null, so later LoadPage calls keep only recording addresses and parking the
        // last one.
        m_problem = *problem;
        m_notice->setText(m_problem);
        m_notice->setAccessibleName(m_problem);
        SetStatusText(QStringLiteral("Web pages cannot be shown."), QStringLiteral("same"));
        return;
    }
    WebPageEvents events;
    events.loadStarted = [] {
        SetStatusText(QStringLiteral("Requesting document..."), QStringLiteral("same"));
    };
    // Each address change the page reports goes to retrievalBegins, which updates the history and
    // the box.
    events.urlChanged = [this](const QUrl& url) { retrievalBegins(url.toString()); };
    events.loadProgress = [](int progress) {
        // Only the finished layout at 100 percent is reported; other progress values are ignored.
        if (progress == 100)
            SetStatusText(QStringLiteral("Layout complete.."), QStringLiteral("same"));
    };
    events.loadEnded = [](bool succeeded, int code, const QString& words) {
        if (succeeded)
            SetStatusText(QStringLiteral("Document done."), QStringLiteral("same"));
        else
            SetStatusText(QString::number(code) + QStringLiteral(": ") + words,
                          QStringLiteral("same"));
    };
    events.processEnded = [](int code) {
        SetStatusText(QStringLiteral("%1: the page's process ended").arg(code),
                      QStringLiteral("same"));
    };
    // The pane's widget becomes the stack's current page, which hides the notice.
    m_pane = module->createPane(m_area, std::move(events));
    m_pane->setImagesShown(!m_deferImages);
    m_area->addWidget(m_pane->widget());
    m_area->setCurrentWidget(m_pane->widget());

    // An address asked for while the engine was not running takes precedence over the box's text.
    const QString first = m_pending.isEmpty() ? cboURL->currentText() : m_pending;
    m_pending.clear();
    if (!first.isEmpty()) {
        const QUrl url = QUrl::fromUserInput(first);
        m_pane->load(m_showSource ? QUrl(QStringLiteral("view-source:") + url.toString()) : url);
    }
}

void BrowserView::retrievalBegins(const QString& address)
{
    // The source view's address is the page's own.
    QString shown = address;
    // 12 is the length of "view-source:", so the list and the box hold the page's own address.
    if (shown.startsWith(QLatin1String("view-source:")))
        shown.remove(0, 12);
    // The page reports its address in its own form (http://example.org/ for
    // the typed example.org, file:///... for file://localhost/...); the list
    // keeps the text it was given when it holds the same address.
    if (const int at = m_history.indexOf(shown); at >= 0)
        shown = m_history.entries().at(at);
    addEntry(shown);
    showAddress(shown);
}

void BrowserView::addEntry(const QString& address)
{
    if (m_history.add(address)) {
        // Adding the first item to an empty box can select it and replace the edit text, so the
        // text is saved and put back with signals blocked.
        const QSignalBlocker quiet(cboURL);
        const QString text = cboURL->currentText();
        cboURL->addItem(address);
        cboURL->setEditText(text);
    }
}

void BrowserView::selectEntry(int index)
{
    m_history.select(index);
    const QSignalBlocker quiet(cboURL);
    // Signals are blocked so that listeners to the box's index changes hear nothing of a selection
    // made by code.
    cboURL->setCurrentIndex(index);
}

void BrowserView::showAddress(const QString& address)
{
    // The address box shows the page; the list's selection stays where Back
    // and Forward left it.
    const QSignalBlocker quiet(cboURL);
    // Only the edit text changes; the list's current index stays where it was.
    cboURL->setEditText(address);
}
