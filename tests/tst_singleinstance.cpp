// One running copy per user and program directory: the lock decides, the
// running copy answers later copies, and nothing another user or a crashed copy
// leaves behind stops a start.
#include "app/SingleInstance.h"
#include "app/Startup.h"
#include "data/SharedTables.h"
#include "support/TestEnv.h"
#include "ui/main/frmTrainees.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

Startup::Options hidden()
{
    Startup::Options options = HiddenStartup();
    options.answerTimeout = 300ms;
    return options;
}

// The name an earlier build listened on in the shared temporary folder.
QString oldSharedName(const QString& programDirectory)
{
    const QByteArray key = QDir(programDirectory).canonicalPath().toUtf8() + '|' + qgetenv("USER") +
                           '|' + QByteArray::number(getuid());
    return QStringLiteral("liftwise-") +
           QString::fromLatin1(
               QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
}

// A listener in a thread of its own, so that it answers while the test's own
// thread is busy starting up: it gives every caller `answer`.
class ForeignListener : public QThread
{
public:
    ForeignListener(const QString& name, const QByteArray& answer) : m_name(name), m_answer(answer)
    {
    }
    ~ForeignListener() override
    {
        requestInterruption();
        wait();
    }
    bool ready() { return m_ready.tryAcquire(1, 5000); }

protected:
    void run() override
    {
        QLocalServer server;
        QLocalServer::removeServer(m_name);
        if (!server.listen(m_name))
            return;
        m_ready.release();
        while (!isInterruptionRequested()) {
            if (!server.waitForNewConnection(20))
                continue;
            QLocalSocket* socket = server.nextPendingConnection();
            socket->waitForReadyRead(1000);
            socket->write(m_answer);
            socket->waitForBytesWritten(1000);
            socket->disconnectFromServer();
            delete socket;
        }
    }

private:
    QString m_name;
    QByteArray m_answer;
    QSemaphore m_ready;
};

} // namespace

class tst_singleinstance : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_runtime; // the user's private runtime folder for this run
    QTemporaryDir m_home;    // the home of the copies started as programs
    QString m_program;

    QProcessEnvironment programEnvironment(const TestEnv& env) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LIFTWISE_HOME", env.dir());
        environment.insert("HOME", m_home.path());
        environment.insert("XDG_CONFIG_HOME", m_home.path());
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        return environment;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        m_program = qEnvironmentVariable("LIFTWISE_BIN");
    }

    void privateFolder()
    {
        QCOMPARE(SingleInstance::privateFolder(), m_runtime.path());
        const SingleInstance instance(m_runtime.path());
        QCOMPARE(QFileInfo(instance.lockFilePath()).path(), m_runtime.path());
        QCOMPARE(QFileInfo(instance.serverPath()).path(), m_runtime.path());

        // Without a runtime folder, the user's own folder in the shared
        // temporary folder serves, open to no one else.
        qputenv("XDG_RUNTIME_DIR", QByteArray());
        const QString folder = SingleInstance::privateFolder();
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
        QCOMPARE(folder, QDir::tempPath() + QStringLiteral("/liftwise-%1").arg(::geteuid()));
        QCOMPARE(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions());
    }

    // Two copies started at the same moment, again and again: each time one
    // hands over to the other and ends, and the other goes on running.
    void twoCopiesStartedTogether()
    {
        if (m_program.isEmpty() || !QFile::exists(m_program))
            QSKIP("the liftwise program was not built");
        TestEnv env;
        const QProcessEnvironment environment = programEnvironment(env);
        for (int round = 0; round < 20; ++round) {
            QProcess a;
            QProcess b;
            a.setProcessEnvironment(environment);
            b.setProcessEnvironment(environment);
            a.start(m_program, {});
            b.start(m_program, {});
            QVERIFY(a.waitForStarted() && b.waitForStarted());

            // One of them ends (a copy that never did would leave both running).
            QTRY_VERIFY2_WITH_TIMEOUT(
                a.state() == QProcess::NotRunning || b.state() == QProcess::NotRunning,
                qPrintable(QStringLiteral("both running in round %1").arg(round)), 60000);
            QProcess& ended = a.state() == QProcess::NotRunning ? a : b;
            QProcess& running = &ended == &a ? b : a;
            const bool bothEnded = running.state() == QProcess::NotRunning;
            running.kill(); // leaves its lock behind for the next round to take over
            running.waitForFinished();
            QVERIFY2(!bothEnded, qPrintable(QStringLiteral("both ended in round %1: %2 %3")
                                                .arg(round)
                                                .arg(a.exitCode())
                                                .arg(b.exitCode())));
            QCOMPARE(ended.exitStatus(), QProcess::NormalExit);
            QCOMPARE(ended.exitCode(), 0);
        }
    }

    void crashedCopysLockIsTakenOver()
    {
        if (m_program.isEmpty() || !QFile::exists(m_program))
            QSKIP("the liftwise program was not built");
        TestEnv env;
        const SingleInstance names(env.dir());
        QProcess crashing;
        crashing.setProcessEnvironment(programEnvironment(env));
        crashing.start(m_program, {});
        QVERIFY(crashing.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(names.serverPath()), 20000);
        crashing.kill();
        QVERIFY(crashing.waitForFinished());
        QVERIFY(QFile::exists(names.lockFilePath()));

        Startup startup(hidden());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        QVERIFY(env.prompt().asked.isEmpty());
        QVERIFY(Tables().isOpen());
    }

    void foreignListenerCannotStopAStart_data()
    {
        QTest::addColumn<bool>("sharedFolder");
        QTest::newRow("at the old name in the shared folder") << true;
        QTest::newRow("at the socket's path, without the lock") << false;
    }
    void foreignListenerCannotStopAStart()
    {
        QFETCH(bool, sharedFolder);
        TestEnv env;
        const QString name =
            sharedFolder ? oldSharedName(env.dir()) : SingleInstance(env.dir()).serverPath();
        // It even gives the running copy's answer.
        ForeignListener foreign(name, SingleInstance::activatedAnswer);
        foreign.start();
        QVERIFY(foreign.ready());

        Startup startup(hidden());
        QCOMPARE(startup.start(), Startup::Result::Ready);
        QVERIFY(env.prompt().asked.isEmpty());
    }

    void runningCopyThatDoesNotAnswer_data()
    {
        QTest::addColumn<QString>("listener");
        QTest::newRow("nothing listens") << "none";
        QTest::newRow("listens, never answers") << "silent";
        QTest::newRow("answers something else") << "other";
    }
    void runningCopyThatDoesNotAnswer()
    {
        QFETCH(QString, listener);
        TestEnv env;
        const SingleInstance names(env.dir());
        QLockFile held(names.lockFilePath());
        QVERIFY(held.tryLock(0));
        QLocalServer silent; // this thread is busy starting: it never answers
        ForeignListener other(names.serverPath(), "ok\n");
        if (listener == "silent")
            QVERIFY(silent.listen(names.serverPath()));
        if (listener == "other") {
            other.start();
            QVERIFY(other.ready());
        }

        Startup startup(hidden());
        const Startup::Result result = startup.start();
        QCOMPARE(result, Startup::Result::NoAnswer);
        QCOMPARE(Startup::exitCode(result), 1);
        QCOMPARE(env.prompt().texts(),
                 QStringList{"Liftwise is already running, but it did not answer. Close the other "
                             "copy of Liftwise (or end it if it no longer responds) and start "
                             "Liftwise again."});
        QCOMPARE(env.prompt().last().icon, Prompt::Icon::Critical);
        QVERIFY(!startup.mainWindow());
        QVERIFY(!Tables().isOpen());
    }

    void runningCopyAnswersAndComesForward()
    {
        TestEnv env;
        Startup first(hidden());
        QCOMPARE(first.start(), Startup::Result::Ready);

        // A later copy in a thread of its own, while this one runs its event loop.
        SingleInstance::Claim claim = SingleInstance::Claim::Running;
        std::unique_ptr<QThread> second(QThread::create([&] {
            SingleInstance later(env.dir());
            claim = later.claim(5s);
        }));
        second->start();
        QTRY_VERIFY(second->isFinished());
        QCOMPARE(claim, SingleInstance::Claim::HandedOver);
        QVERIFY(first.mainWindow()->isVisible());
    }
};

QTEST_MAIN(tst_singleinstance)
#include "tst_singleinstance.moc"
