// Changing an entity's place on its layer. What comes later is drawn later, and so lies in front.
#pragma once

#include "edit2d/gathered_selection.h"
#include "engine/command.h"
#include "kernel/records/layer.h"

namespace zk {

// One kind of change, with its key and its prompts.
struct DrawOrderEdit {
    Key key;
    Label label;
    Msg firstPrompt;
    std::optional<Msg> secondPrompt;                     // without it, the entity goes to an end of its layer
    lgl_addr ChainEnds::*end;                            // namely this
    void (*relink)(TEntityRec& ent, TEntityRec& other);  // two different entities of one layer
};

std::span<const DrawOrderEdit> DrawOrderEdits();

// A member of a command, which lets it prompt for as long as it is open.
class DrawOrderDialogue {
public:
    void Open(const DrawOrderEdit& edit) { edit_ = &edit; }
    bool IsOpen() const { return edit_ != nullptr; }
    Next Ask();

private:
    void PickFirst(Point at);
    void PickSecond(Point at);
    void Reorder(TEntityRec ent, TEntityRec other) const;

    const DrawOrderEdit* edit_ = nullptr;
    GatheredSelection first_;
};

}  // namespace zk
