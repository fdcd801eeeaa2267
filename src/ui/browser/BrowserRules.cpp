/*
 * Holds the Browser view's rules that need no web engine: building the start-page and opened-file
 * addresses, checking whether the engine can start in this process, comparing addresses, and
 * keeping the visited-page list. BrowserHistory finds entries and rejects duplicates through
 * SameAddress. So an entry keeps the text it was first added with, while other spellings of the
 * same page still find it.
 */
#include "ui/browser/BrowserRules.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QUrl>
#include <unistd.h>

QString StartPageAddress(const QString& programDirectory)
{
    QString dir = QDir::fromNativeSeparators(programDirectory);
    while (dir.startsWith(QLatin1Char('/')))
        dir.remove(0, 1);
    while (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return QStringLiteral("file://localhost/") + dir + QStringLiteral("/browser/index.html");
}

QString OpenFileAddress(const QString& fileName)
{
    QString path = fileName;
    // Backslashes are replaced on every platform, and at most one leading slash is then dropped.
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return QStringLiteral("file:///") + path;
}

QString NoFurtherMessage()
{
    return QStringLiteral("Sorry.  Can't go any further...");
}

std::optional<QString> EngineStartProblem(bool runsAsRoot, const QString& disableSandbox,
                                          const QString& chromiumFlags, bool helperExists)
{
    // A missing helper is reported before the root check, so it is the message even for root.
    if (!helperExists)
        return QStringLiteral("Web pages cannot be shown: the web engine of Qt "
                              "(QtWebEngineProcess, in the package libqt6webenginecore6-bin) "
                              "is not installed.");
    // Any value of QTWEBENGINE_DISABLE_SANDBOX other than empty or "0" counts as off, so "1" or
    // "yes" does and "0" does not.
    const bool sandboxOff = (!disableSandbox.isEmpty() && disableSandbox != QLatin1String("0")) ||
                            chromiumFlags.contains(QLatin1String("--no-sandbox"));
    if (runsAsRoot && !sandboxOff)
        return QStringLiteral(
            "Web pages cannot be shown: Liftwise runs as the administrator (root), and the web "
            "engine's sandbox does not run for the administrator. Start Liftwise as an ordinary "
            "user, or start it with the environment variable QTWEBENGINE_DISABLE_SANDBOX=1 if "
            "you accept browsing without the sandbox.");
    return std::nullopt;
}

std::optional<QString> EngineStartProblem()
{
    // QTWEBENGINEPROCESS_PATH, when set, replaces the helper's place in Qt's library-executables
    // folder.
    QString helper = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (helper.isEmpty())
        helper = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) +
                 QStringLiteral("/QtWebEngineProcess");
    // The effective user id decides root, so a program run set-uid to root counts as root.
    return EngineStartProblem(geteuid() == 0, qEnvironmentVariable("QTWEBENGINE_DISABLE_SANDBOX"),
                              qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS"),
                              QFileInfo(helper).isExecutable());
}

namespace {

QUrl comparableUrl(const QString& address)
{
    QUrl url = QUrl::fromUserInput(address.trimmed());
    if (url.scheme() == QLatin1String("file")) {
        if (url.host() == QLatin1String("localhost"))
            url.setHost(QString());
    } else if (!url.host().isEmpty() && url.path().isEmpty()) {
        url.setPath(QStringLiteral("/"));
    }
    // Dot segments are resolved, so "/a/./b/../c" compares as "/a/c".
    return url.adjusted(QUrl::NormalizePathSegments);
}

} // namespace

bool SameAddress(const QString& a, const QString& b)
{
    // Identical text matches without parsing either address.
    return a == b || comparableUrl(a) == comparableUrl(b);
}

bool BrowserHistory::add(const QString& address)
{
    // A duplicate leaves both the list and the selection unchanged.
    if (indexOf(address) >= 0)
        return false;
    m_entries << address;
    return true;
}

int BrowserHistory::indexOf(const QString& address) const
{
    // A linear scan; the first entry that is the same address wins.
    for (int i = 0; i < m_entries.size(); ++i)
        if (SameAddress(m_entries.at(i), address))
            return i;
    return -1;
}

void BrowserHistory::select(int index)
{
    // An out-of-range index clears the selection rather than keeping the old one.
    m_selected = index >= 0 && index < m_entries.size() ? index : -1;
}

std::optional<int> BrowserHistory::back(const QString& address)
{
    // Example: with entries [A, B, C], C selected and the box showing B, found is 1, so B is
    // selected first and back returns 0 (A). If the return is nothing, the jump to the found entry
    // is kept.
    const int found = indexOf(address);
    if (found >= 0)
        m_selected = found;
    if (m_selected <= 0)
        return std::nullopt;
    return --m_selected;
}

std::optional<int> BrowserHistory::forward()
{
    // With three entries and index 2 selected, 2 >= 2 gives nothing; with an empty list the
    // selection is -1, which gives nothing.
    if (m_selected < 0 || m_selected >= m_entries.size() - 1)
        return std::nullopt;
    return ++m_selected;
}
