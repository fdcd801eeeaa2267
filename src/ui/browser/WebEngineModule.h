#pragma once

#include <QString>
#include <QtPlugin>
#include <functional>

class QUrl;
class QWidget;

// The web engine as the Browser view uses it. It lives in a module of its own
// (liftwise_webview), loaded when the view is first shown: a run that never
// shows web pages never loads the web engine nor the drawing libraries it
// brings. The module links nothing of the program's; the view hears of the
// page through the callbacks it hands over.

// What the page tells the view; any callback may be left empty.
struct WebPageEvents
{
    std::function<void()> loadStarted;
    std::function<void(const QUrl& url)> urlChanged;
    std::function<void(int percent)> loadProgress;
    // The load ended: succeeded, or failed with the engine's code and words.
    std::function<void(bool succeeded, int code, const QString& words)> loadEnded;
    // The page's process ended other than normally, with its exit code.
    std::function<void(int code)> processEnded;
};

// One page of the web engine: the widget that shows it and what the view asks
// of it.
class WebPane
{
public:
    virtual ~WebPane() = default;
    // The widget, a child of the parent the pane was made with.
    virtual QWidget* widget() const = 0;
    // Shows `url` (a "view-source:" address shows the source).
    virtual void load(const QUrl& url) = 0;
    virtual void stop() = 0;
    // Whether images are fetched with the page.
    virtual void setImagesShown(bool shown) = 0;
    // The title of the page shown.
    virtual QString title() const = 0;
};

// What the module gives: panes. A page opened from disk shows its own
// pictures and follows its links, but its scripts cannot read other local
// files.
class WebEngineModule
{
public:
    virtual ~WebEngineModule() = default;
    virtual WebPane* createPane(QWidget* parent, WebPageEvents events) = 0;
};

#define WebEngineModule_iid "org.liftwise.WebEngineModule/1"
Q_DECLARE_INTERFACE(WebEngineModule, WebEngineModule_iid)
