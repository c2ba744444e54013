// The voids of a polygon or slab: click it, then select polygons and slabs that become its voids, or click its voids
// to delete them or to make them entities of their own.
#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/picking/pick.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/selection/sets.h"
#include "model3d/voids/messages.h"
#include "model3d/voids/voids.h"

namespace zk {
namespace {

enum class VoidsMode { Add, Delete, Detach };

// A drawing's slot: the mode chosen last, for the next use of the command.
struct VoidsCommandMode {
    VoidsMode mode = VoidsMode::Add;
};

// The host is the one member of its selection set, which undo keeps up to date with the host's address, as it does
// the highlighting.
class HostSet : Pinned {
public:
    ~HostSet() { Release(); }

    bool Hold(TEntityRec& host) {
        Release();
        if (!ssAdd(SelectionSet::VoidHost, host)) return false;
        TZKUndoBuf& journal = CurrentDrawing().Journal();
        journal.SetTrackedSet(SelectionSet::Highlight);
        journal.SetTrackedSet(SelectionSet::VoidHost);
        tracked_ = true;
        return true;
    }

    void Release() {
        if (tracked_) CurrentDrawing().Journal().ResetTrackedSets();
        tracked_ = false;
        ssClear(SelectionSet::VoidHost);
    }

private:
    bool tracked_ = false;
};

class VoidsState final : public Command {
    enum class Step { Host, Select, PickVoid };

    Next Prompt() override {
        if (step_ == Step::Host) return AskHost();
        Menu menu = Modes();
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        menu.Exit([this] { PickAnotherHost(); });
        if (step_ == Step::Select) {
            return AskSelection(menu, msg::SelectNewVoids3d,
                                [this](const Selection& selection) { AddVoids(selection); });
        }
        const bool deleting = Mode() == VoidsMode::Delete;
        return AskPoint(menu, deleting ? msg::ClickVoidToDelete3d : msg::ClickVoidToDetach3d,
                        [this](Point p) { OnVoid(p); });
    }

    static VoidsMode& Mode() { return CurrentDrawing().Get<VoidsCommandMode>().mode; }
    static Step StepOf(VoidsMode mode) { return mode == VoidsMode::Add ? Step::Select : Step::PickVoid; }

    Menu Modes() {
        Menu menu(lbl::Voids3d);
        const auto choose = [this](VoidsMode mode, Msg said) {
            return [this, mode, said] {
                Mode() = mode;
                step_ = StepOf(mode);
                WrtReport(said);
            };
        };
        menu.Act(Key::F8, lbl::AddVoids3d, choose(VoidsMode::Add, msg::AddingVoids3d),
                 SwitchLook(Mode() == VoidsMode::Add));
        menu.Act(Key::F9, lbl::DeleteVoid3d, choose(VoidsMode::Delete, msg::DeletingVoids3d),
                 SwitchLook(Mode() == VoidsMode::Delete));
        menu.Act(Key::F10, lbl::DetachVoid3d, choose(VoidsMode::Detach, msg::DetachingVoids3d),
                 SwitchLook(Mode() == VoidsMode::Detach));
        return menu;
    }

    Next AskHost() {
        hostSet_.Release();
        highlight_.Clear();
        Menu menu(lbl::Voids3d);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer).Exit();
        return AskPoint(menu, msg::ClickVoidHost, [this](Point p) {
            TModeRec search = mode_init1();
            mode_enttype(search, EntityKind::Polygon, EntityKind::Slab);
            std::optional<TEntityRec> found = ent_near_pnt(p, search);
            if (!found) return wrterri(msg::NoPolygonThere);
            if (!LayerUnlocked(found->layer)) return wrterri(msg::LayerLocked);
            highlight_.Add(found->addr);
            if (!hostSet_.Hold(*found)) return;
            step_ = StepOf(Mode());
        });
    }

    void PickAnotherHost() {
        hostSet_.Release();
        step_ = Step::Host;
    }

    // The host as it is now, which undo may have moved.
    std::optional<TEntityRec> Host() {
        std::optional<TEntityRec> host = ss_single_ent(SelectionSet::VoidHost);
        if (!host) wrterri(msg::VoidHostGone);
        return host;
    }

    void AddVoids(const Selection& selection) {
        std::optional<TEntityRec> host = Host();
        if (!host) return;
        highlight_.Remove(host->addr);
        EraseFromScreen(*host, Redraw::Yes);
        const int count = AddVoidsFromSelection(*host, selection);
        ShowEntity(*host);
        highlight_.Add(host->addr);
        WrtCountMsg(count, msg::VoidsAdded3d);
    }

    void OnVoid(Point p) {
        std::optional<TEntityRec> host = Host();
        if (!host) return;
        const std::optional<TEntityRec> hole = FindNearVoid(*host, p);
        if (!hole) return wrterri(msg::NoVoidNear);
        highlight_.Remove(host->addr);
        if (Mode() == VoidsMode::Delete) {
            (void)DeleteVoid(*host, *hole);  // a locked layer has said so
        } else if (!DetachPolygonVoid(*host, *hole)) {
            wrterri(msg::VoidNotDetached);
        }
        highlight_.Add(host->addr);
    }

    Step step_ = Step::Host;
    Highlight highlight_;
    HostSet hostSet_;
};

}  // namespace

void RegisterVoids() { RegisterState<VoidsState>(StateId::Voids); }

}  // namespace zk
