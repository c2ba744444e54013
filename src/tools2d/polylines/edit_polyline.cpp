// The polyline editor: choose an option, then click a polyline. Options that need a second point show the change at
// the cursor, with the length and area that the polyline would have.
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "dims/measures/messages.h"
#include "display/list/display_list.h"
#include "display/picking/pick.h"
#include "display/redraw_affected.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/polyline/messages.h"
#include "engine/polyline/vertex_list.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/measures/measure_text.h"
#include "kernel/model/measures/orientation.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/corners/corner_entities.h"
#include "tools2d/corners/messages.h"
#include "tools2d/polylines/edit_drags.h"
#include "tools2d/polylines/join_explode.h"
#include "tools2d/polylines/messages.h"
#include "tools2d/polylines/polyline_corners.h"
#include "tools2d/polylines/register.h"
#include "tools2d/polylines/vertex_edits.h"

namespace zk {
namespace {

// Serves both as the editor's present prompt and as the action of an option row. Delete, Join,
// Open, Close and Surface act on the first click, so step_ does not take those values; the others
// each have a prompt.
enum class Step {
    Menu,
    Insert,
    Delete,
    Move,
    Side,
    Bend,
    Rebend,
    Slide,
    Join,
    Open,
    Close,
    Surface,
    Explode,
    Heights,
    FirstSide,
    SecondSide
};

// The number of the key is also what the drawing variables keep as the last option, so giving a
// row another key changes what a kept number selects.
struct OptionRow {
    Key key;
    Label label;
    Step step;
    Msg prompt;
};

// The options, each with its step and the prompt for the polyline.
constexpr OptionRow Options[] = {
    {Key::F1, lbl::InsertVertex, Step::Insert, msg::ClickSideForVertex},
    {Key::F2, lbl::DeleteVertex, Step::Delete, msg::ClickVertexToDelete},
    {Key::F3, lbl::MoveVertex, Step::Move, msg::ClickVertexToMove},
    {Key::F5, lbl::SlideVertex, Step::Slide, msg::ClickVertexToMove},
    {Key::F6, lbl::MoveSide, Step::Side, msg::ClickSideToMove},
    {Key::F7, lbl::OpenAtSide, Step::Open, msg::ClickSideToOpen},
    {Key::F8, lbl::PolylineHeights, Step::Heights, msg::ClickPolylineHeight},
    {Key::F9, lbl::BendSide, Step::Bend, msg::ClickSideToBend},
    {Key::F10, lbl::RebendArc, Step::Rebend, msg::ClickArcToBend},
    {Key::ShiftF1, lbl::ClosePolyline, Step::Close, msg::ClickPolylineToClose},
    {Key::ShiftF3, lbl::JoinLines, Step::Join, msg::ClickLineToJoin},
    {Key::ShiftF5, lbl::SurfaceFlag, Step::Surface, msg::ClickPolylineSurface},
};

// Null for a number that matches no row, which a kept option may be; callers have to test for it.
const OptionRow* OptionOf(int key) {
    for (const OptionRow& row : Options) {
        if (static_cast<int>(row.key) == key) return &row;
    }
    return nullptr;
}

// These are the options that run a PolylineEditDrag. Heights is left out because HeightDrag
// reports no measures. A new option with a side drag has to be added here to get its switch in the
// menu.
bool ShowsReadout(Key key) {
    return key == Key::F1 || key == Key::F3 || key == Key::F5 || key == Key::F6 || key == Key::F9 || key == Key::F10;
}

// The order matters: the polyline's own matrix is applied first, then that of the view.
Matrix ToView(const TEntityRec& polyline) { return polyline.matrix * CurrentView(*polyline.drawing).matrices.full; }

// The bulge is copied as it is. The edits that use it start after OnPolylinePick has found the
// polyline flat in the view.
BulgeSegment Seen(const TPolyvertRec& vertex, const Matrix& toView, double z) {
    return {xform_pnt(AtZ(vertex.point, z), toView), xform_pnt(AtZ(vertex.nextPoint, z), toView), vertex.bulge};
}

std::optional<BulgeSegment> ArcThrough(Point from, Point to, Point through) {
    return ArcSegmentThrough(from, to, through);
}

// The bulges of the two parts of an arc side split at the direction of a point, each turning the arc's way.
std::pair<double, double> SplitBulges(const BulgeSegment& side, Point at) {
    // A bulge is the tangent of a quarter of the arc's sweep, and its sign is the way the arc
    // turns. A half circle of bulge 1 split at its middle turns by pi/2 on each side, so both
    // parts get tan(pi/8), about 0.414.
    const BulgeArc arc = PvertBulgeToArc(side.from, side.to, side.bulge);
    const Point centre = arc.circle.centre;
    const double sense = side.bulge > 0 ? 1 : -1;
    // The sense makes a turn along the arc count upwards whichever way it runs, and the wrap takes
    // care of arcs that pass the zero direction.
    const auto turn = [&](Point from, Point to) {
        return WrapAngle(sense * (angle(centre, to) - angle(centre, from)));
    };
    const auto bulge = [sense](double sweep) {
        const double q = sweep / 4;
        // A part with hardly any turn becomes a straight side, as happens when the point lies in
        // the direction of an end. The test of the cosine keeps out an angle whose tangent has no
        // value.
        return std::cos(q) == 0 || std::abs(q) <= 1e-6 ? 0.0 : sense * std::tan(q);
    };
    return {bulge(turn(side.from, at)), bulge(turn(at, side.to))};
}

// While polylines are edited, what carries a fill, a hatch or an image is drawn as its outline, so that the sides
// under the fill can be seen and clicked. Every way out of the editor shows them as the drawing's switches say again.
class OutlinesOfFilled : Pinned {
public:
    OutlinesOfFilled() { Show(false); }
    // An exception that left a destructor would end the program, so a failed redraw is caught
    // here.
    ~OutlinesOfFilled() {
        try {
            Show(true);
        } catch (const std::exception&) {
            // The switches are back; the picture is drawn afresh at the next regeneration.
            CurrentDrawing().Get<ZKDispList>().Clear();
        }
    }

private:
    void Show(bool asSwitched) {
        DisplayVars& display = CurrentDrawing().Vars().display;
        const auto filled = [](const TEntityRec& ent) { return ent.hatched || FindFillAttribute(ent).has_value(); };
        // The switches are changed inside the callback, so the redraw helper has control both
        // before and after the change.
        ChangeAndRedraw(filled, [&] {
            if (asSwitched) {
                display.fills = switched_.fills;
                display.hatches = switched_.hatches;
                display.images = switched_.images;
            } else {
                // The switches have to be saved before they go off. On the way back just these
                // three are restored, so other display settings changed during the edit keep their
                // new values.
                switched_ = display;
                display.fills = display.hatches = display.images = false;
            }
        });
    }

    DisplayVars switched_;
};

// A two-click edit runs through OnPolylinePick, StartOption, a Begin method, AskSecondPoint and
// OnSecondPoint, with step_ telling Prompt what to ask next. polyline_, first_ and hit_ are set by
// the first click and used by the second, so they must belong together.
class EditPolylineState final : public Command {
public:
    EditPolylineState() {
        // The option used last is taken up again. If its number matches no row, the menu asks for
        // an option, and clicks in the drawing do nothing until one is chosen.
        option_ = CurrentVars().curves.polylineEditKey;
        if (const OptionRow* row = OptionOf(option_)) wrtmsgi(row->prompt);
    }

private:
    Next Prompt() override {
        ClearRubberBand();
        switch (step_) {
        case Step::Menu: return AskMenu();
        case Step::Explode: return AskExplode();
        case Step::FirstSide:
        case Step::SecondSide: return AskCornerSide();
        case Step::Insert:
        case Step::Move:
        case Step::Side:
        case Step::Bend:
        case Step::Rebend:
        case Step::Slide:
        case Step::Heights: return AskSecondPoint();
        // A step without a prompt of its own falls back to the menu, so the editor cannot get
        // stuck in it.
        default: step_ = Step::Menu; return AskMenu();
        }
    }

    // The menu, and the click on a polyline

    Next AskMenu() {
        highlight_.Clear();
        Menu menu(lbl::EditPolyline);
        for (const OptionRow& row : Options) {
            const bool chosen = option_ == static_cast<int>(row.key);
            menu.Act(
                row.key, row.label, [this, row] { Choose(row); }, chosen ? KeyLook::SwitchOn : KeyLook::Normal);
        }
        // Explode is not a row: it goes straight to a selection and leaves option_ alone, so the
        // earlier option is still chosen on return.
        menu.Act(Key::ShiftF2, lbl::ExplodePolylines, [this] { step_ = Step::Explode; });
        if (Key{option_} == Key::ShiftF3 || Key{option_} == Key::ShiftF4) {
            menu.Act(
                Key::ShiftF4, lbl::KeepJoined, [this] { keepSources_ = !keepSources_; }, SwitchLook(keepSources_));
        }
        menu.Act(Key::ShiftF6, lbl::Fillet, [this] { BeginCorners(CornerCut::Fillet); });
        menu.Act(Key::ShiftF7, lbl::Chamfer, [this] { BeginCorners(CornerCut::Chamfer); });
        menu.Start(Key::ShiftF8, lbl::Areas, StateId::Area);
        if (ShowsReadout(Key{option_})) {
            menu.Act(
                Key::ShiftF9, lbl::LiveReadout, [this] { readout_ = !readout_; }, SwitchLook(readout_));
        }
        const OptionRow* row = OptionOf(option_);
        const Msg prompt = row ? row->prompt : msg::ChooseEditOption;
        return AskPoint(menu.Exit(), prompt, [this](Point p) { OnPolylinePick(p); });
    }

    void Choose(const OptionRow& row) {
        option_ = static_cast<int>(row.key);
        CurrentVars().curves.polylineEditKey = option_;
    }

    void OnPolylinePick(Point p) {
        const OptionRow* row = OptionOf(option_);
        if (!row) return;
        // Kept beyond this click: it locates the vertex or side, and a height change is measured
        // from it.
        first_ = p;
        // Join comes before the search because it starts from what PickJoinSeed finds, which the
        // tests for a flat, unlocked polyline below do not cover.
        if (row->step == Step::Join) return Join(p);

        TModeRec search = mode_init1();
        mode_enttype(search, EntityKind::Polyline);
        const auto found = ent_near_pnt(p, search);
        if (!found) return wrterri(msg::NoPolylineThere);
        const bool flat = pline_flat(*found, CurrentView(CurrentDrawing()));
        // Heights needs a view in which the polyline is not flat, the other options one in which
        // it is. For Heights, a flat polyline ends the click without a message.
        if (row->step == Step::Heights && flat) return;
        if (row->step != Step::Heights && !flat) return wrterri(msg::PolylineNotFlat);
        polyline_ = *found;
        ShowPolylineInfo();
        // Tested after the measures are shown, so a polyline on a locked layer can still be
        // measured but goes no further.
        if (!LayerUnlocked(polyline_.layer)) return wrterri(msg::PolylineLocked);
        StartOption(*row);
    }

    void StartOption(const OptionRow& row) {
        switch (row.step) {
        case Step::Insert: return BeginSideEdit(Step::Insert);
        case Step::Delete: return DeleteVertex();
        case Step::Move: return BeginVertexEdit(Step::Move);
        case Step::Slide: return BeginVertexEdit(Step::Slide);
        case Step::Side: return BeginSideEdit(Step::Side);
        case Step::Bend: return BeginSideEdit(Step::Bend);
        case Step::Rebend: return BeginSideEdit(Step::Rebend);
        case Step::Open: return Open();
        case Step::Close: return Close();
        case Step::Surface: return ToggleSurfaceFlag(polyline_);
        case Step::Heights: return BeginHeights();
        default: return;
        }
    }

    // One-click edits

    void DeleteVertex() {
        const auto hit = FindPlinVertexAt(polyline_, first_);
        if (!hit) return wrterri(msg::NoVertexThere);
        // A false result is reported as the polyline being gone, so there are no measures to show
        // then.
        if (DeletePlinVertex(polyline_, *hit)) {
            ShowPolylineInfo();
        } else {
            wrterri(msg::PolylineRemoved);
        }
    }

    void Open() {
        if (OpenPlinAtSegment(polyline_, first_)) return WrtReport(msg::PolylineOpened);
        // The failed call gives no reason, so the stored polyline is read to choose the message:
        // its voids, if it has any, otherwise the place clicked.
        wrterri(void_count(GetEntityOrFail(polyline_.addr)) > 0 ? msg::CannotOpenWithVoids : msg::CannotOpenThere);
    }

    void Close() { WrtReport(ClosePolyline(polyline_) ? msg::PolylineClosed : msg::PolylineWasClosed); }

    void Join(Point p) {
        const auto seed = PickJoinSeed(p);
        if (!seed) return;
        const auto joined = JoinIntoPolyline(*seed, p, {.currentStyle = true, .keepSources = keepSources_});
        if (!joined) return;
        // The join returns an address. Reading the record from it makes the measures those of the
        // joined polyline, not of the one picked before.
        polyline_ = GetEntityOrFail(*joined);
        ShowPolylineInfo();
    }

    // Edits that follow the cursor

    void BeginVertexEdit(Step step) {
        hit_ = FindPlinVertexAt(polyline_, first_);
        if (!hit_) return wrterri(msg::NoVertexThere);
        // hit_ must have been tested by now, because ContourLongEnough reads through it. Refusing
        // here, before step_ changes, leaves the editor at the menu.
        if (step == Step::Slide && (!ContourLongEnough() || !CheckVertexSlide(polyline_, *hit_))) {
            return wrterri(msg::CannotMoveThere);
        }
        step_ = step;
    }

    void BeginSideEdit(Step step) {
        hit_ = FindPlinSegmentAt(polyline_, first_);
        if (!hit_) return wrterri(msg::NoSideThere);
        // A side counts as an arc if it is marked as one and also has a bulge; one marked Arc with
        // bulge 0 is treated as straight.
        const bool arc = hit_->vertex.segment == SegmentKind::Arc && hit_->vertex.bulge != 0;
        if (step == Step::Side) {
            if (arc) return wrterri(msg::SideIsArc);
            if (!ContourLongEnough() || !CheckSideMove(polyline_, *hit_)) return wrterri(msg::CannotMoveThere);
        }
        // Bend works both ways: an arc is made straight at once with no second click, while a
        // straight side goes on to ask for a point on the new arc.
        if (step == Step::Bend && arc) {
            StraightenSegment(polyline_, *hit_);
            return ShowPolylineInfo();
        }
        if (step == Step::Rebend && !arc) return wrterri(msg::SideIsStraight);
        step_ = step;
        wrtmsgi(step == Step::Side     ? msg::ClickSidePlace
                : step == Step::Insert ? msg::ClickNewVertexPlace
                                       : msg::ClickArcPoint);
        // Has to come after step_ is set, since StartDrag chooses the kind of drag by it.
        StartDrag();
    }

    void BeginHeights() {
        // The hit also records whether the top or the base was clicked, which decides the height
        // that moves. The drag itself is set by AskSecondPoint.
        hit_ = FindOutlineSegmentAt(polyline_, first_);
        if (!hit_) return wrterri(msg::CannotMoveThere);
        highlight_.Add(polyline_.addr);
        step_ = Step::Heights;
    }

    // Moving a side or sliding a vertex shifts the ends of neighbouring sides, which a contour of
    // two vertices does not have to spare. hit_ must hold a value.
    bool ContourLongEnough() const { return ContourVertices(hit_->contour).size() > 2; }

    Next AskSecondPoint() {
        Menu menu(lbl::EditPolyline);
        // The running drag has its own copy of the readout setting, so the switch ends the step
        // and the new value counts from the next edit.
        menu.Act(Key::ShiftF9, lbl::LiveReadout, [this] {
            readout_ = !readout_;
            EndHalfDone();
        });
        menu.Exit([this] {
            if (step_ == Step::Heights) {
                highlight_.Clear();
                step_ = Step::Menu;
                return;
            }
            EndHalfDone();
        });
        // The drag is built again at each prompt, from the polyline as it is then stored.
        if (step_ != Step::Heights) StartDrag();
        if (step_ == Step::Heights) SetDrag<HeightDrag>(polyline_, first_, hit_->atTop);
        return AskPoint(menu, SecondPrompt(), [this](Point p) { OnSecondPoint(p); });
    }

    Msg SecondPrompt() const {
        switch (step_) {
        case Step::Side: return msg::ClickSidePlace;
        case Step::Bend:
        case Step::Rebend: return msg::ClickArcPoint;
        case Step::Heights: return msg::ClickPolylineHeight;
        default: return msg::ClickNewVertexPlace;
        }
    }

    void EndHalfDone() {
        wrterri(msg::EditStepEnded);
        step_ = Step::Menu;
    }

    void OnSecondPoint(Point p) {
        const Step step = step_;
        // Set before anything can fail, so that each return below leaves the editor at the menu.
        // The switch needs the old step, hence the copy.
        step_ = Step::Menu;
        highlight_.Clear();
        // The polyline may have gone since the first click, and the edits below work on its
        // record.
        if (!ent_get(polyline_.addr)) return;
        switch (step) {
        case Step::Insert: InsertPlinVertex(polyline_, *hit_, p); break;
        case Step::Move: MovePlinVertex(polyline_, *hit_, p); break;
        case Step::Side:
            if (!MovePlinSide(polyline_, *hit_, p)) return wrterri(msg::CannotMoveThere);
            break;
        case Step::Slide:
            if (!SlidePlinVertex(polyline_, *hit_, p)) return wrterri(msg::CannotMoveThere);
            break;
        case Step::Bend:
        case Step::Rebend:
            if (!ArcSegmentThrough(polyline_, *hit_, p)) return wrterri(msg::NoArcThrough);
            break;
        case Step::Heights: ChangeHeight(p); break;
        default: return;
        }
        ShowPolylineInfo();
    }

    void ChangeHeight(Point p) {
        const double change = HeightChange(polyline_, first_, p);
        const bool top = hit_->atTop;
        // Changes the stored record; the copy in polyline_ keeps its old heights until the next
        // pick. With first_ at height 8 and the second point at 10, a top of 8 becomes 10 and the
        // base stays.
        Modify(polyline_.addr, [&](TEntityRec& ent) { (top ? ent.polyline.heightZ : ent.polyline.baseZ) += change; });
    }

    // The drag of the present step, in the coordinates of the view.
    void StartDrag() {
        const TEntityRec polyline = GetEntityOrFail(polyline_.addr);
        const Matrix toView = ToView(polyline);
        // The points are given the base height as z before the view matrix is applied, so that the
        // drag lies where the base is seen.
        const double z = polyline.polyline.baseZ;
        const Neighbours around = NeighboursOf(*hit_);
        const bool closed = hit_->contour.Closed();
        const BulgeSegment previous = Seen(around.previous, toView, z), found = Seen(around.found, toView, z);
        const BulgeSegment next = Seen(around.next, toView, z), before = Seen(around.beforePrevious, toView, z);
        const bool isFirst = around.found.addr == hit_->contour.Chain().first;
        // An open contour has no side before its first vertex and none after its last, so dragging
        // an end vertex changes one side instead of two.
        const bool hasBefore = closed || !isFirst;
        const bool hasAfter = closed || !around.found.last;

        // The stored sides that the function below replaces. The two must match: a side missing
        // here would be counted twice in the readout, and one too many would be lost from it.
        std::vector<lgl_addr> dragged;
        PolylineEditDrag::SidesAt sides;
        DragMode mode = PolylineEditDrag::MoveVertex;
        switch (step_) {
        case Step::Move:
            if (hasBefore) dragged.push_back(around.previous.addr);
            if (hasAfter) dragged.push_back(around.found.addr);
            // Captures by copy, because the drag calls this long after StartDrag has returned. The
            // sides keep their bulges while the shared end follows the cursor.
            sides = [=](Point c) {
                std::vector<BulgeSegment> result;
                if (hasBefore) result.push_back({previous.from, c, previous.bulge});
                if (hasAfter) result.push_back({c, found.to, found.bulge});
                return std::optional(result);
            };
            break;
        case Step::Side:
            mode = PolylineEditDrag::MoveSide;
            dragged = {around.previous.addr, around.found.addr, around.next.addr};
            sides = [=](Point c) -> std::optional<std::vector<BulgeSegment>> {
                // The side stays parallel to itself and its neighbours are lengthened or cut to
                // meet it. In a square from (0,0) to (10,10), side (10,0)-(10,10) with the cursor
                // at (12,5) gets its ends at (12,0) and (12,10). A neighbour parallel to the side
                // gives no crossing, and nothing is drawn.
                const Point along = found.to - found.from;
                const auto i1 = intr_lines(previous.from, previous.to, c, c + along);
                const auto i2 = intr_lines(next.from, next.to, c, c + along);
                if (!i1 || !i2) return std::nullopt;
                return std::vector<BulgeSegment>{{previous.from, *i1}, {*i1, *i2}, {*i2, next.to}};
            };
            break;
        case Step::Slide:
            mode = PolylineEditDrag::SlideVertex;
            dragged = {around.beforePrevious.addr, around.previous.addr, around.found.addr, around.next.addr};
            sides = [=](Point c) -> std::optional<std::vector<BulgeSegment>> {
                // Both sides at the vertex keep their directions, so their far ends slide along
                // the sides beyond. In the same square, taking corner (10,10) to (12,13) moves the
                // far ends to (12,0) and (0,13). That is why four sides are dragged.
                const auto i2 = intr_lines(c, c + (found.to - found.from), next.from, next.to);
                const auto i1 = intr_lines(c, c + (previous.to - previous.from), before.from, before.to);
                if (!i1 || !i2) return std::nullopt;
                return std::vector<BulgeSegment>{{before.from, *i1}, {*i1, c}, {c, *i2}, {*i2, next.to}};
            };
            break;
        case Step::Bend:
        case Step::Rebend:
            mode = PolylineEditDrag::ArcThrough;
            dragged = {around.found.addr};
            // Takes the setting by value instead of reaching back into the editor. Without the
            // readout, a cursor position that gives no arc draws nothing and says nothing.
            sides = [found, shown = readout_](Point c) -> std::optional<std::vector<BulgeSegment>> {
                const auto arc = ArcThrough(found.from, found.to, c);
                if (!arc) {
                    if (shown) wrterri(msg::NoSuchArc);
                    return std::nullopt;
                }
                return std::vector<BulgeSegment>{*arc};
            };
            break;
        case Step::Insert:
            mode = PolylineEditDrag::AddVertex;
            dragged = {around.found.addr};
            sides = [=](Point c) {
                if (found.bulge == 0) return std::optional(std::vector<BulgeSegment>{{found.from, c}, {c, found.to}});
                // Each part turns as far as the direction of the cursor from the arc's centre
                // says, so the two sweeps together make up the old one.
                const auto [first, second] = SplitBulges(found, c);
                return std::optional(std::vector<BulgeSegment>{{found.from, c, first}, {c, found.to, second}});
            };
            break;
        default: return;
        }
        SetDrag<PolylineEditDrag>(mode, sides, Readout(polyline, toView, dragged));
    }

    EditReadout Readout(const TEntityRec& polyline, const Matrix& toView, const std::vector<lgl_addr>& dragged) const {
        EditReadout readout;
        readout.shown = readout_;
        readout.withVoids = void_count(polyline) > 0;
        readout.voidDragged = hit_->contour.isVoid;
        const auto isDragged = [&](const TPolyvertRec& v) {
            return std::ranges::find(dragged, v.addr) != dragged.end();
        };
        // Starts from the length of all contours and takes off the dragged sides: for a square of
        // side 10 with one corner dragged, 40 - 10 - 10 leaves 20.
        readout.restLength = pline_totperim(polyline, WithVoids::Yes).value_or(0);
        for (const TPolyvertRec& vertex : ContourVertices(hit_->contour)) {
            // The last vertex of an open contour starts no side, so it must not add a length or an
            // area term.
            if (vertex.last && !hit_->contour.Closed()) break;
            if (isDragged(vertex)) {
                readout.restLength -= pvert_seglen(vertex);
                continue;
            }
            TPolyvertRec seen = vertex;
            // The area terms are taken in view coordinates because Follow adds them to those of
            // the dragged sides, which are in that system too. Terms from two systems would not
            // sum to an area.
            const BulgeSegment s = Seen(vertex, toView, polyline.polyline.baseZ);
            seen.point = s.from;
            seen.nextPoint = s.to;
            readout.restTerms += pvert_segarea(seen);
        }
        readout.areaOn = polyline.polyline.closed && hit_->contour.Closed();
        if (readout.areaOn) {
            const double outline = std::abs(pline_netarea(polyline, WithVoids::No).value_or(0));
            const double net = std::abs(pline_netarea(polyline, WithVoids::Yes).value_or(0));
            double edited = 0;
            for (const TPolyvertRec& vertex : ContourVertices(hit_->contour)) edited += pvert_segarea(vertex);
            // With an outline of 100 and a void of 20 the net is 80. Dragging the void gives 80 +
            // 20 = 100, from which Follow takes the void's new area; dragging the outline gives
            // -(100 - 80) = -20, to which it adds the outline's new area.
            readout.otherArea = readout.voidDragged ? net + std::abs(edited) : -(outline - net);
        }
        return readout;
    }

    // Corners

    void BeginCorners(CornerCut cut) {
        cut_ = cut;
        // Makes the next prompt show the radius or distances once; AskCornerSide then clears it,
        // so later prompts do not repeat them.
        showSetting_ = true;
        step_ = Step::FirstSide;
    }

    Next AskCornerSide() {
        const bool fillet = cut_ == CornerCut::Fillet;
        if (showSetting_) fillet ? ShowFilletRadius() : ShowChamferDistances();
        showSetting_ = false;
        Menu menu(fillet ? lbl::Fillet : lbl::Chamfer);
        menu.Act(Key::F1, fillet ? lbl::FilletRadius : lbl::ChamferDistances,
                 [fillet] { return AskCornerSetting(fillet); });
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentVars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);
        menu.Exit([this] { LeaveCorners(); });
        // Back at the first side, the highlight of an earlier choice is removed. The second prompt
        // keeps it, to show which polyline is being cut.
        if (step_ == Step::FirstSide) {
            highlight_.Clear();
            return AskPoint(menu, fillet ? msg::ClickSideToFillet : msg::ClickSideToChamfer,
                            [this](Point p) { OnFirstSide(p); });
        }
        return AskPoint(menu, msg::ClickOtherSide, [this](Point p) { OnSecondSide(p); });
    }

    static Next AskCornerSetting(bool fillet) { return fillet ? AskFilletRadius() : AskChamferDistances(); }

    void LeaveCorners() {
        highlight_.Clear();
        wrtmsgi(msg::ChooseEditOption);
        step_ = Step::Menu;
    }

    std::optional<TEntityRec> PickCornerPolyline(Point p) {
        TModeRec search = mode_init1();
        mode_enttype(search, EntityKind::Polyline);
        auto found = ent_near_pnt(p, search);
        if (!found) wrterri(msg::NoPolylineThere);
        return found;
    }

    void OnFirstSide(Point p) {
        const auto found = PickCornerPolyline(p);
        if (!found) return;
        if (!pline_flat(*found, CurrentView(CurrentDrawing()))) return wrterri(msg::PolylineNotFlat);
        if (!LayerUnlocked(found->layer)) return wrterri(msg::PolylineLocked);
        if (PickOnVoid(*found, p)) return wrterri(msg::FirstSideOnVoid);
        // State changes after the tests have passed, so a refused click simply asks for the first
        // side again.
        polyline_ = *found;
        first_ = p;
        side1_ = FindPlinSegmentAt(polyline_, p);
        if (!side1_) return;
        highlight_.Add(polyline_.addr);
        step_ = Step::SecondSide;
    }

    void OnSecondSide(Point p) {
        // The polyline chosen with the first side may be gone by now, and then there is no corner
        // left to finish.
        if (!ent_get(polyline_.addr)) return LeaveCorners();
        const auto found = PickCornerPolyline(p);
        if (!found) return;
        // After a miss or a click on another polyline, step_ and the highlight stay, so the first
        // side remains chosen and the second is asked for again.
        if (found->addr != polyline_.addr) return wrterri(msg::OtherPolyline);
        highlight_.Clear();
        // From here on success and failure alike return to the first side, so corners can be cut
        // one after another without going back to the menu.
        step_ = Step::FirstSide;
        if (PickOnVoid(*found, p)) return wrterri(msg::SecondSideOnVoid);
        const auto side2 = FindPlinSegmentAt(polyline_, p);
        if (!side2) return wrterri(msg::NoSideThere);
        // A value here is the message that says why the corner could not be cut; an empty result
        // means it was.
        if (const auto failure = CutPolylineCorner(polyline_, *side1_, first_, *side2, p, cut_)) {
            return wrterri(*failure);
        }
        ShowPolylineInfo();
    }

    // Explode

    Next AskExplode() {
        Menu menu(lbl::ExplodePolylines);
        menu.Back(step_, Step::Menu);
        return AskSelection(menu, msg::SelectToExplode, [](const Selection& selection) {
            ExplodeCounts total;
            const TimeStampUpdate update;
            for (const lgl_addr address : SelectedAddresses(selection)) {
                const auto ent = ent_get(address);
                // The selection may hold other kinds of entity, or addresses that no longer give
                // one; both are passed over and not counted.
                if (!ent || ent->kind != EntityKind::Polyline) continue;
                const ExplodeCounts counts = ExplodePolyline(*ent);
                total.contours += counts.contours;
                total.lines += counts.lines;
                total.arcs += counts.arcs;
            }
            WrtReport(std::to_string(total.contours) + GetMsgText(msg::ContoursExploded) + std::to_string(total.lines) +
                      GetMsgText(msg::LinesAnd) + std::to_string(total.arcs) + GetMsgText(msg::ArcsMade));
        });
    }

    // The information line: perimeter, area and volume of the polyline as it stands.
    void ShowPolylineInfo() {
        // Read by address, since an edit may have changed the stored polyline after polyline_ was
        // copied. If it is gone, the line is left as it was.
        const auto polyline = ent_get(polyline_.addr);
        if (!polyline) return;
        const TDrawingVars& vars = CurrentVars();
        const bool voids = void_count(*polyline) > 0;
        std::string text =
            GetMsgText(voids ? msg::PerimeterWithVoids : msg::PerimeterValue) +
            cvdisst(std::abs(pline_totperim(*polyline, WithVoids::Yes).value_or(0)), vars.units.distance);
        // An open polyline gets its perimeter alone.
        if (polyline->polyline.closed) {
            const auto area = [&](double a) {
                return unitmark_replace(cvareast(vars, std::abs(a)), MapTowards::TrueType, Quantity::Area);
            };
            // With voids the net area comes before that of the outline: an outline of 100 with a
            // void of 20 shows 80, then 100. Without voids the two would be equal, so one is
            // shown.
            if (voids)
                text += GetMsgText(msg::NetAreaWithVoids) + area(pline_netarea(*polyline, WithVoids::Yes).value_or(0));
            text += GetMsgText(msg::OutlineArea) + area(pline_netarea(*polyline, WithVoids::No).value_or(0));
            const double volume = std::abs(pline_volume(*polyline, WithVoids::Yes).value_or(0));
            text += GetMsgText(voids ? msg::VolumeLessVoids : msg::OutlineVolume) +
                    unitmark_replace(cvvolst(vars, volume), MapTowards::TrueType, Quantity::Volume);
        }
        WrtReport(text);
    }

    Step step_ = Step::Menu;
    // The number of the option's key, not its place in Options; 0 until the constructor has read
    // the kept one.
    int option_ = 0;
    bool readout_ = true;
    bool keepSources_ = false;
    Point first_;
    // A copy made at the pick. Code that needs the present state reads the entity again by its
    // address.
    TEntityRec polyline_;
    // The vertex or side found by the first click. It must be set before step_ moves to a
    // second-point step, because the code there reads it without a test.
    std::optional<PlineHit> hit_;
    std::optional<PlineHit> side1_;
    CornerCut cut_ = CornerCut::Fillet;
    bool showSetting_ = true;
    Highlight highlight_;
    // Declared last, so it is destroyed first: the fills come back while the editor's other
    // members still exist.
    OutlinesOfFilled outlines_;
};

}  // namespace

// The rest of this code is in the unnamed namespace, so the editor is reached through the state
// registered here.
void RegisterPolylineEditor() { RegisterState<EditPolylineState>(StateId::EditPolyline); }

}  // namespace zk
