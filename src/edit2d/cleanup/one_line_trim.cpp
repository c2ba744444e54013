// Trims entities against one line: what lies on the side of a point is cut away, and what stops short of the line on
// the other side is lengthened to it. Pass after pass, against the same line.
#include <cmath>

#include "arch/walls/wall.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "display/picking/pick.h"
#include "edit2d/cleanup/messages.h"
#include "edit2d/messages.h"
#include "edit2d/states.h"
#include "engine/command_flags.h"
#include "engine/cursor/construction_lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using enum EntityKind;

// Used both to limit what can be picked and to filter the selection in TrimPass. A kind added here
// also needs a case in TrimEntity, or it passes through unchanged.
const KindSet TrimmedKinds{Line, Circle, Arc, Line3d, Wall};

// Positive when the second vector points counter-clockwise of the first, negative when clockwise,
// zero when they are in line.
double Cross(Point x, Point y) { return x.x * y.y - x.y * y.x; }

struct TrimLine {
    Point from, to;             // T1 and T2
    Point side;                 // what lies on its side goes
    // Set only for a pass on a single entity; TrimArc then moves just the end nearer to the click.
    std::optional<Point> pick;  // where the entity was clicked, when it was selected by a click

    // Only the sign matters, and callers multiply two results to learn whether two points share a
    // side. For a line from (0,0) to (10,0), the point (3,4) gives 40 and (3,-4) gives -40.
    double SideOf(Point x) const { return (from.x - to.x) * (from.y - x.y) - (from.y - to.y) * (from.x - x.x); }
};

// 0 when nothing moved, 1 when p did, 2 when q did. Only x and y change.
int TrimLineEnds(Point& p, Point& q, const TrimLine& t) {
    const double pixel = CurrentView(CurrentDrawing()).pixelSize;
    // The tolerance comes from the size of a pixel in the current view, so the zoom has a say in
    // which lines count as parallel.
    if (lines_parallel(t.from, t.to, p, q, pixel * pixel)) return 0;
    const auto crossing = intr_lines(t.from, t.to, p, q);
    if (!crossing) return 0;
    const Point i = *crossing;
    const double l = dist2sq(p, q), dp = dist2sq(i, p), dq = dist2sq(i, q);
    // A line that already ends on the trim line is left alone, so a repeated pass does not move it
    // again.
    const bool atEnd = samepnt2(i, p, 1e-5) || samepnt2(i, q, 1e-5);
    const auto move = [&](Point& end) { end = AtZ(i, end.z); };
    // The crossing lies between the ends when neither is farther from it than the line is long. On
    // a line from 0 to 10, a crossing at 4 gives 16 and 36 against 100, while one at 12 gives 144
    // and falls outside.
    if ((dp <= l && dq <= l) || atEnd) {
        if (atEnd) return 0;
        if (t.SideOf(p) * t.SideOf(t.side) > 0) return move(p), 1;
        return move(q), 2;
    }
    // The line stops short of the crossing, so both of its ends lie on one side and testing p is
    // enough. On the side to be cut it stays as it is; on the other its nearer end is lengthened.
    if (t.SideOf(p) * t.SideOf(t.side) > 0) return 0;
    if (dp < dq) return move(p), 1;
    return move(q), 2;
}

// Where the trim line crosses the circle, as the start and end of the arc that lies away from the side point.
std::optional<Sweep> KeptSweep(const ArcPart& arc, const TrimLine& t, Point& foot) {
    // The foot is handed back for TrimArc, which measures sides from it.
    foot = project(t.from, t.to, arc.centre);
    const double d = distance2(foot, arc.centre);
    if (d >= arc.radius) return std::nullopt;
    const double h = std::sqrt(arc.radius * arc.radius - d * d);
    const double phi = std::atan2(t.from.y - t.to.y, t.from.x - t.to.x);
    const Point p1 = foot + sincos(h, phi), p2 = foot - sincos(h, phi);
    double a = angnormalize(angle(arc.centre, p1)), c = angnormalize(angle(arc.centre, p2));
    if (c < a) std::swap(a, c);
    const Point u = pnt_polar(arc.centre, a, arc.radius);
    // Counter-clockwise from the start the sweep bulges to the left of the chord, so a side point
    // on the left means the other half is wanted. For a circle cut along its horizontal diameter
    // with the side point above, 0 to pi becomes pi to 0, the lower half; the start can thus
    // exceed the end.
    if (Cross(u - foot, t.side - foot) > 0) std::swap(a, c);
    return Sweep{a, c};
}

void TrimCircle(TEntityRec& ent, const TrimLine& t) {
    Point foot;
    const auto kept = KeptSweep(ent.arc, t, foot);
    // A circle that the line misses or only touches stays whole, whichever side it lies on.
    if (!kept) return;
    ent.kind = Arc;
    ent.arc.startAngle = kept->start;
    ent.arc.endAngle = kept->end;
}

// The piece from c to a goes; the rest of the arc becomes two, the new one on the arc's own layer. When that layer
// refuses it, the arc stays whole.
void SplitArc(TEntityRec& ent, Sweep kept) {
    TEntityRec piece = InitEntity(Arc);
    piece.arc = ent.arc;
    // The new piece runs from the old start to the kept end, and the old arc from the kept start
    // to its old end. An arc from 0.5 to 6 with a kept sweep from 4 round to 1 leaves 0.5 to 1 and
    // 4 to 6. The old arc changes only after the new piece has been added.
    piece.arc.endAngle = kept.end;
    if (!AddEntityToLayer(CurrentDrawing(), piece, GetEntityStyle(ent), ent.layer)) return;
    ShowEntity(piece);
    ent.arc.startAngle = kept.start;
}

void TrimArc(TEntityRec& ent, const TrimLine& t) {
    Point foot;
    const auto kept = KeptSweep(ent.arc, t, foot);
    if (!kept) return;
    ArcPart& arc = ent.arc;
    const Point u = pnt_polar(arc.centre, kept->start, arc.radius);
    const Point ps = pnt_polar(arc.centre, arc.startAngle, arc.radius);
    const Point pe = pnt_polar(arc.centre, arc.endAngle, arc.radius);
    // For ws and we, positive means that the arc's start or end lies on the kept side. The sign of
    // w tells the order: positive when, counter-clockwise from the kept start, the arc's start is
    // met before its end.
    const double ws = Cross(u - foot, ps - foot), we = Cross(u - foot, pe - foot), w = Cross(ps - u, pe - u);
    const auto both = [&] { arc.startAngle = kept->start, arc.endAngle = kept->end; };
    if (t.pick) {
        const double ds = distance2(ps, *t.pick), de = distance2(pe, *t.pick);
        // Both ends are on the kept side but the arc runs through the whole of the cut side
        // between them, so its middle goes.
        if (ws > 0 && we > 0 && w < 0) return SplitArc(ent, *kept);
        // The arc lies wholly on the side to be cut and is left as it is.
        if (ws < 0 && we < 0 && w >= 0) return;
        if (de <= ds) {
            arc.endAngle = kept->end;
        } else {
            arc.startAngle = kept->start;
        }
        return;
    }
    // With at least one end on the cut side, an arc that reaches the kept side becomes the whole
    // kept sweep, which also lengthens an end that stopped short. One that never reaches it stays.
    if (ws < 0 || we < 0) {
        if (ws > 0 || we > 0 || w < 0) both();
        return;
    }
    if (w <= 0) return SplitArc(ent, *kept);
    both();
}

void TrimWall(TEntityRec& ent, const TrimLine& t) {
    TZKWalls* wall = WallOf(ent);
    if (!wall || wall->Points().Count() < 2) return;
    TZDRKPointList& points = wall->Points();
    const int count = points.Count();
    if (count == 2) {
        Point p = points.GetPoint(0), q = points.GetPoint(1);
        if (TrimLineEnds(p, q, t) != 0) points.SetPoint(0, p), points.SetPoint(1, q);
        return;
    }
    Point p = points.GetPoint(count - 2), q = points.GetPoint(count - 1);
    // On a wall of more than two points only the last stretch is tried, and only its free end may
    // move; the other point is a corner shared with the stretch before.
    if (TrimLineEnds(p, q, t) == 2) points.SetPoint(count - 1, q);
}

void TrimEntity(TEntityRec& ent, const TrimLine& t) {
    switch (ent.kind) {
    case Line:
    case Line3d: (void)TrimLineEnds(ent.line.from, ent.line.to, t); return;
    case Circle: return TrimCircle(ent, t);
    case Arc: return TrimArc(ent, t);
    case Wall: return TrimWall(ent, t);
    default: return;
    }
}

// The point as far beyond the line as it lay before it.
Point FlipSidePoint(Point side, Point from, Point to) {
    // The side point (3,4) and a line along the x axis give the foot (3,0) and a distance of 4, so
    // the result is (3,-4).
    const Point foot = project(from, to, side);
    return pnt_polar(side, angle(side, foot), 2 * distance2(side, foot));
}

void RecallTrimByEntity() {
    constexpr std::string_view Name = "1LineTrim By Entity";
    // A setting that is missing or a single character long is passed over, and the drawing's own
    // value stays.
    if (Read_Ini_String("General", Name).size() > 1) {
        CurrentDrawing().Vars().cleanup.trimByEntity = Read_Ini_Bool("General", Name, true);
    }
}

class OneLineTrimState final : public Command {
public:
    OneLineTrimState() {
        // Must come before ByEntity is read, since it can change the value that picks the first
        // step.
        RecallTrimByEntity();
        step_ = ByEntity() ? Step::PickLine : Step::First;
    }

private:
    // A line is given by First and Second or by PickLine alone; both ways lead to Side and then
    // Select, which repeats for pass after pass.
    enum class Step { First, Second, PickLine, Side, Select };

    Next Prompt() override {
        Flags().pickInputActive = step_ == Step::PickLine;
        switch (step_) {
        case Step::First: return AskFirst();
        case Step::Second:
            SetRubberLine(a_);
            return AskPoint(Menu(lbl::OneLineTrim).Back(step_, Step::First), msg::TrimLineSecond,
                            [this](Point p) { BuildPreviewLine(a_, p); });
        case Step::PickLine: return AskPickLine();
        case Step::Side:
            return AskPoint(Menu(lbl::OneLineTrim).Exit([this] {
                HideLine();
                step_ = LineStep();
            }),
                            msg::TrimSide, [this](Point p) {
                                trim_ = {a_, b_, p, {}};
                                step_ = Step::Select;
                                firstPass_ = false;
                            });
        case Step::Select: return AskPass();
        }
        return Next::Return();
    }

    // A reference into the drawing's variables, so an assignment through it stays with the drawing
    // after the command ends.
    bool& ByEntity() const { return CurrentDrawing().Vars().cleanup.trimByEntity; }
    Step LineStep() const { return ByEntity() ? Step::PickLine : Step::First; }

    Next AskFirst() {
        Menu menu(lbl::OneLineTrim);
        menu.Act(
            Key::F1, lbl::Entity, [this] { ByEntity() = true, step_ = Step::PickLine; }, SwitchLook(false));
        menu.Exit([this]() -> std::optional<Next> {
            if (firstPass_) return Next::Return();
            BuildPreviewLine(trim_.from, trim_.to);
            // Must follow BuildPreviewLine, which sets the step to Side. The side point of the
            // last pass is still in trim_, so it need not be asked for again.
            step_ = Step::Select;
            return std::nullopt;
        });
        return AskPoint(menu, msg::TrimLineFirst, [this](Point p) { a_ = p, step_ = Step::Second; });
    }

    Next AskPickLine() {
        Menu menu(lbl::OneLineTrim);
        menu.Act(
            Key::F1, lbl::Entity, [this] { HideLine(), ByEntity() = false, step_ = Step::First; }, SwitchLook(true));
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentDrawing().Vars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        menu.Exit();
        return AskPoint(menu, msg::TrimLinePick, [this](Point p) { PickLine(p); });
    }

    void PickLine(Point at) {
        TModeRec search = mode_init1();
        search.kinds = KindSet{Line, Line3d, Wall};
        const auto ent = ent_near_pnt(at, search, ReportMiss::Yes);
        if (!ent) return;
        if (ent->kind == Wall) {
            TZKWalls* wall = WallOf(*ent);
            const auto edge = wall ? wall->NearestEdge(at) : std::nullopt;
            if (!edge) return;
            // The edge is named by the index of its first point: edge 1 runs from point 1 to point
            // 2.
            BuildPreviewLine(wall->Points().GetPoint(*edge), wall->Points().GetPoint(*edge + 1), ent);
            return;
        }
        if (ent->kind != Line && ent->kind != Line3d) return wrterri(msg::TrimLineNotALine);
        BuildPreviewLine(ent->line.from, ent->line.to, ent);
    }

    // The trim line from a to b, shown across the view. The picked entity's own image makes way for it while it is
    // shown.
    void BuildPreviewLine(Point a, Point b, std::optional<TEntityRec> picked = {}) {
        // Brings back any entity hidden earlier, before its address in hidden_ is replaced.
        HideLine();
        a_ = a, b_ = b;
        if (picked) {
            // Only the screen changes, so the journal keeps no step of it.
            const Unrecorded pause(CurrentDrawing());
            EraseFromScreen(*picked, Redraw::Yes);
            hidden_ = picked->addr;
        }
        shown_.Show(a, b);
        step_ = Step::Side;
    }

    void HideLine() {
        shown_.Hide();
        if (!hidden_) return;
        const Unrecorded pause(CurrentDrawing());
        // The address is cleared as it is taken, so a second call shows nothing twice. An entity
        // that can no longer be read is not drawn.
        if (const auto ent = DbGetEntity(CurrentDrawing(), *std::exchange(hidden_, std::nullopt))) ShowEntity(*ent);
    }

    void Leave() override { HideLine(); }

    Next AskPass() {
        Menu menu(lbl::OneLineTrim);
        menu.Act(Key::F8, lbl::NewStart, [this] {
            HideLine();
            step_ = LineStep();
        });
        menu.Act(Key::F9, lbl::FlipTrimSide, [this] { trim_.side = FlipSidePoint(trim_.side, trim_.from, trim_.to); });
        menu.Exit([this] {
            HideLine();
            return Next::Return();
        });
        if (!shown_.IsShown()) shown_.Show(trim_.from, trim_.to);
        return AskSelection(menu, msg::SelectToTrim, [this](const Selection& s) { TrimPass(s); },
                            {.pickKinds = TrimmedKinds});
    }

    void TrimPass(const Selection& selection) {
        // Works on a copy, so that the click of one pass does not linger in trim_ for the next.
        TrimLine t = trim_;
        if (selection.oneEntity) t.pick = selection.point;
        int count = 0;
        const TimeStampUpdate update;
        for (const lgl_addr address : SelectedAddresses(selection)) {
            const auto ent = DbGetEntity(CurrentDrawing(), address);
            if (!ent || !TrimmedKinds.Contains(ent->kind)) continue;
            if (Modify(address, [&](TEntityRec& trimmed) { TrimEntity(trimmed, t); })) ++count;
        }
        WrtCountMsg(count);
        GetUndoBuf().ForceStopPoint();
    }

    Step step_ = Step::First;
    bool firstPass_ = true;
    Point a_, b_;
    TrimLine trim_;
    ShownConstructionLine shown_;
    std::optional<lgl_addr> hidden_;
    const Override<bool> picking_{Flags().pickInputActive, false};
};

}  // namespace

void RegisterOneLineTrim() { RegisterState<OneLineTrimState>(StateId::OneLineTrim); }

}  // namespace zk
