// Filling a selection set by selecting, for the commands that do so.
#pragma once

#include "engine/selection/ask_selection.h"

namespace zk {

// Shows the members of one set highlighted, and adds or removes what the user selects. When it goes, nothing stays
// highlighted.
class SetEditor : Pinned {
public:
    ~SetEditor() { Close(); }

    void Open(SelectionSet set);
    void Close() const;

    SelectionSet Set() const { return set_; }

    // The title, and the keys that switch between adding and removing and that open the editor's own mask.
    Menu Keys();

    Next AskEntities(const Menu& menu, Msg purposeOfAdding);
    void AddEverything();

    bool adding = true;

private:
    std::optional<Next> ToggleOwnMask();
    TEntityFilterRec* Mask();
    void Apply(const TModeRec& selection) const;
    bool Takes(const TEntityRec& ent) const;

    SelectionSet set_{};
    TEntityFilterRec ownMask_;  // for when there is no global one
};

}  // namespace zk
