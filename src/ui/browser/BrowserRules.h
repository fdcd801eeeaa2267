#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The rules of the Browser view, apart from the web engine: addresses, the
// visited-page list and whether the engine can start.

// The start page's address: "file://localhost/" and the program directory
// (its leading slash dropped), then "/browser/index.html".
QString StartPageAddress(const QString& programDirectory);
// The address of a file chosen with Open: "file:///" and the file name with
// forward slashes (C:\Pages\a.htm gives file:///C:/Pages/a.htm, /home/a.htm
// gives file:///home/a.htm).
QString OpenFileAddress(const QString& fileName);
// "Sorry.  Can't go any further..."
QString NoFurtherMessage();

// Why the web engine cannot start in this process; nothing when it can. The
// engine's sandbox does not run for the administrator (root): the engine
// would end the program, so it is not started unless the sandbox is switched
// off for this run (QTWEBENGINE_DISABLE_SANDBOX=1 or --no-sandbox in
// QTWEBENGINE_CHROMIUM_FLAGS). `helperExists` tells whether the engine's helper
// program is installed.
std::optional<QString> EngineStartProblem(bool runsAsRoot, const QString& disableSandbox,
                                          const QString& chromiumFlags, bool helperExists);
// The same for this process.
std::optional<QString> EngineStartProblem();

// Whether two addresses lead to the same page: compared as the address box
// reads them ("example.org" is http://example.org), a host's empty path is
// "/" and a file on "localhost" is a local file, so the address typed and the
// one the page reports are one address.
bool SameAddress(const QString& a, const QString& b);

// The visited-page list: addresses in the order they were first added, no
// two of the same page, and the selected entry (-1: none).
class BrowserHistory
{
public:
    // Appends `address` when no entry is the same address; true when added.
    bool add(const QString& address);
    // The entry that is the same address as `address`; -1 when none is.
    int indexOf(const QString& address) const;
    void select(int index);
    int selected() const { return m_selected; }
    const QStringList& entries() const { return m_entries; }

    // Back: first selects the entry equal to `address` when there is one; then
    // the entry before the selection is selected and its index returned.
    // Nothing at the first entry or without a selection.
    std::optional<int> back(const QString& address);
    // Forward: the entry after the selection is selected and its index
    // returned. Nothing without a selection or at the last entry.
    std::optional<int> forward();

private:
    QStringList m_entries;
    int m_selected = -1;
};
