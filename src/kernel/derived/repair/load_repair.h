// The repairs that a drawing is given, or offered, when it is loaded.
#pragma once

#include <string_view>

#include "kernel/records/drawing.h"

namespace zk {

enum class SetRebuild {
    None,
    Check,  // only the sets whose count differs from the number of entities that carry their bit
    Full,
};

// From the text of [General] "SSRebuildType".
SetRebuild ParseSetRebuild(std::string_view text);

// Lists the members of the selection sets afresh, from the bits of the entities.
void RebuildSelectionSets(Drawing& drawing, SetRebuild mode);

// Offers to delete the entities that fail ent_valid. It uses SelectionSet::Scratch, and leaves it empty.
void PurgeInvalidEntities(Drawing& drawing);

// The user asks for the questions by holding Ctrl and Alt while the drawing loads.
enum class RepairQuestions : bool { Skip, Ask };

struct RepairOutcome {
    bool skipRegeneration = false;
};

RepairOutcome LoadRepair(Drawing& drawing, SetRebuild mode, RepairQuestions questions);

}  // namespace zk
