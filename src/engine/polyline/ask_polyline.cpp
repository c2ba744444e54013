/*
 * Collects the vertices of an outline in a state of its own, which AskPolyline starts and which
 * returns with finished vertices or with the key that ended it. In each round Prompt shows the
 * segments so far and asks the question of the current step; the answer changes the vertices or
 * the step, on which the next round depends. Vertices, arc point and closed switch are in the
 * caller's TPlinArgs, to which the state only refers, so a new state finds them and goes on. The
 * input mode also lies outside the state, in the drawing's variables or with the caller.
 */
#include "engine/polyline/ask_polyline.h"

#include "base/text/lines.h"
#include "display/draw_layer.h"
#include "engine/command_flags.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/temporary_figure.h"
#include "engine/input/global_keys.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/arc_options.h"
#include "engine/polyline/boundary.h"
#include "engine/polyline/hidden_segments.h"
#include "engine/polyline/messages.h"
#include "engine/polyline/segment_drag.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/rectangle.h"
#include "geometry/regions/polygons.h"
#include "kernel/journal/journal.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

using Outcome = std::optional<Next>;

constexpr double SameVertexTolerance = 0.0031622776601683794;
constexpr Key SetReferencePoint{534};

bool RectangleIsTurned() { return GridIsTurned() && CurrentVars().selection.alignToAngle; }

VertexList RectangleBetween(Point first, Point opposite) {
    // The corners run around the rectangle: (0, 0) and (4, 3) give (0, 0), (4, 0), (4, 3), (0, 3).
    // Neighbours in the array must share a side, as the test for a flat rectangle relies on it.
    std::array<Point, 4> corners{first, {opposite.x, first.y, first.z}, opposite, {first.x, opposite.y, first.z}};
    if (RectangleIsTurned()) corners = rect_from_corners(first, opposite, sincos(1, GridAngle()));
    poly_fix(corners);
    return {{corners[0]}, {corners[1]}, {corners[2]}, {corners[3]}};
}

// The state that asked for the drawing's last outline in the input mode that the drawing keeps, and the mode that it
// left there.
struct LastPolylineInput {
    std::uint64_t caller = 0;
    // Starts as the default mode, so a mode that was set before the first outline differs from it
    // and is kept.
    std::uint8_t modeLeft = CurveVars{}.polylineInput;
};

class PolylineState final : public Command {
public:
    explicit PolylineState(TPlinArgs& args) : args_(args) {
        // A key left from the last round would make AskPolyline go to the caller's menu even after
        // a finished outline.
        args_.key.reset();
        if (vertices_.empty()) StartInTheCallersMode();
        if (vertices_.empty()) return;
        if (options_.setsLastPoint) SetLastPoint(CurrentDrawing(), Last());
        if (step_ == Step::FirstCorner) corner_ = vertices_.front().point, step_ = Step::SecondCorner;
        const Step remembered{mode_};
        // A tangent arc needs a segment to continue, so with a single vertex a remembered
        // TangentEnd (7) is above the limit of CentreArcEnd (6), and the input goes on with
        // vertices.
        const Step latest = vertices_.size() > 1 ? Step::TangentEnd : Step::CentreArcEnd;
        if (options_.remembersStep && remembered >= Step::ArcEnd && remembered <= latest) step_ = remembered;
    }

private:
    // The steps of arcs have the numbers under which they are remembered.
    enum class Step {
        Vertex,
        // Leaves out 1 and 2, which mean AsRectangle and ByBoundary in the same variable. Vertex
        // is 0, like ByVertices.
        ArcEnd = 3,
        ArcThrough,
        Centre,
        CentreArcEnd,
        TangentEnd,
        FirstCorner,
        SecondCorner,
        Inside
    };

    Next Prompt() override {
        // Noted in each round, so that StartInTheCallersMode can tell a mode left by an outline
        // from one that a setting has chosen afterwards.
        if (!options_.inputMode) CurrentDrawing().Get<LastPolylineInput>().modeLeft = mode_;
        // The ortho override lasts for one question; AskVertex sets it anew if it is still wanted.
        ortho_.reset();
        if (hiddenSegments_.IsOpen()) return hiddenSegments_.Ask();
        ShowVertices();
        switch (step_) {
        case Step::ArcEnd: return AskArcEnd();
        case Step::ArcThrough: return AskArcThrough();
        case Step::Centre: return AskCentre();
        case Step::CentreArcEnd: return AskCentreArcEnd();
        case Step::TangentEnd: return AskTangentEnd();
        case Step::FirstCorner: return AskFirstCorner();
        case Step::SecondCorner: return AskSecondCorner();
        case Step::Inside: return AskInside();
        default: return AskVertex();
        }
    }

    void Leave() override { shown_.Clear(); }

    // Straight segments

    Next AskVertex() {
        if (!vertices_.empty()) FollowWithLine();
        if (vertices_.size() == 1 && options_.remembersStep && CurrentVars().input.orthoAfterFirstPoint)
            ortho_.emplace(CurrentVars().input.ortho, true);
        const Msg lead = vertices_.empty() ? msg::FirstPointOf : msg::NextPointOf;
        const std::string prompt = args_.promptIsNoun ? GetMsg(lead) + args_.prompt : args_.prompt;
        return Ask(VertexKeys(), prompt, [this](Point p) {
            // Only the last vertex is compared. A click on the first one is accepted, and
            // FinishVertices deals with it.
            if (!vertices_.empty() && samepnt2(p, Last(), SameVertexTolerance)) return wrterri(msg::PointsCoincide);
            vertices_.push_back({p});
        });
    }

    Menu VertexKeys() {
        // A later entry for a key replaces an earlier one, so the order is the precedence: the
        // caller's labels, the keys that go back to the caller, the keys of this question, and
        // `handsBack` over all of them.
        Menu menu = CallersMenu();
        HandBackCallersKeys(menu);

        if (vertices_.empty()) {
            if (options_.rectangleKey) AddRectangleKey(menu);
            if (options_.curvesKey) menu.Act(Key::F3, lbl::CurvesAsPolylines, [this] { return StartCurves(); });
            AddExtraKeys(menu);
        } else if (options_.arcKeys) {
            menu.Act(Key::F1, lbl::Arc2Point, [this] { step_ = Step::Centre; });
            menu.Act(Key::F2, lbl::Arc3Point, [this] { step_ = Step::ArcEnd; });
            if (vertices_.size() > 1) menu.Act(Key::F3, lbl::ArcTangent, [this] { step_ = Step::TangentEnd; });
        }
        if (options_.covered) {
            menu.Toggle(Key::F5, lbl::Closed, args_.closed, msg::PolylinesClosed, msg::PolylinesOpen);
            if (args_.closed) AddCoveredKey(menu);
        }
        // Below two vertices there is nothing to finish, so Exit gives up. From two on it
        // finishes, and the keys that take vertices back appear.
        if (vertices_.size() < 2) {
            menu.Exit([this] { return GiveUp(); });
        } else {
            menu.Act(Key::ShiftF7, lbl::BackUp, [this] { RemoveLastVertex(); });
            menu.Act(Key::ShiftF8, lbl::Cancel, [this] { vertices_.clear(); });
            menu.Act(Key::ShiftF10, args_.closed ? lbl::CloseOutline : lbl::Exit, [this] { return FinishVertices(); });
        }
        for (const Key key : options_.handsBack) HandBack(menu, key);
        return menu;
    }

    void FollowWithLine() const {
        // With two or more vertices of a closed outline the drag also gets the first vertex as a
        // guide; otherwise a line from the last vertex is enough.
        if (!args_.closed || vertices_.size() < 2) return SetRubberLine(Last());
        Rubber().anchor = Last();
        FollowWith(SegmentDrag::Closing, [from = Last()](Point p) { return BulgeSegment{from, p}; });
    }

    void RemoveLastVertex() {
        vertices_.pop_back();
        // A vertex holds the bulge of the segment that starts at it, and that segment has just
        // gone. The key is offered only from two vertices on, so there is still a last vertex
        // here.
        vertices_.back().bulge = 0;
        SetLastPoint(CurrentDrawing(), Last());
    }

    Next FinishVertices() {
        // A closed outline has its last side without repeating the first vertex: A, B, C, A
        // becomes A, B, C. An open one keeps the repeated point.
        const bool repeatsFirst = samepnt2(Last(), vertices_.front().point, SameVertexTolerance);
        if (args_.closed && repeatsFirst) vertices_.pop_back();
        return vertices_.size() < 2 ? GiveUp() : Finish();
    }

    Next StartCurves() {
        // The qualifier is needed because the class's own Ask hides the free function. The
        // switches go by address, so changes made in the curves menu apply here too.
        return zk::Ask(StateId::Curves, ArcOptions{true, &CurrentVars().curves.polylineCovered, &args_.closed});
    }

    // Arcs

    Next AskArcEnd() {
        CountFrom(Last());
        FollowWithLine();
        return Ask(BackTo(Step::Vertex), msg::SecondEndOfArc,
                   [this](Point p) { arcPoint_ = p, step_ = Step::ArcThrough; });
    }

    Next AskArcThrough() {
        // The same function draws the arc under the cursor and makes the one that is appended, so
        // both agree. It holds copies of the points and does not depend on later changes to the
        // vertices.
        const auto arcAt = [from = Last(), to = arcPoint_](Point p) { return ArcSegmentThrough(from, to, p); };
        CountFrom(Last());
        FollowWith(SegmentDrag::ThreePointArc, arcAt);
        return Ask(BackTo(Step::ArcEnd), msg::PointOnArc,
                   [=, this](Point p) { Append(arcAt(p)), step_ = Step::ArcEnd; });
    }

    Next AskCentre() {
        CountFrom(Last());
        SetRubberLine(Last());
        return Ask(BackTo(Step::Vertex), msg::CentreOfArc,
                   [this](Point p) { arcPoint_ = p, step_ = Step::CentreArcEnd; });
    }

    Next AskCentreArcEnd() {
        const auto arcAt = [from = Last(), centre = arcPoint_, turn = Turn{!clockwise_}](Point p) {
            return ArcSegmentAbout(from, centre, p, turn);
        };
        // Coordinates count from the centre here, not from the last vertex as in the other arc
        // steps.
        CountFrom(arcPoint_);
        FollowWith(SegmentDrag::CentreArc, arcAt, arcPoint_);
        const Menu menu = BackTo(Step::Centre).Toggle(Key::F1, lbl::ArcClockwise, clockwise_);
        return Ask(menu, msg::EndAboutCentre, [=, this](Point p) {
            // The centre itself gives no direction in which the arc could end.
            if (samepnt2(p, arcPoint_, Fuzz)) return wrterri(msg::PointsCoincide);
            Append(arcAt(p));
            // Taken even if Append has refused the arc: the vertices are then unchanged, and the
            // centre is asked for again.
            step_ = Step::Centre;
        });
    }

    Next AskTangentEnd() {
        // The direction comes from the last segment, which is why VertexKeys offers this step only
        // from two vertices on. The step does not change after an answer, so tangent arcs can
        // follow one another.
        const auto arcAt = [from = Last(), direction = PlineEndTangent(vertices_)](Point p) {
            return PlineTangentArc(from, direction, p);
        };
        CountFrom(Last());
        SetRubberLine(Last());
        FollowWith(SegmentDrag::TangentArc, arcAt);
        return Ask(BackTo(Step::Vertex), msg::ArcEndPoint, [=, this](Point p) { Append(arcAt(p)); });
    }

    void Append(const std::optional<BulgeSegment>& arc) {
        if (!arc) return wrterri(msg::NoSuchArc);
        AppendArcSegment(vertices_, *arc);
    }

    void FollowWith(DragMode mode, SegmentDrag::SegmentAt segmentAt, std::optional<Point> centre = {}) const {
        const auto first = args_.closed ? std::optional(vertices_.front().point) : std::nullopt;
        SetDrag<SegmentDrag>(mode, std::move(segmentAt), SegmentDrag::Guides{first, centre});
    }

    // A reference point that the user has just set stays.
    void CountFrom(Point p) const {
        Rubber().anchor = p;
        // Reads the key that came before this question, so it has to be called before Ask, which
        // clears it.
        if (lastKey_ != SetReferencePoint) SetLastPoint(CurrentDrawing(), p);
    }

    // Rectangles and boundaries

    Next AskFirstCorner() {
        return Ask(ShapeKeys(), msg::RectangleFirstCorner,
                   [this](Point p) { corner_ = p, step_ = Step::SecondCorner; });
    }

    Next AskSecondCorner() {
        bool& align = CurrentVars().selection.alignToAngle;
        // With an unturned grid there is nothing to align to, and the setting stays as it is.
        const auto flip = [&align] { align = GridIsTurned() ? !align : align; };
        SetRubberBox(corner_);
        if (RectangleIsTurned()) SetDrag<GridBoxDrag>();
        const Menu menu = BackTo(Step::FirstCorner).Act(Key::F2, lbl::AlignBox, flip, SwitchLook(align));
        return Ask(menu, msg::RectangleSecondCorner, [this](Point p) -> Outcome {
            const auto corners = RectangleBetween(corner_, p);
            const auto meet = [](const PolylineVertex& a, const PolylineVertex& b) {
                return samepnt2(a.point, b.point, SameVertexTolerance);
            };
            // Two neighbouring sides are enough, since opposite sides are equally long: the first
            // pair finds a rectangle without width, the second one without height. The corner is
            // then asked for again, with the vertices untouched.
            if (meet(corners[0], corners[1]) || meet(corners[1], corners[2])) {
                wrterri(msg::FlatRectangle);
                return std::nullopt;
            }
            std::ranges::copy(corners, std::back_inserter(vertices_));
            return FinishClosed();
        });
    }

    Next AskInside() {
        Menu menu = ShapeKeys();
        // Has no action and only shows that the search is on.
        menu.Act(Key::F2, lbl::BoundarySearch, {}, KeyLook::SwitchOn);
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentVars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        const auto trace = [this](Point p) -> Outcome {
            auto boundary = FindBoundaryAround(p);
            if (!boundary) return std::nullopt;
            vertices_ = std::move(*boundary);
            return FinishClosed();
        };
        // InPlan replaces the caller's point options for this question.
        return Ask(menu, msg::ClickInsideBoundary, trace, InPlan);
    }

    Menu ShapeKeys() {
        Menu menu = CallersMenu();
        HandBackCallersKeys(menu);
        if (vertices_.empty()) AddRectangleKey(menu), AddExtraKeys(menu);
        if (options_.covered) AddCoveredKey(menu);
        return menu.Exit([this] { return GiveUp(); });
    }

    // Keys

    Menu BackTo(Step step) { return Menu().Back(step_, step); }

    Menu CallersMenu() {
        wrtlvl(callers_.title, callers_.titleTag);
        Menu menu;
        for (int number = 1; number <= FunctionKeyCount; ++number) {
            const Key key = FunctionKey(number);
            // These entries keep the caller's labels on show, but the keys go to OnOtherKey, which
            // need not end the input. HandBackCallersKeys replaces those that do.
            menu.Act(key, callers_.Key(number), [this, key] { return OnOtherKey(key); });
        }
        return menu;
    }

    // The caller's keys, which end the input and go back to it, whichever way the outline is entered.
    void HandBackCallersKeys(Menu& menu) {
        for (const Key key : {Key::F4, Key::ShiftF9}) HandBack(menu, key);
        // Numbers above 10 are the shifted keys, so 16 is Shift+F6. With `covered` the range
        // starts at F7, which AddCoveredKey takes over wherever it is called.
        for (int key = options_.covered ? 7 : 6; key <= 16; ++key) HandBack(menu, FunctionKey(key));
    }

    void HandBack(Menu& menu, Key key) {
        // The label is looked up by the number of the key, so this takes function keys only, those
        // in `handsBack` included.
        menu.Act(key, callers_.Key(*FnKeyConv(key)), [this, key] { return EndWith(key); });
    }

    void AddRectangleKey(Menu& menu) {
        const auto flip = [this] {
            // From a boundary search the key leads to the rectangle, and from there to vertices;
            // it does not lead back to the search.
            mode_ = mode_ == AsRectangle ? ByVertices : AsRectangle;
            step_ = FirstStep();
        };
        menu.Act(Key::F1, lbl::Rectangle, flip, SwitchLook(mode_ == AsRectangle));
    }

    void AddCoveredKey(Menu& menu) const {
        menu.Toggle(Key::F7, lbl::Covered, *options_.covered, msg::PolylinesCovered, msg::PolylinesUncovered);
    }

    void AddExtraKeys(Menu& menu) {
        if (!options_.extraKeys) return;
        menu.Start(Key::F10, lbl::PolylineVoids, StateId::PolylineVoids);
        menu.Act(Key::ShiftF2, lbl::HiddenSegments, [this] { hiddenSegments_.Open(); });
        menu.Start(Key::ShiftF3, lbl::EditPolyline, StateId::EditPolyline);
    }

    // A quick command has been carried out by now.
    Outcome OnOtherKey(Key key) {
        if (!options_.runsQuickCommands) return EndWith(key);
        // Kept for CountFrom in the next round, which must know whether the user has just set a
        // reference point.
        lastKey_ = key;
        if (options_.redrawLayer && IsTransparentCmdKey(key)) {
            const Unrecorded pause(CurrentDrawing());
            DrawLayerEntities(options_.redrawLayer, DrawMode::Draw);
        }
        return std::nullopt;
    }

    // What all steps share

    Next Ask(Menu menu, const PromptText& prompt, Action<Point> then, std::optional<PointOptions> points = {}) {
        // Cleared only now, after the step has called CountFrom.
        lastKey_ = Key::None;
        menu.Otherwise([this](Key key) { return OnOtherKey(key); });
        return AskPoint(menu, prompt, std::move(then), points.value_or(options_.points));
    }

    void ShowVertices() {
        if (!options_.show) return;
        std::vector<TEntityRec> segments = SegmentEntities(vertices_);
        for (TEntityRec& segment : segments) segment.colour = Rubber().colour.value_or(int{segment.colour});
        shown_.Show(std::move(segments));
    }

    // The input mode that the drawing keeps is shared by every command that asks for an outline: a command that asks
    // again keeps the mode that it left, as a polyline after a polyline, while another starts by vertices unless a
    // setting has chosen a mode since. So a rectangle measured for its area leaves the next polyline drawn by vertices.
    void StartInTheCallersMode() {
        if (options_.inputMode) return;
        LastPolylineInput& last = CurrentDrawing().Get<LastPolylineInput>();
        const std::uint64_t caller = CurrentMachine().TopSerial();
        // If another command left a rectangle, both modes are 1 and the default returns. If a
        // setting has made the mode 2 since, they differ and 2 stays.
        if (caller != last.caller && mode_ == last.modeLeft) mode_ = CurveVars{}.polylineInput;
        last.caller = caller;
        // The initializer of the step ran before the mode could change, so the step is worked out
        // again.
        step_ = FirstStep();
    }

    Step FirstStep() const {
        if (mode_ == AsRectangle) return Step::FirstCorner;
        return mode_ == ByBoundary ? Step::Inside : Step::Vertex;
    }

    Point Last() const { return vertices_.back().point; }

    // A single point is dropped, and the user told.
    Next GiveUp() {
        if (vertices_.size() == 1) wrterri(msg::OnePointDrawsNothing);
        // Unlike the other keys that go back to the caller, Exit leaves no vertices to go on with.
        vertices_.clear();
        return EndWith(Key::ShiftF10);
    }

    Next EndWith(Key key) {
        // A key that is set makes AskPolyline call the caller's menu instead of `then`; the
        // vertices stay in the record for the next call.
        args_.key = key;
        return Finish();
    }

    Next FinishClosed() {
        // A rectangle or a boundary is closed even if the user had switched Closed off, and the
        // record keeps that.
        args_.closed = true;
        return Finish();
    }

    Next Finish() {
        // Only vertex and arc steps are stored: an interrupted CentreArcEnd leaves 6, while in the
        // steps of rectangles and boundaries the mode keeps its value.
        if (options_.remembersStep && step_ <= Step::TangentEnd) mode_ = static_cast<std::uint8_t>(step_);
        // The overrides and the temporary figure end here and not with the object, so that none of
        // them is in force when the caller goes on.
        ortho_.reset();
        ownKeys_.reset();
        shown_.Clear();
        return Next::Return();
    }

    TPlinArgs& args_;
    const PolylineOptions& options_ = args_.options;
    VertexList& vertices_ = args_.vertices;
    Point& arcPoint_ = args_.arcPoint;
    // Members are initialized in the order of their declaration: this needs the options above it,
    // and FirstStep, which sets the step below, reads this mode.
    std::uint8_t& mode_ = options_.inputMode ? *options_.inputMode : CurrentVars().curves.polylineInput;
    const TSavedLabels callers_ = SaveLblState();

    Step step_ = FirstStep();
    Point corner_;
    bool clockwise_ = false;
    Key lastKey_ = Key::None;
    HiddenSegmentsDialogue hiddenSegments_;
    TemporaryFigure shown_;
    std::optional<Override<bool>> ortho_;
    // Can switch the flag off but not on: it stays on only if it was on and the caller lets quick
    // commands run.
    std::optional<Override<bool>> ownKeys_{std::in_place, Flags().inputFlag,
                                           GetInputFlag() && options_.runsQuickCommands};
};

}  // namespace

Next AskPolyline(const Menu& menu, TPlinArgs& args, Action<const VertexList&> then) {
    // Must come before the state starts, because the state saves the labels it finds as the
    // caller's and shows them with its own questions.
    menu.Show();
    Next next = Next::Start(StateId::GetPolyline, args);
    // The record is held by reference and has to live until the state returns. Handing over the
    // vertices empties the list, so the next outline starts afresh.
    next.then = [menu, &args, then] {
        return args.key ? menu.Handle(*args.key) : then(std::exchange(args.vertices, {}));
    };
    return next;
}

void RegisterPolylineInput() { RegisterState<PolylineState, TPlinArgs>(StateId::GetPolyline); }

}  // namespace zk
