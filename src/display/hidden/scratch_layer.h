// The layer "*TEMP*", which holds the scratch entities of a command while it runs: made when the command begins and
// removed with its entities when it ends, however it ends. Nothing of it is recorded for undo.
#pragma once

#include "base/function_ref.h"
#include "base/scoped.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr std::string_view ScratchLayerName = "*TEMP*";

class ScratchLayer : Pinned {
public:
    // Without room for the layer, there is none, and nothing can be added.
    explicit ScratchLayer(Drawing& drawing);
    ~ScratchLayer();

    bool Exists() const { return bool(layer_); }
    lgl_addr Address() const { return layer_; }

    // In the style given. False when there is no layer or no room.
    bool Add(TEntityRec& ent, const TEntityStyleRec& style);
    // Hands each entity over, in the order they were added, and deletes them all.
    void Drain(FunctionRef<void(const TEntityRec&)> take);

private:
    Drawing& drawing_;
    lgl_addr layer_;
    bool holdsEntities_ = false;
};

}  // namespace zk
