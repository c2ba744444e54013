// Reflects one selection after another across a line, which the drawing remembers for the next time.
#include "kernel/derived/transforms/mirror.h"
#include "base/text/lines.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/construction_lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/copy_batch.h"
#include "geometry/plan/distance.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"

namespace zk {
namespace {

constexpr std::string_view FirstPointName = "ZK-MIRR2X";
constexpr std::string_view SecondPointName = "ZK-MIRR2Y";

// The copies form groups of their own and close those of every layer. A failed copy ends the walk; what was done
// stays.
constexpr CopyRules MirroredCopies{
    .groups = CopyRules::Groups::Merged, .numberGroups = true, .onFailure = CopyRules::OnFailure::Stop};

// The line of the last mirror, when the drawing keeps one of two different points.
std::optional<MirrorLine> HasStoredMirrorLine() {
    Drawing& drawing = CurrentDrawing();
    const auto first = AtrFindInChain(drawing, FirstPointName);
    const auto second = AtrFindInChain(drawing, SecondPointName);
    if (!first || !second || first->kind != AttribKind::Point || second->kind != AttribKind::Point) return {};
    if (samepnt2(first->point, second->point, Fuzz)) return {};
    return MirrorLine{first->point, second->point};
}

// Kept in the drawing, but outside the journal: an undo takes back the mirror, not the line.
void StoreMirrorLine(const MirrorLine& line) {
    Drawing& drawing = CurrentDrawing();
    const Unrecorded pause(drawing);
    if (PutAttrib(drawing, PointAttrib(FirstPointName, line.first))) {
        (void)PutAttrib(drawing, PointAttrib(SecondPointName, line.second));
    }
}

class MirrorState final : public Command {
public:
    MirrorState() { RecallAndCopy(andCopy_); }

private:
    enum class Step { First, Second, Select };

    Next Prompt() override {
        switch (step_) {
        case Step::First:
            return AskPoint(FirstKeys(), msg::MirrorFirst, [this](Point p) { first_ = p, step_ = Step::Second; });
        case Step::Second:
            SetRubberLine(first_);
            return AskPoint(SecondKeys(), msg::MirrorSecond, [this](Point p) { TakeLine({first_, p}); });
        case Step::Select:
            return AskSelection(SelectKeys(), msg::SelectToMirror, [this](const Selection& s) { MirrorSelection(s); });
        }
        return Next::Return();
    }

    void TakeLine(const MirrorLine& line) {
        if (samepnt2(line.first, line.second, Fuzz)) return wrterri(msg::MirrorPointsSame);
        StoreMirrorLine(line);
        UseLine(line);
    }

    void UseLine(const MirrorLine& line) {
        line_ = line;
        firstPass_ = false;
        DrawMirrorLine(line);
        step_ = Step::Select;
    }

    // Across the view, until a new line is asked for or the command ends.
    void DrawMirrorLine(const MirrorLine& line) { shown_.Show(line.first, line.second); }

    void MirrorSelection(const Selection& selection) {
        const MirrorSetup setup = SetupMirror(line_, settings_.keepTextReadable);
        const auto reflect = [setup](TEntityRec& ent) { MirrorEntity(ent, setup); };
        WrtCountMsg(TransformSelection(selection, reflect, andCopy_, MirroredCopies));
    }

    // Once a line has been given, Shift+F10 goes back to selecting with it.
    std::optional<Next> Back(Step firstTime) {
        if (!firstPass_) {
            UseLine(line_);
        } else if (firstTime == Step::Select) {
            return Next::Return();
        } else {
            step_ = firstTime;
        }
        return std::nullopt;
    }

    Menu FirstKeys() {
        Menu menu(lbl::Mirror);
        if (const auto stored = HasStoredMirrorLine()) {
            menu.Act(Key::F1, lbl::LastMirrorLine, [this, line = *stored] { UseLine(line); });
        }
        return menu.Exit([this] { return Back(Step::Select); });
    }

    Menu SecondKeys() {
        return Menu(lbl::Mirror).Exit([this] { return Back(Step::First); });
    }

    Menu SelectKeys() {
        Menu menu(lbl::Mirror);
        menu.Act(Key::F8, lbl::NewStart, [this] {
            shown_.Hide();
            step_ = Step::First;
        });
        menu.Toggle(Key::ShiftF1, lbl::MirrorKeepsTextReadable, settings_.keepTextReadable, msg::MirrorReadableOn,
                    msg::MirrorReadableOff);
        menu.Toggle(Key::ShiftF2, lbl::AndCopy, andCopy_, msg::MirrorCopiesOn, msg::MirrorCopiesOff);
        return menu.Exit();
    }

    EditVars& settings_ = EditSettings();
    bool& andCopy_ = TheEditSwitches().mirrorCopies;
    Step step_ = Step::First;
    bool firstPass_ = true;  // no line has been given yet
    Point first_;
    MirrorLine line_;
    ShownConstructionLine shown_;
};

}  // namespace

void RegisterMirror() { RegisterState<MirrorState>(StateId::Mirror); }

}  // namespace zk
