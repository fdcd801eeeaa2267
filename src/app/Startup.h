#pragma once

#include "data/Database.h"

#include <QObject>
#include <QPointer>
#include <chrono>
#include <memory>

class DailyBackup;
class frmAbout;
class frmTrainees;
class SingleInstance;

// Start-up and shut-down of the program. start() runs the start-up sequence
// and reports how it ended, so that main() (or a test) decides what follows;
// nothing in it calls exit().
class Startup : public QObject
{
    Q_OBJECT
public:
    enum class Result
    {
        Ready,      // the main window is shown; run the event loop
        SecondCopy, // another copy runs and was brought to the front; end with 0
        Failed, // the data folder or the database could not be used; the reason was shown; end with
                // 1
        NoAnswer, // another copy runs but did not answer; the user was told; end with 1
    };

    struct Options
    {
        // Opens the database read-only (a write-protected file or folder).
        bool readOnlyDatabase = false;
        // Shows the main window maximised when start-up ends.
        bool showMainWindow = true;
        // Takes the day's backup of the database a few seconds after the main
        // window is shown (the program does; tests and benchmarks do not).
        bool dailyBackup = false;
        // Shows the getting-started window before the main window and the tip
        // window at its first paint, as the settings ask (the program does;
        // tests and benchmarks do not).
        bool startWindows = false;
        // How long a later copy waits for the running copy to answer.
        std::chrono::milliseconds answerTimeout{5000};
    };

    explicit Startup(Options options);
    Startup() : Startup(Options{}) {}
    ~Startup() override;

    Result start();
    static int exitCode(Result result);

    frmTrainees* mainWindow() const { return m_main.get(); }
    // The progress values and labels shown while starting, in order (for tests).
    const QList<int>& progressTrail() const { return m_progressTrail; }
    const QStringList& labelTrail() const { return m_labelTrail; }

private:
    void OpenDatabaseTables(frmAbout& about);
    void showProgress(frmAbout& about, const QString& label, int value);
    void CloseDatabase();

    Options m_options;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<frmTrainees> m_main;
    std::unique_ptr<DailyBackup> m_backup;
    QList<int> m_progressTrail;
    QStringList m_labelTrail;
};
