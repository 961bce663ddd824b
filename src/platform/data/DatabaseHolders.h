#pragma once

#include <QString>
#include <functional>

class QObject;

// Everything of the program that keeps a database file open between events registers
// here, so that the file can be replaced under it (a safety copy restored): every holder
// lets go of its connection, the file is swapped, and every holder opens it again. A holder
// that was missed would go on reading, and writing, the replaced file.
class DatabaseHolders
{
public:
    struct Holder
    {
        // Lets go of every connection to file (an absolute path). False when it cannot
        // now (what the user typed could not be stored), which stops the swap. May throw
        // EngineError, which stops it too.
        std::function<bool(const QString &file)> release;
        // After the swap (or after a swap that did not happen): opens file again where
        // release let go of it.
        std::function<void(const QString &file)> reopen;
    };

    // Registered while owner lives.
    static void add(QObject *owner, Holder holder);

    // Asks every holder in turn. When one refuses (or throws, which goes on to the
    // caller), those that let go open again and the answer is false.
    static bool releaseAll(const QString &file);
    static void reopenAll(const QString &file);
};
