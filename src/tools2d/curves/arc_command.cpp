/*
 * Runs any arc or circle tool from its ArcTool description. Prompt asks for the points in turn and
 * then for the value, if the tool has one; the last answer leads to Build, which hands the arc to
 * the ArcEntry state. The number of points in answers_ is the sole record of progress, so going
 * back or starting over means shortening that list. Clockwise, and a value marked as kept, carry
 * over to the next arc.
 */
#include "tools2d/curves/arc_command.h"

#include "base/text/lines.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "geometry/plan/distance.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/arc_entry.h"
#include "tools2d/curves/messages.h"
#include "tools2d/new_figure.h"

namespace zk {

ArcCommand::ArcCommand(ArcTool tool, const ArcOptions& options) : tool_(std::move(tool)), options_(options) {
    if (tool_.value) answers_.value = tool_.value->offered;
    if (tool_.alwaysClosed) options_.closed = nullptr;
}

Next ArcCommand::Prompt() {
    // With all points given, a value must still be due: OnPoint builds at once for a tool without
    // one, and both outcomes of Build shorten the list. So tool_.value is set whenever it is
    // dereferenced here.
    const std::size_t given = answers_.points.size();
    return given < tool_.points.size() ? AskNextPoint(tool_.points[given]) : AskValue(*tool_.value);
}

Next ArcCommand::AskNextPoint(const ArcTool::PointStep& step) {
    if (step.follow) step.follow(answers_);
    // Holding step by reference is sound because it lies in tool_, which is const and lives as
    // long as the command.
    const auto then = [this, &step](Point point) { return OnPoint(step, point); };
    return AskPoint(Options(step), step.prompt, then, InPlan);
}

Next ArcCommand::AskValue(const ArcTool::ValueStep& step) {
    const auto then = [this](double value) {
        answers_.value = value;
        return Build();
    };
    return step.kind == ArcTool::ValueKind::Turn ? AskTurn(step.prompt, answers_.value, then)
                                                 : AskDistance(step.prompt, answers_.value, then);
}

Menu ArcCommand::Options(const ArcTool::PointStep& step) {
    Menu menu(tool_.title);
    if (const auto& key = tool_.dragKey)
        menu.Toggle(Key::F1, lbl::Dynamic, CurrentDrawing().Vars().curves.dynamic, key->nowOn, key->nowOff);
    if (step.offersClockwise) menu.Toggle(Key::F2, lbl::ArcClockwise, answers_.clockwise);
    LblsArcOptions(menu, options_);
    return answers_.points.empty() ? menu.Exit() : menu.Exit([this] { answers_.points.clear(); });
}

std::optional<Next> ArcCommand::OnPoint(const ArcTool::PointStep& step, Point point) {
    // back() needs an earlier point, so needsNewPoint must not be set on a tool's first step.
    if (step.needsNewPoint && samepnt2(answers_.points.back(), point, Fuzz)) {
        if (step.repeatedReason) wrterri(*step.repeatedReason);
        return std::nullopt;
    }
    answers_.points.push_back(point);
    if (tool_.value || answers_.points.size() < tool_.points.size()) return std::nullopt;
    return Build();
}

std::optional<Next> ArcCommand::Build() {
    const auto arc = tool_.build(answers_);
    if (!arc) return Refuse(), std::nullopt;
    answers_.points.clear();
    if (tool_.value && !tool_.value->kept) answers_.value = tool_.value->offered;
    return Ask(StateId::ArcEntry, ArcEntryArgs{InitArcEntity(*arc), options_});
}

void ArcCommand::Refuse() {
    const auto& [retry, reason] = tool_.refusal;
    if (reason) wrterri(*reason);
    // LastPoint turns two points into one, so just the second is asked for again; FromStart
    // empties the list.
    answers_.points.resize(retry == ArcTool::Retry::LastPoint ? answers_.points.size() - 1 : 0);
}

}  // namespace zk
