#pragma once

#include <QtGlobal>

#include <vector>

namespace engine {

// The ids of a record set in a chosen order, as a backend finds them: a sort may take
// long on a big table, so the keyset takes what is found so far and waits only for
// the positions a move needs.
class OrderedIds
{
public:
    virtual ~OrderedIds() = default;
    // Appends the ids found since the last call to out, waiting up to waitMs for the
    // first of them; true once every id has been given. Throws EngineError.
    virtual bool take(std::vector<qint64> &out, int waitMs) = 0;
};

} // namespace engine
