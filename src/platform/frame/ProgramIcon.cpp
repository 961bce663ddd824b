#include "ProgramIcon.h"

// Outside any namespace, as Q_INIT_RESOURCE needs; the resources sit in a static library.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

namespace ProgramIcon {

QIcon icon()
{
    static const bool registered = (initIconResource(), true);
    Q_UNUSED(registered);
    // Files are read only when a size is first drawn.
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

} // namespace ProgramIcon
