// Changing a setting that decides how some of the entities look.
#pragma once

#include <functional>

#include "base/function_ref.h"
#include "base/scoped.h"
#include "kernel/records/entity.h"

namespace zk {

// Erases the entities that the change affects, makes it, and draws them again. The user can interrupt the drawing,
// but not the change.
void ChangeAndRedraw(FunctionRef<bool(const TEntityRec&)> affects, FunctionRef<void()> change);

// After a change of how entities are drawn, which is no step of the journal: lets go of what the screen kept of the
// entities erased before it, which shows them as they were drawn then, so that an undo or a redo that gives one back
// draws it anew.
void ForgetErasedPictures(Drawing& drawing);

// Holds a display switch of the current drawing at a value for a while, and draws what it decides anew each time that
// it changes, so that the picture never shows what the switch hides, nor hides what it shows.
class [[nodiscard]] SwitchShownWhile : Pinned {
public:
    SwitchShownWhile(bool& setting, bool value, std::function<bool(const TEntityRec&)> affects);
    ~SwitchShownWhile();

private:
    void Set(bool value);

    Drawing& drawing_;
    bool& setting_;
    bool saved_;
    std::function<bool(const TEntityRec&)> affects_;
};

}  // namespace zk
