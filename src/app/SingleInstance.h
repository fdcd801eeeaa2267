#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// Keeps Liftwise to one running copy per user and program directory. The first
// copy listens on a local socket; a later copy asks it to restore and raise its
// window, then ends without touching the database or the settings.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString& programDirectory, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when another copy runs; it has then been asked to come to the front.
    bool handOverToRunningCopy();
    // Becomes the running copy that later copies hand over to.
    bool listen();

    QString serverName() const { return m_name; }

signals:
    void activationRequested();

private:
    QString m_name;
    QLocalServer* m_server = nullptr;
};
