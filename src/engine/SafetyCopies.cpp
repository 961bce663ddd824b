/*
 * Copies, lists, thins out, checks and restores one SQLite file. Making and restoring go the same
 * way: backup() writes pages into a hidden temporary name, syncPath() flushes it, and a rename
 * puts it in place. No index is kept: list() reads time and reason back from the file names, and
 * madeOnDayOf() and prune() build on it. restore() runs integrityProblem() on the copy and, if
 * asked, make() on the current file before replacing it. The object's only state is the file's
 * absolute path.
 */
#include "SafetyCopies.h"

#include <QCoreApplication>

#include "Database.h"
#include "EngineError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine {

namespace {

// Fixed width, so names sort by time: 14:05:09.007 ends in T140509007. The pattern in list()
// expects these digit counts, so change both together.
constexpr const char *TimeFormat = "yyyyMMdd'T'HHmmsszzz";
const QString Suffix = QStringLiteral(".copy");
// Temporary names end in the suffix too; this prefix keeps them from matching the pattern in
// list().
const QString TemporaryPrefix = QStringLiteral(".making-");

// The token is written into file names and read back by list(): it may hold only lower-case
// letters and hyphens, and changing one drops the existing copies that carry it from the list.
struct ReasonName
{
    SafetyCopies::Reason reason;
    const char *token;
    const char *text;
};
constexpr ReasonName Reasons[] = {
    {SafetyCopies::Reason::Daily, "daily",
     QT_TRANSLATE_NOOP("SafetyCopies", "First open of the day")},
    {SafetyCopies::Reason::DeleteTable, "delete-table",
     QT_TRANSLATE_NOOP("SafetyCopies", "Before Delete Table")},
    {SafetyCopies::Reason::Import, "import",
     QT_TRANSLATE_NOOP("SafetyCopies", "Before an import into a table")},
    {SafetyCopies::Reason::BeforeRestore, "before-restore",
     QT_TRANSLATE_NOOP("SafetyCopies", "Before a restore")},
    {SafetyCopies::Reason::ChangeTable, "change-table",
     QT_TRANSLATE_NOOP("SafetyCopies", "Before Change Table")},
};

QString tokenOf(SafetyCopies::Reason reason)
{
    for (const ReasonName &r : Reasons)
        if (r.reason == reason)
            return QString::fromLatin1(r.token);
    return QString();
}

// A copy must reach the disk before its name says it is whole, and the name with it.
void syncPath(const QString &path, bool directory)
{
    // A directory can only be opened for reading, yet syncing it is what makes a rename in it
    // durable. A path that cannot be opened is passed over without an error.
    const int fd = ::open(QFile::encodeName(path).constData(), directory ? O_RDONLY : O_RDWR);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Closes the connection on every way out, throws included. A failed open usually still yields a
// handle, which has to be closed as well.
class Handle
{
public:
    ~Handle()
    {
        if (db)
            sqlite3_close_v2(db);
    }
    sqlite3 *db = nullptr;
};

// SQLite finds a rollback journal by this name, so a stale one could be played into a new file of
// the same name. Removing a file that does not exist does no harm.
void removeTemporary(const QString &path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
}

// Throws on failure or cancel and leaves the partial target behind; make() and restore() remove
// it.
void backup(const QString &from, const QString &to, const Recordset::ProgressHandler &progress)
{
    Handle source;
    Handle target;
    if (sqlite3_open_v2(QFile::encodeName(from).constData(), &source.db, SQLITE_OPEN_READONLY,
                        nullptr)
        != SQLITE_OK)
        throw EngineError(ErrorCode::NotADatabase, from);
    sqlite3_busy_timeout(source.db, 3000);
    if (sqlite3_open_v2(QFile::encodeName(to).constData(), &target.db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
        != SQLITE_OK)
        throw EngineError(ErrorCode::CannotCreateFile, to);
    sqlite3_backup *job = sqlite3_backup_init(target.db, "main", source.db, "main");
    if (!job)
        throw EngineError(ErrorCode::IoFailure, from);
    int rc = SQLITE_OK;
    int stepPages = 256;
    bool sized = false;
    bool cancelled = false;
    while (true) {
        rc = sqlite3_backup_step(job, stepPages);
        if (rc == SQLITE_DONE)
            break;
        // Neither code ends a backup: the same step can be tried again. Other errors leave the
        // loop and are translated below.
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            QThread::msleep(20);
            continue;
        }
        if (rc != SQLITE_OK)
            break;
        // The page count is known only after a step, hence the fixed first one. 100000 pages then
        // give steps of 1000; 20000 pages stay at 256.
        const int total = sqlite3_backup_pagecount(job);
        if (!sized) {
            // About a hundred steps: progress moves, and each step is big enough to cost
            // little over one whole copy.
            stepPages = std::max(256, total / 100);
            sized = true;
        }
        // With 1000 pages and 250 remaining this reports 75. The finishing step has already left
        // the loop, so it reports nothing here.
        if (progress && total > 0
            && !progress(int(100LL * (total - sqlite3_backup_remaining(job)) / total))) {
            cancelled = true;
            break;
        }
    }
    // Has to run before the handles close, whether the copy is done, failed or cancelled. The
    // result of the last step stays in rc for the tests below.
    sqlite3_backup_finish(job);
    if (cancelled)
        throw EngineError(ErrorCode::ReadCancelled);
    if (rc == SQLITE_FULL)
        throw EngineError(ErrorCode::DiskFull, to);
    if (rc == SQLITE_NOTADB)
        throw EngineError(ErrorCode::NotADatabase, from);
    if (rc == SQLITE_CORRUPT)
        throw EngineError(ErrorCode::DatabaseDamaged, from);
    if (rc != SQLITE_DONE)
        throw EngineError(ErrorCode::IoFailure, QString::fromUtf8(sqlite3_errstr(rc)));
}

// Doubles inner quotes for use as an SQL identifier: a"b becomes "a""b".
QString quoted(const QString &name)
{
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

// Nothing else may be in the middle of a change: the file's journal belongs to the old
// file and would be played into the restored one.
void checkQuiet(const QString &file)
{
    Handle db;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db.db, SQLITE_OPEN_READWRITE, nullptr)
        != SQLITE_OK)
        throw EngineError(ErrorCode::ReadOnlyDatabase, file);
    sqlite3_busy_timeout(db.db, 3000);
    // Fails while another connection holds a conflicting lock past the timeout. Taking the lock
    // also lets SQLite roll back a journal left by a crash.
    if (sqlite3_exec(db.db, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        throw EngineError(ErrorCode::DatabaseInUse, file);
    // Closed before the look at the side files, because this connection could itself be what keeps
    // a -wal file there. Clearing the pointer stops the destructor from closing it twice.
    sqlite3_close_v2(db.db);
    db.db = nullptr;
    for (const char *side : {"-journal", "-wal"})
        if (QFileInfo::exists(file + QLatin1String(side)))
            throw EngineError(ErrorCode::DatabaseInUse, file);
}

} // namespace

SafetyCopies::SafetyCopies(const QString &databaseFile)
    : m_file(QFileInfo(databaseFile).absoluteFilePath())
{ }

bool SafetyCopies::appliesTo(const QString &databaseName)
{
    return !databaseName.isEmpty() && !Database::isServerName(databaseName);
}

// For shop.db this is .shop.db.copies in the same directory.
QString SafetyCopies::folder() const
{
    const QFileInfo info(m_file);
    return info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".copies"));
}

QString SafetyCopies::reasonText(Reason reason)
{
    for (const ReasonName &r : Reasons)
        if (r.reason == reason)
            return QCoreApplication::translate("SafetyCopies", r.text);
    return QString();
}

QString SafetyCopies::make(Reason reason,
                           const Recordset::ProgressHandler &progress,
                           const QDateTime &now) const
{
    const QFileInfo source(m_file);
    if (!source.isFile())
        throw EngineError(ErrorCode::FileNotFound, m_file);
    const QString where = folder();
    const QFileInfo folderInfo(where);
    if (folderInfo.exists() && !folderInfo.isDir())
        throw EngineError(ErrorCode::ReadOnlyFolder, where);
    if (!QDir().mkpath(where))
        throw EngineError(ErrorCode::ReadOnlyFolder, where);
    // The copy is as big as the file, its journal aside; a WAL file's pages go in too.
    qint64 needed = source.size();
    const QFileInfo wal(m_file + QStringLiteral("-wal"));
    if (wal.exists())
        needed += wal.size();
    // Refuses early instead of after a long copy. Where the free space is unknown the test is
    // skipped, and a full disk shows up as SQLITE_FULL in backup().
    const QStorageInfo storage(where);
    if (storage.isValid() && storage.bytesAvailable() >= 0 && storage.bytesAvailable() < needed)
        throw EngineError(ErrorCode::DiskFull, where);

    const QDir dir(where);
    const QString stamp = now.toUTC().toString(QLatin1String(TimeFormat));
    QString name = stamp + u'-' + tokenOf(reason) + Suffix;
    // Copies with the same millisecond and reason get -1, -2 and so on after the token.
    for (int n = 1; QFileInfo::exists(dir.filePath(name)); ++n)
        name = stamp + u'-' + tokenOf(reason) + u'-' + QString::number(n) + Suffix;
    const QString final = dir.filePath(name);
    const QString temporary = dir.filePath(TemporaryPrefix + name);
    removeTemporary(temporary);
    try {
        backup(m_file, temporary, progress);
    } catch (...) {
        removeTemporary(temporary);
        throw;
    }
    // The order matters: contents first, then the name, then the directory that holds the name.
    syncPath(temporary, false);
    // QFile::rename does not overwrite, so an existing copy cannot be replaced here.
    if (!QFile::rename(temporary, final)) {
        removeTemporary(temporary);
        throw EngineError(ErrorCode::ReadOnlyFolder, where);
    }
    syncPath(where, true);
    return final;
}

QList<SafetyCopies::Copy> SafetyCopies::list() const
{
    // The number make() may add stays out of the token: before-restore-2 yields before-restore.
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{8}T\\d{9})-([a-z-]+?)(?:-\\d+)?\\.copy$"));
    QList<Copy> copies;
    const QStringList names
        = QDir(folder()).entryList({u'*' + Suffix}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        if (!m.hasMatch())
            continue;
        QDateTime made = QDateTime::fromString(m.captured(1), QLatin1String(TimeFormat));
        // Parsing yields local time; this relabels the same digits as UTC without shifting them.
        made.setTimeSpec(Qt::UTC);
        const QString token = m.captured(2);
        // A name with an unknown token or an impossible time is left out, and so prune() does not
        // delete it either.
        for (const ReasonName &r : Reasons)
            if (token == QLatin1String(r.token) && made.isValid())
                copies.append({QDir(folder()).filePath(name), made, r.reason});
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const Copy &a, const Copy &b) { return a.made > b.made; });
    return copies;
}

// Copies of any reason count, not just daily ones.
bool SafetyCopies::madeOnDayOf(const QDateTime &now) const
{
    const QDate today = now.toLocalTime().date();
    const QList<Copy> copies = list();
    return std::any_of(copies.begin(), copies.end(),
                       [&](const Copy &c) { return c.made.toLocalTime().date() == today; });
}

// A copy stays if either rule keeps it: being among the newest, or being the first of a recent
// day.
void SafetyCopies::prune(const Retention &retention, const QDateTime &now) const
{
    const QList<Copy> copies = list(); // newest first
    QSet<QString> kept;
    // At least one, so the newest copy survives even a retention of 0.
    for (int i = 0; i < copies.size() && i < std::max(1, retention.last); ++i)
        kept.insert(copies[i].path);
    const QDate today = now.toLocalTime().date();
    QSet<QDate> daysSeen;
    // Going from the oldest makes the first copy met on a day that day's earliest. With days at 7,
    // distances 0 to 6 from today qualify.
    for (auto it = copies.rbegin(); it != copies.rend(); ++it) { // oldest first
        const QDate day = it->made.toLocalTime().date();
        if (day.daysTo(today) < retention.days && !daysSeen.contains(day)) {
            daysSeen.insert(day);
            kept.insert(it->path);
        }
    }
    for (const Copy &c : copies)
        if (!kept.contains(c.path))
            QFile::remove(c.path);
    // What a killed copy left; one younger than an hour may be another program's at work.
    const QDir dir(folder());
    // The leading dot makes these files hidden, so they have to be asked for.
    const QStringList left = dir.entryList({TemporaryPrefix + u'*'}, QDir::Files | QDir::Hidden);
    for (const QString &name : left) {
        const QString path = dir.filePath(name);
        if (QFileInfo(path).lastModified().secsTo(QDateTime::currentDateTime()) > 3600)
            QFile::remove(path);
    }
}

} // namespace engine

namespace engine {

QList<SafetyCopies::TableCount> SafetyCopies::contents(const QString &copy)
{
    // The engine's own view of the tables, so its hidden tables stay hidden here too.
    const QStringList names = Database::open(copy, Database::Access::ReadOnly).userTableNames();
    Handle db;
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &db.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        throw EngineError(ErrorCode::NotADatabase, copy);
    QList<TableCount> out;
    for (const QString &name : names) {
        const QByteArray sql = (QStringLiteral("SELECT count(*) FROM ") + quoted(name)).toUtf8();
        sqlite3_stmt *st = nullptr;
        // Stays -1 when the count cannot be read, which tells a damaged table from an empty one
        // with 0.
        qint64 count = -1;
        if (sqlite3_prepare_v2(db.db, sql.constData(), -1, &st, nullptr) == SQLITE_OK
            && sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        if (count < 0)
            throw EngineError(ErrorCode::DatabaseDamaged, copy);
        out.append({name, count});
    }
    return out;
}

QString SafetyCopies::integrityProblem(const QString &copy)
{
    Handle db;
    if (!QFileInfo(copy).isFile())
        return QCoreApplication::translate("EngineError", "the file is missing");
    if (sqlite3_open_v2(QFile::encodeName(copy).constData(), &db.db, SQLITE_OPEN_READONLY, nullptr)
        != SQLITE_OK)
        return QCoreApplication::translate("EngineError", "the file cannot be read");
    sqlite3_stmt *st = nullptr;
    // The argument 1 stops the check at the first problem.
    int rc = sqlite3_prepare_v2(db.db, "PRAGMA integrity_check(1)", -1, &st, nullptr);
    QString answer;
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW)
            answer = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    }
    sqlite3_finalize(st);
    // Failures of preparing and of stepping both end here, since only a row that was read leaves
    // SQLITE_ROW.
    if (rc != SQLITE_ROW)
        return QString::fromUtf8(sqlite3_errstr(rc));
    return answer == QLatin1String("ok") ? QString() : answer;
}

// Everything that can fail or be cancelled comes before the rename, so until then the database
// file keeps its contents.
QString SafetyCopies::restore(const QString &copy,
                              const Recordset::ProgressHandler &progress,
                              bool keepCurrent) const
{
    if (!QFileInfo(m_file).isFile())
        throw EngineError(ErrorCode::FileNotFound, m_file);
    if (Database::isOpenInProgram(m_file))
        throw EngineError(ErrorCode::DatabaseInUse, m_file);
    const QString problem = integrityProblem(copy);
    if (!problem.isEmpty())
        throw EngineError(ErrorCode::DatabaseDamaged, QFileInfo(copy).fileName() + u' ' + problem);
    // Maps a stage's 0-100 onto its share of the whole: 40 within 50 to 100 becomes 70. An empty
    // handler stays empty, so backup() skips the call.
    auto part = [&](int from, int to) -> Recordset::ProgressHandler {
        if (!progress)
            return {};
        return [&progress, from, to](int percent) {
            return progress(from + (to - from) * std::clamp(percent, 0, 100) / 100);
        };
    };
    // This copy stays in the folder even if a later step throws.
    const QString before = keepCurrent ? make(Reason::BeforeRestore, part(0, 50)) : QString();

    const QFileInfo info(m_file);
    const QString temporary
        = info.dir().filePath(u'.' + info.fileName() + QStringLiteral(".restoring"));
    removeTemporary(temporary);
    const QStorageInfo storage(info.absolutePath());
    if (storage.isValid() && storage.bytesAvailable() >= 0
        && storage.bytesAvailable() < QFileInfo(copy).size())
        throw EngineError(ErrorCode::DiskFull, info.absolutePath());
    try {
        backup(copy, temporary, part(keepCurrent ? 50 : 0, 100));
        syncPath(temporary, false);
        // Last chance to cancel.
        if (progress && !progress(100))
            throw EngineError(ErrorCode::ReadCancelled);
        // Asked after the long copy, as late as possible, since another program may have started
        // writing meanwhile.
        checkQuiet(m_file);
    } catch (...) {
        removeTemporary(temporary);
        throw;
    }
    // Unlike QFile::rename, this replaces an existing file, in one step.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(m_file).constData())
        != 0) {
        removeTemporary(temporary);
        throw EngineError(ErrorCode::ReadOnlyFolder, info.absolutePath());
    }
    syncPath(info.absolutePath(), true);
    return before;
}

} // namespace engine
