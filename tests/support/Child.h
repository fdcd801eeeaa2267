#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// The control named `name` below `parent`, of type T; null, with a warning
// that names it, when there is none. A test verifies the result before it uses
// it, so that a missing control fails the test rather than crashing the test
// program:
//     auto* ok = Child<QPushButton>(window, "cmdOK");
//     QVERIFY(ok);
template <typename T> T* Child(const QObject* parent, const QString& name)
{
    T* found = parent ? parent->findChild<T*>(name) : nullptr;
    if (!found)
        qWarning("No control named \"%s\" of the expected type", qPrintable(name));
    return found;
}

template <typename T> T* Child(const QObject& parent, const QString& name)
{
    return Child<T>(&parent, name);
}
