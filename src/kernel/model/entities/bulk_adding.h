// The one way for work that adds many entities at once: an import, a paste, an array, a reduced copy.
#pragma once

#include "kernel/journal/journal.h"
#include "kernel/model/storage/layer_storage.h"

namespace zk {

// While one lives, each layer is read once and written once, when it ends, and the entities that are added one after
// another are one record of the journal, which undoes and redoes all of them in one move and is one line of the
// history and of the session log. Holds nest.
class [[nodiscard]] BulkAdding : Pinned {
public:
    explicit BulkAdding(Drawing& drawing) : journal_(drawing.Journal()), layers_(drawing) { journal_.BeginBulkAdd(); }
    ~BulkAdding() { journal_.EndBulkAdd(); }

private:
    TZKUndoBuf& journal_;
    LayerHold layers_;
};

}  // namespace zk
