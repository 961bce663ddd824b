/*
 * Decides at the open of a database whether to warn about its network share, and shows the
 * message. The tests run in order: a server name or a missing file ends the matter before the file
 * system is asked for its kind, and the settings are read only for a file on a share.
 */
#include "NetworkShareWarning.h"

#include "engine/Database.h"
#include "engine/FileSystemKind.h"
#include "platform/dialogs/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace {
const QString WarnedKey = QStringLiteral("NetworkShares/Warned");
}

bool NetworkShareWarning::atOpen(const QString &database)
{
    if (database.isEmpty() || engine::Database::isServerName(database))
        return false;
    const QFileInfo info(database);
    if (!info.isFile())
        return false;
    const QString kind = engine::FileSystemKind::networkName(database);
    if (kind.isEmpty())
        return false;
    // The canonical path resolves links and relative parts, so one file reached in two ways is
    // warned of once.
    const QString path = info.canonicalFilePath();
    QSettings settings;
    QStringList warned = settings.value(WarnedKey).toStringList();
    if (warned.contains(path))
        return false;
    // Remembered and synced before the box opens, so the record is kept even if the program ends
    // while the box waits.
    warned.append(path);
    settings.setValue(WarnedKey, warned);
    settings.sync();
    MsgBox(QCoreApplication::translate(
               "NetworkShareWarning",
               "%1 is on a network share (%2).\n\n"
               "A database file used over a network can be damaged when the "
               "connection drops during a change, or when two computers change it "
               "at once, since the network does not always keep the file's locks.\n\n"
               "To share a database safely, keep it on a database server: "
               "Exchange, Copy DataBase to Server... copies this file to one.")
               .arg(info.fileName(), kind),
           MsgBoxStyle::Notice,
           QCoreApplication::translate("NetworkShareWarning", "Network Share"));
    return true;
}
