// The main window's operations, widgets included: start-up to the first paint
// (in a process of its own), choosing a trainee, loading an exercise into the
// log panel and saving a log entry, each against the one direct SQL query that
// gives the same answer.
//
// The in-process operations run on a main window built by Startup, as the
// program builds it, in a program directory holding the database copy under
// measurement, the program's resources and a settings file of its own that
// starts in the Log view. Their timed part ends once the window has caught up:
// the layout requests and the repaint that the action posted are delivered.
#include "Harness.h"

#include "app/Clock.h"
#include "app/NoneItem.h"
#include "app/ProgramDirectory.h"
#include "app/Prompt.h"
#include "app/Settings.h"
#include "app/Startup.h"
#include "data/CatalogueQueries.h"
#include "data/Schema.h"
#include "ui/main/ExerciseLogPanel.h"
#include "ui/main/LogEntry.h"
#include "ui/main/RoutineTree.h"
#include "ui/main/RoutineTreeView.h"
#include "ui/main/frmTrainees.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <memory>
#include <optional>

Q_DECLARE_METATYPE(RoutineTreeData)

namespace Bench {

namespace {

const QString kStartupChildFlag = QStringLiteral("--startup-child");
const QByteArray kReadyTag = "LW-STARTUP-READY";
const QString kSettingsFile = QStringLiteral("LW.ini");

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// --- Quiet and watched windows --------------------------------------------------------

// Shows nothing: a question gets No, an OK/Cancel box Cancel, anything else
// OK, and every dialog is cancelled. The first message is kept, so that a
// benchmark that was asked something can say what.
class SilentPrompt : public DecliningPrompt
{
public:
    int shown = 0;
    QString firstText;

protected:
    void told(const Message& message) override
    {
        if (shown++ == 0)
            firstText = message.text;
    }
};

// Installs a SilentPrompt for its lifetime.
class ScopedSilentPrompt
{
public:
    ScopedSilentPrompt()
    {
        auto prompt = std::make_unique<SilentPrompt>();
        m_prompt = prompt.get();
        m_previous = Prompt::install(std::move(prompt));
    }
    ~ScopedSilentPrompt() { Prompt::install(std::move(m_previous)); }
    SilentPrompt& operator*() const { return *m_prompt; }
    SilentPrompt* operator->() const { return m_prompt; }

private:
    SilentPrompt* m_prompt;
    std::unique_ptr<Prompt> m_previous;
};

// Drops the offscreen platform's warning that it cannot pass size hints on
// (it comes with every change of the window's minimum size, and a real
// platform passes them on without a word); other messages go through.
class QuietPlatformWarnings
{
public:
    QuietPlatformWarnings() { s_previous = qInstallMessageHandler(&handle); }
    ~QuietPlatformWarnings() { qInstallMessageHandler(s_previous); }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// Watches the whole application: counts the events delivered, and notes the
// first paint of the main window. Installed before the window exists, since
// showing it may paint at once.
class EventWatch : public QObject
{
public:
    EventWatch() { qApp->installEventFilter(this); }
    ~EventWatch() override { qApp->removeEventFilter(this); }

    qint64 delivered = 0;
    bool painted = false;   // the main window received its first paint event
    bool paintDone = false; // ... and the event loop came back after it

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ++delivered;
        if (!painted && event->type() == QEvent::Paint && qobject_cast<frmTrainees*>(watched)) {
            painted = true;
            // A zero timer runs once the paint, children included, has finished.
            QTimer::singleShot(0, this, [this] { paintDone = true; });
        }
        return false;
    }
};

// Runs the event loop until the main window's first paint has finished.
// False when it has not within `timeoutMs`.
bool waitForFirstPaint(EventWatch& watch, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!watch.paintDone && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return watch.paintDone;
}

// Lets the window catch up as it would before its next frame: delivers what
// the action posted (layout requests, then the repaint they lead to) until a
// round delivers nothing more.
void settle(EventWatch& watch)
{
    for (int round = 0; round < 20; ++round) {
        const qint64 before = watch.delivered;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (watch.delivered == before)
            break;
    }
}

// --- Program directories ----------------------------------------------------------------

// Copies the program's resources (icons, help pages, view icons) into `dir`,
// as the build lays them out beside the program. Existing files stay.
void copyResources(const QString& dir)
{
    const QDir source(QStringLiteral(LW_BENCH_RESOURCES_DIR));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = QDir(dir).filePath(source.relativeFilePath(from));
        QDir().mkpath(QFileInfo(to).absolutePath());
        if (!QFileInfo::exists(to) && !QFile::copy(from, to))
            throw DbError(DbErrorCode::CouldNotOpen,
                          QStringLiteral("cannot copy %1 to %2").arg(from, to));
    }
}

// Writes a settings file that starts the program in the Log view and leaves
// the process's settings store where it was.
void writeSettings(const QString& file)
{
    SettingsStore::useFile(file);
    SaveSettingValue(QStringLiteral("ExerciseView"), QStringLiteral("0")); // the Log view
    SettingsStore::useFile(QString());
}

// --- Answers ------------------------------------------------------------------------------

// "Day 1 / Chest / Bench press; ..." for every exercise in tree order.
QString treeEntry(int day, const QString& program, const QString& exercise)
{
    return QStringLiteral("Day %1 / %2 / %3").arg(day).arg(program, exercise);
}

QString listAnswer(const QStringList& entries, const QString& what)
{
    return QStringLiteral("%1 %2: %3")
        .arg(entries.size())
        .arg(what, entries.join(QStringLiteral("; ")));
}

QString numberText(const QString& text)
{
    return QString::number(text.trimmed().toDouble());
}

// The latest entry as the log panel shows it: its label, then sets,
// repetitions, weight and description.
QString latestEntryAnswer(const QString& label, const QString& sets, const QString& reps,
                          const QString& weight, const QString& description)
{
    return QStringLiteral("%1 | %2 x %3 @ %4 | %5")
        .arg(label, numberText(sets), numberText(reps), numberText(weight), description);
}

// The rows added after `afterRowid`, every value quoted as stored (so that a
// number stored as text, or a date with a time of day, shows).
QVariant addedRowsAnswer(BenchContext& c, qint64 afterRowid)
{
    QSqlQuery q = c.directQuery(
        QStringLiteral("SELECT quote(LikesToBeCalled), quote(Date), quote(ExerciseNickName), "
                       "quote(Sets), quote(Reps), quote(Weight), quote(Time), quote(Distance), "
                       "quote(Description), quote(Location), quote(Duration), quote(Course) "
                       "FROM setsAndReps WHERE rowid > ? ORDER BY rowid"),
        {afterRowid});
    QStringList rows;
    while (q.next()) {
        QStringList values;
        for (int i = 0; i < 12; ++i)
            values << q.value(i).toString();
        rows << values.join(u',');
    }
    return listAnswer(rows, QStringLiteral("rows added"));
}

qint64 maxLogRowid(BenchContext& c)
{
    return c.directValue(QStringLiteral("SELECT max(rowid) FROM setsAndReps")).toLongLong();
}

void deleteLogRowsAfter(BenchContext& c, qint64 afterRowid)
{
    c.directQuery(QStringLiteral("DELETE FROM setsAndReps WHERE rowid > ?"), {afterRowid});
}

// --- Where the time goes ------------------------------------------------------------------

// The parts of an in-process operation's timed call, kept per sample and
// printed as medians when the operation ends.
struct Parts
{
    std::vector<qint64> call;   // the window's own method
    std::vector<qint64> settle; // the layout and repaint it posted
};

// The median in nanoseconds, as formatTime takes it; -1 for no samples.
double median(std::vector<qint64> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    return static_cast<double>(v[v.size() / 2]);
}

// --- The main window under measurement ------------------------------------------------

struct MainWindow
{
    QuietPlatformWarnings quiet;
    QTemporaryDir settingsDir;
    ScopedSilentPrompt prompt;
    EventWatch watch;
    QString previousCurrentDir;
    std::unique_ptr<Startup> startup;
    frmTrainees* main = nullptr;
    ExerciseLogPanel* panel = nullptr;
    // The exercise loaded and saved: the program above it in the tree and its muscle group.
    QString program;
    QString muscleGroup;
    // Rows of the log above this rowid were added by the operation.
    qint64 lastRowidBefore = 0;
    Parts parts;
};

std::unique_ptr<MainWindow> g_window;

void throwIfPrompted(const SilentPrompt& prompt, const QString& during)
{
    if (prompt.shown > 0)
        throw DbError(DbErrorCode::GeneralEngine,
                      QStringLiteral("%1 showed %2 message(s), the first: %3")
                          .arg(during)
                          .arg(prompt.shown)
                          .arg(QString(prompt.firstText).replace(u'\n', u' ')));
}

// Builds the main window as the program does, over the shared tables, in the
// folder of the database copy, and waits for its first paint.
void openMainWindow(BenchContext& c)
{
    c.tables().close(); // Startup opens them again, with the upgrade check
    const QString dir = QFileInfo(c.path()).absolutePath();
    if (QFileInfo(c.path()).fileName() != Schema::databaseFileName())
        throw DbError(DbErrorCode::CouldNotOpen,
                      c.path() + QStringLiteral(" is not ") + Schema::databaseFileName());
    copyResources(dir);

    auto w = std::make_unique<MainWindow>();
    const QString settings = QDir(w->settingsDir.path()).filePath(kSettingsFile);
    writeSettings(settings);
    ProgramDirectory::setPath(dir);
    SettingsStore::useFile(settings);
    w->previousCurrentDir = QDir::currentPath();
    g_window = std::move(w);

    MainWindow& mw = *g_window;
    mw.startup = std::make_unique<Startup>();
    const Startup::Result result = mw.startup->start();
    if (result != Startup::Result::Ready)
        throw DbError(DbErrorCode::CouldNotOpen, QStringLiteral("start-up did not end ready"));
    mw.main = mw.startup->mainWindow();
    mw.panel = mw.main->logPanel();
    if (!waitForFirstPaint(mw.watch, 30'000))
        throw DbError(DbErrorCode::GeneralEngine, QStringLiteral("the main window never painted"));
    settle(mw.watch);
    throwIfPrompted(*mw.prompt, QStringLiteral("start-up"));
}

// Closes the window and the shared tables and puts the process's program
// directory, settings store and current folder back. Prints the parts of the
// timed calls under `name`.
void closeMainWindow(const QString& name)
{
    if (!g_window)
        return;
    MainWindow& mw = *g_window;
    if (!mw.parts.call.empty() && !name.isEmpty())
        err() << "    " << name << ": the window's call " << formatTime(median(mw.parts.call))
              << ", layout and repaint " << formatTime(median(mw.parts.settle)) << " (medians)"
              << Qt::endl;
    mw.startup.reset(); // closes the window and the shared tables
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QDir::setCurrent(mw.previousCurrentDir);
    SettingsStore::useFile(QString());
    ProgramDirectory::setPath(QString());
    g_window.reset();
}

// An operation's begin: the main window, then `prepare` on it. On failure the
// window is closed again, since the harness runs no end after a failed begin.
template <typename Prepare> void beginWithWindow(BenchContext& c, Prepare&& prepare)
{
    try {
        openMainWindow(c);
        prepare();
    } catch (...) {
        closeMainWindow(QString());
        throw;
    }
}

MainWindow& window()
{
    if (!g_window)
        throw DbError(DbErrorCode::GeneralEngine, QStringLiteral("no main window"));
    return *g_window;
}

// Runs `call` and lets the window catch up, noting the two parts.
template <typename Call> void timedAction(MainWindow& mw, Call&& call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    const qint64 called = timer.nsecsElapsed();
    settle(mw.watch);
    mw.parts.call.push_back(called);
    mw.parts.settle.push_back(timer.nsecsElapsed() - called);
}

// Makes the benchmark's trainee current and looks up where their most logged
// strength exercise stands in the routine tree.
void chooseTraineeAndExercise(BenchContext& c)
{
    MainWindow& mw = window();
    mw.main->SelectTrainee(c.trainee);
    settle(mw.watch);
    if (mw.main->currentTrainee() != c.trainee)
        throw DbError(DbErrorCode::GeneralEngine,
                      c.trainee + QStringLiteral(" is not in the trainee list"));
    const QList<QTreeWidgetItem*> nodes =
        mw.main->routineTree()->findItems(c.exercise, Qt::MatchExactly | Qt::MatchRecursive);
    mw.program.clear();
    for (QTreeWidgetItem* node : nodes)
        if (node->parent() && node->parent()->parent()) {
            mw.program = node->parent()->text(0);
            break;
        }
    const std::optional<QString> group = ExerciseMuscleGroup(c.database(), c.exercise);
    if (!group)
        throw DbError(DbErrorCode::GeneralEngine,
                      c.exercise + QStringLiteral(" is not in the catalogue"));
    mw.muscleGroup = *group;
}

QString routineTreeAnswer(const RoutineTreeView* tree)
{
    QStringList entries;
    for (int d = 0; d < tree->topLevelItemCount(); ++d) {
        const QTreeWidgetItem* day = tree->topLevelItem(d);
        for (int p = 0; p < day->childCount(); ++p) {
            const QTreeWidgetItem* program = day->child(p);
            for (int e = 0; e < program->childCount(); ++e)
                entries << treeEntry(d + 1, program->text(0), program->child(e)->text(0));
        }
    }
    return listAnswer(entries, QStringLiteral("exercises"));
}

// One join of the trainee's routine, its programs and their exercises
// (user, routine, program), in the order the routine tree shows them.
Timed routineTreeFloor()
{
    Timed floor;
    floor.body = [](BenchContext& c) -> QVariant {
        QSqlQuery q = c.directQuery(
            QStringLiteral("SELECT r.Day, r.ProgramName, p.ExerciseNickName FROM user u "
                           "JOIN routine r ON r.Routine = u.Routine "
                           "JOIN program p ON p.ProgramName = r.ProgramName "
                           "WHERE u.LikesToBeCalled = ? AND r.Day BETWEEN 1 AND 7 "
                           "AND r.ProgramName NOT IN (?, ?) AND p.ExerciseNickName IS NOT NULL "
                           "ORDER BY r.Day, r.rowid, p.rowid"),
            {c.trainee, QStringLiteral("off"), QStringLiteral("repeat")});
        QStringList entries;
        while (q.next())
            entries << treeEntry(q.value(0).toInt(), q.value(1).toString(), q.value(2).toString());
        return listAnswer(entries, QStringLiteral("exercises"));
    };
    return floor;
}

// The values typed into the panel before Save, and written by the floor.
struct Entry
{
    QString sets = QStringLiteral("3");
    QString reps = QStringLiteral("10");
    QString weight = QStringLiteral("137.5");
    QString duration = QStringLiteral("65");
    QString location = QStringLiteral("club");
    QString description = QStringLiteral("Felt strong today.");
};

void typeEntry(ExerciseLogPanel& panel, const Entry& entry)
{
    const struct
    {
        LogField field;
        const QString& text;
    } boxes[] = {{LogField::Sets, entry.sets},
                 {LogField::Reps, entry.reps},
                 {LogField::Weight, entry.weight},
                 {LogField::Duration, entry.duration}};
    for (const auto& b : boxes) {
        auto* box = qobject_cast<QLineEdit*>(panel.box(b.field));
        box->clear();
        box->setText(b.text);
    }
    auto* location = qobject_cast<QComboBox*>(panel.box(LogField::Location));
    location->setCurrentText(entry.location);
    auto* description = qobject_cast<QPlainTextEdit*>(panel.box(LogField::Description));
    description->setPlainText(entry.description);
}

// --- The start-up child ----------------------------------------------------------------

struct StartupRun
{
    QTemporaryDir dir;
    std::vector<qint64> fromLaunch; // launch to the ready line, seen from outside
};

std::unique_ptr<StartupRun> g_startup;

// Starts the program in a child process and reads its report.
QVariant runStartupChild(BenchContext& c)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer launched;
    launched.start();
    child.start(QCoreApplication::applicationFilePath(),
                {kStartupChildFlag, g_startup->dir.path()});
    QByteArray out;
    qint64 fromLaunch = -1;
    while (child.waitForReadyRead(60'000) || child.state() == QProcess::Running) {
        out += child.readAllStandardOutput();
        if (fromLaunch < 0 && out.contains(kReadyTag))
            fromLaunch = launched.nsecsElapsed();
        if (child.state() != QProcess::Running)
            break;
    }
    child.waitForFinished(60'000);
    out += child.readAllStandardOutput();
    QString errors = QString::fromLocal8Bit(child.readAllStandardError()).trimmed();
    if (errors.isEmpty())
        errors = QString::fromLocal8Bit(out);
    // "LW-STARTUP-READY <ns> <peak KiB>\n<answer>\n"
    const QList<QByteArray> lines = out.split('\n');
    const QList<QByteArray> ready = lines.value(0).split(' ');
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        ready.value(0) != kReadyTag || ready.size() != 3)
        throw DbError(DbErrorCode::GeneralEngine,
                      QStringLiteral("the start-up child failed: ") + errors.replace(u'\n', u' '));
    c.reportedNs = ready[1].toLongLong();
    c.reportedPeakKiB = std::max(c.reportedPeakKiB, ready[2].toLongLong());
    if (fromLaunch >= 0)
        g_startup->fromLaunch.push_back(fromLaunch);
    return QString::fromUtf8(lines.value(1));
}

QString traineeNamesAnswer(const QStringList& names)
{
    return listAnswer(names, QStringLiteral("trainees"));
}

} // namespace

// --- The child process -------------------------------------------------------------------

QString startupChildDirectory(int argc, char* argv[])
{
    for (int i = 1; i + 1 < argc; ++i)
        if (kStartupChildFlag == QLatin1String(argv[i]))
            return QString::fromLocal8Bit(argv[i + 1]);
    return {};
}

// Starts the program in `dir` (database, resources, settings) with the main
// window shown, and once its first paint has finished prints the time since
// `launched` and the peak resident size, then the trainee list.
int startupChildMain(int argc, char* argv[], const QString& dir, const QElapsedTimer& launched)
{
    QuietPlatformWarnings quiet;
    QApplication app(argc, argv);
    ScopedSilentPrompt prompt;
    ProgramDirectory::setPath(dir);
    SettingsStore::useFile(QDir(dir).filePath(kSettingsFile));
    EventWatch watch;
    Startup startup;
    if (startup.start() != Startup::Result::Ready) {
        err() << "start-up did not end ready: " << prompt->firstText << Qt::endl;
        return 1;
    }
    if (!waitForFirstPaint(watch, 60'000)) {
        err() << "the main window never painted" << Qt::endl;
        return 1;
    }
    const qint64 ns = launched.nsecsElapsed();
    const qint64 peak = peakMemoryKiB();
    if (prompt->shown > 0) {
        err() << "start-up showed a message: " << prompt->firstText << Qt::endl;
        return 1;
    }
    const auto* list = startup.mainWindow()->findChild<QComboBox*>(QStringLiteral("cboTrainee"));
    QStringList names;
    for (int i = 0; list && i < list->count(); ++i)
        if (!IsNoneItem(list->itemText(i)))
            names << list->itemText(i);
    QTextStream out(stdout);
    out << kReadyTag << ' ' << ns << ' ' << peak << '\n' << traineeNamesAnswer(names) << Qt::endl;
    return 0;
}

// --- The operations ------------------------------------------------------------------------

void addWindowOperations(Registry& registry)
{
    // Start-up in a fresh process: settings, upgrade check, every shared cursor,
    // the window built, filled and shown, until its first paint has finished.
    // Floor: opening the file and reading the trainee names.
    {
        Operation& op = registry.add(QStringLiteral("start-up to ready main window"));
        op.run.begin = [](BenchContext& c) {
            g_startup = std::make_unique<StartupRun>();
            const QString dir = g_startup->dir.path();
            copyResources(dir);
            if (!QFile::copy(c.path(), QDir(dir).filePath(Schema::databaseFileName())))
                throw DbError(DbErrorCode::CouldNotOpen, QStringLiteral("cannot copy ") + c.path());
            writeSettings(QDir(dir).filePath(kSettingsFile));
        };
        op.run.body = runStartupChild;
        op.run.end = [](BenchContext&) {
            if (g_startup && !g_startup->fromLaunch.empty())
                err() << "    start-up, from launch to the ready line as seen by the parent: "
                      << formatTime(median(g_startup->fromLaunch)) << " (median)" << Qt::endl;
            g_startup.reset();
        };
        op.floor.body = [](BenchContext& c) -> QVariant {
            const QString name = QStringLiteral("lw-bench-floor-startup");
            QStringList names;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(c.path());
                if (!db.open())
                    throw DbError(DbErrorCode::CouldNotOpen, c.path());
                QSqlQuery q(db);
                q.setForwardOnly(true);
                q.exec(QStringLiteral("SELECT LikesToBeCalled FROM user "
                                      "ORDER BY LikesToBeCalled COLLATE NOCASE, rowid"));
                while (q.next())
                    names << q.value(0).toString();
                q.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
            return traineeNamesAnswer(names);
        };
    }

    // Choosing a trainee from "(none)": the routine tree rebuilt, the log
    // panel reset and shown. Floor: one join of the trainee's routine, its
    // programs and their exercises, in tree order.
    {
        Operation& op = registry.add(QStringLiteral("choose a trainee (routine tree)"));
        op.run.begin = [](BenchContext& c) { beginWithWindow(c, [] {}); };
        op.run.setUp = [](BenchContext&) {
            MainWindow& mw = window();
            mw.main->SelectTrainee(QString());
            settle(mw.watch);
        };
        op.run.body = [](BenchContext& c) -> QVariant {
            MainWindow& mw = window();
            timedAction(mw, [&] { mw.main->SelectTrainee(c.trainee); });
            return {};
        };
        op.run.answer = [](BenchContext&, const QVariant&) -> QVariant {
            MainWindow& mw = window();
            throwIfPrompted(*mw.prompt, QStringLiteral("choosing a trainee"));
            return routineTreeAnswer(mw.main->routineTree());
        };
        op.run.end = [](BenchContext&) { closeMainWindow(QStringLiteral("choose a trainee")); };
        op.floor = routineTreeFloor();
    }

    // The data work of choosing a trainee on its own: the tree's days, programs
    // and exercises read from the user, routine and program tables, no widgets.
    {
        Operation& op = registry.add(QStringLiteral("routine tree data (ReadRoutineTree)"));
        op.prepare = [](BenchContext& c) { c.openTables(); };
        op.run.body = [](BenchContext& c) -> QVariant {
            return QVariant::fromValue(ReadRoutineTree(c.database(), c.trainee));
        };
        op.run.answer = [](BenchContext&, const QVariant& tree) -> QVariant {
            QStringList entries;
            for (const RoutineTreeDay& day : tree.value<RoutineTreeData>().days)
                for (const RoutineTreeProgram& program : day.programs)
                    for (const QString& exercise : program.exercises)
                        entries << treeEntry(day.day, program.name, exercise);
            return listAnswer(entries, QStringLiteral("exercises"));
        };
        op.floor = routineTreeFloor();
    }

    // Loading the trainee's most logged strength exercise into the reset log
    // panel: the latest entry's date, numbers and description. Floor: the
    // latest row of the trainee and exercise by one indexed query.
    {
        Operation& op = registry.add(QStringLiteral("load an exercise into the log panel"));
        op.run.begin = [](BenchContext& c) {
            beginWithWindow(c, [&] { chooseTraineeAndExercise(c); });
        };
        op.run.setUp = [](BenchContext&) {
            MainWindow& mw = window();
            mw.panel->ResetLog();
            settle(mw.watch);
        };
        op.run.body = [](BenchContext& c) -> QVariant {
            MainWindow& mw = window();
            timedAction(mw,
                        [&] { mw.panel->LoadExercise(c.exercise, mw.program, mw.muscleGroup); });
            return {};
        };
        op.run.answer = [](BenchContext&, const QVariant&) -> QVariant {
            MainWindow& mw = window();
            throwIfPrompted(*mw.prompt, QStringLiteral("loading an exercise"));
            const ExerciseLogPanel& panel = *mw.panel;
            auto text = [&](LogField f) { return qobject_cast<QLineEdit*>(panel.box(f))->text(); };
            const auto* label = panel.findChild<QLabel*>(QStringLiteral("lblMostRecentLog"));
            return latestEntryAnswer(
                label ? label->text() : QString(), text(LogField::Sets), text(LogField::Reps),
                text(LogField::Weight),
                qobject_cast<QPlainTextEdit*>(panel.box(LogField::Description))->toPlainText());
        };
        op.run.end = [](BenchContext&) { closeMainWindow(QStringLiteral("load an exercise")); };
        op.floor.body = [](BenchContext& c) -> QVariant {
            QSqlQuery q = c.directQuery(
                QStringLiteral("SELECT Date, Sets, Reps, Weight, Description FROM setsAndReps "
                               "WHERE LikesToBeCalled = ? AND ExerciseNickName = ? "
                               "ORDER BY rowid DESC LIMIT 1"),
                {c.trainee, c.exercise});
            if (!q.next())
                return QVariantList{};
            return QVariantList{q.value(0), q.value(1), q.value(2), q.value(3), q.value(4)};
        };
        op.floor.answer = [](BenchContext& c, const QVariant& row) -> QVariant {
            const QVariantList v = row.toList();
            if (v.isEmpty())
                return latestEntryAnswer(NoSetsLoggedText(), QStringLiteral("0"),
                                         QStringLiteral("0"), QStringLiteral("0"), QString());
            const QDate date = QDate::fromString(v[0].toString().left(10), Qt::ISODate);
            return latestEntryAnswer(MostRecentLogText(c.exercise, date), v[1].toString(),
                                     v[2].toString(), v[3].toString(), v[4].toString());
        };
    }

    // Save in the log panel with the boxes filled in: the validation and one
    // new row through the shared log cursor. The rows are deleted again after
    // each sample. Floor: one bound INSERT of the same row.
    {
        Operation& op = registry.add(QStringLiteral("save a log entry"));
        op.run.begin = [](BenchContext& c) {
            beginWithWindow(c, [&] {
                chooseTraineeAndExercise(c);
                MainWindow& mw = window();
                mw.panel->LoadExercise(c.exercise, mw.program, mw.muscleGroup);
                settle(mw.watch);
            });
        };
        op.run.setUp = [](BenchContext& c) {
            MainWindow& mw = window();
            mw.lastRowidBefore = maxLogRowid(c);
            typeEntry(*mw.panel, Entry());
            settle(mw.watch);
        };
        op.run.body = [](BenchContext&) -> QVariant {
            MainWindow& mw = window();
            bool saved = false;
            timedAction(mw, [&] { saved = mw.panel->Save(); });
            return saved;
        };
        op.run.answer = [](BenchContext& c, const QVariant& saved) -> QVariant {
            MainWindow& mw = window();
            throwIfPrompted(*mw.prompt, QStringLiteral("saving"));
            if (!saved.toBool())
                throw DbError(DbErrorCode::GeneralEngine, QStringLiteral("Save wrote nothing"));
            return addedRowsAnswer(c, mw.lastRowidBefore);
        };
        op.run.tearDown = [](BenchContext& c) { deleteLogRowsAfter(c, window().lastRowidBefore); };
        op.run.end = [](BenchContext&) { closeMainWindow(QStringLiteral("save a log entry")); };

        static qint64 floorRowidBefore = 0;
        op.floor.setUp = [](BenchContext& c) { floorRowidBefore = maxLogRowid(c); };
        op.floor.body = [](BenchContext& c) -> QVariant {
            const Entry e;
            QSqlQuery q = c.directQuery(
                QStringLiteral("INSERT INTO setsAndReps (LikesToBeCalled, Date, ExerciseNickName, "
                               "Sets, Reps, Weight, Description, Duration, Location) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {c.trainee, Clock::today().toString(Qt::ISODate), c.exercise, e.sets.toDouble(),
                 e.reps.toDouble(), e.weight.toDouble(), e.description, e.duration.toInt(),
                 e.location});
            return q.numRowsAffected();
        };
        op.floor.answer = [](BenchContext& c, const QVariant&) -> QVariant {
            return addedRowsAnswer(c, floorRowidBefore);
        };
        op.floor.tearDown = [](BenchContext& c) { deleteLogRowsAfter(c, floorRowidBefore); };
    }
}

} // namespace Bench
