/*
 * Gathers the corners of a polygon from clicks and tests each against the corners and edges before
 * it. GetPolyState draws the outline and builds the menu afresh at every prompt, sends clicks
 * through AddCorner, and ends either closed, with no key set, or with a key for the caller's menu.
 * The closing edge is not among the stored edges, so it is tested apart: when the user closes, and
 * when the last place is filled. The state works directly on the caller's vector, which must
 * outlive the question.
 */
#include "engine/prompts/model/polygon_input.h"

#include <cmath>

#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/model/messages.h"
#include "engine/selection/messages.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t MinCorners = 3;

// Compares x and y separately and leaves z out, since the polygon lies in plan. A fuzz of 0 asks
// for equal coordinates.
bool Same(Point a, Point b, double fuzz) { return std::abs(a.x - b.x) <= fuzz && std::abs(a.y - b.y) <= fuzz; }

bool RepeatsAny(std::span<const Point> earlier, Point point, double fuzz) {
    return std::ranges::any_of(earlier, [&](Point corner) { return Same(corner, point, fuzz); });
}

// The edge from corner `from` to `to` against the edges between the corners `first` and `last`.
bool CrossesAny(std::span<const Point> corners, Point from, Point to, std::size_t first, std::size_t last) {
    // Edge n runs from corner n to corner n + 1, so `last` itself must be a valid index. When
    // `first` equals `last`, nothing is tested.
    for (std::size_t n = first; n < last; ++n) {
        if (intr_segs(from, to, corners[n], corners[n + 1], 0)) return true;
    }
    return false;
}

class GetPolyState final : public Command {
public:
    explicit GetPolyState(TGetPolyArgs& args) : args_(args), corners_(*args.corners) {}

private:
    Next Prompt() override {
        ShowOutline();
        // A copy, so that the keys added for this prompt do not pile up in the caller's menu.
        Menu shown = args_.menu;
        if (!corners_.empty()) shown.Act(Key::ShiftF7, lbl::BackUp, {});
        if (corners_.size() >= MinCorners) {
            shown.Act(Key::ShiftF8, lbl::Cancel, {}).Act(Key::ShiftF10, lbl::CloseOutline, {});
        } else {
            shown.Exit();
        }
        shown.Show();
        wrtmsg(CornerPrompt(corners_.size() + 1, args_.object));

        ClearRubberBand();
        const bool drag = CurrentDrawing().Vars().input.dynamicDrag;
        // From two corners on, the drag shows both the next edge and the edge that would close the
        // outline. With one corner, or with dragging off, a single rubber line from the last
        // corner does.
        if (drag && corners_.size() >= 2) SetDrag<TwoLinesDrag>(corners_.front(), corners_.back());
        if ((!drag || corners_.size() == 1) && !corners_.empty()) SetRubberLine(corners_.back());
        // A quick command leaves the point question waiting, so it does not disturb the corners.
        const TGetPointArgs question{.ownKeys = args_.menu.Keys(), .returnAfterGlobalKey = false};
        return Ask(StateId::GetPoint, question, [this](const TGetPointArgs& answer) {
            return answer.key ? OnKey(*answer.key) : OnPoint(answer.point);
        });
    }

    // A click on the first corner closes the outline, as the key does.
    std::optional<Next> OnPoint(Point point) {
        // The aperture is in pixels, so the distance within which a click counts as the first
        // corner shrinks in the drawing as the view is enlarged.
        const double aperture = CurrentView(CurrentDrawing()).pixdis_to_drw(CurrentDrawing().Vars().selection.aperture);
        // Tested before AddCorner, which would take a click close to the first corner as a new
        // corner, or refuse an exact one as a repeat.
        if (corners_.size() >= MinCorners && samepnt2(point, corners_.front(), aperture)) return Close();
        const CornerVerdict verdict = AddCorner(corners_, point, 0);
        ReportCorner(verdict);
        if (verdict == CornerVerdict::ClosedOnFirst || verdict == CornerVerdict::Full) return Closed();
        return std::nullopt;
    }

    // A key that finds nothing to act on leaves the switch and goes back to the caller, whose menu
    // may give it a meaning of its own. Back Up with no corners is such a case.
    std::optional<Next> OnKey(Key key) {
        switch (key) {
        case Key::ShiftF7:
            if (corners_.empty()) break;
            corners_.pop_back();
            return std::nullopt;
        case Key::ShiftF8:
            if (corners_.size() < 2) break;
            corners_.clear();
            return std::nullopt;
        case Key::ShiftF10:
            if (corners_.empty()) break;
            // One or two corners make no outline to close: the key drops them and the question
            // starts again.
            if (corners_.size() < MinCorners) {
                corners_.clear();
                return std::nullopt;
            }
            return Close();
        default: break;
        }
        args_.key = key;
        return Next::Return();
    }

    // When the closing edge crosses another, the corners stay as they are, so that the user can
    // back up or go on.
    std::optional<Next> Close() {
        if (!ClosingEdgeCrosses(corners_)) return Closed();
        ReportCorner(CornerVerdict::Crosses);
        return std::nullopt;
    }

    Next Closed() {
        outline_.Clear();
        // An empty key is how AskPolygon tells a closed outline from a key for the menu.
        args_.key.reset();
        return Next::Return();
    }

    void ShowOutline() { outline_.Show(OutlineEdges(corners_)); }

    TGetPolyArgs& args_;
    // The caller's own vector. Corners taken back here are gone for the caller too, and those left
    // at a key are there when it asks again.
    std::vector<Point>& corners_;
    TemporaryFigure outline_;
};

}  // namespace

CornerVerdict AddCorner(std::vector<Point>& corners, Point point, double fuzz) {
    // A view of the vector as it was. It must not be used after push_back, which may move the
    // corners elsewhere.
    const std::span<const Point> earlier = corners;
    switch (earlier.size()) {
    case 0: break;
    case 1:
        if (Same(earlier[0], point, fuzz)) return CornerVerdict::Repeats;
        break;
    case 2:
        if (Same(earlier[0], point, fuzz)) return CornerVerdict::ClosedOnFirst;
        if (Same(earlier[1], point, fuzz)) return CornerVerdict::Repeats;
        break;
    default:
        // With corners A, B and C and a new point D, the edge CD is tested against AB alone,
        // because BC ends in C.
        if (RepeatsAny(earlier, point, fuzz)) return CornerVerdict::Repeats;
        // The edge before the new one shares its corner, and is left out.
        if (CrossesAny(earlier, earlier.back(), point, 0, earlier.size() - 2)) return CornerVerdict::Crosses;
        break;
    }
    corners.push_back(point);
    // The point is pushed first because ClosingEdgeCrosses reads the last corner from the list.
    // With 35 corners in place, the 36th gives Full if the outline can close; otherwise it is
    // taken out again and counts as crossing.
    if (corners.size() < static_cast<std::size_t>(MaxPolygonCorners)) return CornerVerdict::Taken;
    if (!ClosingEdgeCrosses(corners)) return CornerVerdict::Full;
    corners.pop_back();
    return CornerVerdict::Crosses;
}

std::vector<TEntityRec> OutlineEdges(std::span<const Point> corners) {
    std::vector<TEntityRec> edges;
    // Starts at the second corner, so that no corners or one give no edges, and four give three.
    for (std::size_t n = 1; n < corners.size(); ++n) {
        TEntityRec line = InitEntity(EntityKind::Line);
        line.line = {corners[n - 1], corners[n]};
        edges.push_back(line);
    }
    return edges;
}

bool ClosingEdgeCrosses(std::span<const Point> corners) {
    // In a triangle each edge shares an end with both others, so nothing is left to test. With A,
    // B, C and D, the edge DA is tested against BC alone.
    if (corners.size() < 4) return false;
    // The first and the last edge share its ends.
    return CrossesAny(corners, corners.back(), corners.front(), 1, corners.size() - 2);
}

void ReportCorner(CornerVerdict verdict) {
    switch (verdict) {
    case CornerVerdict::Taken: return;
    case CornerVerdict::Repeats: return wrterri(msg::CornerRepeats);
    case CornerVerdict::Crosses: return wrterri(msg::EdgeCrosses);
    case CornerVerdict::ClosedOnFirst: return WrtReport(msg::PolygonOfTwo);
    case CornerVerdict::Full: return WrtReport(msg::PolygonFull);
    }
}

std::string CornerPrompt(std::size_t number, const std::string& object) {
    std::string lead;
    if (GetMsg(msg::UseOrdinals).starts_with('*')) {
        const std::string suffixes = GetMsg(msg::OrdinalSuffixes);
        const std::size_t units = number % 10;
        // The suffixes stand three columns apart: 3 gives column 9, "rd", and 22 gives column 6,
        // "nd". 12 falls in the range from 10 to 20 and takes column 0, "th".
        const std::size_t column = (number >= 10 && number <= 20) || units == 0 || units > 3 ? 0 : 3 * units;
        // substr throws when it starts past the end, so a shorter suffix text leaves the number
        // bare.
        const std::string suffix = column < suffixes.size() ? suffixes.substr(column, 2) : std::string();
        lead = GetMsg(msg::BeforeCornerOrdinal) + std::to_string(number) + suffix + GetMsg(msg::AfterCornerOrdinal);
    } else {
        lead = GetMsg(msg::BeforeCornerNumber) + std::to_string(number) + GetMsg(msg::AfterCornerNumber);
    }
    return lead + object + GetMsg(msg::FencePromptEnd);
}

Next AskPolygon(const Menu& menu, const std::string& object, std::vector<Point>& corners, Action<> closed) {
    // The record carries a pointer to the corners and no copy; the menu is copied, once for the
    // record and once for the handler.
    const TGetPolyArgs question{.menu = menu, .object = object, .corners = &corners};
    return Ask(StateId::GetPolygon, question,
               [menu, closed](const TGetPolyArgs& answer) { return answer.key ? menu.Handle(*answer.key) : closed(); });
}

void RegisterPolygonInput() { RegisterState<GetPolyState, TGetPolyArgs>(StateId::GetPolygon); }

}  // namespace zk
