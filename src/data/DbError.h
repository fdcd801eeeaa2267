#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Engine errors. Every failure of the database layer is raised as a DbError with
// a stable number and a text; callers show the text or test the number.
// The numbers are listed once, here, and never reused for another meaning.
enum class DbErrorCode : int
{
    Overflow = 6,          // a number outside the field's range
    InvalidUseOfNull = 94, // a Null read as text or number
    GeneralEngine = 3000,  // any other engine failure (the engine's own text follows)
    UpdateWithoutAddNewOrEdit = 3020,
    NoCurrentRecord = 3021,
    FileNotFound = 3024,
    ReadOnly = 3027,
    CouldNotLock = 3050,
    CouldNotOpen = 3051,
    FieldTooSmall = 3163, // text longer than the field's size
    RecordDeleted = 3167,
    TableExists = 3010,
    FieldExists = 3191,
    ItemNotFound = 3265,       // unknown table or field name
    UnrecognizedFormat = 3343, // the file is not a database (or not one of Liftwise's)
    Damaged = 3049,            // the file is a database with a damaged page
    NewerVersion = 3041,       // written by a newer version of the program
    TypeConversion = 3421,     // a value that does not fit the field's type
    TransactionFailed = 3034,  // commit or roll back of a transaction that is not open
    DatabaseExists = 3204,     // creating a database file that already exists
    ObjectClosed = 3420,       // using a record set or database after close()
};

class DbError : public std::exception
{
public:
    DbError(DbErrorCode code, const QString& detail = {});

    int number() const { return static_cast<int>(m_code); }
    DbErrorCode code() const { return m_code; }
    // The error's text: the fixed text of its number, then the detail (for an
    // engine failure, the engine's own words), if any.
    QString text() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.constData(); }

    // The fixed text of a number, as listed in DbError.cpp.
    static QString standardText(DbErrorCode code);

private:
    DbErrorCode m_code;
    QString m_text;
    QByteArray m_utf8;
};
