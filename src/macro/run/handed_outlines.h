// The outlines that a compiled macro's questions store for it as chains of vertices. The macro makes of each what it
// likes; one that it leaves as it was, and that no entity has taken, is freed when the macro ends, since nothing can
// name it once the macro's memory is gone. A library's chains are its own, and may outlast a run.
#pragma once

#include <vector>

#include "kernel/records/drawing.h"
#include "kernel/records/vertex.h"

namespace zk {

class HandedOutlines {
public:
    // Remembers the chain as it is now.
    void Keep(Drawing& drawing, lgl_addr first);
    // Frees each chain that is still just as it was handed out and that is the outline of no entity or void; the
    // others are the macro's work, or no longer its chains at all.
    void FreeUnclaimed();

private:
    struct Outline {
        Handle<Drawing> drawing;
        std::vector<TPolyvertRec> vertices;  // as read when the chain was handed out
    };

    std::vector<Outline> outlines_;
};

}  // namespace zk
