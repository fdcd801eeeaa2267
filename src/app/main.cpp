#include "app/Startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Liftwise"));
    QApplication::setDesktopFileName(QStringLiteral("liftwise"));

    Startup::Options options;
    options.dailyBackup = true;
    Startup startup(options);
    const Startup::Result result = startup.start();
    if (result != Startup::Result::Ready)
        return Startup::exitCode(result);
    return QApplication::exec();
}
