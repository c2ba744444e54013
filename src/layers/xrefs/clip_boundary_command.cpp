// Clip Boundary: the user clicks a reference, switches its clipping, limits its heights, and draws a new boundary as a
// rectangle, as a polygon or from a polyline, arc, circle or ellipse. Each change is made as its key is handled.
#include "layers/xrefs/clip_boundary_command.h"

#include "base/text/lines.h"
#include "display/output/collecting_sink.h"
#include "display/picking/pick.h"
#include "engine/cursor/figures.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "geometry/space/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/vars/current_vars.h"
#include "layers/xrefs/xref_views.h"

namespace zk {
namespace {

using enum Key;

// Heights or extents that differ by less than this count as equal.
constexpr double Tiny = 1e-12;
constexpr std::size_t FewestVertices = 3;
constexpr int BoundaryLineType = 3;  // dashed
constexpr double BoundaryDashPixels = 16;

// From the cursor to both ends of the boundary being entered, which closes it.
class ClosingRubberDrag final : public Drag {
public:
    static constexpr DragMode ClosingRubber{202};

    ClosingRubberDrag(Point first, Point last) : Drag(ClosingRubber), first_(first), last_(last) {}

    void Draw(Point cursor) const override {
        dragRubLine(cursor, first_);
        dragRubLine(cursor, last_);
    }

private:
    Point first_, last_;
};

// Flips a switch whose attribute means something by being there at all.
void ToggleFlagAttr(bool& flag, std::string_view name, TEntityRec& ent) {
    flag = !flag;
    // The attribute is removed whichever way the switch goes, so turning it on leaves exactly one
    // and turning it off leaves none.
    DelAtrsNamed(ent, name);
    if (flag) AddAtrToChain(ent, TextAttrib(name, ""));
    StoreEntityHeader(ent);
}

// Prompt picks the question by step_; the handlers change the members and step_, and the next
// Prompt shows the result. entity_ is a working copy of the stored reference, empty until one is
// chosen and read again at each prompt. newBoundary_ gathers vertices until FinishBoundary checks
// and stores them, while currentBoundary_ mirrors what is stored.
class ClipBoundaryState final : public Command {
public:
    ClipBoundaryState() = default;
    explicit ClipBoundaryState(const TXClipArgs& args) : args_(args) {}

private:
    enum class Step { Choose, Enter, FromEntity };

    Next Prompt() override {
        // The reference handed in is chosen at the first prompt only; otherwise each later prompt
        // would undo the user's click on another one.
        if (!started_) {
            started_ = true;
            if (args_.entity) {
                if (const auto ent = ent_get(*args_.entity)) Choose(*ent);
            }
        }
        ClearRubberBand();
        // An interposed command may have changed or redrawn it.
        if (entity_ && !Reread()) return Next::Return();
        // Redrawn from the members before each question, so a handler need only change them.
        ShowBoundaries();

        switch (step_) {
        case Step::Choose: return AskChoose();
        case Step::Enter: return AskEnter();
        case Step::FromEntity: return AskFromEntity();
        }
        return Next::Return();
    }

    Next AskChoose() {
        // Until a reference is chosen there is nothing to change, so the menu offers no more than
        // Exit.
        if (!entity_) {
            return AskPoint(Menu(args_.title).Exit(), args_.symbols ? msg::ClickSymbolToClip : msg::ClickXRefToClip,
                            [this](Point at) { ChooseAt(at); });
        }
        Menu keys = Menu(args_.title)
                        .Act(
                            F1, lbl::XClipOn, [this] { SwitchClipping(); }, SwitchLook(clipOn_))
                        .Act(F2, lbl::NewBoundary, [this] { StartBoundary(Step::Enter); })
                        .Act(F3, lbl::BoundaryFromEntity, [this] { StartBoundary(Step::FromEntity); });
        AddHeightKeys(keys, Redraw::Yes);
        keys.Exit();
        // A click here moves the choice to another reference without leaving the command.
        return AskPoint(keys, args_.symbols ? msg::SymbolClipOptions : msg::XRefClipOptions,
                        [this](Point at) { ChooseAt(at); });
    }

    Next AskEnter() {
        ShowUnclipped();
        const std::size_t count = newBoundary_.TotalVertexCount();
        Menu keys = Menu(lbl::NewBoundary).Act(F3, lbl::BoundaryFromEntity, [this] {
            newBoundary_.Clear();
            step_ = Step::FromEntity;
        });
        AddHeightKeys(keys, Redraw::No);
        // Rectangle or polygon can be switched up to the first vertex. After that a polygon has an
        // edge, and a rectangle has been finished by its second click.
        if (count < 2)
            keys.Act(
                F10, lbl::BoundaryAsPolygon, [this] { polygonMode_ = !polygonMode_; }, SwitchLook(polygonMode_));
        if (count >= 1) {
            keys.Act(ShiftF7, lbl::BackUp, [this] { newBoundary_.DropLastVertex(); });
            // Cancel drops the vertices and returns to the options with nothing stored, whereas
            // Exit goes through FinishBoundary, which tries to store them.
            keys.Act(ShiftF8, lbl::Cancel, [this] {
                newBoundary_.Clear();
                ShowClipped();
                step_ = Step::Choose;
            });
        }
        keys.Exit([this] { FinishBoundary(); });
        SetRubberFor(count);
        return AskPoint(keys, BoundaryPointPrompt(count), [this](Point at) { AddBoundaryPoint(at); });
    }

    Msg BoundaryPointPrompt(std::size_t count) const {
        if (polygonMode_) return count == 0 ? msg::ClickBoundaryFirstPoint : msg::ClickBoundaryPoint;
        return count == 0 ? msg::ClickBoundaryFirstCorner : msg::ClickBoundaryOppositeCorner;
    }

    Next AskFromEntity() {
        ShowUnclipped();
        Menu keys = Menu(args_.title).Act(F2, lbl::NewBoundary, [this] {
            newBoundary_.Clear();
            step_ = Step::Enter;
        });
        AddHeightKeys(keys, Redraw::No);
        // Leaving without a pick reaches FinishBoundary with no vertices, so the stored boundary
        // stays.
        keys.Exit([this] { FinishBoundary(); });
        return AskPoint(keys, msg::ClickBoundaryEntity, [this](Point at) { TakeBoundaryFrom(at); });
    }

    enum class Redraw : bool { No, Yes };

    void AddHeightKeys(Menu& keys, Redraw redraw) {
        // With heights ignored, the keys that set them are left out.
        if (!noZ_) {
            // The member goes by reference: AskHeight writes through it and tells bottom from top
            // by its address.
            keys.Act(F4, lbl::XClipBottom, [this] { return AskHeight(msg::EnterClipBottom, clipBottom_); });
            keys.Act(F5, lbl::XClipTop, [this] { return AskHeight(msg::EnterClipTop, clipTop_); });
        }
        keys.Act(
            F6, lbl::ClipIgnoresHeights,
            [this, redraw] {
                // While a boundary is being entered, only the record and entity_ change; among the
                // options the reference is also erased and drawn again.
                const auto toggle = [this](TEntityRec& ent) { ToggleFlagAttr(noZ_, XClipNoZAttrib, ent); };
                if (redraw == Redraw::Yes) {
                    ChangeShown(toggle);
                } else {
                    toggle(*entity_);
                }
            },
            SwitchLook(noZ_));
    }

    // Equal heights enclose nothing, and are asked for again.
    Next AskHeight(Msg prompt, double& height) {
        wrtlvli(lbl::ClipHeights);
        // The handler outlives this call, so `height` has to refer to a member of the state, as
        // both callers see to.
        return AskDistance(prompt, height, [this, prompt, &height](double value) -> std::optional<Next> {
            const double other = &height == &clipBottom_ ? clipTop_ : clipBottom_;
            // Tested before anything is assigned, so a refused value leaves both heights as they
            // were.
            if (std::abs(value - other) < Tiny) {
                wrterri(msg::ClipEnclosesNothing);
                return AskHeight(prompt, height);
            }
            height = value;
            // Keeps the bottom below the top whichever was asked for: with 0 and 100, entering 150
            // as the bottom gives 100 to 150.
            if (clipBottom_ > clipTop_) std::swap(clipBottom_, clipTop_);
            // Only the heights of the stored box are replaced; its extent in x and y stays.
            ChangeShown([this](TEntityRec& ent) {
                if (const auto box = StoredXClipBox(ent)) {
                    (void)SetXClipBox(ent, {AtZ(box->min, clipBottom_), AtZ(box->max, clipTop_)});
                }
            });
            return std::nullopt;
        });
    }

    void ChooseAt(Point at) {
        TModeRec search = mode_init();
        mode_lyr(search, Scan::LayersOn);
        if (args_.symbols) {
            mode_enttype(search, EntityKind::SymbolRef);
        } else {
            mode_enttype(search, EntityKind::XRef);
        }
        const auto found = ent_near_pnt(at, search, ReportMiss::Yes);
        // A miss, or a reference that may not be changed, leaves the earlier choice in force.
        if (!found || !MayChangeEntity(*found)) return;
        Choose(*found);
    }

    void Choose(const TEntityRec& ent) {
        // The earlier reference loses its highlight first, so one at most is lit.
        if (entity_) highlight_.Clear();
        entity_ = ent;
        LoadEntityClip();
        highlight_.Add(ent.addr);
    }

    // False when the reference no longer exists, upon which Prompt ends the command.
    bool Reread() {
        const auto again = ent_get(entity_->addr);
        if (!again) return false;
        entity_ = *again;
        return true;
    }

    // Gives the entity a box when it has none, and reads its boundary into the state.
    void LoadEntityClip() {
        // A reference to entity_ itself, so what is added below reaches the working copy as well
        // as the drawing.
        TEntityRec& ent = *entity_;
        if (!StoredXClipBox(ent)) (void)SetXClipBox(ent, DefaultXClipBox(ent));
        // The default box stands in when none could be stored, so the polygon and heights can
        // still be read.
        const Box corners = StoredXClipBox(ent).value_or(DefaultXClipBox(ent));
        currentBoundary_ = GetXClipPolygon(ent, corners).polygon;
        clipBottom_ = corners.min.z;
        clipTop_ = corners.max.z;
        // A reference without the attribute gets one with the value 0, so its clipping starts
        // switched off. Choosing a reference can therefore already write to the drawing.
        if (!AtrFindInChain(ent, XClipOnAttrib)) {
            AddAtrToChain(ent, IntegerAttrib(XClipOnAttrib, 0));
            StoreEntityHeader(ent);
        }
        clipOn_ = IsXClipOn(ent);
        // This attribute counts by being there, unlike XClipOnAttrib, which is always put in place
        // and counts by its value.
        noZ_ = AtrFindInChain(ent, XClipNoZAttrib).has_value();
    }

    // Erases the entity, changes it and draws it again, highlighted.
    void ChangeShown(FunctionRef<void(TEntityRec&)> change) {
        // The highlight comes off before the entity is redrawn and goes back once entity_ has been
        // read again, since Modify works on the stored entity.
        highlight_.Remove(entity_->addr);
        Modify(entity_->addr, change);
        Reread();
        highlight_.Add(entity_->addr);
    }

    void SwitchClipping() {
        // The change flips clipOn_ itself, so it relies on being called once for each key press.
        ChangeShown([this](TEntityRec& ent) {
            clipOn_ = !clipOn_;
            PutAttrib(ent, IntegerAttrib(XClipOnAttrib, clipOn_ ? 1 : 0));
            StoreEntityHeader(ent);
        });
    }

    void StartBoundary(Step step) {
        // Only a request: the lines are gathered by ShowUnclipped at the next prompt.
        showUnclipped_ = true;
        newBoundary_.Clear();
        step_ = step;
    }

    void AddBoundaryPoint(Point at) {
        // The second click completes a rectangle. From (0, 0) and (4, 3) come the further vertices
        // (0, 3), (4, 3) and (4, 0), and the boundary is finished at once.
        if (newBoundary_.TotalVertexCount() == 1 && !polygonMode_) {
            const Point first = newBoundary_.GetVertex(0, 0);
            newBoundary_.AddXY(first.x, at.y);
            newBoundary_.AddXY(at.x, at.y);
            newBoundary_.AddXY(at.x, first.y);
            FinishBoundary();
            return;
        }
        newBoundary_.AddPoint(at);
        // The check looks at the polygon's last edge, so the vertex has to be added first and
        // taken back if that edge crosses another.
        if (newBoundary_.LastEdgeCrosses()) {
            wrterri(msg::PointWouldCross);
            newBoundary_.DropLastVertex();
        }
    }

    void TakeBoundaryFrom(Point at) {
        TModeRec search = mode_init1();
        mode_enttype(search, EntityKind::Polyline, EntityKind::Arc, EntityKind::Circle, EntityKind::Ellipse);
        const auto found = ent_near_pnt(at, search, ReportMiss::Yes);
        if (!found) return;
        // The boundary is taken as a single contour, which has no place for voids.
        if (found->kind == EntityKind::Polyline && !found->polyline.voids.empty()) {
            wrterri(msg::BoundaryHasVoids);
            return;
        }
        // Only x and y are kept, so a tilted polyline would yield its shadow rather than its
        // shape.
        if (found->kind == EntityKind::Polyline && !ent_zvertical(*found)) {
            wrterri(msg::BoundaryNotLevel);
            return;
        }
        newBoundary_.Clear();
        newBoundary_.NewContour();
        // Each segment starts where the one before it ended, so only the first start is added. (0,
        // 0) to (1, 0) and (1, 0) to (1, 1) give three vertices, not four.
        bool first = true;
        CollectingSink sink([this, &first](Point from, Point to) {
            if (first) newBoundary_.AddPointIfNew(from.x, from.y);
            first = false;
            newBoundary_.AddPointIfNew(to.x, to.y);
        });
        DrawPipe pipe = InitExplodePipe(CurrentDrawing());
        // An arc, circle or ellipse arrives as straight segments, so the boundary is a polygon
        // that follows the curve.
        CollectSegments(pipe, *found, sink);
        FinishBoundary();
    }

    void FinishBoundary() {
        // Set before the outcome is known: stored or refused, the user is back at the options.
        step_ = Step::Choose;
        ShowClipped();
        if (StoreNewBoundary()) {
            // The clip is already stored; the empty change is made for its redraw. LoadEntityClip
            // then brings the members in line with what was stored.
            ChangeShown([](TEntityRec&) {});
            LoadEntityClip();
        }
        newBoundary_.Clear();
    }

    // The stored boundary stays unless the new one is a proper polygon.
    bool StoreNewBoundary() {
        // A closing vertex that repeats the first is dropped, so a square given as five points
        // counts as four vertices.
        newBoundary_.EndContour(Tgpc_polygon::ClosingVertex::Drop, FewestVertices);
        if (newBoundary_.TotalVertexCount() < FewestVertices) {
            wrterri(msg::BoundaryTooShort);
            return false;
        }
        // The closing edge isn't tested while points are clicked, and a boundary taken from an
        // entity hasn't been tested at all.
        if (newBoundary_.LastEdgeCrosses() || newBoundary_.ClosingEdgeCrosses()) {
            wrterri(msg::BoundaryCrosses);
            return false;
        }
        const Box around = newBoundary_.GetExtents();
        // A boundary along a level or upright line has no height or no width, and so encloses
        // nothing.
        const bool proper = around.max.x - around.min.x > Tiny && around.max.y - around.min.y > Tiny;
        TEntityRec& ent = *entity_;
        if (!proper || !StoredXClipBox(ent)) {
            wrterri(msg::ClipEnclosesNothing);
            return false;
        }
        // The box is fitted around the new polygon and stored first; if that fails, the polygon
        // isn't stored either.
        const bool stored = SetXClipBox(ent, {AtZ(around.min, clipBottom_), AtZ(around.max, clipTop_)}) &&
                            SetXClipPolygon(ent, newBoundary_);
        Reread();
        return stored;
    }

    // While a new boundary is entered, the whole of a clipped entity is shown beside what is drawn of it.
    void ShowUnclipped() {
        // Runs at each prompt of the entry steps but gathers the lines once. With clipping off the
        // reference is already drawn whole.
        if (!showUnclipped_ || !unclipped_.empty() || !clipOn_ || !entity_) return;
        DrawPipe pipe = InitExplodePipe(CurrentDrawing());
        // Lets the pipe deliver the parts that the present clip hides.
        pipe.xClipAllowed = false;
        CollectingSink sink([this](Point from, Point to) {
            TEntityRec line = InitEntity(EntityKind::Line);
            SetEntityStyle(CurrentVars().style, line);
            line.line = {from, to};
            unclipped_.push_back(line);
        });
        CollectSegments(pipe, *entity_, sink);
    }

    void ShowClipped() {
        showUnclipped_ = false;
        unclipped_.clear();
    }

    void ShowBoundaries() {
        // A copy, since unclipped_ must last over several prompts while Show takes over the list
        // it is given.
        std::vector<TEntityRec> lines = unclipped_;
        if (entity_) AddBoundaryLines(currentBoundary_, true, lines);
        // The new boundary is left open here, because the rubber lines from the cursor close it.
        if (step_ == Step::Enter) AddBoundaryLines(newBoundary_, false, lines);
        shown_.Show(std::move(lines));
    }

    // Dashed, from the clip bottom at each start to the clip top at each end.
    void AddBoundaryLines(const Tgpc_polygon& polygon, bool closed, std::vector<TEntityRec>& lines) const {
        const View view = CurrentView(CurrentDrawing());
        const auto line = [&](Point from, Point to) {
            TEntityRec edge = InitEntity(EntityKind::Line);
            SetEntityStyle(CurrentVars().style, edge);
            edge.lineType = BoundaryLineType;
            // Scaled by the pixel size so that the dashes look alike at any zoom: at 0.5 units a
            // pixel the spacing is 8.
            edge.spacing = BoundaryDashPixels * view.pixelSize;
            edge.weight = 1;
            edge.line = {AtZ(from, clipBottom_), AtZ(to, clipTop_)};
            if (!view.IsPlan())
                edge.line = {xform_pnt(edge.line.from, view.matrices.full),
                             xform_pnt(edge.line.to, view.matrices.full)};
            lines.push_back(edge);
        };
        for (const Tgpc_polygon::Contour& contour : polygon.Contours()) {
            // A contour of a single vertex gives no line, and the size test below keeps it from
            // being closed onto itself.
            for (std::size_t k = 1; k < contour.size(); ++k) line(contour[k - 1], contour[k]);
            if (closed && contour.size() > 1) line(contour.front(), contour.back());
        }
    }

    void SetRubberFor(std::size_t count) {
        // With no vertex yet, nothing follows the cursor, as Prompt has cleared the rubber band.
        if (count == 1) {
            const Point first = newBoundary_.GetVertex(0, 0);
            if (polygonMode_) {
                SetRubberLine(first);
            } else {
                SetRubberBox(first);
            }
        } else if (count >= 2) {
            const auto& contour = newBoundary_.Contours().front();
            SetDrag<ClosingRubberDrag>(contour.front(), contour.back());
        }
    }

    TXClipArgs args_;
    bool started_ = false;
    Step step_ = Step::Choose;
    std::optional<TEntityRec> entity_;
    Tgpc_polygon currentBoundary_;
    Tgpc_polygon newBoundary_;
    // The z range of the clip, read from the stored box and used for the new boundary as well, so
    // heights set during entry apply to it.
    double clipBottom_ = 0;
    double clipTop_ = 0;
    bool clipOn_ = false;
    bool noZ_ = false;
    bool polygonMode_ = false;
    // Set by StartBoundary and reset by ShowClipped, which also empties the lines.
    bool showUnclipped_ = false;
    std::vector<TEntityRec> unclipped_;  // the lines of the whole entity, in the drawing's coordinates
    Highlight highlight_;
    TemporaryFigure shown_;
};

}  // namespace

void RegisterClipBoundary() { RegisterState<ClipBoundaryState, TXClipArgs>(StateId::ClipBoundary); }

}  // namespace zk
