/*
 * Makes, prunes and restores copies of a database file through engine::SafetyCopies, and turns the
 * outcomes into questions, status lines and message boxes. The three operations share attempt,
 * which answers with a text: empty for a copy made, the word "cancelled", or a reason to show.
 * Before a change or a restore a missing copy is put to the user; the daily copy goes on without
 * asking. A restore works between DatabaseHolders::releaseAll and reopenAll, so a new way out
 * between those two has to reopen as well.
 */
#include "SafetyCopy.h"

#include "AppState.h"
#include "CurrentPlace.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/data/DatabaseHolders.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

using engine::ErrorCode;
using engine::SafetyCopies;

namespace {

// Why a copy could not be made, in words a user can act on.
QString whyNot(const engine::EngineError &e, const QString &folder)
{
    // These texts are set in after a colon, hence the small first letter: "No safety copy of A.dat
    // could be made: there is not enough free space on the disk." Codes not named here show the
    // engine's own text.
    switch (e.code()) {
    case ErrorCode::DiskFull:
        return QCoreApplication::translate("SafetyCopy",
                                           "there is not enough free space on the disk.");
    case ErrorCode::ReadOnlyFolder:
        return QCoreApplication::translate("SafetyCopy", "the folder %1 cannot be made or written.")
            .arg(QDir::toNativeSeparators(folder));
    default:
        return e.text();
    }
}

// The copy itself; empty when made, else why not (cancelled is said as such). Before a
// restore the older copies are left as they are: pruning could take the one about to be
// restored.
QString attempt(QWidget *owner,
                const QString &database,
                SafetyCopies::Reason reason,
                const QString &title,
                bool prune = true)
{
    const SafetyCopies copies(database);
    ReadProgress progress(owner,
                          QCoreApplication::translate("SafetyCopy", "Making a safety copy of %1...")
                              .arg(QFileInfo(database).fileName()),
                          title);
    try {
        // A false from wait is taken as Cancel. The word returned is a mark for the callers, which
        // compare it literally, so it must stay untranslated and the same in all places.
        if (!progress.wait([&] { copies.make(reason, progress.handler()); }))
            return QStringLiteral("cancelled");
    } catch (const engine::EngineError &e) {
        return whyNot(e, copies.folder());
    }
    // Reached only with a new copy in place; a cancelled or failed attempt has returned by now and
    // removes no older copy.
    if (prune)
        copies.prune(SafetyCopy::retention());
    return QString();
}

// Asks whether to do the work with no copy to fall back on. The second button, No, is the default,
// and an answer other than Yes counts as a refusal.
bool goOnWithout(const QString &database, const QString &failure, const QString &title)
{
    const QString file = QFileInfo(database).fileName();
    const QString text = failure == QLatin1String("cancelled")
        ? QCoreApplication::translate("SafetyCopy",
                                      "The safety copy of %1 was cancelled.\nGo on without one?")
              .arg(file)
        : QCoreApplication::translate("SafetyCopy",
                                      "No safety copy of %1 could be made: %2\nGo on without one?")
              .arg(file, failure);
    return MsgBox(text, MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title)
        == MsgBoxAnswer::Yes;
}

} // namespace

// The defaults are those of a fresh Retention, used where a setting is absent. The limits keep at
// least one copy and no negative days: KeepLast 0 gives 1 and KeepDays -3 gives 0. Text that is no
// number reads as 0, so it gives 1 and 0 too.
SafetyCopies::Retention SafetyCopy::retention()
{
    const QSettings settings;
    SafetyCopies::Retention r;
    r.last = std::max(1, settings.value(QStringLiteral("SafetyCopies/KeepLast"), r.last).toInt());
    r.days = std::max(0, settings.value(QStringLiteral("SafetyCopies/KeepDays"), r.days).toInt());
    return r;
}

bool SafetyCopy::beforeChange(QWidget *owner,
                              const QString &database,
                              SafetyCopies::Reason reason,
                              const QString &title)
{
    if (!SafetyCopies::appliesTo(database)) {
        CurrentPlace::showMessage(QCoreApplication::translate(
            "SafetyCopy", "No safety copy is made of a database on a server."));
        return true;
    }
    // The question comes up only when attempt gave a reason, since an empty failure settles the
    // result first.
    const QString failure = attempt(owner, database, reason, title);
    return failure.isEmpty() || goOnWithout(database, failure, title);
}

void SafetyCopy::daily(QWidget *owner, const QString &database)
{
    if (!SafetyCopies::appliesTo(database) || !QFileInfo(database).isFile())
        return;
    // The checks go from cheap to dear: the day's copy is looked for first, and the database is
    // opened, read-only, only when there is none. That Database is a temporary, gone once the
    // condition is evaluated and so before the copying starts.
    try {
        if (SafetyCopies(database).madeOnDayOf(QDateTime::currentDateTimeUtc()))
            return;
        // A file without tables (one just created) has nothing to lose.
        if (engine::Database::open(database, engine::Database::Access::ReadOnly)
                .userTableNames()
                .isEmpty())
            return;
    } catch (const engine::EngineError &) {
        // A file that cannot be examined gets no copy and no message; the open itself goes on.
        return;
    }
    const QString failure = attempt(owner, database, SafetyCopies::Reason::Daily,
                                    QCoreApplication::translate("SafetyCopy", "Safety Copy"));
    // A cancelled copy needs no message, as the user chose it.
    if (!failure.isEmpty() && failure != QLatin1String("cancelled"))
        CurrentPlace::showMessage(
            QCoreApplication::translate("SafetyCopy", "No safety copy of %1 was made today: %2")
                .arg(QFileInfo(database).fileName(), failure));
}

bool SafetyCopy::restore(QWidget *owner, const QString &database, const QString &copy)
{
    const QString title = QCoreApplication::translate("SafetyCopy", "Restore a Safety Copy");
    const QString file = QFileInfo(database).fileName();
    const QString copyName = QDir::toNativeSeparators(copy);
    // Before anything changes: a copy that fails the check is only named.
    const QString problem = SafetyCopies::integrityProblem(copy);
    if (!problem.isEmpty()) {
        MsgBox(QCoreApplication::translate(
                   "SafetyCopy",
                   "The safety copy %1 is damaged (%2). It was not restored and is "
                   "left as it is; %3 is unchanged.")
                   .arg(copyName, problem, file),
               MsgBoxStyle::Notice, title);
        return false;
    }
    if (!DatabaseHolders::releaseAll(database))
        return false;
    // Three outcomes are told apart below: a text in failure means refused or failed, an empty
    // failure with restored false means cancelled, and restored true means done. The flag kept
    // records whether the file as it was has been saved, for the closing message.
    bool restored = false;
    bool kept = false;
    QString failure;
    // Tested after the release, so what still has the file open here is something that releaseAll
    // did not close.
    if (engine::Database::isOpenInProgram(database)) {
        failure
            = QCoreApplication::translate("SafetyCopy", "%1 is still open in Filemint.").arg(file);
    } else {
        // Made once every holder has stored its typing and let go, so the copy holds it.
        const QString copyFailure
            = attempt(owner, database, SafetyCopies::Reason::BeforeRestore, title, false);
        kept = copyFailure.isEmpty();
        if (!kept && !goOnWithout(database, copyFailure, title)) {
            // The holders have already let go, so they must be given the file back before leaving.
            DatabaseHolders::reopenAll(database);
            return false;
        }
        ReadProgress progress(
            owner, QCoreApplication::translate("SafetyCopy", "Restoring %1...").arg(file), title);
        try {
            restored = progress.wait(
                [&] { SafetyCopies(database).restore(copy, progress.handler(), false); });
        } catch (const engine::EngineError &e) {
            // Two codes have a wording of their own in a restore; the others share the texts for a
            // failed copy. The reason is then set into the "was not restored" sentence.
            switch (e.code()) {
            case ErrorCode::DatabaseInUse:
                failure = QCoreApplication::translate("SafetyCopy",
                                                      "another program is changing %1 now. Try "
                                                      "again when it is done.")
                              .arg(file);
                break;
            case ErrorCode::DatabaseDamaged:
                failure
                    = QCoreApplication::translate("SafetyCopy", "the safety copy %1 is damaged.")
                          .arg(copyName);
                break;
            default:
                failure = whyNot(e, SafetyCopies(database).folder());
            }
            failure = QCoreApplication::translate("SafetyCopy", "%1 was not restored: %2")
                          .arg(file, failure);
        }
    }
    // Done after success, failure and Cancel alike, and before a message box can keep the windows
    // waiting.
    DatabaseHolders::reopenAll(database);
    if (!failure.isEmpty()) {
        MsgBox(QCoreApplication::translate("SafetyCopy", "%1\nNothing was changed.").arg(failure),
               MsgBoxStyle::Notice, title);
        return false;
    }
    if (!restored)
        return false; // cancelled: nothing was changed
    // The pruning that attempt was told to skip; now that the chosen copy has been read, it may
    // go.
    SafetyCopies(database).prune(retention());
    // The tables are those of the copy now: the chooser lists them again, and a current
    // table the copy lacks is current no more.
    const AppState &s = appState();
    if (s.CurrentDatabase == database) {
        const QString table = s.CurrentTable;
        // A second flag that hides the outer kept inside this block: it tells whether the current
        // table exists in the restored file. If the file cannot be opened it stays false, and the
        // table is forgotten. The closing message reads the outer one.
        bool kept = false;
        try {
            kept = !table.isEmpty()
                && engine::Database::open(database, engine::Database::Access::ReadOnly)
                       .hasTable(table);
        } catch (const engine::EngineError &) { }
        if (kept)
            CurrentPlace::setTable(table);
        else if (!table.isEmpty())
            CurrentPlace::forgetDeletedTable(database, table);
    }
    CurrentPlace::announceNewTable(database);
    CurrentPlace::showMessage(
        kept ? QCoreApplication::translate(
                   "SafetyCopy", "%1 restored; the file as it was is kept as a safety copy.")
                   .arg(file)
             : QCoreApplication::translate(
                   "SafetyCopy", "%1 restored; no safety copy of the file as it was is kept.")
                   .arg(file));
    return true;
}
