/*
 * Changes the style in which points are typed, in plan or in 3D, and reports the new one. Both
 * public functions pass ChangeStyle a rule for the next number; it applies the rule to the style
 * in force, empties the coordinate fields written under the old style and signals the status line.
 */
#include "engine/status/input_style.h"

#include <algorithm>
#include <span>

#include "base/text/lines.h"
#include "engine/status/coordinates.h"
#include "engine/status/messages.h"
#include "engine/status/status_line.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Indexed by the style's number, so the order must match that of InputStyle.
constexpr Msg PlanStyles[] = {msg::StyleRelativePolar, msg::StyleAbsolutePolar, msg::StyleRelativeCartesian,
                              msg::StyleAbsoluteCartesian, msg::StyleDirectionDistance};
constexpr Msg ModelStyles[] = {msg::Style3dRelativeCartesian,   msg::Style3dAbsoluteCartesian,
                               msg::Style3dRelativeCylindrical, msg::Style3dAbsoluteCylindrical,
                               msg::Style3dRelativeSpherical,   msg::Style3dAbsoluteSpherical};

// `choose` gets the number of the present style and the number of styles.
void ChangeStyle(const auto& choose) {
    // The chosen number indexes the reports unchecked, so `choose` must stay within 0 and count -
    // 1.
    const auto change = [&]<class Style>(Style& style, std::span<const Msg> reports) {
        const int number = choose(static_cast<int>(style), static_cast<int>(reports.size()));
        style = Style{number};
        wrterri(reports[number]);
    };
    TDrawingVars& vars = CurrentDrawing().Vars();
    vars.session.entering3dPoint ? change(vars.input.style3d, ModelStyles) : change(vars.input.style, PlanStyles);
    ClearCoordFields();
    wrtstat();
}

}  // namespace

void SetInputStyle(int style) {
    ChangeStyle([style](int, int count) { return std::clamp(style, 0, count - 1); });
}

void NextInputStyle() {
    // After the last plan style, (4 + 1) % 5 gives 0, the first.
    ChangeStyle([](int present, int count) { return (std::clamp(present, 0, count - 1) + 1) % count; });
}

}  // namespace zk
