/*
 * Registers placeholder states that report a feature as not available and return at once. The
 * Unbuilt table drives both public functions, so an entry added or removed there changes what is
 * registered and what IsUnbuiltState() answers together.
 */
#include "view3d/unbuilt/unbuilt_states.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "base/text/lines.h"
#include "engine/machine/state.h"
#include "engine/machine/state_table.h"

namespace zk {
namespace {

struct UnbuiltState {
    StateId id;
    std::string_view what;  // joined to "Not available in this version: "
};

constexpr std::array Unbuilt{
    UnbuiltState{StateId::ViewControls, "The view controls"},
    UnbuiltState{StateId::EditPlane, "The edit plane"},
    UnbuiltState{StateId::HideOptions, "The hidden-line options menu"},
    UnbuiltState{StateId::DropMesh, "Dropping a mesh"},
    UnbuiltState{StateId::TinSurface, "Terrain surfaces"},
    UnbuiltState{StateId::PolyCut, "Cutting a terrain with a polygon"},
    UnbuiltState{StateId::TinPoints, "Terrain point files"},
    UnbuiltState{StateId::Section, "Sections"},
};

class UnbuiltStateRun final : public State {
public:
    explicit UnbuiltStateRun(std::string_view what) : what_(what) {}

    Next Enter() override {
        NotAvailable(what_);
        return Next::Return();
    }
    // Enter() starts no other state and returns straight away; a resume would do the same without
    // repeating the message.
    Next Resume() override { return Next::Return(); }

private:
    // A view is enough, since the texts are string literals from the table and live as long as the
    // program.
    std::string_view what_;
};

}  // namespace

void RegisterUnbuiltStates() {
    for (const UnbuiltState& state : Unbuilt) {
        // The factory makes a new run each time and ignores its argument.
        RegisterState(state.id,
                      [what = state.what](const std::any&) { return std::make_unique<UnbuiltStateRun>(what); });
    }
}

bool IsUnbuiltState(StateId id) {
    return std::ranges::any_of(Unbuilt, [id](const UnbuiltState& state) { return state.id == id; });
}

}  // namespace zk
