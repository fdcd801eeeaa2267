/*
 * Builds damaged database files for tests. addTrainees fills the user table in one transaction.
 * damagePage finds a table's root page through a read-only connection, then edits the raw file: it
 * walks the b-tree down to the chosen page and overwrites that page's header and the file change
 * counter.
 */
#include "support/DamagedDatabase.h"

#include "data/Database.h"

#include <QFile>
#include <QSqlQuery>

namespace {

// The SQLite file header takes the first bytes of page 1; its page size is at offset 16 and its
// change counter at offset 24.
constexpr int FileHeaderSize = 100;
constexpr char InteriorTablePage = 0x05;
constexpr char LeafTablePage = 0x0d;

// Reads `size` bytes from `at` as an unsigned big-endian number, e.g. bytes 0x10 0x00 with size 2
// give 4096.
quint32 bigEndian(const QByteArray& bytes, qsizetype at, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

} // namespace

void DamagedDatabase::addTrainees(const QString& path, int count)
{
    Database db = Database::open(path);
    DbTransaction transaction(db);
    for (int i = 1; i <= count; ++i) {
        // Zero-padded to four digits, so i = 7 gives "Trainee 0007".
        const QString name = QStringLiteral("Trainee %1").arg(i, 4, 10, QLatin1Char('0'));
        db.execRepeated(QStringLiteral("INSERT INTO [user] ([LikesToBeCalled], [Routine], "
                                       "[FirstName], [LastName], [Address], [City]) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                        {name, QStringLiteral("(none)"), name, QStringLiteral("Lastname"),
                         QStringLiteral("%1 Long Street Name").arg(i),
                         QStringLiteral("Some City")});
    }
    transaction.commit();
}

int DamagedDatabase::damagePage(const QString& path, const QString& table, Page which)
{
    qint64 root = 0;
    {
        const Database db = Database::open(path, Database::Mode::ReadOnly);
        QSqlQuery q = db.select(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE "
                                               "type = 'table' AND name = ? COLLATE NOCASE"),
                                {table});
        // No matching table leaves root at 0, and the check below then returns 0.
        root = q.next() ? q.value(0).toLongLong() : 0;
        db.endRead(q);
    }
    // The braces above end the read-only connection's scope before the file is opened for writing.
    QFile file(path);
    if (root <= 0 || !file.open(QIODevice::ReadWrite))
        return 0;
    const QByteArray header = file.read(FileHeaderSize);
    qint64 pageSize = bigEndian(header, 16, 2);
    // A stored size of 1 stands for 65536, which does not fit in the two bytes.
    if (pageSize == 1)
        pageSize = 65536;
    auto readPage = [&](qint64 page) {
        file.seek((page - 1) * pageSize);
        return file.read(pageSize);
    };

    // Down the middle child of each interior page to a leaf.
    qint64 page = root;
    // Ten levels bound the descent, so a looping or malformed tree ends with 0 instead of running
    // on.
    for (int depth = 0; depth < 10; ++depth) {
        const QByteArray bytes = readPage(page);
        const qsizetype at = page == 1 ? FileHeaderSize : 0; // page 1 holds the file header
        // A short read means the page lies beyond the end of the file.
        if (bytes.size() != pageSize)
            return 0;
        // Root stops at the first page visited; MiddleLeaf keeps descending until it reaches a
        // leaf.
        if (which == Page::Root || bytes[at] == LeafTablePage) {
            if (which == Page::MiddleLeaf && page == root)
                return 0; // one page only: no page in the middle
            // The page header (type, free block, cell count, content start)
            // becomes nonsense.
            file.seek((page - 1) * pageSize + at);
            file.write(QByteArray(8, '\x7f'));
            // The file change counter: other connections drop their cached pages.
            file.seek(24);
            // Taken from the header read before any write; the quint32 sum wraps at 2^32 and is
            // stored back big-endian.
            const quint32 counter = bigEndian(header, 24, 4) + 1;
            const char next[4] = {char(counter >> 24), char(counter >> 16), char(counter >> 8),
                                  char(counter)};
            file.write(next, 4);
            return static_cast<int>(page);
        }
        if (bytes[at] != InteriorTablePage)
            return 0;
        const quint32 cells = bigEndian(bytes, at + 3, 2);
        if (cells == 0)
            return 0;
        // The cell pointers follow the 12-byte header; each cell starts with
        // its child's page number.
        const quint32 cell = bigEndian(bytes, at + 12 + 2 * (cells / 2), 2);
        // Cell offsets count from the start of the page, even on page 1, so `cell` indexes `bytes`
        // directly. With cells = 5, the pointer at offset at + 16 is taken. The right-most child
        // pointer at at + 8 is never followed.
        page = bigEndian(bytes, cell, 4);
    }
    return 0;
}
