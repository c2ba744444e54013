// Voids of closed polylines: click the polyline, then select polylines that become its voids, or click voids to
// delete or to make polylines of their own. All that is done to one polyline is one step to undo.
#include "base/text/lines.h"
#include "display/picking/pick.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/void_transfer.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/mode.h"
#include "tools2d/polylines/messages.h"
#include "tools2d/polylines/register.h"
#include "tools2d/polylines/segment_search.h"

namespace zk {
namespace {

enum class VoidMode { Add, Delete, Separate };

// A drawing's slot: what the command did last time.
struct VoidsCommandMode {
    VoidMode mode = VoidMode::Add;
};

// What is changed on one polyline is one step, even when the command is left another way.
class VoidSession : Pinned {
public:
    // The transaction opens with the session and is committed by the destructor, so the work is
    // kept however the session ends.
    explicit VoidSession(Drawing& drawing) : transaction_(drawing) {}
    ~VoidSession() { transaction_.Commit(); }

private:
    Transaction transaction_;
};

// Works in two stages: a closed polyline is clicked, then either polylines are selected to become
// its voids or its voids are clicked. The handlers set step_, and Prompt chooses the next question
// from it; the mode decides which second stage follows the first.
class PolylineVoidsState final : public Command {
    enum class Step { Target, Select, PickVoid };

    Next Prompt() override {
        if (step_ == Step::Target) return AskTarget();
        Menu menu = Modes();
        menu.Exit([this] {
            if (step_ == Step::Select) session_.reset();
            highlight_.Clear();
            step_ = Step::Target;
        });
        if (step_ == Step::Select) {
            return AskSelection(menu, msg::SelectNewVoids, [this](const Selection& selection) { AddVoids(selection); });
        }
        const bool deleting = Mode() == VoidMode::Delete;
        return AskPoint(menu, deleting ? msg::ClickVoidToDelete : msg::ClickVoidToSeparate,
                        [this](Point p) { OnVoid(p); });
    }

    // A reference into the slot that the drawing holds, so assigning to it also sets the mode for
    // the next run in that drawing.
    static VoidMode& Mode() { return CurrentDrawing().Get<VoidsCommandMode>().mode; }

    Menu Modes() {
        Menu menu(lbl::PolylineVoids);
        // Makes the action of a key. The inner function captures its values by copy, because the
        // arguments of choose are gone by the time the key is pressed. It sets the step together
        // with the mode, so that the matching question follows: selecting for Add, clicking for
        // the other two.
        const auto choose = [this](VoidMode mode, Msg said) {
            return [this, mode, said] {
                Mode() = mode;
                step_ = mode == VoidMode::Add ? Step::Select : Step::PickVoid;
                wrterri(said);
            };
        };
        menu.Act(Key::F8, lbl::AddVoids, choose(VoidMode::Add, msg::AddingVoids), SwitchLook(Mode() == VoidMode::Add));
        menu.Act(Key::F9, lbl::DeleteVoids, choose(VoidMode::Delete, msg::DeletingVoids),
                 SwitchLook(Mode() == VoidMode::Delete));
        menu.Act(Key::F10, lbl::SeparateVoids, choose(VoidMode::Separate, msg::SeparatingVoids),
                 SwitchLook(Mode() == VoidMode::Separate));
        return menu;
    }

    Next AskTarget() {
        highlight_.Clear();
        return AskPoint(Menu(lbl::PolylineVoids).Exit(), msg::ClickPolylineForVoids, [this](Point p) {
            // The search is limited to polylines, so a figure of another kind nearer to the click
            // does not get in the way.
            TModeRec search = mode_init1();
            mode_enttype(search, EntityKind::Polyline);
            const auto found = ent_near_pnt(p, search);
            if (!found) return wrterri(msg::NoVoidThere);
            // A refusal returns before target_ and step_ are set, so the command stays at its
            // first question.
            if (!LayerUnlocked(found->layer)) return wrterri(msg::LayerLocked);
            if (!found->polyline.closed) return wrterri(msg::PolylineNotClosed);
            target_ = found->addr;
            highlight_.Add(target_);
            if (!session_) session_.emplace(CurrentDrawing());
            step_ = Mode() == VoidMode::Add ? Step::Select : Step::PickVoid;
        });
    }

    // The target is kept by address and read again for each action, as its record changes with its
    // voids and it may have been deleted meanwhile. On an empty answer the message has been given
    // already, and the caller just returns.
    std::optional<TEntityRec> Target() {
        auto target = ent_get(target_);
        if (!target) wrterri(msg::ClickedEntityGone);
        return target;
    }

    void AddVoids(const Selection& selection) {
        auto target = Target();
        if (!target) return;
        // The highlight comes off before the polyline is erased and goes back on once it is drawn,
        // here and in OnVoid.
        highlight_.Remove(target_);
        // Erased as it was, so that undoing its new voids draws it again as it was.
        EraseFromScreen(*target, Redraw::Yes);
        int count = 0;
        bool withVoids = false;
        // Locked polylines are left out: one that cannot be deleted would share its vertices with the void.
        for (const lgl_addr address : SelectedAddresses(selection)) {
            const auto source = ent_get(address);
            // Other kinds and open polylines are passed over without a message.
            if (!source || source->kind != EntityKind::Polyline || !source->polyline.closed) continue;
            if (source->addr != target_ && void_count(*source) > 0) {
                withVoids = true;
                continue;
            }
            // Taken off the screen before the attempt, while the record still matches what is
            // drawn. If it is not accepted and still exists, it is read again and shown.
            EraseFromScreen(*source, Redraw::Yes);
            if (AddPolylineAsVoid(*target, *source)) {
                ++count;
            } else if (const auto kept = ent_get(address)) {
                ShowEntity(*kept);
            }
        }
        ShowEntity(*target);
        highlight_.Add(target_);
        // The singular text is for exactly one; 0 and 3 both take the plural.
        const std::string added = std::to_string(count) + GetMsgText(count == 1 ? msg::VoidAdded : msg::VoidsAdded);
        if (withVoids) return wrterr(added + GetMsgText(msg::VoidsOfTheirOwn));
        WrtReport(added);
    }

    void OnVoid(Point p) {
        auto target = Target();
        if (!target) return;
        // Only the sides of voids are searched, so a click near nothing but the outline finds
        // none.
        const auto hit = FindPlinSegmentAt(*target, p, SearchVoids::Only);
        if (!hit) return wrterri(msg::NoVoidThere);
        highlight_.Remove(target_);
        EraseFromScreen(*target, Redraw::Yes);
        if (Mode() == VoidMode::Delete) {
            // A polyline that cannot be written back would go on heading the freed void.
            if (MayWriteBack(*target)) {
                void_del(*target, hit->contour.owner);
                ent_update(*target);
            }
        } else if (const auto detached = DetachVoid(*target, hit->contour.owner)) {
            ShowEntity(*detached);
        } else {
            wrterri(msg::NoRoomForMore);
        }
        // Read again, since both branches above may have changed the stored record.
        ShowEntity(GetEntityOrFail(target_));
        highlight_.Add(target_);
    }

    Step step_ = Step::Target;
    lgl_addr target_;
    Highlight highlight_;
    // Declared last and so destroyed first: the commit runs while the other members still exist.
    std::optional<VoidSession> session_;
};

}  // namespace

void RegisterPolylineVoids() { RegisterState<PolylineVoidsState>(StateId::PolylineVoids); }

}  // namespace zk
