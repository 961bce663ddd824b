#pragma once

// What every benchmark program needs besides its own work.
#include <malloc.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>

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

// The names the benchmark tables are filled with.
// Surnames from a telephone book's spread; "Sm" begins 2 of 60, "ab" is inside 3.
inline constexpr const char *Surnames[]
    = {"Smith",     "Smart",    "Jones",  "Taylor",   "Brown",  "Williams", "Wilson",    "Johnson",
       "Davies",    "Robinson", "Wright", "Thompson", "Evans",  "Walker",   "White",     "Roberts",
       "Green",     "Hall",     "Wood",   "Jackson",  "Clarke", "Patel",    "Khan",      "Lewis",
       "James",     "Phillips", "Mason",  "Mitchell", "Rose",   "Davis",    "Rodriguez", "Cox",
       "Alexander", "Morgan",   "Moore",  "Martin",   "Price",  "King",     "Lee",       "Scott",
       "Crabtree",  "Abbott",   "Gable",  "Young",    "Allen",  "Baker",    "Harris",    "Cooper",
       "Hill",      "Ward",     "Morris", "Turner",   "Parker", "Hughes",   "Edwards",   "Collins",
       "Stewart",   "Murphy",   "Bell",   "Cook"};
inline constexpr const char *Forenames[]
    = {"John", "Mary",  "Peter", "Anne", "David", "Susan", "Paul", "Helen",
       "Mark", "Karen", "Ian",   "Ruth", "Alan",  "Jane",  "Tom",  "Lucy"};
inline constexpr int SurnameCount = int(std::size(Surnames));
inline constexpr int ForenameCount = int(std::size(Forenames));

} // namespace bench
