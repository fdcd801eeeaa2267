#pragma once

#include <QApplication>
#include <QString>

#include <functional>

class DbError;
class QWidget;

// The one place where database errors meet the windows. A window runs each
// piece of code that reads or writes the log through Guarded(); an engine
// error it throws ends that piece and is shown in the program's one form:
// what was being done ("An error occurred loading the routines."), a blank
// line, and the engine's own words. Windows hold no catch blocks of their own
// for database errors.

// Runs `work`; true when it ran to its end. On a DbError the user is told
// `what` followed by the engine's words, and the result is false.
bool Guarded(QWidget* parent, const QString& what, const std::function<void()>& work);

// As above, for a window whose message depends on the error (a refused value
// named by its box, a count of what was left undone): `failed` receives the
// error and tells the user; it may also put the window back as it was.
bool Guarded(const std::function<void()>& work, const std::function<void(const DbError&)>& failed);

// The message of the one form: `what`, a blank line, the engine's words.
QString GuardMessage(const QString& what, const DbError& error);

// The last resort: an error that escapes every window's guard reaches the
// event loop here. The user is told (the text asks for a report), the event
// counts as not handled, and the program goes on; a transaction the error
// left open was rolled back on its way out, so the log stays consistent.
class GuardedApplication : public QApplication
{
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// What the last resort says about an error it caught with the words `detail`.
QString UnexpectedErrorMessage(const QString& detail);
// Tells the user about an error caught by the last resort (also for code that
// runs outside the event loop, such as start-up).
void ReportUnexpectedError(const QString& detail);
