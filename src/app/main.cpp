#include "app/Guard.h"
#include "app/Startup.h"
#include "ui/browser/BrowserView.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Liftwise"));
    QApplication::setDesktopFileName(QStringLiteral("liftwise"));

    // The main window's Browser view shows pages with the web engine, loaded
    // when the view is first shown.
    BrowserView::install();

    Startup::Options options;
    options.dailyBackup = true;
    options.startWindows = true;
    Startup startup(options);
    const Startup::Result result = startup.start();
    if (result != Startup::Result::Ready)
        return Startup::exitCode(result);
    return QApplication::exec();
}
