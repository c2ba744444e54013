/*
 * Offers three tools for walls: putting a new point into a segment, turning a polyline into walls
 * and flipping walls. WallEditState is a small machine in which step_ selects the prompt and the
 * answer to a prompt moves step_ on. The first two tools take two clicks, and picked_ carries the
 * address of the wall or polyline from the first to the second, where the record is read again.
 * New points and new walls both end in SplitWallSegments, while flipping works directly on a
 * selection.
 */
#include "arch/commands/wall_edit_tools.h"

#include <memory>

#include "arch/lines/messages.h"
#include "arch/walls/messages.h"
#include "arch/walls/new_wall.h"
#include "arch/walls/split_walls.h"
#include "arch/walls/wall_run.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "display/picking/messages.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/object_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// Whether a point lies on the side of a polyline's nearest segment that a wall along it is to extend to.
bool LiesLeftOfPolyline(const TEntityRec& polyline, Point point) {
    // A polyline without any segment leaves this at infinity and the answer at false.
    double best = HUGE_VAL;
    bool left = false;
    for (const TPolyvertRec& vertex : Vertices(polyline)) {
        // The last vertex of an open polyline starts no segment. In a closed one it starts the
        // segment back to the first vertex.
        if (vertex.last && !polyline.polyline.closed) break;
        if (vertex.bulge == 0) {
            const double distance = dis_from_seg(vertex.point, vertex.nextPoint, point);
            if (distance < best) {
                best = distance;
                // A positive cross product means left of the direction of travel: from (0,0) to
                // (10,0) the point (5,2) gives 10 * 2 - 0 * 5 = 20.
                left = vec_cross(vertex.nextPoint - vertex.point, point - vertex.point).z > 0;
            }
            continue;
        }
        const BulgeArc arc = PvertBulgeToArc(vertex);
        const double distance = dis_from_arc(arc.ToArc(), point);
        if (distance < best) {
            best = distance;
            const bool inside = distance2(arc.circle.centre, point) <= arc.circle.radius;
            // An anticlockwise arc has its centre on the left, so a point inside the circle is on
            // the left. On a clockwise arc the point has to be outside the circle for that.
            left = inside == arc.anticlockwise;
        }
    }
    return left;
}

class WallEditState final : public Command {
public:
    WallEditState() : preview_(std::make_unique<TZKWalls>(ObjectOrigin{CurrentDrawing(), EntityKind::Wall})) {}

private:
    enum class Step { Menu, PickWall, PlaceVertex, PickPolyline, SideOfPolyline, Flip };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskTool();
        case Step::PickWall: return AskWall();
        case Step::PlaceVertex: return AskVertex();
        case Step::PickPolyline: return AskPolyline();
        case Step::SideOfPolyline: return AskSideOfPolyline();
        case Step::Flip: return AskWallsToFlip();
        }
        return Next::Return();
    }

    void Leave() override { highlight_.Clear(); }

    Next AskTool() {
        Menu menu(lbl::WallTools);
        menu.Act(Key::F1, lbl::InsertWallVertex, [this] { step_ = Step::PickWall; });
        menu.Act(Key::F6, lbl::WallsFromPolyline, [this] { step_ = Step::PickPolyline; });
        menu.Act(Key::F9, lbl::FlipWalls, [this] { step_ = Step::Flip; });
        // A click does nothing here; the tools are chosen by key.
        return AskPoint(menu.Exit(), msg::ChooseWallTool, [](Point) {});
    }

    // A new point in a segment

    Next AskWall() {
        highlight_.Clear();
        return AskPoint(Menu(lbl::WallTools).Back(step_, Step::Menu), msg::ClickWallForVertex,
                        [this](Point p) { OnWall(p); });
    }

    void OnWall(Point at) {
        const auto ent = Pick(at, KindSet{EntityKind::Wall});
        TZKWalls* wall = ent ? WallOf(*ent) : nullptr;
        if (!wall) return;
        const std::optional<int> edge = wall->NearestEdge(at);
        if (!edge) return;

        preview_->Assign(*wall);
        // Cuts the preview down to the clicked segment, from the end first so that edge still fits
        // the points in front. With five points and edge 2, the last one goes until four are left,
        // then the first two go, and points 2 and 3 remain.
        TZDRKPointList& points = preview_->Points();
        while (points.Count() > *edge + 2) points.Delete(points.Count() - 1);
        for (int before = 0; before < *edge; ++before) points.Delete(0);
        picked_ = ent->addr;
        edge_ = *edge;
        step_ = Step::PlaceVertex;
    }

    Next AskVertex() {
        Menu menu(lbl::WallTools);
        menu.Toggle(Key::F1, lbl::JoinWallObjects, vertex_.join);
        menu.Toggle(Key::F2, lbl::CapWallObjects, vertex_.cap);
        // The kind of join matters just for a point that is joined and not capped, so the two keys
        // appear in that case alone.
        if (vertex_.join && !vertex_.cap) {
            menu.Act(
                Key::F3, lbl::ButtJoin, [this] { SwitchJoinMode(WallJoinMode::Butt); },
                SwitchLook(vertex_.mode == WallJoinMode::Butt));
            menu.Act(
                Key::F4, lbl::MitreJoin, [this] { SwitchJoinMode(WallJoinMode::Mitre); },
                SwitchLook(vertex_.mode == WallJoinMode::Mitre));
        }
        menu.Back(step_, Step::PickWall);
        highlight_.Add(picked_);
        previewRecord_ = DbInitEntity(CurrentDrawing(), EntityKind::Wall, *preview_);
        SetDrag<ObjectDrag>(previewRecord_, Ortho::No, ObjectDrag::CursorIs::SecondPoint);
        return AskPoint(menu, msg::ClickNewVertex, [this](Point p) { OnVertex(p); });
    }

    // Pressing the key of the mode in force sets Unjoined.
    void SwitchJoinMode(WallJoinMode mode) { vertex_.mode = vertex_.mode == mode ? WallJoinMode::Unjoined : mode; }

    void OnVertex(Point at) {
        highlight_.Clear();
        // Set before the checks below, so the tool goes on to the next wall even when no point can
        // be put in.
        step_ = Step::PickWall;
        if (vertex_.join) at = OntoNearWall(at);

        auto ent = ent_get(picked_);
        TZKWalls* wall = ent ? WallOf(*ent) : nullptr;
        // The wall is read afresh and may have changed since it was picked. The segment needs a
        // point at edge_ + 1 to exist still.
        if (!wall || edge_ + 1 >= wall->Points().Count()) return;
        Modify(picked_, [&](TEntityRec& changed) {
            TZDRKPointList& points = WallOf(changed)->Points();
            // With edge_ at 1 the new point gets index 2 and the former point 2 moves to 3. It
            // takes its height from the segment's start, not from the click.
            points.Insert(edge_ + 1, AtZ(at, points.GetPoint(edge_).z));
            points.SetPointData(edge_ + 1, {vertex_.join, vertex_.cap, vertex_.mode});
        });
        // Done after Modify has finished, since it works from the address of the stored wall.
        SplitWallSegments(picked_);
    }

    // To the foot on the reference line of the wall segment nearest to it.
    static Point OntoNearWall(Point at) {
        // When no wall is picked up at the click, or it has no nearest edge, the point stays where
        // it was clicked.
        const auto near = Pick(at, KindSet{EntityKind::Wall});
        TZKWalls* wall = near ? WallOf(*near) : nullptr;
        if (!wall) return at;
        const std::optional<int> edge = wall->NearestEdge(at);
        if (!edge) return at;
        const TZDRKPointList& points = wall->Points();
        return project(points.GetPoint(*edge), points.GetPoint(*edge + 1), at);
    }

    // Walls from a polyline

    Next AskPolyline() {
        highlight_.Clear();
        return AskPoint(Menu(lbl::WallTools).Back(step_, Step::Menu), msg::ClickPolylineForWalls, [this](Point p) {
            const auto polyline = Pick(p, KindSet{EntityKind::Polyline});
            if (!polyline) return;
            picked_ = polyline->addr;
            highlight_.Add(picked_);
            step_ = Step::SideOfPolyline;
        });
    }

    Next AskSideOfPolyline() {
        WallRun probe(CurrentDrawing());
        // The run is made just to read the justification of the style, which decides how the
        // question is worded.
        const bool onFirstLine = probe.StyleJustification() == WallJustification::LastLine;
        return AskPoint(Menu(lbl::WallTools).Back(step_, Step::Menu),
                        onFirstLine ? msg::ClickSideOfFirstLine : msg::ClickSideOfWall, [this](Point side) {
                            highlight_.Clear();
                            step_ = Step::PickPolyline;
                            // A polyline that can no longer be read is passed over without a
                            // message.
                            if (auto polyline = ent_get(picked_)) WallsFromPolyline(*polyline, side);
                        });
    }

    static void WallsFromPolyline(TEntityRec& polyline, Point side) {
        Drawing& drawing = CurrentDrawing();
        TZKWalls wall(ObjectOrigin{drawing, EntityKind::Wall});
        wall.SetStyleName(drawing.Vars().walls.style);
        const auto justification = static_cast<WallJustification>(wall.WallStyle().GetWallSide());
        const bool left = LiesLeftOfPolyline(polyline, side);
        const PolylinePart& shape = polyline.polyline;
        // The second value equals left, except that LastLine reverses it: left true gives false
        // with LastLine and true otherwise. The height is a difference, so a polyline from 100 to
        // 2500 makes a wall 2400 high.
        wall.Record() = {left, left != (justification == WallJustification::LastLine), justification,
                         shape.heightZ - shape.baseZ};
        for (const TPolyvertRec& vertex : Vertices(polyline)) {
            TWallPointDataObject data = CurrentWallToggles(drawing);
            // A bulge belongs to the segment that starts at its vertex. The last vertex of an open
            // polyline starts none, while in a closed one it shapes the closing segment.
            data.bulge = vertex.last && !shape.closed ? 0 : vertex.bulge;
            wall.AddVertex(AtZ(vertex.point, shape.baseZ), data);
        }
        // A wall is closed by repeating its first point: a square of four vertices becomes five
        // points with four segments. The added point starts no segment, hence the bulge of 0.
        if (shape.closed && wall.Points().Count() > 0) {
            TWallPointDataObject data = wall.Points().GetPointData(0);
            data.bulge = 0;
            wall.AddVertex(wall.Points().GetPoint(0), data);
        }

        const Redraw redraw{LayerIsOn(polyline.layer)};
        EraseFromScreen(polyline, redraw);
        TEntityRec ent = DbInitEntity(drawing, EntityKind::Wall, wall);
        // The wall goes on the polyline's layer with the polyline's entity style. If it cannot be
        // added, the polyline is drawn again and kept; it is deleted only after this has
        // succeeded.
        if (!AddEntityToLayer(drawing, ent, GetEntityStyle(polyline), polyline.layer)) {
            DrawOnScreen(polyline, redraw);
            return;
        }
        ent_del(polyline);
        ent_draw_dl(ent, DrawMode::Draw);
        // The wall has just been drawn in one piece, so that picture is to be erased before the
        // split.
        SplitWallSegments(ent.addr, EraseFirst::Yes);
    }

    // Flipped walls

    Next AskWallsToFlip() {
        return AskSelection(Menu(lbl::FlipWalls).Back(step_, Step::Menu), msg::SelectToFlip,
                            [](const Selection& selection) {
                                int flipped = 0;
                                ForEachSelected(selection, [&flipped](TEntityRec& ent) {
                                    // Other entities in the selection are skipped and left out of
                                    // the count.
                                    if (!WallOf(ent)) return;
                                    if (Modify(ent.addr, [](TEntityRec& wall) { WallOf(wall)->ToggleFlip(); }))
                                        ++flipped;
                                });
                                WrtCountMsg(flipped, msg::CountFlipped);
                            });
    }

    Step step_ = Step::Menu;
    std::unique_ptr<TZKWalls> preview_;
    TEntityRec previewRecord_;
    // Shared by two tools: a wall while a vertex is placed, a polyline while its side is asked
    // for.
    lgl_addr picked_;
    int edge_ = 0;
    // Belongs to the command and not to the drawing's variables, so these choices last from one
    // vertex to the next while the command runs.
    TWallPointDataObject vertex_{.join = true, .cap = false, .mode = WallJoinMode::Mitre};
    Highlight highlight_;
};

}  // namespace

void RegisterWallEditTools() { RegisterState<WallEditState>(StateId::WallObject); }

}  // namespace zk
