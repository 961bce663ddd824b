#pragma once

#include <QString>
#include <exception>

namespace engine {

// The one catalogue of engine errors. Numbers are our own and stable: they are shown
// to users in "Error # " messages and written down in support notes, so never
// renumber an entry; add new ones at the end of their group.
enum class ErrorCode : int {
    // Files
    FileNotFound = 1001,
    IsADirectory = 1002,
    NotADatabase = 1003,
    DatabaseDamaged = 1004,
    FileExists = 1005,
    CannotCreateFile = 1006,
    ReadOnlyDatabase = 1007,
    DatabaseInUse = 1008,
    DiskFull = 1009,
    IoFailure = 1010,
    InvalidPath = 1011,
    NotOpen = 1012,
    SymbolicLinkLoop = 1013,
    ReadOnlyFolder = 1014,
    ServerUnreachable = 1015,
    LoginRefused = 1016,
    PasswordNeeded = 1017,
    ConnectionLost = 1018,
    ServerDatabaseNotFound = 1019,
    FileReplaced = 1020,
    EncryptionRefused = 1021,

    // Definitions
    TableNotFound = 2001,
    TableExists = 2002,
    InvalidName = 2003,
    FieldNotFound = 2004,
    DuplicateFieldName = 2005,
    InvalidFieldType = 2006,
    InvalidFieldSize = 2007,
    DuplicateIndexName = 2008,
    IndexFieldNotFound = 2009,
    NoFields = 2010,
    TableChanged = 2011,

    // Records
    NoCurrentRecord = 3001,
    NotUpdatable = 3002,
    NoEditInProgress = 3003,
    RecordDeleted = 3004,
    DataTypeMismatch = 3005,
    ValueOutOfRange = 3006,
    TextTooLong = 3007,
    FractionNotAllowed = 3008,
    TooManyDecimals = 3009,
    ConstraintFailed = 3010,
    RecordChanged = 3011,
    ReadCancelled = 3012,
    RecordChangedByAnotherUser = 3013,
    ChangedSince = 3014, // an undo of a record changed after the change it takes back
    HistoryAltered = 3015,

    // Statements
    SyntaxError = 4001,
    UnknownTableInStatement = 4002,
    UnknownFieldInStatement = 4003,

    // Anything the engine did not foresee
    InternalError = 9001,
};

// Plain text for a code, without any detail.
QString errorText(ErrorCode code);

class EngineError : public std::exception
{
public:
    // detail names what the error concerns (a file, table, field or value) and is
    // appended to the catalogue text; a very long one is shortened in the middle, so a
    // message box stays readable whatever name the user typed.
    explicit EngineError(ErrorCode code, const QString &detail = {});

    ErrorCode code() const { return m_code; }
    int number() const { return static_cast<int>(m_code); }
    // The catalogue text with the detail, as shown to the user.
    QString text() const { return m_text; }
    // What the error concerns, as given (the field a statement names, a file).
    QString detail() const { return m_detail; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    ErrorCode m_code;
    QString m_text;
    QString m_detail;
    QByteArray m_utf8;
};

} // namespace engine
