/*
 * Turns an ErrorCode into the sentence a user reads and builds the exception that carries it.
 * errorText holds one translatable sentence per code, and the EngineError constructor joins it
 * with the caller's detail, cut by shortened when it is long. Text and UTF-8 bytes are made once,
 * at construction, so the accessors and what() only hand back stored members. The wording
 * therefore follows the translation installed when the error was thrown, not when it is shown.
 */
#include "EngineError.h"

#include <QCoreApplication>

namespace engine {

// Each sentence is a literal inside its own translate call, because Qt's lupdate collects source
// texts from literals only. The context must stay "EngineError", or an existing translation is no
// longer found and the English text appears.
QString errorText(ErrorCode code)
{
    // There is no default label, so a compiler that checks switches over enums can point out a
    // code added to ErrorCode without a sentence here.
    switch (code) {
    case ErrorCode::FileNotFound:
        return QCoreApplication::translate("EngineError", "The database file was not found.");
    case ErrorCode::IsADirectory:
        return QCoreApplication::translate("EngineError",
                                           "The path names a folder, not a database file.");
    case ErrorCode::NotADatabase:
        return QCoreApplication::translate("EngineError", "The file is not a database.");
    case ErrorCode::DatabaseDamaged:
        return QCoreApplication::translate("EngineError", "The database file is damaged.");
    case ErrorCode::FileExists:
        return QCoreApplication::translate("EngineError", "A file of that name already exists.");
    case ErrorCode::CannotCreateFile:
        return QCoreApplication::translate("EngineError", "The database file cannot be created.");
    case ErrorCode::ReadOnlyDatabase:
        return QCoreApplication::translate("EngineError",
                                           "The database is read-only; it cannot be changed.");
    case ErrorCode::DatabaseInUse:
        return QCoreApplication::translate(
            "EngineError", "The database is in use by another program. Try again in a moment.");
    case ErrorCode::DiskFull:
        return QCoreApplication::translate("EngineError", "The disk is full.");
    case ErrorCode::IoFailure:
        return QCoreApplication::translate("EngineError",
                                           "The database file cannot be read or written.");
    case ErrorCode::InvalidPath:
        return QCoreApplication::translate("EngineError", "The path is not valid.");
    case ErrorCode::NotOpen:
        return QCoreApplication::translate("EngineError", "No database is open.");
    case ErrorCode::SymbolicLinkLoop:
        return QCoreApplication::translate("EngineError",
                                           "The path leads round a loop of symbolic links.");
    case ErrorCode::ReadOnlyFolder:
        return QCoreApplication::translate(
            "EngineError",
            "The folder that holds the database is read-only, so the database cannot be changed.");
    case ErrorCode::ServerUnreachable:
        return QCoreApplication::translate(
            "EngineError",
            "The database server cannot be reached: it is not running, or the "
            "host or port is wrong.");
    case ErrorCode::LoginRefused:
        return QCoreApplication::translate(
            "EngineError",
            "The database server refused the login: check the user name and "
            "the password.");
    case ErrorCode::PasswordNeeded:
        return QCoreApplication::translate("EngineError",
                                           "The database server asks for a password.");
    // A connection that breaks during a write leaves the client not knowing whether the server
    // stored it, so the text sends the user back to the record instead of claiming that the change
    // failed.
    case ErrorCode::ConnectionLost:
        return QCoreApplication::translate(
            "EngineError",
            "The connection to the database server was lost. Try again when the "
            "server is back; move to the record again to see whether the last "
            "change was stored.");
    case ErrorCode::ServerDatabaseNotFound:
        return QCoreApplication::translate("EngineError",
                                           "The database was not found on the server.");
    case ErrorCode::FileReplaced:
        return QCoreApplication::translate(
            "EngineError",
            "The database file was replaced, moved or deleted by another "
            "program; open it again.");
    // Ends in a colon because the constructor puts the detail after it, and the sentence reads on
    // into that reason.
    case ErrorCode::EncryptionRefused:
        return QCoreApplication::translate(
            "EngineError",
            "The connection to the database server cannot be encrypted as "
            "chosen, so nothing was sent to it:");
    case ErrorCode::TableNotFound:
        return QCoreApplication::translate("EngineError", "The table does not exist.");
    case ErrorCode::TableExists:
        return QCoreApplication::translate("EngineError", "A table of that name already exists.");
    // refuseName supplies the detail here, so the full text reads like: The name is not valid.
    // Table "x": the name is empty.
    case ErrorCode::InvalidName:
        return QCoreApplication::translate("EngineError", "The name is not valid.");
    case ErrorCode::FieldNotFound:
        return QCoreApplication::translate("EngineError", "The field does not exist.");
    case ErrorCode::DuplicateFieldName:
        return QCoreApplication::translate("EngineError", "Two fields have the same name.");
    // Stands for two cases: coerce throws it for a type code it does not know, and checkTable for
    // a second counter field, where the detail gives the reason.
    case ErrorCode::InvalidFieldType:
        return QCoreApplication::translate("EngineError", "The field type is not valid.");
    case ErrorCode::InvalidFieldSize:
        return QCoreApplication::translate("EngineError", "The field size is not valid.");
    case ErrorCode::DuplicateIndexName:
        return QCoreApplication::translate("EngineError", "An index of that name already exists.");
    case ErrorCode::IndexFieldNotFound:
        return QCoreApplication::translate("EngineError",
                                           "The index names a field the table lacks.");
    // checkTable passes the table's name as detail, which then follows the full stop.
    case ErrorCode::NoFields:
        return QCoreApplication::translate("EngineError", "The table has no fields.");
    case ErrorCode::TableChanged:
        return QCoreApplication::translate(
            "EngineError",
            "The table has been changed by another program; choose the table again.");
    case ErrorCode::NoCurrentRecord:
        return QCoreApplication::translate("EngineError", "No current record.");
    // Also what fromText throws when text is typed for a Binary or LongBinary field, which has no
    // typed form.
    case ErrorCode::NotUpdatable:
        return QCoreApplication::translate("EngineError", "The records cannot be changed.");
    case ErrorCode::NoEditInProgress:
        return QCoreApplication::translate("EngineError", "No record is being changed or added.");
    case ErrorCode::RecordDeleted:
        return QCoreApplication::translate("EngineError", "The record has been deleted.");
    case ErrorCode::DataTypeMismatch:
        return QCoreApplication::translate("EngineError", "Data type mismatch.");
    // Besides numbers beyond a field's range, this covers dates outside the years 100 to 9999 and
    // values that are not finite.
    case ErrorCode::ValueOutOfRange:
        return QCoreApplication::translate("EngineError",
                                           "The value is too large or too small for the field.");
    // The length is compared in characters, with a surrogate pair counted as one.
    case ErrorCode::TextTooLong:
        return QCoreApplication::translate("EngineError",
                                           "The text is longer than the field allows.");
    // For Byte, Integer and Long: 2.5 is refused with this code, while 2.0 is taken as 2.
    case ErrorCode::FractionNotAllowed:
        return QCoreApplication::translate("EngineError", "The field holds whole numbers only.");
    // The counterpart for Currency, which keeps four places: 1.2345 passes and 1.23456 is refused.
    case ErrorCode::TooManyDecimals:
        return QCoreApplication::translate("EngineError",
                                           "The field holds at most four decimal places.");
    case ErrorCode::ConstraintFailed:
        return QCoreApplication::translate("EngineError", "The record breaks a rule of the table.");
    case ErrorCode::RecordChanged:
        return QCoreApplication::translate(
            "EngineError",
            "The record has been changed by another program; nothing was "
            "written. Move to the record again to see it.");
    case ErrorCode::RecordChangedByAnotherUser:
        return QCoreApplication::translate(
            "EngineError",
            "The record has been changed by another user; nothing was written. "
            "Move to the record again to see it.");
    case ErrorCode::ChangedSince:
        return QCoreApplication::translate(
            "EngineError",
            "The record has been changed since, by another user or another "
            "program; the change is not taken back, so theirs is not lost.");
    case ErrorCode::HistoryAltered:
        return QCoreApplication::translate(
            "EngineError",
            "The table of changes (filemint_history) has been altered by "
            "another program; nothing can be taken back from it.");
    case ErrorCode::ReadCancelled:
        return QCoreApplication::translate("EngineError", "Reading the records was cancelled.");
    case ErrorCode::SyntaxError:
        return QCoreApplication::translate("EngineError", "Syntax error in the statement.");
    case ErrorCode::UnknownTableInStatement:
        return QCoreApplication::translate("EngineError",
                                           "The statement names a table that does not exist.");
    case ErrorCode::UnknownFieldInStatement:
        return QCoreApplication::translate("EngineError",
                                           "The statement names a field that does not exist.");
    case ErrorCode::InternalError:
        return QCoreApplication::translate("EngineError",
                                           "The database engine met an unexpected error.");
    }
    // Reached only by a number cast to ErrorCode that matches no enumerator, as each of them
    // returns above.
    return QCoreApplication::translate("EngineError", "Unknown database error.");
}

namespace {

// Keeps both ends: a path's file name and a check's reason are at the end.
QString shortened(const QString &detail)
{
    // These count UTF-16 units, not characters, which is why the cuts below must look out for
    // surrogate pairs.
    constexpr qsizetype Head = 100, Tail = 60;
    // The 3 is the length of the dots. A detail of up to 163 units is returned whole, since
    // cutting it would not make it shorter.
    if (detail.size() <= Head + Tail + 3)
        return detail;
    // head is the length kept at the front and tail the index where the kept end begins. For 200
    // units they are 100 and 140, so 40 units give way to the dots and the result has 163.
    qsizetype head = Head, tail = detail.size() - Tail;
    // A high surrogate as the last unit kept has lost its other half, so it is dropped too. Half a
    // pair would turn into a replacement character in the UTF-8 text.
    if (detail[head - 1].isHighSurrogate())
        --head;
    // The same at the other cut: a low surrogate in first place belongs to a character already cut
    // off. Both corrections only shorten the result, so 163 stays the upper bound.
    if (detail[tail].isLowSurrogate())
        ++tail;
    return detail.left(head) + QStringLiteral("...") + detail.mid(tail);
}

} // namespace

// Members are initialised in the order the class declares them, so m_text must stay declared
// before m_utf8, which is made from it. m_detail keeps the detail uncut, for callers that need the
// exact name, while m_text holds the shortened one. what() points into m_utf8, so its pointer is
// good only while the exception object lives.
EngineError::EngineError(ErrorCode code, const QString &detail)
    : m_code(code)
    , m_text(detail.isEmpty() ? errorText(code)
                              : errorText(code) + QLatin1Char(' ') + shortened(detail))
    , m_detail(detail)
    , m_utf8(m_text.toUtf8())
{ }

} // namespace engine
