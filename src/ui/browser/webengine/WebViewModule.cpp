// The web engine module: panes that show pages with QWebEngineView. Built as
// a plugin of its own (liftwise_webview) and loaded by the Browser view.
#include "ui/browser/WebEngineModule.h"

#include <QObject>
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
    // The guard is parented to the page, so it is deleted with the page; each pane's page gets its
    // own guard.
    explicit LocalFileGuard(QObject* parent) : QWebEngineUrlRequestInterceptor(parent) {}

    // Called for every request the page makes. Remote URLs return at once. For local files, only
    // the listed types are blocked: requests, frames, objects, plugin content and workers that a
    // script or an embedding starts. The main frame, images, style sheets and scripts fall to the
    // default branch and load.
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

class WebViewPane : public WebPane
{
public:
    // The view takes `parent` as its Qt parent, which owns it. The pane itself is heap-allocated
    // and deletes itself when the view is destroyed.
    WebViewPane(QWidget* parent, WebPageEvents events) : m_view(new QWebEngineView(parent))
    {
        m_view->setObjectName(QStringLiteral("webView"));
        m_view->setAccessibleName(QStringLiteral("Web page"));
        // With this attribute off, a page loaded from disk cannot reach remote URLs. The guard
        // below also covers what such a page's scripts ask for locally.
        m_view->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                         false);
        QWebEnginePage* page = m_view->page();
        page->setUrlRequestInterceptor(new LocalFileGuard(page));
        // The pane lives as long as its widget.
        QObject::connect(m_view, &QObject::destroyed, [this] { delete this; });
        // Each callback is optional, and a null one leaves its signal unconnected. Because the
        // view is the context of every connection, the connections end when the view is destroyed.
        if (events.loadStarted)
            QObject::connect(page, &QWebEnginePage::loadStarted, m_view, events.loadStarted);
        if (events.urlChanged)
            QObject::connect(page, &QWebEnginePage::urlChanged, m_view, events.urlChanged);
        if (events.loadProgress)
            QObject::connect(page, &QWebEnginePage::loadProgress, m_view, events.loadProgress);
        // loadingChanged also reports started and stopped statuses; those never reach loadEnded. A
        // success passes code 0 and an empty error text.
        if (events.loadEnded)
            QObject::connect(page, &QWebEnginePage::loadingChanged, m_view,
                             [ended = events.loadEnded](const QWebEngineLoadingInfo& info) {
                                 if (info.status() == QWebEngineLoadingInfo::LoadSucceededStatus)
                                     ended(true, 0, QString());
                                 else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus)
                                     ended(false, info.errorCode(), info.errorString());
                             });
        // A normal exit of the render process is not reported. A crash, kill or abnormal end
        // passes only the exit code.
        if (events.processEnded)
            QObject::connect(page, &QWebEnginePage::renderProcessTerminated, m_view,
                             [ended = events.processEnded](
                                 QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                                 if (status != QWebEnginePage::NormalTerminationStatus)
                                     ended(code);
                             });
    }

    QWidget* widget() const override { return m_view; }
    // setUrl starts the load; progress and completion arrive through the connected signals.
    void load(const QUrl& url) override { m_view->setUrl(url); }
    void stop() override { m_view->stop(); }
    void setImagesShown(bool shown) override
    {
        // The attribute is set on this view's own settings, so other panes keep their own setting.
        m_view->settings()->setAttribute(QWebEngineSettings::AutoLoadImages, shown);
    }
    QString title() const override { return m_view->title(); }

private:
    QWebEngineView* m_view;
};

} // namespace

// The plugin object Qt's plugin loader creates through WebEngineModule_iid; its one job is
// building panes.
class WebViewModule : public QObject, public WebEngineModule
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngineModule_iid)
    Q_INTERFACES(WebEngineModule)
public:
    // The returned pane is deleted when its widget is destroyed, so its lifetime follows the
    // widget's parent.
    WebPane* createPane(QWidget* parent, WebPageEvents events) override
    {
        return new WebViewPane(parent, std::move(events));
    }
};

#include "WebViewModule.moc"
