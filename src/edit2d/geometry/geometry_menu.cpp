// The geometry menu, and its two smallest commands: markers that divide what is drawn, and a marker where two lines
// cross.
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "display/picking/pick.h"
#include "edit2d/geometry/messages.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/messages.h"
#include "engine/selection/editing.h"
#include "engine/selection/messages.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "tools2d/figures/messages.h"

namespace zk {
namespace {

constexpr double GoldenSection = 0.6180339887498949;

TDrawingVars& Vars() { return CurrentDrawing().Vars(); }
GeometryVars& Settings() { return Vars().geometry; }
// A stored count below 1 is taken as 1, because the result is used as a divisor.
int Divisions() { return std::max(1, Settings().divisions); }

// On every layer that the user searches, locked ones too: the markers go to the current layer.
std::optional<TEntityRec> PickOfKinds(Point at, KindSet kinds) {
    TModeRec search = mode_init1();
    search.kinds = kinds;
    return ent_near_pnt(at, search, ReportMiss::Yes);
}

// A marker on the current layer, at the drawing's base height, in the plan of a parallel view. False when the layer
// refused it.
bool AddDivisionMarker(Point at) {
    Drawing& drawing = CurrentDrawing();
    const View view = CurrentView(drawing);
    TEntityRec marker = InitEntity(EntityKind::Marker);
    Point p{at.x, at.y, Vars().z.base};
    // The base height is already in p, so it is converted together with x and y.
    if (IsParallelViewKind(view.projection) && !view.IsPlan()) p = xform_pnt(p, view.matrices.inverse);
    marker.marker.position = p;
    if (!AddEntityToLayer(drawing, marker, Vars().style, Vars().layers.current)) return false;
    ShowEntity(marker);
    return true;
}

// The markers of one run form one group.
class MarkerRun {
public:
    // Closes the group that is open, so that the run does not join it. The destructor closes the
    // run's own group, however the function is left.
    MarkerRun() { StopGroupOnLayer(Vars().layers.current); }
    ~MarkerRun() { StopGroupOnLayer(Vars().layers.current); }
};

// Takes the end as an offset from the start. An offset of (12, 0) in 4 parts puts markers at 3, 6
// and 9, and withEnds adds 0 and 12; in 1 part there are no inner markers. The golden section puts
// a single inner marker, at 6.18 for an offset of 10.
void DivideSegment(Point start, Point delta, bool golden, bool withEnds) {
    const MarkerRun run;
    if (withEnds) (void)AddDivisionMarker(start);
    if (golden) {
        (void)AddDivisionMarker(start + delta * GoldenSection);
    } else {
        const int n = Divisions();
        for (int i = 1; i < n; ++i) {
            // Once the layer has refused a marker, the remaining ones are not tried.
            if (!AddDivisionMarker(start + delta * (static_cast<double>(i) / n))) break;
        }
    }
    if (withEnds) (void)AddDivisionMarker(start + delta);
}

// The start always gets a marker and the end only on request. From 0 to 90 degrees in 3 parts
// gives 0, 30 and 60, then 90 with withEnd. On a full circle the end falls on the start, so the
// caller leaves it out to avoid a double marker.
void DivideArc(Point centre, bool withEnd, bool golden, double from, double to, double radius) {
    if (golden) return wrterri(msg::NoGoldenSectionOfArcs);
    const MarkerRun run;
    const int n = Divisions();
    const double step = (to - from) / n;
    for (int i = 0; i < n; ++i) (void)AddDivisionMarker(pnt_polar(centre, from + i * step, radius));
    if (withEnd) (void)AddDivisionMarker(pnt_polar(centre, to, radius));
}

// From the end nearer the click to the other.
void DivideLine(Point from, Point to, Point pick, bool golden) {
    // The end matters for the golden section, whose longer part begins at the end clicked; equal
    // parts come out the same from both. A click exactly midway counts as nearer to the second
    // end.
    if (dist2sq(pick, from) < dist2sq(pick, to)) return DivideSegment(from, AtZ(to - from, 0), golden, false);
    DivideSegment(to, AtZ(from - to, 0), golden, false);
}

void DivideEntity(const TEntityRec& ent, Point pick, bool golden) {
    switch (ent.kind) {
    case EntityKind::Line: return DivideLine(ent.line.from, ent.line.to, pick, golden);
    case EntityKind::Arc:
        return DivideArc(ent.arc.centre, true, golden, ent.arc.startAngle, ent.arc.endAngle, ent.arc.radius);
    case EntityKind::Circle: {
        // A circle has no start of its own, so the division begins in the direction of the click.
        const double start = angle(ent.arc.centre, pick);
        return DivideArc(ent.arc.centre, false, golden, start, start + TwoPi, ent.arc.radius);
    }
    case EntityKind::Polyline: {
        const auto side = pline_nearseg(ent, pick);
        if (!side) return;
        // Only the clicked side is divided, as a line or arc in its own right. The test for these
        // two kinds keeps the call below from coming back to this case.
        const TEntityRec piece = polyvert2ent(side->vertex);
        if (piece.kind == EntityKind::Line || piece.kind == EntityKind::Arc) DivideEntity(piece, pick, golden);
        return;
    }
    default: return;
    }
}

class DivideState final : public Command {
public:
    // The command works on its own copy of the setting and stores it when it ends.
    DivideState() : golden_(Settings().goldenSection) {}
    ~DivideState() override { Settings().goldenSection = golden_; }

private:
    enum class Step { First, Second, Entity };

    Next Prompt() override {
        switch (step_) {
        case Step::First: return AskFirst();
        case Step::Second: return AskSecond();
        case Step::Entity: return AskEntity();
        }
        return Next::Return();
    }

    // Once for each count, so that a refusal stays on the line while the command asks again.
    void ShowDivisions() {
        std::string shown = GetMsg(msg::DivideInto) + (golden_ ? GetMsg(msg::AtGoldenSection) : cvintst(Divisions()));
        if (shown == shownDivisions_) return;
        WrtReport(shown);
        shownDivisions_ = std::move(shown);
    }

    void AddCountKey(Menu& menu) {
        // The golden section always makes one marker, so a count would have no effect.
        if (golden_) return;
        menu.Act(Key::F1, lbl::DivisionCount, [] {
            // The sign is dropped and 0 becomes 1, so the stored count is usable as it is.
            return AskInteger(
                msg::EnterDivisions, Settings().divisions, 3,
                [](int count) { Settings().divisions = std::max(1, count); }, Sign::Dropped);
        });
    }

    Next AskFirst() {
        Menu menu(lbl::Divide);
        AddCountKey(menu);
        // Dividing by spacing works from two points and without the golden section, so the keys
        // that would change either are hidden meanwhile.
        if (!spacing_) {
            menu.Act(Key::F3, lbl::Entity, [this] { step_ = Step::Entity; });
            if (!golden_) menu.Act(Key::F4, lbl::DivideBySpacing, [this] { return StartSpacing(); });
            menu.Toggle(Key::F6, lbl::GoldenSection, golden_);
        }
        // The first exit only leaves the division by spacing; the next one ends the command.
        menu.Exit([this]() -> std::optional<Next> {
            if (!spacing_) return Next::Return();
            golden_ = savedGolden_, spacing_ = false;
            return std::nullopt;
        });
        ShowDivisions();
        return AskPoint(menu, msg::FirstPoint, [this](Point p) { first_ = p, step_ = Step::Second; });
    }

    Next StartSpacing() {
        spacing_ = true;
        savedGolden_ = std::exchange(golden_, false);
        // The mode is already on at this point, so leaving the prompt without an answer goes on
        // with the last distance.
        return AskDistance(msg::EnterDivisionSpacing, spacingDistance_, [this](double d) { spacingDistance_ = d; });
    }

    Next AskSecond() {
        Menu menu(lbl::Divide);
        AddCountKey(menu);
        menu.Back(step_, Step::First);
        SetRubberLine(first_);
        return AskPoint(menu, spacing_ ? msg::DivideDirection : msg::SecondPoint, [this](Point p) {
            // Set before the division, so that the next line starts again with its first point.
            step_ = Step::First;
            if (!spacing_) return DivideSegment(first_, AtZ(p - first_, 0), golden_, false);
            // The second click gives only the direction. With 5 divisions and a spacing of 20 the
            // end lies 100 from the first point, and markers stand at 0, 20, 40, 60, 80 and 100.
            const Point end = pnt_polar(first_, angle(first_, p), Divisions() * spacingDistance_);
            DivideSegment(first_, AtZ(end - first_, 0), golden_, true);
        });
    }

    Next AskEntity() {
        Menu menu(lbl::Divide);
        AddCountKey(menu);
        menu.Back(step_, Step::First);
        ShowDivisions();
        return AskPoint(menu, golden_ ? msg::DivideEntityGolden : msg::DivideEntityParts, [this](Point p) {
            // The step is left alone, hit or miss, so one entity after another can be divided
            // until the user goes back.
            if (const auto ent = PickOfKinds(
                    p, KindSet{EntityKind::Line, EntityKind::Arc, EntityKind::Circle, EntityKind::Polyline})) {
                DivideEntity(*ent, p, golden_);
            }
        });
    }

    Step step_ = Step::First;
    bool golden_;
    bool savedGolden_ = false;
    bool spacing_ = false;
    double spacingDistance_ = DefaultLineSpacing;
    Point first_;
    std::string shownDivisions_;
};

// Works in pairs of clicks: first_ is empty while the first line is wanted and filled while the
// second is.
class IntersectState final : public Command {
    Next Prompt() override {
        Menu menu(lbl::Intersect);
        menu.Toggle(Key::F6, lbl::LayerSearch, Vars().selection.allLayers, msg::LayerSearchOn, msg::LayerSearchOff);
        menu.Exit();
        return AskPoint(menu, first_ ? msg::ClickSecondLine : msg::ClickFirstLine, [this](Point p) { Take(p); });
    }

    void Take(Point at) {
        const auto line = PickOfKinds(at, KindSet{EntityKind::Line});
        // A miss keeps the first line, so only the failed click has to be repeated.
        if (!line) return;
        if (!first_) {
            // Only the end points are kept, so the first line need not be looked up again at the
            // second click.
            first_ = Segment{line->line.from, line->line.to};
            return;
        }
        // Emptied before the crossing is computed, so the next click begins a new pair even when
        // the lines turn out to be parallel.
        const Segment first = *std::exchange(first_, std::nullopt);
        const auto crossing = intr_lines_tol(first.from, first.to, line->line.from, line->line.to, Fuzz * Fuzz);
        if (!crossing) {
            wrterri(msg::LinesAreParallel);
            ShowMsgDlg(GetMsg(msg::LinesDoNotIntersect), BoxKind::Information);
            return;
        }
        TEntityRec marker = InitEntity(EntityKind::Marker);
        // Only x and y come from the crossing; the height is the drawing's base, whatever the
        // heights of the two lines.
        marker.marker.position = {crossing->x, crossing->y, Vars().z.base};
        if (AddEntityToLayer(CurrentDrawing(), marker, Vars().style, Vars().layers.current)) ShowEntity(marker);
    }

    std::optional<Segment> first_;
};

class GeometryMenuState final : public Command {
    Next Prompt() override {
        const Menu menu = Menu(lbl::Geometry)
                              .Start(Key::F1, lbl::Divide, StateId::Divide)
                              .Start(Key::F2, lbl::Intersect, StateId::Intersect)
                              .Start(Key::F3, lbl::Offset, StateId::Offset)
                              .Start(Key::F4, lbl::AngleSetting, StateId::Tangents)
                              .Exit();
        return AskKey(menu, msg::ChooseGeometryCommand);
    }
};

}  // namespace

void RegisterGeometry() {
    RegisterState<GeometryMenuState>(StateId::Geometry);
    RegisterState<DivideState>(StateId::Divide);
    RegisterState<IntersectState>(StateId::Intersect);
}

}  // namespace zk
