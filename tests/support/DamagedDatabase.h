#pragma once

#include <QString>

// Fixtures for a database file with a damaged page, as a failing disk or an
// interrupted copy leaves one.
namespace DamagedDatabase {

// Adds `count` trainees to the user table of the database at `path`, named
// "Trainee 0001", "Trainee 0002", ... with their personal information filled
// in, so that the table spans many pages.
void addTrainees(const QString& path, int count);

// Which page of a table's b-tree to damage.
enum class Page
{
    Root,       // the top of the b-tree: any read of the table passes it
    MiddleLeaf, // the leaf in the middle, in rowid order: read only with its rows
};

// Damages one page of `table`'s b-tree in the closed database file at `path`:
// its page header is overwritten, so that the engine reports the page
// malformed when it reads it. The file's change counter is moved on, so that a
// connection still open reads the page afresh. Returns the page's number, 0
// when the table has no such page (a table of one page has no middle leaf).
int damagePage(const QString& path, const QString& table, Page which);

} // namespace DamagedDatabase
