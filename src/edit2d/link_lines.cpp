// Gathers entities from one selection after another onto the current layer, and links them into one group, or into a
// group each.
#include <algorithm>
#include <vector>

#include "base/text/lines.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/corners/messages.h"

namespace zk {
namespace {

// Read from the drawing's variables on each call. LinkSelected asks once and keeps the answer, so
// one batch goes to one layer.
lgl_addr CurrentLayer() { return CurrentDrawing().Vars().layers.current; }

// Puts the entity last in the layer's chain, and leaves the group of the entity before it as it was. False when the
// store refused the move, which leaves the entity where it was.
bool AppendToLayer(TEntityRec& ent, lgl_addr layer) {
    Drawing& drawing = CurrentDrawing();
    const auto target = DbGetLayer(drawing, layer);
    if (!target) return false;
    // An entity that is last already needs no move. Without this return, the branch for the same
    // layer would take the entity as its own anchor and link it behind itself.
    if (target->entities.last == ent.addr) return true;
    const lgl_addr before = target->entities.last;
    // The end mark of the entity that is last now is read before the move and written back after
    // it, whether or not the move succeeded.
    const bool closed = DbIsGroupEnd(drawing, before);
    bool moved = false;
    if (ent.layer != layer) {
        const lgl_addr old = ent.layer;
        // The record names the new layer before the store is called, so the old one is passed
        // beside it. After a refused move the record in memory still names the new layer.
        ent.layer = layer;
        moved = DbMoveEntityToLayer(ent, old);
    } else {
        // The entity lies on this layer, so the chain has a last entity to anchor on. With A
        // given, the chain A, B, C becomes B, C, A.
        TEntityRec anchor = GetEntityOrFail(before);
        moved = ent_relink(anchor, ent);
    }
    DbSetGroupEnd(drawing, before, closed);
    return moved;
}

// Returns how many entities were linked.
int LinkSelected(const std::vector<lgl_addr>& entities, bool separate) {
    const lgl_addr layer = CurrentLayer();
    if (!CurrentLayerUnlocked()) return 0;
    const BusyCursor busy;
    // Closes the group at the end of the layer's chain, so that what is appended behind it starts
    // a new one.
    if (!separate) StopGroupOnLayer(layer);
    int count = 0;
    for (const lgl_addr address : entities) {
        auto ent = DbGetEntity(CurrentDrawing(), address);
        if (!ent || !LayerUnlocked(ent->layer)) continue;
        if (ent->group.kind == GroupWords::LinkedWall) {
            wrterri(msg::LinkedWallLine);
            continue;
        }
        if (separate) StopGroupOnLayer(layer);
        if (!AppendToLayer(*ent, layer)) {
            wrterri(msg::LinkMoveFailed);
            continue;
        }
        ++count;
        if (separate) {
            StopGroupOnLayer(layer);
        } else {
            // An entity may bring the end mark of its old group along. With the mark off, the next
            // one appended joins it; the call after the loop closes the group.
            DbSetGroupEnd(CurrentDrawing(), ent->addr, false);
        }
    }
    if (!separate) StopGroupOnLayer(layer);
    return count;
}

// Selections pile up in waiting_ until FinishLink links them in one go: on Exit, before a change
// of mode, and on leaving by another way.
class LinkLinesState final : public Command {
    Next Prompt() override {
        Menu menu(separate_ ? lbl::LinkSeparately : lbl::LinkLines);
        menu.Act(
            Key::F10, lbl::LinkSeparately,
            [this] {
                (void)FinishLink();
                // The waiting batch is linked by now, in the mode in which it was gathered.
                ToggleWithMsg(separate_, msg::LinkSeparateOn, msg::LinkSeparateOff);
            },
            SwitchLook(separate_));
        menu.Exit([this]() -> std::optional<Next> {
            if (FinishLink()) return std::nullopt;
            return Next::Return();
        });
        return AskSelection(menu, separate_ ? msg::SelectToLinkEach : msg::SelectToLink,
                            [this](const Selection& s) { Gather(s); });
    }

    void Leave() override { (void)FinishLink(); }

    void Gather(const Selection& selection) {
        if (!CurrentLayerUnlocked()) return;
        int count = 0;
        for (const lgl_addr address : SelectedAddresses(selection)) {
            const auto ent = DbGetEntity(CurrentDrawing(), address);
            if (!ent) continue;
            if (ent->group.kind == GroupWords::LinkedWall) {
                wrterri(msg::LinkedWallLine);
                continue;
            }
            // Selecting an entity twice keeps one place in the batch, though the count shown
            // includes it again.
            if (std::ranges::find(waiting_, address) == waiting_.end()) waiting_.push_back(address);
            highlight_.Add(address);
            ++count;
        }
        WrtCountMsg(count);
    }

    // False when nothing was waiting.
    bool FinishLink() {
        if (waiting_.empty()) return false;
        const std::vector<lgl_addr> batch = std::exchange(waiting_, {});
        highlight_.Clear();
        WrtCountMsg(LinkSelected(batch, separate_));
        return true;
    }

    bool separate_ = false;
    std::vector<lgl_addr> waiting_;  // read again when they are linked: an undo may have taken them
    Highlight highlight_;
};

}  // namespace

void RegisterLinkLines() { RegisterState<LinkLinesState>(StateId::LinkLines); }

}  // namespace zk
