// Showing what a command has been given so far.
#pragma once

#include <set>

#include "base/scoped.h"
#include "kernel/records/entity.h"

namespace zk {

// A member of a state: what it has highlighted goes back to normal however the state ends. That is no step to undo.
// What the commands below it have highlighted stays as it is.
class Highlight : Pinned {
public:
    Highlight();
    ~Highlight() { Clear(); }

    void Add(lgl_addr entity) const;
    void Remove(lgl_addr entity) const;
    void Clear() const;

private:
    void Switch(lgl_addr entity, bool on) const;

    Drawing& drawing_;
    std::set<lgl_addr> others_;  // its own are not listed, because undo gives entities new addresses
};

}  // namespace zk
