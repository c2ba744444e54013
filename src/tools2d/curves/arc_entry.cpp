/*
 * Puts a finished arc or circle into the current drawing as a plain entity, a polyline or a wall.
 * The state normalises the figure first; outside wall mode, or when a polyline is wanted,
 * AddArcEntity stores it without a question. Otherwise ArcWallSideQuestion settles whether the arc
 * is the wall's centre or a face, and unless the side is moot the user clicks it while a preview
 * shows the arc. AddArcWall then reads the click as inside or outside. One figure is handled, and
 * control returns to the state that asked.
 */
#include "tools2d/curves/arc_entry.h"

#include "arch/lines/curved_walls.h"
#include "arch/lines/messages.h"
#include "arch/linewalls/wall_faces.h"
#include "arch/walls/wall_run.h"
#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_point.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/arc_geometry.h"
#include "tools2d/curves/states.h"
#include "tools2d/new_figure.h"

namespace zk {
namespace {

Sweep SweepOf(const TEntityRec& ent) { return {ent.arc.startAngle, ent.arc.endAngle}; }

// Equal angles, or angles a whole turn apart, make a circle, and a circle runs from 0 to a full
// turn whatever its angles were. Other arcs keep their kind and have their angles put in order by
// fixangs.
TEntityRec Normalised(TEntityRec ent) {
    if (EndsMeet(SweepOf(ent))) ent.kind = EntityKind::Circle;
    const Sweep sweep = ent.kind == EntityKind::Circle ? Sweep{0, TwoPi} : fixangs(SweepOf(ent));
    ent.arc.startAngle = sweep.start;
    ent.arc.endAngle = sweep.end;
    return ent;
}

bool AddVertex(ChainEnds& chain, Point at, std::optional<double> bulge) {
    TPolyvertRec vertex = polyvert_init();
    vertex.point = at;
    vertex.segment = bulge ? SegmentKind::Arc : SegmentKind::Straight;
    vertex.bulge = bulge.value_or(0);
    return polyvert_add(vertex, chain);
}

// A circle takes two half turns.
bool AddVertices(ChainEnds& chain, const TEntityRec& ent) {
    const bool circle = ent.kind == EntityKind::Circle;
    // For a circle of radius 10 about the origin the vertices are (10, 0) and (-10, 0), both with
    // the bulge of a half turn; closing the polyline supplies the second half. An open arc has its
    // bulge on the first vertex alone, so if it is closed the closing side is straight.
    const auto [from, to, bulge] =
        ArcToPvertBulge({{ent.arc.centre, ent.arc.radius}, circle ? Sweep{0, Pi} : SweepOf(ent)});
    return AddVertex(chain, from, bulge) && AddVertex(chain, to, circle ? std::optional(bulge) : std::nullopt);
}

std::optional<TEntityRec> AddAsPolyline(const TEntityRec& arc, const TEntityStyleRec& style, lgl_addr layer,
                                        const ArcOptions& options) {
    TEntityRec ent = InitEntity(EntityKind::Polyline);
    ent.matrix = CurrentView(CurrentDrawing()).matrices.inverse;
    // A circle must be closed whatever the option says, since its two vertices draw half of it
    // otherwise. A surface is given to closed polylines only.
    ent.polyline.closed = arc.kind == EntityKind::Circle || ArcOptionOn(options.closed);
    ent.polyline.surface = ent.polyline.closed && ArcOptionOn(options.covered);
    ent.polyline.baseZ = arc.arc.baseZ;
    ent.polyline.heightZ = arc.arc.heightZ;
    if (AddVertices(ent.polyline.vertices, arc) && AddEntityToLayer(ent, style, layer)) return ent;

    // Vertices are added before the entity that owns them, so after a failure at either step those
    // already made are cleared, or they would be left without an owner.
    DbPolyvertClear(CurrentDrawing(), ent.polyline.vertices);
    return std::nullopt;
}

class ArcEntryState final : public Command {
public:
    explicit ArcEntryState(const ArcEntryArgs& args) : arc_(Normalised(args.entity)), options_(args.options) {}

private:
    Next Prompt() override {
        const TDrawingVars& vars = CurrentDrawing().Vars();
        // An empty side_ means that nothing has been done yet. Once it is set, a further prompt
        // just shows the preview and puts the question again.
        if (!side_) {
            StopGroupOnLayer(vars.layers.current);
            // The polyline option outranks wall mode: with it on, the arc is stored as a polyline
            // even while walls are being drawn.
            if (vars.walls.mode != DrawingMode::Walls || options_.asPolyline) return AddArc();
            if (arc_.arc.radius <= 0) return Next::Return();
            side_ = ArcWallSideQuestion();
            if (side_->moot) {
                AddArcWall(arc_, *side_, ArcWallSide::Inside(arc_));
                return Finish();
            }
        }
        ShowPreview();
        lblsinit1();
        return AskPoint(Menu().Exit([this] { return Finish(); }), side_->prompt, [this](Point side) {
            // The preview goes before the wall is added, so that the temporary arc is off the
            // screen when the wall appears. On Exit, Finish clears it and no wall is added.
            preview_.Clear();
            AddArcWall(arc_, *side_, side);
            return Finish();
        });
    }

    Next AddArc() {
        const TDrawingVars& vars = CurrentDrawing().Vars();
        if (arc_.arc.radius > 0) {
            // FinishNewFigure gets the returned record rather than arc_, because what was stored
            // may be a polyline.
            if (auto added = AddArcEntity(arc_, vars.style, vars.layers.current, options_)) FinishNewFigure(*added);
        }
        return Finish();
    }

    Next Finish() {
        preview_.Clear();
        StopGroupOnLayer(CurrentDrawing().Vars().layers.current);
        return Next::Return();
    }

    // The arc as drawn, in the current style, until the side is known.
    void ShowPreview() {
        const TDrawingVars& vars = CurrentDrawing().Vars();
        // Style and heights go into a copy, so arc_ reaches AddArcWall without them.
        TEntityRec shown = arc_;
        shown.arc.baseZ = vars.z.base;
        shown.arc.heightZ = vars.z.height;
        SetEntityStyle(vars.style, shown);
        preview_.Show({shown});
    }

    TEntityRec arc_;
    ArcOptions options_;
    std::optional<ArcWallSide> side_;
    TemporaryFigure preview_;
};

}  // namespace

// Wall objects take their justification from the wall style, walls of lines from the drawing's own
// setting. A centred wall can be moot; a wall drawn by a face is not, as the side decides where
// its thickness goes.
ArcWallSide ArcWallSideQuestion() {
    const WallVars& walls = CurrentDrawing().Vars().walls;
    if (walls.objects) {
        WallRun probe(CurrentDrawing());
        const WallJustification side = probe.StyleJustification();
        if (side == WallJustification::Centre) return {WallArcIs::Centre, msg::ClickSideOfWall, probe.SideIsMoot()};
        return {WallArcIs::Face,
                side == WallJustification::LastLine ? msg::ClickSideOfFirstLine : msg::ClickSideOfWall};
    }
    if (walls.justify == WallJustify::Centre || walls.justify == WallJustify::CavityCentre)
        return {WallArcIs::Centre, msg::ClickSideOfWall, !LineWallNeedsSide(walls)};
    return {WallArcIs::Face, walls.justify == WallJustify::Outside ? msg::ClickSideOfWall : msg::ClickSideOfFirstLine};
}

bool AddArcWall(const TEntityRec& arc, const ArcWallSide& question, Point side) {
    // With radius 100, a click 120 from the centre is outside and one at 80 inside; exactly on the
    // arc counts as inside, as does the centre that ArcWallSide::Inside supplies. The two
    // functions below take opposite flags, hence the negation for wall objects.
    const bool outside = distance2(side, arc.arc.centre) > arc.arc.radius;
    if (CurrentDrawing().Vars().walls.objects) return AddCurvedWallObject(arc, !outside);
    return AddWallArcs(arc, question.drawn, outside);
}

std::optional<TEntityRec> AddArcEntity(TEntityRec arc, const TEntityStyleRec& style, lgl_addr layer,
                                       const ArcOptions& options) {
    if (options.asPolyline) return AddAsPolyline(arc, style, layer, options);
    if (!AddEntityToLayer(arc, style, layer)) return std::nullopt;
    return arc;
}

void RegisterArcEntry() { RegisterState<ArcEntryState, ArcEntryArgs>(StateId::ArcEntry); }

}  // namespace zk
