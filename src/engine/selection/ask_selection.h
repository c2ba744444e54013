// Asking which entities a command is to work on: one, its group, or those in an area or a fence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/command.h"
#include "kernel/model/search/mode.h"

namespace zk {

// A search that finds what was selected. An area or a fence takes in locked layers too.
struct Selection : TModeRec {
    Point point;  // the last that was entered for it
};

struct SelectOptions {
    TEntityFilterRec* mask = GetGlobalMask();
    bool pickLocked = false;                // an entity or a group may be picked on a locked layer
    std::optional<KindSet> pickKinds = {};  // only these can be picked one by one
};

// How far a selection has come. One that a key has ended goes on from here when it is started again.
struct SelectionProgress {
    enum class Step { FirstPoint = 1, SecondCorner = 3, Fence = 4, Mask = 5 };

    Step step = Step::FirstPoint;
    std::vector<Point> points = {};           // the first corner of the area, or the fence so far
    std::optional<TSavedLabels> labels = {};  // the caller's
};

// The record of StateId::Select, StateId::SelectWithMessage and StateId::SelectFull. The caller shows its menu first,
// and keeps F5 and the keys from F7 on.
struct SelectArgs {
    std::string purpose;  // ends the sentence "Select the entity to ..."
    SelectOptions options = {};
    bool passKeys = true;           // keys other than function keys are carried out as quick commands,
    std::vector<Key> ownKeys = {};  // except for these
    SelectionProgress progress = {};

    std::optional<Key> key = {};  // the answer, unless it is the selection
    Selection selection = {};
};

// `purpose` is a verb with what belongs to it, and no full stop: "erase", "add to the set".
Next AskSelection(const Menu& menu, std::string purpose, Action<const Selection&> then, SelectOptions options = {});
Next AskSelection(const Menu& menu, Msg purpose, Action<const Selection&> then, SelectOptions options = {});

}  // namespace zk
