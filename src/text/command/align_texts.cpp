// Lines texts up on a line that the user draws: each slides along its own direction until its point lies on the line,
// and takes the justification chosen here.
#include "text/command/align_texts.h"

#include <string>

#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/search/filter.h"
#include "kernel/vars/drawing_vars.h"
#include "text/command/messages.h"
#include "text/command/states.h"
#include "text/messages.h"

namespace zk {
namespace {

constexpr KindSet AlignedKinds{EntityKind::Text, EntityKind::AttribText, EntityKind::PlainText, EntityKind::RichText};

HorizontalAlign AlignOf(TextJustify justify) {
    switch (justify) {
    case TextJustify::Left: return HorizontalAlign::Left;
    case TextJustify::Centre: return HorizontalAlign::Centre;
    case TextJustify::Right: return HorizontalAlign::Right;
    }
    return HorizontalAlign::Left;
}

// The keys of the two point steps: only the way back.
Menu ClearTextMenuLabels(Action<> back) { return Menu(lbl::AlignTexts).Exit(std::move(back)); }

}  // namespace

std::optional<TextPlacement> AlignTextToLine(const TEntityRec& ent, const AlignLine& line, TextJustify justify,
                                             AlignCounts& counts) {
    std::optional<TextPlacement> placement = GetTextPlacement(ent);
    if (!placement || !AlignedKinds.Contains(ent.kind)) return std::nullopt;
    const HorizontalAlign along = placement->flags.horizontal;
    if (IsTextKind(ent.kind) && (along == HorizontalAlign::Aligned || along == HorizontalAlign::Fit)) {
        ++counts.skipped;
        return std::nullopt;
    }
    const std::optional<Point> meeting = intr_angang(placement->position, line.through, placement->angle, line.angle);
    if (!meeting) {
        ++counts.notAligned;
        return std::nullopt;
    }
    placement->position = {meeting->x, meeting->y, placement->position.z};
    placement->flags.horizontal = AlignOf(justify);
    return placement;
}

namespace {

class AlignTextsState final : public Command {
    enum class Step { First, Second, Select };

    Next Prompt() override {
        switch (step_) {
        case Step::First:
            return AskPoint(ClearTextMenuLabels([this] { return Back(); }), msg::AlignFirstPoint, [this](Point p) {
                first_ = p;
                step_ = Step::Second;
            });
        case Step::Second:
            SetRubberLine(first_);
            return AskPoint(ClearTextMenuLabels([this] { step_ = Step::First; }), msg::AlignSecondPoint,
                            [this](Point p) { TakeLine(p); });
        case Step::Select:
            return AskSelection(SelectKeys(), msg::SelectToAlign, [this](const Selection& s) { Align(s); });
        }
        return Next::Return();
    }

    // Once a line has been given, the way back from its first point selects with that line again.
    std::optional<Next> Back() {
        if (!lineGiven_) return Next::Return();
        step_ = Step::Select;
        return std::nullopt;
    }

    void TakeLine(Point second) {
        if (samepnt3(first_, second, Fuzz)) return;
        line_ = {first_, arctan2(first_.x - second.x, first_.y - second.y)};
        lineGiven_ = true;
        step_ = Step::Select;
    }

    Menu SelectKeys() {
        TextJustify& justify = CurrentDrawing().Vars().text.justify;
        const auto choose = [&justify](TextJustify value, Msg said) {
            return [&justify, value, said] {
                justify = value;
                wrterri(said);
            };
        };
        Menu menu(lbl::AlignTexts);
        menu.Act(Key::F8, lbl::NewStart, [this] { step_ = Step::First; });
        menu.Act(Key::F10, lbl::AlignLeftKey, choose(TextJustify::Left, msg::TextsStartOnLine),
                 SwitchLook(justify == TextJustify::Left));
        menu.Act(Key::ShiftF1, lbl::AlignCentreKey, choose(TextJustify::Centre, msg::TextsCentredOnLine),
                 SwitchLook(justify == TextJustify::Centre));
        menu.Act(Key::ShiftF2, lbl::AlignRightKey, choose(TextJustify::Right, msg::TextsEndOnLine),
                 SwitchLook(justify == TextJustify::Right));
        return menu.Exit();
    }

    void Align(const Selection& selection) {
        const TextJustify justify = CurrentDrawing().Vars().text.justify;
        AlignCounts counts;
        const int visited = ForEachSelected(selection, [&](TEntityRec& ent) {
            const auto placement = AlignTextToLine(ent, line_, justify, counts);
            if (placement) Modify(ent.addr, [&](TEntityRec& changed) { SetTextPlacement(changed, *placement); });
        });
        if (visited == 0) return;
        std::string said;
        const auto tell = [&said](int count, Msg which) {
            if (count == 0) return;
            if (!said.empty()) said += "  ";
            said += GetMsg(msg::TextsNotMoved) + std::to_string(count) + GetMsg(which);
        };
        tell(counts.skipped, msg::BetweenTwoPointsKept);
        tell(counts.notAligned, msg::AlongTheLineKept);
        wrterr(said);
    }

    Step step_ = Step::First;
    Point first_;
    AlignLine line_;
    bool lineGiven_ = false;
};

}  // namespace

void RegisterAlignTexts() { RegisterState<AlignTextsState>(StateId::AlignTexts); }

}  // namespace zk
