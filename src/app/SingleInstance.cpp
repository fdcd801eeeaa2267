#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

const QByteArray SingleInstance::activateRequest = QByteArrayLiteral("liftwise-activate\n");
const QByteArray SingleInstance::activatedAnswer = QByteArrayLiteral("liftwise-activated\n");

namespace {

// A folder that only its owner, this user, can enter: a real directory (not a
// link), owned by the user, with no rights for group or others.
bool isPrivateFolder(const QString& path)
{
    struct stat info = {};
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

// Creates `path` as a private folder of the user's, or tightens a folder of the
// user's own that is there already.
QString makePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info = {};
    if (::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid())
        ::chmod(name.constData(), 0700);
    return isPrivateFolder(path) ? path : QString();
}

// How long one wait for the running copy may take, at least 1 ms.
int waitMs(const QDeadlineTimer& deadline)
{
    return int(qMax<qint64>(1, deadline.remainingTime()));
}

} // namespace

QString SingleInstance::privateFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        if (isPrivateFolder(runtime))
            return runtime;
    }
    const QString uid = QString::number(::geteuid());
    const QString inTemp = makePrivateFolder(QDir::tempPath() + QStringLiteral("/liftwise-") + uid);
    if (!inTemp.isEmpty())
        return inTemp;
    // Someone else holds that name in the shared folder: use the user's cache.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return QString();
    return makePrivateFolder(cache + QStringLiteral("/liftwise-runtime-") + uid);
}

SingleInstance::SingleInstance(const QString& programDirectory, QObject* parent) : QObject(parent)
{
    // One lock per program directory, so copies in other folders (a portable
    // install, the tests) run side by side; the folder is the user's own.
    const QDir dir(programDirectory);
    const QString canonical = dir.canonicalPath();
    const QByteArray key = (canonical.isEmpty() ? dir.absolutePath() : canonical).toUtf8();
    const QString name =
        QStringLiteral("liftwise-") +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(16));
    const QString folder = privateFolder();
    if (folder.isEmpty())
        return;
    m_lockFilePath = QDir(folder).filePath(name + QStringLiteral(".lock"));
    m_serverPath = QDir(folder).filePath(name + QStringLiteral(".socket"));
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
    if (m_lock)
        m_lock->unlock();
}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds answerTimeout)
{
    if (m_lockFilePath.isEmpty()) {
        qWarning("Liftwise found no private folder for its lock file; it does not check "
                 "for another running copy.");
        return Claim::Running;
    }
    m_lock = std::make_unique<QLockFile>(m_lockFilePath);
    // The lock of a copy that is gone is taken over at once; a live copy's lock
    // never goes stale, however long it runs.
    m_lock->setStaleLockTime(0);

    const QDeadlineTimer deadline(answerTimeout);
    for (;;) {
        if (m_lock->tryLock(0)) {
            listen();
            return Claim::Running;
        }
        if (m_lock->error() != QLockFile::LockFailedError) {
            qWarning("Liftwise cannot create its lock file %s; it does not check for another "
                     "running copy.",
                     qUtf8Printable(QDir::toNativeSeparators(m_lockFilePath)));
            return Claim::Running;
        }
        if (askRunningCopy(std::chrono::milliseconds(waitMs(deadline))))
            return Claim::HandedOver;
        if (deadline.hasExpired())
            return Claim::NoAnswer;
        // The running copy may still be starting and not listen yet.
        QThread::msleep(static_cast<unsigned long>(qMin(50, waitMs(deadline))));
    }
}

bool SingleInstance::askRunningCopy(std::chrono::milliseconds timeout) const
{
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    socket.connectToServer(m_serverPath);
    if (!socket.waitForConnected(waitMs(deadline)))
        return false;
    socket.write(activateRequest);
    if (!socket.waitForBytesWritten(waitMs(deadline)))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < activatedAnswer.size() &&
           !deadline.hasExpired()) {
        if (!socket.waitForReadyRead(waitMs(deadline)))
            break;
        reply += socket.readAll();
    }
    socket.abort();
    return reply == activatedAnswer;
}

bool SingleInstance::listening() const
{
    return m_server && m_server->isListening();
}

void SingleInstance::listen()
{
    // This copy holds the lock, so a socket file at the path was left by a copy
    // that is gone.
    QLocalServer::removeServer(m_serverPath);
    m_server = new QLocalServer(this);
    if (!m_server->listen(m_serverPath)) {
        // The lock still decides; only requests to come to the front cannot arrive.
        qWarning("Liftwise cannot listen on %s: %s", qUtf8Printable(m_serverPath),
                 qUtf8Printable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

void SingleInstance::answer(QLocalSocket* socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > activateRequest.size())
            socket->abort(); // no request of ours
        return;
    }
    if (socket->readLine(activateRequest.size() + 1) != activateRequest) {
        socket->abort();
        return;
    }
    emit activationRequested();
    socket->write(activatedAnswer);
    socket->flush();
}
