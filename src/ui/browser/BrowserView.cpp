#include "ui/browser/BrowserView.h"

#include "app/Guard.h"
#include "app/Helpers.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "data/ListQueries.h"
#include "data/SharedTables.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {

// Keeps local files from the scripts of a page: what a script asks for itself
// (a request, a frame, an object) is refused when it is a local file, while
// pictures, style sheets and scripts of a page from disk load as usual.
class LocalFileGuard : public QWebEngineUrlRequestInterceptor
{
public:
    explicit LocalFileGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (!info.requestUrl().isLocalFile())
            return;
        switch (info.resourceType()) {
        case QWebEngineUrlRequestInfo::ResourceTypeXhr:
        case QWebEngineUrlRequestInfo::ResourceTypeSubFrame:
        case QWebEngineUrlRequestInfo::ResourceTypeObject:
        case QWebEngineUrlRequestInfo::ResourceTypeSubResource:
        case QWebEngineUrlRequestInfo::ResourceTypePluginResource:
        case QWebEngineUrlRequestInfo::ResourceTypeWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeSharedWorker:
        case QWebEngineUrlRequestInfo::ResourceTypeServiceWorker:
            info.block(true);
            break;
        default:
            break;
        }
    }
};

} // namespace

void BrowserView::install()
{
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
        if (index >= 0 && index < m_history.entries().size()) {
            m_history.select(index);
            LoadPage(m_history.entries().at(index));
        }
    });
    connect(cboURL->lineEdit(), &QLineEdit::returnPressed, this, [this] { GetURL(); });
}

BrowserView::~BrowserView() = default;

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
        connect(action, &QAction::triggered, this, [this, id] { tbMain_ButtonClick(id); });
    }
    tbMain->addSeparator();
}

void BrowserView::SetStartPage()
{
    addEntry(StartPageAddress(ProgramDirectory::path()));
    selectEntry(static_cast<int>(m_history.entries().size()) - 1);
}

void BrowserView::GetURL()
{
    LoadPage(cboURL->currentText());
}

void BrowserView::LoadPage(const QString& address)
{
    if (address.trimmed().isEmpty())
        return;
    BusyPointer busy;
    m_requested << address;
    if (!m_view) {
        m_pending = address;
        return;
    }
    const QUrl url = QUrl::fromUserInput(address);
    m_view->setUrl(m_showSource ? QUrl(QStringLiteral("view-source:") + url.toString()) : url);
}

void BrowserView::tbMain_ButtonClick(const QString& id)
{
    if (id == QLatin1String("Home")) {
        LoadPage(StartPageAddress(ProgramDirectory::path()));
    } else if (id == QLatin1String("Open")) {
        const QString chosen =
            Prompt::current().openFileName(this, QStringLiteral("Open"), QString(),
                                           QStringLiteral("HTML Files (*.htm *.html);;All (*)"));
        // A cancelled dialog opens nothing.
        if (chosen.isEmpty())
            return;
        m_openFile = chosen;
        const QString address = OpenFileAddress(chosen);
        LoadPage(address);
        addEntry(address);
    } else if (id == QLatin1String("Back")) {
        const auto index = m_history.back(cboURL->currentText());
        if (!index) {
            ShowInformation(this, NoFurtherMessage());
            return;
        }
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
        GetURL();
    } else if (id == QLatin1String("Print")) {
        Prompt::current().show(this, {QStringLiteral("Print what?"), QStringLiteral("To be added"),
                                      Prompt::Buttons::OkCancel, Prompt::Icon::Question});
    } else if (id == QLatin1String("Stop")) {
        if (m_view)
            m_view->stop();
    }
}

void BrowserView::mnuSource_Click(bool checked)
{
    m_showSource = checked;
    GetURL();
}

void BrowserView::mnuGraphics_Click(bool checked)
{
    // Checked, images are not fetched: the page comes as text alone.
    m_deferImages = checked;
    if (m_view)
        m_view->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, !checked);
}

void BrowserView::OpenSportSite(const QString& caption)
{
    BusyPointer busy;
    std::optional<SportSite> site;
    if (!Guarded(this, QStringLiteral("An error occurred reading the sport sites."),
                 [&] { site = FindSportSite(Tables().database(), caption); }))
        return;
    if (site)
        LoadPage(site->url);
}

void BrowserView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_tried)
        startEngine();
}

void BrowserView::startEngine()
{
    m_tried = true;
    if (const auto problem = EngineStartProblem()) {
        m_problem = *problem;
        m_notice->setText(m_problem);
        m_notice->setAccessibleName(m_problem);
        SetStatusText(QStringLiteral("Web pages cannot be shown."), QStringLiteral("same"));
        return;
    }
    m_view = new QWebEngineView(m_area);
    m_view->setObjectName(QStringLiteral("webView"));
    m_view->setAccessibleName(QStringLiteral("Web page"));
    m_view->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, !m_deferImages);
    // A page opened from disk shows its own pictures and follows its links,
    // but its scripts cannot read other local files (the log among them).
    m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    m_view->page()->setUrlRequestInterceptor(new LocalFileGuard(m_view->page()));
    m_area->addWidget(m_view);
    m_area->setCurrentWidget(m_view);

    QWebEnginePage* page = m_view->page();
    connect(page, &QWebEnginePage::loadStarted, this, [this] {
        SetStatusText(QStringLiteral("Requesting document..."), QStringLiteral("same"));
    });
    connect(page, &QWebEnginePage::urlChanged, this,
            [this](const QUrl& url) { retrievalBegins(url.toString()); });
    connect(page, &QWebEnginePage::loadProgress, this, [](int progress) {
        if (progress == 100)
            SetStatusText(QStringLiteral("Layout complete.."), QStringLiteral("same"));
    });
    connect(page, &QWebEnginePage::loadingChanged, this, [](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
            SetStatusText(QStringLiteral("Document done."), QStringLiteral("same"));
        else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
            SetStatusText(QString::number(info.errorCode()) + QStringLiteral(": ") +
                              info.errorString(),
                          QStringLiteral("same"));
    });
    connect(page, &QWebEnginePage::renderProcessTerminated, this,
            [](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                if (status != QWebEnginePage::NormalTerminationStatus)
                    SetStatusText(QStringLiteral("%1: the page's process ended").arg(code),
                                  QStringLiteral("same"));
            });

    const QString first = m_pending.isEmpty() ? cboURL->currentText() : m_pending;
    m_pending.clear();
    if (!first.isEmpty()) {
        const QUrl url = QUrl::fromUserInput(first);
        m_view->setUrl(m_showSource ? QUrl(QStringLiteral("view-source:") + url.toString()) : url);
    }
}

void BrowserView::retrievalBegins(const QString& address)
{
    // The source view's address is the page's own.
    QString shown = address;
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
    cboURL->setCurrentIndex(index);
}

void BrowserView::showAddress(const QString& address)
{
    // The address box shows the page; the list's selection stays where Back
    // and Forward left it.
    const QSignalBlocker quiet(cboURL);
    cboURL->setEditText(address);
}
