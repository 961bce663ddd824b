#pragma once

#include <QString>

// At the open of a database file on a network share: a warning, once per file (the files
// warned of are remembered in the settings, "NetworkShares/Warned"), that such a file can
// be damaged and that a server database is the safe way to share one.
class NetworkShareWarning
{
public:
    // True when the warning was shown now.
    static bool atOpen(const QString &database);
};
