// Hiding and showing the segments of polylines that are in the drawing.
#pragma once

#include "engine/command.h"

namespace zk {

// A member of a command, which lets it prompt for as long as it is open.
class HiddenSegmentsDialogue : Pinned {
public:
    void Open() { open_ = true, change_ = Change::FlipOne; }
    bool IsOpen() const { return open_; }
    Next Ask();

private:
    enum class Change { HideAll, ShowAll, FlipOne };

    bool open_ = false;
    Change change_ = Change::FlipOne;
};

}  // namespace zk
