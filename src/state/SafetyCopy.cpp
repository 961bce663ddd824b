#include "SafetyCopy.h"

#include "CurrentPlace.h"

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "platform/data/ReadProgress.h"
#include "platform/dialogs/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using engine::ErrorCode;
using engine::SafetyCopies;

namespace {

// Why a copy could not be made, in words a user can act on.
QString whyNot(const engine::EngineError &e, const QString &folder)
{
    switch (e.code()) {
    case ErrorCode::DiskFull:
        return QStringLiteral("there is not enough free space on the disk.");
    case ErrorCode::ReadOnlyFolder:
        return QStringLiteral("the folder %1 cannot be made or written.")
            .arg(QDir::toNativeSeparators(folder));
    default:
        return e.text();
    }
}

// The copy itself; empty when made, else why not (cancelled is said as such).
QString
attempt(QWidget *owner, const QString &database, SafetyCopies::Reason reason, const QString &title)
{
    const SafetyCopies copies(database);
    ReadProgress progress(
        owner, QStringLiteral("Making a safety copy of %1...").arg(QFileInfo(database).fileName()),
        title);
    try {
        if (!progress.wait([&] { copies.make(reason, progress.handler()); }))
            return QStringLiteral("cancelled");
    } catch (const engine::EngineError &e) {
        return whyNot(e, copies.folder());
    }
    copies.prune(SafetyCopy::retention());
    return QString();
}

} // namespace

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
        CurrentPlace::showMessage(
            QStringLiteral("No safety copy is made of a database on a server."));
        return true;
    }
    const QString failure = attempt(owner, database, reason, title);
    if (failure.isEmpty())
        return true;
    const QString file = QFileInfo(database).fileName();
    const QString text = failure == QLatin1String("cancelled")
        ? QStringLiteral("The safety copy of %1 was cancelled.").arg(file)
        : QStringLiteral("No safety copy of %1 could be made: %2").arg(file, failure);
    return MsgBox(text + QStringLiteral("\nGo on without one?"),
                  MsgBoxStyle::YesNo + MsgBoxStyle::DefaultButton2, title)
        == MsgBoxAnswer::Yes;
}

void SafetyCopy::daily(QWidget *owner, const QString &database)
{
    if (!SafetyCopies::appliesTo(database) || !QFileInfo(database).isFile())
        return;
    try {
        if (SafetyCopies(database).madeOnDayOf(QDateTime::currentDateTimeUtc()))
            return;
        // A file without tables (one just created) has nothing to lose.
        if (engine::Database::open(database, engine::Database::Access::ReadOnly)
                .userTableNames()
                .isEmpty())
            return;
    } catch (const engine::EngineError &) {
        return;
    }
    const QString failure
        = attempt(owner, database, SafetyCopies::Reason::Daily, QStringLiteral("Safety Copy"));
    if (!failure.isEmpty() && failure != QLatin1String("cancelled"))
        CurrentPlace::showMessage(QStringLiteral("No safety copy of %1 was made today: %2")
                                      .arg(QFileInfo(database).fileName(), failure));
}
