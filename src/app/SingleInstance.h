#pragma once

#include <QObject>
#include <QString>
#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Keeps Liftwise to one running copy per user and program directory.
//
// A lock file in the user's private runtime folder decides which copy runs: the
// copy that holds it is the running copy, for as long as it lives (the lock of a
// copy that crashed is taken over). The running copy listens on a local socket
// in the same folder, only to be told to restore and raise its window. A later
// copy sends that request and waits for the running copy's answer; it ends
// without touching the database or the settings.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim
    {
        Running,    // this copy holds the lock: it is the running copy
        HandedOver, // another copy runs and answered that it came to the front
        NoAnswer,   // another copy holds the lock but gave no valid answer in time
    };

    explicit SingleInstance(const QString& programDirectory, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the lock, or asks the copy that holds it to come to the front. A copy
    // still starting may not listen yet, so the request is repeated until
    // `answerTimeout` has passed. The running copy keeps the lock until this
    // object is destroyed.
    Claim claim(std::chrono::milliseconds answerTimeout);
    // Whether activation requests can reach this copy (false when listening failed).
    bool listening() const;

    // The user's private folder for the lock and the socket: $XDG_RUNTIME_DIR, or
    // else a folder of the user's own, mode 0700 (/tmp/liftwise-<uid>). Empty when
    // no such folder can be had.
    static QString privateFolder();

    QString lockFilePath() const { return m_lockFilePath; }
    QString serverPath() const { return m_serverPath; }

    // The request a later copy sends and the running copy's answer, each one line.
    static const QByteArray activateRequest;
    static const QByteArray activatedAnswer;

signals:
    void activationRequested();

private:
    bool askRunningCopy(std::chrono::milliseconds timeout) const;
    void listen();
    void answer(QLocalSocket* socket);

    QString m_lockFilePath;
    QString m_serverPath;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
