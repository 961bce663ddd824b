#pragma once

// What every benchmark program needs besides its own work.
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

namespace bench {

// The raw side's SQLite calls: a failure ends the run, it would measure nothing.
inline void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(2);
    }
}

// Bytes the heap holds now, mapped blocks included.
inline size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace bench
