/*
 * Runs code under a DbError catch and turns caught errors into messages. The first Guarded shows
 * GuardMessage through ShowError. The second hands the error to the caller's handler.
 * GuardedApplication catches whatever escapes an event's delivery and passes its text to
 * ReportUnexpectedError, which shows the last-resort message over the active window.
 */
#include "app/Guard.h"

#include "app/Prompt.h"
#include "data/DbError.h"

#include <exception>

bool Guarded(QWidget* parent, const QString& what, const std::function<void()>& work)
{
    // The lambda holds `what` by reference; it is only called inside the inner Guarded, while this
    // call's argument is still alive.
    return Guarded(work, [parent, &what](const DbError& error) {
        ShowError(parent, GuardMessage(what, error));
    });
}

bool Guarded(const std::function<void()>& work, const std::function<void(const DbError&)>& failed)
{
    try {
        work();
        return true;
    } catch (const DbError& error) {
        // An empty handler leaves the failure unreported; the result is still false.
        if (failed)
            failed(error);
        return false;
    }
}

QString GuardMessage(const QString& what, const DbError& error)
{
    const QString words = error.text();
    if (words.isEmpty())
        return what;
    return what + QStringLiteral("\n\n") + words;
}

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DbError& error) {
        ReportUnexpectedError(error.text());
    } catch (const std::exception& error) {
        ReportUnexpectedError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportUnexpectedError(QString());
    }
    // Reached only after one of the catches: the event counts as not handled.
    return false;
}

QString UnexpectedErrorMessage(const QString& detail)
{
    QString text = QStringLiteral("An unexpected error occurred. Liftwise goes on, but what "
                                  "you were doing may not have been done.");
    if (!detail.isEmpty())
        text += QStringLiteral("\n\n") + detail;
    return text + QStringLiteral("\n\nPlease report this.");
}

void ReportUnexpectedError(const QString& detail)
{
    // An error while the message itself is shown is not reported again.
    static bool reporting = false;
    // Any exception thrown while the message is shown is swallowed by the catch below, so the flag
    // is always cleared again before returning.
    if (reporting)
        return;
    reporting = true;
    try {
        ShowError(QApplication::activeWindow(), UnexpectedErrorMessage(detail));
    } catch (...) {
    }
    reporting = false;
}
