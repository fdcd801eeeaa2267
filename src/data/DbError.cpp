/*
 * Builds the error's text once, at construction: the fixed text of the code, then ": " and the
 * detail when one is given. A UTF-8 copy is kept beside it so what() can hand out a pointer that
 * lasts as long as the error. standardText maps each listed code to its fixed text, and a value
 * with no case gets a generic text that carries its number.
 */
#include "data/DbError.h"

// m_text already holds the fixed text when the body runs, so the detail is appended to it;
// ReadOnly with detail "x.db" gives "The database is read-only and cannot be changed: x.db".
DbError::DbError(DbErrorCode code, const QString& detail) : m_code(code), m_text(standardText(code))
{
    if (!detail.isEmpty())
        m_text += QStringLiteral(": ") + detail;
    // The bytes are kept in a member because what() returns their constData(); a temporary would
    // leave that pointer dangling. m_text is final by this point, so the two stay in step.
    m_utf8 = m_text.toUtf8();
}

QString DbError::standardText(DbErrorCode code)
{
    // Each listed code returns from its own case, so control reaches the last return only for a
    // value that has no case.
    switch (code) {
    case DbErrorCode::Overflow:
        return QStringLiteral("Overflow");
    case DbErrorCode::InvalidUseOfNull:
        return QStringLiteral("Invalid use of Null");
    case DbErrorCode::GeneralEngine:
        return QStringLiteral("Database engine error");
    case DbErrorCode::UpdateWithoutAddNewOrEdit:
        return QStringLiteral("Update without AddNew or Edit");
    case DbErrorCode::NoCurrentRecord:
        return QStringLiteral("No current record");
    case DbErrorCode::FileNotFound:
        return QStringLiteral("Could not find the database file");
    case DbErrorCode::ReadOnly:
        return QStringLiteral("The database is read-only and cannot be changed");
    case DbErrorCode::CouldNotLock:
        return QStringLiteral("The database is locked by another user or program");
    case DbErrorCode::CouldNotOpen:
        return QStringLiteral("Could not open the database file");
    case DbErrorCode::FieldTooSmall:
        return QStringLiteral("The field is too small to accept the amount of data");
    case DbErrorCode::RecordDeleted:
        return QStringLiteral("The record has been deleted");
    case DbErrorCode::TableExists:
        return QStringLiteral("The table already exists");
    case DbErrorCode::FieldExists:
        return QStringLiteral("The field already exists");
    case DbErrorCode::ItemNotFound:
        return QStringLiteral("Item not found: no such table or field");
    case DbErrorCode::UnrecognizedFormat:
        return QStringLiteral("Unrecognized database format");
    case DbErrorCode::Damaged:
        return QStringLiteral("The database file is damaged");
    case DbErrorCode::NewerVersion:
        return QStringLiteral("This database was written by a newer version of Liftwise");
    case DbErrorCode::TypeConversion:
        return QStringLiteral("Data type conversion error");
    case DbErrorCode::TransactionFailed:
        return QStringLiteral("Commit or rollback without an open transaction");
    case DbErrorCode::DatabaseExists:
        return QStringLiteral("The database file already exists");
    case DbErrorCode::ObjectClosed:
        return QStringLiteral("The object is closed");
    }
    // A number cast into the enum without a case, say 1234, gives "Database error 1234".
    return QStringLiteral("Database error %1").arg(static_cast<int>(code));
}
