#include "app/Startup.h"

#include "app/DataFolder.h"
#include "app/Helpers.h"
#include "app/Hourglass.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "app/SingleInstance.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/SharedTables.h"
#include "ui/dialogs/frmAbout.h"
#include "ui/dialogs/frmGetStarted.h"
#include "ui/main/frmTrainees.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

namespace {

void yieldOnce()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The daily backup waits this long after the main window is shown.
constexpr int DailyBackupDelayMs = 5000;

bool databaseWritable(const QString& path)
{
    const QFileInfo file(path);
    return file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
}

// Asks the upgrade question when the database lacks the location and course
// upgrade, and has the data layer bring the database up to date. Returns the
// location and course feature flag: false when the user declined (the
// question comes again at the next start).
bool UpgradeDatabaseSchema(const QString& path, QWidget* parent)
{
    if (NeedsLocationUpgrade(path) &&
        !AskYesNo(parent, UpgradeQuestionText(), QStringLiteral("Update?")))
        return false;
    UpgradeDatabaseFile(path);
    return true;
}

} // namespace

Startup::Startup(Options options) : m_options(options) {}

Startup::~Startup()
{
    CloseDatabase();
}

int Startup::exitCode(Result result)
{
    return result == Result::Ready || result == Result::SecondCopy ? 0 : 1;
}

Startup::Result Startup::start()
{
    const QString programDirectory = ProgramDirectory::dataPath();

    // A second copy hands over before it reads or writes anything. The running
    // copy listens at once, so a copy started while this one is still starting
    // (or asking the upgrade question) hands over too instead of opening the file.
    m_instance = std::make_unique<SingleInstance>(programDirectory);
    switch (m_instance->claim(m_options.answerTimeout)) {
    case SingleInstance::Claim::Running:
        break;
    case SingleInstance::Claim::HandedOver:
        return Result::SecondCopy;
    case SingleInstance::Claim::NoAnswer:
        ShowError(nullptr, QStringLiteral("Liftwise is already running, but it did not answer. "
                                          "Close the other copy of Liftwise (or end it if it no "
                                          "longer responds) and start Liftwise again."));
        return Result::NoAnswer;
    }

    if (!DataFolder::prepare())
        return Result::Failed;
    // What an interrupted copy left behind; no other copy of the program is
    // running, so none of it is a copy under way.
    const QStringList leftovers = DataFolder::removeLeftoverCopies();
    if (!leftovers.isEmpty()) {
        QStringList shown;
        for (const QString& path : leftovers)
            shown << QDir::toNativeSeparators(path);
        ShowExclamation(nullptr,
                        QStringLiteral("Liftwise could not remove these unfinished copies, left "
                                       "by a backup or restore that was interrupted:\n\n%1\n\n"
                                       "They are of no use; delete them when you can.")
                            .arg(shown.join(QLatin1Char('\n'))));
    }

    ReadAllSettings();

    m_main = std::make_unique<frmTrainees>();
    RegisterMainWindow(m_main.get());
    RegisterStatusBar(m_main->statusPanels());

    frmAbout about(false);
    about.show();
    // The database is opened and its first rows (the trainee list) are read
    // before the window shows: a file that cannot be used, damaged ones
    // included, ends start-up with one message.
    auto fail = [&](const DbError& error) {
        about.hide();
        CloseDatabase();
        ShowError(nullptr, QStringLiteral("Liftwise cannot open its database %1.\n\nError %2: %3")
                               .arg(QDir::toNativeSeparators(DataFolder::databasePath()))
                               .arg(error.number())
                               .arg(error.text()));
        RegisterStatusBar(nullptr);
        RegisterMainWindow(nullptr);
        m_main.reset();
        return Result::Failed;
    };
    try {
        OpenDatabaseTables(about);
    } catch (const DbError& error) {
        return fail(error);
    }
    yieldOnce();

    connect(m_instance.get(), &SingleInstance::activationRequested, m_main.get(),
            &frmTrainees::restoreAndRaise);
    connect(m_main.get(), &frmTrainees::shuttingDown, this, &Startup::CloseDatabase);
    QDir::setCurrent(programDirectory);

    showProgress(about, QString(), 0);
    about.setProgressRange(0, 12);
    showProgress(about, QString(), 1);
    try {
        m_main->PrepareViews([&](int value) { showProgress(about, QString(), value); });
    } catch (const DbError& error) {
        return fail(error);
    }
    about.hide();

    if (Tables().readOnly())
        ShowExclamation(
            m_main.get(),
            QStringLiteral("The Liftwise database is read-only, so nothing you change can be "
                           "saved. Check that you may write to %1 and its folder.")
                .arg(QDir::toNativeSeparators(DataFolder::databasePath())));

    if (m_options.startWindows) {
        if (Settings().GetStarted == QLatin1String("Y"))
            ShowGetStarted(m_main.get());
        m_main->setTipsAtStart(true);
    }
    if (m_options.showMainWindow)
        m_main->showMaximized();
    if (m_options.dailyBackup) {
        m_backup = std::make_unique<DailyBackup>();
        connect(m_backup.get(), &DailyBackup::finished, m_main.get(),
                [this](const QString& message) {
                    if (!message.isEmpty())
                        ShowExclamation(m_main.get(), message);
                });
        m_backup->start(DailyBackupDelayMs);
    }
    return Result::Ready;
}

void Startup::OpenDatabaseTables(frmAbout& about)
{
    BusyPointer busy;
    about.setProgressRange(0, 20);
    showProgress(about, QStringLiteral("Connecting to liftwise database..."), 0);

    const QString path = DataFolder::databasePath();
    const bool readOnly = m_options.readOnlyDatabase || !databaseWritable(path);
    const Database::Mode mode = readOnly ? Database::Mode::ReadOnly : Database::Mode::ReadWrite;

    // A database that cannot be written cannot be upgraded either: run without
    // the location and course feature until it can.
    const bool locationFeature =
        readOnly ? !NeedsLocationUpgrade(path, mode) : UpgradeDatabaseSchema(path, &about);
    yieldOnce();

    showProgress(about, QStringLiteral("Connecting to liftwise database..."), -1);
    Tables().open(path, locationFeature, mode,
                  [&](const QString& label, int value) { showProgress(about, label, value); });
    showProgress(about, QStringLiteral("Starting Liftwise..."), -1);
}

void Startup::showProgress(frmAbout& about, const QString& label, int value)
{
    if (!label.isEmpty()) {
        about.setDescription(label);
        m_labelTrail << label;
    }
    if (value >= 0) {
        about.setProgressValue(value);
        m_progressTrail << value;
    }
}

void Startup::CloseDatabase()
{
    Tables().close();
}
