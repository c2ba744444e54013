// The vertex editor of polygons and slabs: insert, delete and move vertices, show or hide edges, and convert
// selected polygons or slabs into closed polylines.
#include "base/scoped.h"
#include "base/text/lines.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/figure_drags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/edit_matrix.h"
#include "model3d/tools/tool_settings.h"
#include "model3d/vertices/messages.h"
#include "model3d/vertices/polygon_vertices.h"

namespace zk {
namespace {

// Kept apart from Step because operations share steps: Insert and SwitchEdge both pick an edge,
// Delete and Move both pick a vertex, ShowAll and HideAll both take a selection.
enum class Operation { Insert, Delete, Move, SwitchEdge, ShowAll, HideAll, Convert };

// The entity shown without the edges that follow the cursor, until it is shown whole again.
class HiddenEdges : Pinned {
public:
    // Covers a command that ends while edges are still hidden.
    ~HiddenEdges() { Restore(); }

    void Hide(const TEntityRec& ent, std::initializer_list<int> edges) {
        // Just one entity is remembered, so an earlier one must be drawn whole before it is
        // replaced.
        Restore();
        // A copy, so that Restore draws the same figure whatever happens to the caller's record.
        ent_ = ent;
        DrawPolyEdge(ent, edges, EdgeShown::Hidden);
    }

    void Restore() {
        if (ent_) DrawPolyEdge(*ent_, {}, EdgeShown::Shown);
        // Forgetting the entity makes a second Restore do nothing, so the click actions, Prompt
        // and the destructor can all call it.
        ent_.reset();
    }

private:
    std::optional<TEntityRec> ent_;
};

// A small state machine: Prompt asks for what step_ says, and the key and click actions set step_
// for the next prompt. An insertion goes Menu, Edge, NewVertex and back to Edge; a move goes Menu,
// Vertex, NewPlace and back to Vertex, so either can be repeated without the menu.
class PolygonEditState final : public Command {
public:
    // Without a record, the conversion takes what the polygon and slab commands build now.
    PolygonEditState() : slabs_(CurrentDrawing().Vars().slabs.family == PolyMode::Slabs) {}
    explicit PolygonEditState(const PolygonEditArgs& args) : slabs_(args.slabs) {}

private:
    enum class Step { Menu, Edge, NewVertex, Vertex, NewPlace, Select, Convert };

    Next Prompt() override {
        // The exit keys change nothing but step_, so edges hidden by an abandoned step come back
        // here.
        hidden_.Restore();
        switch (step_) {
        case Step::Menu: return AskOperation();
        case Step::Edge: return AskEdge();
        case Step::NewVertex: return AskNewVertex();
        case Step::Vertex: return AskVertex();
        case Step::NewPlace: return AskNewPlace();
        case Step::Select: return AskEdgesSelection();
        case Step::Convert: return AskConversion();
        }
        return Next::Return();
    }

    Next AskOperation() {
        Menu menu(lbl::PolygonVertices);
        // The inner action copies operation and step, as the parameters of choose no longer exist
        // when the key is pressed.
        const auto choose = [this](Operation operation, Step step) {
            return [this, operation, step] {
                operation_ = operation;
                step_ = step;
            };
        };
        menu.Act(Key::F1, lbl::InsertPolygonVertex, choose(Operation::Insert, Step::Edge));
        menu.Act(Key::F2, lbl::DeletePolygonVertex, choose(Operation::Delete, Step::Vertex));
        menu.Act(Key::F3, lbl::MovePolygonVertex, choose(Operation::Move, Step::Vertex));
        menu.Act(Key::F5, lbl::SwitchEdge, choose(Operation::SwitchEdge, Step::Edge));
        menu.Act(Key::F6, lbl::ShowAllEdges, choose(Operation::ShowAll, Step::Select));
        menu.Act(Key::F7, lbl::HideAllEdges, choose(Operation::HideAll, Step::Select));
        menu.Act(Key::ShiftF7, lbl::ToPolylines, choose(Operation::Convert, Step::Convert));
        menu.On(Key::ShiftF6, [] {});
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer).Exit();
        // A click does nothing here; an operation is chosen by key.
        return AskPoint(menu, msg::ChoosePolygonEdit, [](Point) {});
    }

    // The keys of the steps that take a point: a view, and back.
    Menu PointKeys(Label title, Step back) {
        Menu menu(title);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        return menu.Exit([this, back] { step_ = back; });
    }

    Next AskEdge() {
        const bool inserting = operation_ == Operation::Insert;
        const Menu menu = PointKeys(inserting ? lbl::InsertPolygonVertex : lbl::SwitchEdge, Step::Menu);
        return AskPoint(menu, inserting ? msg::ClickEdgeForVertex : msg::ClickEdgeToSwitch, [this, inserting](Point p) {
            std::optional<PolygonPart3d> picked = PickPolygonPart(p, PartKind::Edge);
            // With nothing picked step_ stays as it is, so the same question is put again.
            // Toggling an edge leaves it alone too, which lets edges be switched one after
            // another.
            if (!picked) return;
            if (!inserting) return ToggleEdgeVisible(picked->entity, picked->index);
            // Tested before the place is asked for, so nobody places a vertex that cannot be
            // stored. A polygon one short of the limit still passes.
            if (picked->entity.polygon.count > MaxPolygonVertices - 1) return wrterri(msg::PolygonVerticesFull);
            picked_ = *picked;
            step_ = Step::NewVertex;
        });
    }

    // Where the view shows a point of the drawing, for the rubber band.
    static Point Seen(Point p) {
        const PickedView view = CurrentPickedView();
        // In the view plane the point is transformed to the view and flattened to z 0; otherwise
        // it is used unchanged.
        return view.InViewPlane() ? AtZ(xform_pnt(p, view.toView), 0) : p;
    }

    void FollowFrom(Point a, Point b) {
        if (CurrentDrawing().Vars().input.dynamicDrag) SetDrag<TwoLinesDrag>(Seen(a), Seen(b));
    }

    Next AskNewVertex() {
        const PolygonPart& polygon = picked_.entity.polygon;
        const int edge = picked_.index;
        // Edges count from 1 and the array from 0: edge n runs from vertices[n - 1] to vertices[n
        // % count]. With 4 corners, edge 4 runs from vertices[3] back to vertices[0].
        FollowFrom(polygon.vertices[edge - 1], polygon.vertices[edge % polygon.count]);
        hidden_.Hide(picked_.entity, {edge});
        const Menu menu = PointKeys(lbl::InsertPolygonVertex, Step::Edge);
        return AskPoint(menu, msg::ClickNewPolygonVertex, [this, edge](Point p) {
            // Must come before the insertion: Restore draws the copy taken earlier, and afterwards
            // that would put the old outline over the new one.
            hidden_.Restore();
            InsertPolyVertex(picked_.entity, p, edge);
            step_ = Step::Edge;
        });
    }

    Next AskVertex() {
        const bool deleting = operation_ == Operation::Delete;
        const Menu menu = PointKeys(deleting ? lbl::DeletePolygonVertex : lbl::MovePolygonVertex, Step::Menu);
        return AskPoint(menu, deleting ? msg::ClickPolygonVertexToDelete : msg::ClickPolygonVertexToMove,
                        [this, deleting](Point p) {
                            std::optional<PolygonPart3d> picked = PickPolygonPart(p, PartKind::Vertex);
                            if (!picked) return;
                            // The step stays at Vertex, so the next click can delete another.
                            if (deleting) return DeletePolyVertex(picked->entity, picked->index);
                            picked_ = *picked;
                            step_ = Step::NewPlace;
                        });
    }

    Next AskNewPlace() {
        LeaveDistortedProjection();  // a view that the view menu has just set may take no point
        const PolygonPart& polygon = picked_.entity.polygon;
        const int vertex = picked_.index;
        // The neighbours wrap round the outline. With 4 corners, vertex 1 has vertex 4 before it,
        // so the band runs from vertices[3] to vertices[1]; vertex 4 has vertex 3 before it and
        // the band runs from vertices[2] to vertices[0].
        const int before = vertex == 1 ? polygon.count : vertex - 1;
        FollowFrom(polygon.vertices[before - 1], polygon.vertices[vertex % polygon.count]);
        // An edge bears the number of the vertex it starts from, so these are the two that meet at
        // the moved vertex.
        hidden_.Hide(picked_.entity, {vertex, before});
        const Menu menu = PointKeys(lbl::MovePolygonVertex, Step::Vertex);
        return AskPoint(menu, msg::ClickPolygonVertexPlace, [this, vertex](Point p) {
            // Before the move, for the same reason as in AskNewVertex.
            hidden_.Restore();
            MovePolyVertex(picked_.entity, vertex, p);
            step_ = Step::Vertex;
        });
    }

    Next AskEdgesSelection() {
        const bool visible = operation_ == Operation::ShowAll;
        Menu menu(visible ? lbl::ShowAllEdges : lbl::HideAllEdges);
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        menu.Exit([this] { step_ = Step::Menu; });
        return AskSelection(menu, visible ? msg::SelectToShowEdges : msg::SelectToHideEdges,
                            [visible](const Selection& selection) {
                                // The selection arrives as const, so a copy is what gets limited
                                // to polygons and slabs.
                                TModeRec search = selection;
                                mode_enttype(search, EntityKind::Polygon, EntityKind::Slab);
                                SetAllEdgesVisible(search, visible);
                            });
    }

    Next AskConversion() {
        Menu menu(lbl::ToPolylines);
        menu.Exit([this] { step_ = Step::Menu; });
        return AskSelection(menu, msg::SelectToConvert, [this](const Selection& selection) {
            TModeRec search = selection;
            // One kind per conversion, never both: slabs_ picks the kind searched for and is
            // passed on to the conversion as well.
            mode_enttype(search, slabs_ ? EntityKind::Slab : EntityKind::Polygon);
            ConvertPolygonsToPolylines(search, slabs_);
        });
    }

    // Fixed when the command starts, so a later change of the slab settings does not affect it.
    const bool slabs_;
    Step step_ = Step::Menu;
    Operation operation_ = Operation::Insert;
    // Holds a pick only after the Edge or Vertex step has set it; NewVertex and NewPlace rely on
    // that. It is out of date once the polygon is changed, which is why both return to a step that
    // picks afresh.
    PolygonPart3d picked_;
    HiddenEdges hidden_;
};

}  // namespace

void RegisterPolygonEdit() { RegisterState<PolygonEditState, PolygonEditArgs>(StateId::PolygonEdit); }

}  // namespace zk
