/*
 * Places another drawing, or the drawing itself, as a reference. Prompt runs the step held in
 * step_: a file is chosen and loaded into a pending xref, a point is asked for, then a direction
 * and a name if the settings want them, and PlaceXRef stores the result. The settings live in the
 * current variables, so the menu switches, the dragged outline and the placement all read the same
 * values. Until PlaceXRef reports success, dropping the pending xref takes everything back. The
 * functions at the end write the attributes and find the version and the elevation.
 */
#include "layers/xrefs/placement_command.h"

#include "engine/machine/state_id.h"
#include "layers/ui/xref_manager_window.h"

#include "base/settings/paths.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/polygon_drags.h"
#include "engine/drags/turning.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/model/header/header_layout.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/nested_loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/current_vars.h"
#include "layers/shared_messages.h"
#include "layers/xrefs/messages.h"
#include "layers/xrefs/xref_views.h"
#include "symbols/messages.h"

namespace zk {
namespace {

using enum Key;

// Serves as the smallest scale factor and as the distance below which two corners count as one.
constexpr double Tiny = 1e-12;
constexpr double XRefSpacing = 384;          // of the line types of what an xref shows
constexpr double ModelClipTop = 25 * 384.0;  // of spreadsheets and models, which have no view of their own
constexpr int EarliestViewedVersion = 501;   // from here to the last before 11, the extents make the clip box
constexpr int FirstPagedVersion = 1100;

// A reference into the current variables, so what is changed through it outlasts the command and
// is there at the next start.
XRefVars& Settings() { return CurrentVars().xrefs; }

void ShowXRefPlacementStatus() {
    const XRefVars& xrefs = Settings();
    std::string line = GetMsg(msg::SettingsAngle);
    line += xrefs.dragRotation ? GetMsg(msg::AngleByPoint)
                               : FormatAngle(xrefs.angle, AngleKind::Absolute, CurrentVars().units);
    const std::string scale = cvrllst(xrefs.scale);
    line += GetMsg(msg::SettingsScaleX) + scale + GetMsg(msg::PaperBy) + scale + GetMsg(msg::PaperBy) + scale;
    WrtReport(line);
}

// The pending xref holds a space of the drawing's until it is placed, and its changes are one step that is taken
// back unless it is placed.
class PendingXRef : Pinned {
public:
    explicit PendingXRef(Drawing& host) : host_(host), transaction_(host) {}
    // An xref that was not placed gives its space back. A failed load leaves no positive space, so
    // there is nothing to return. This body runs before the members are destroyed, hence before
    // the uncommitted transaction ends.
    ~PendingXRef() {
        if (!placed_ && ent.xref.space > 0) XRefSpaces(host_).ReleaseSpace(ent.xref.space);
    }

    // Has to be called before the object is dropped, or the destructor would release the space
    // that the stored xref uses.
    void Placed() {
        placed_ = true;
        transaction_.Commit();
    }

    TEntityRec ent;

private:
    Drawing& host_;
    Transaction transaction_;
    bool placed_ = false;
};

class XRefPlacementState final : public Command {
public:
    XRefPlacementState() = default;
    explicit XRefPlacementState(const XRefPlacementArgs& args) : args_(args) {}

private:
    // The path is Choose, Place, then Rotate if drag rotation is on, then Name if a name is asked
    // for. Placing at zero skips Rotate.
    enum class Step { Choose, Place, Rotate, Name };
    enum class Placing { AtPoint, AtOrigin };

    // Each step sets up its own drag, so what the step before left at the cursor is cleared first.
    Next Prompt() override {
        ClearRubberBand();
        switch (step_) {
        case Step::Choose: return Choose();
        case Step::Place: return AskPlace();
        case Step::Rotate: return AskRotation();
        case Step::Name: return AskName();
        }
        return Next::Return();
    }

    Next Choose() {
        // Asked before the file is chosen, so that nobody picks a drawing for a layer that cannot
        // take it.
        if (!MayChangeLayer(CurrentDrawing(), CurrentVars().layers.current)) return Next::Return();
        // In a repeated round file_ still holds the drawing of the round before.
        if (!repeating_) {
            const auto chosen = args_.self ? std::optional(CurrentDrawing().Path()) : ChooseFileForState(args_.kind);
            if (!chosen) return Next::Return();
            file_ = *chosen;
        }
        if (!InitXRefEntity()) {
            if (const auto refusal = XRefSpaces(CurrentDrawing()).LastRefusal()) {
                wrterr(GetMsg(DrawingRefusalMsg(*refusal)) + GetMsg(msg::XRefRefused));
            } else {
                wrterri(msg::XRefNotLoaded);
            }
            // Dropping the pending xref ends its transaction without a commit.
            pending_.reset();
            return Next::Return();
        }
        step_ = Step::Place;
        ShowXRefPlacementStatus();
        return Next::Again();
    }

    // Loads the drawing for the xref to come.
    bool InitXRefEntity() {
        Drawing& host = CurrentDrawing();
        // Loading is part of the pending step, so the holder comes first and its transaction
        // covers all that follows.
        pending_.emplace(host);
        TEntityRec& xref = pending_->ent;
        xref = InitEntity(EntityKind::XRef);
        xref.xref.name = file_.filename().native();
        xref.nestingOff = Settings().nestingOff;
        // A drawing that shows itself is loaded already. It takes no space of its own and is
        // marked with HostDrawing instead.
        if (IsDrawingFile(host, file_)) {
            xref.xref.space = XRefPart::HostDrawing;
            XRefSpaces(host).NoteHostShown();
            return true;
        }
        xref.xref.space = XRefSpaces(host).AcquireSpace(file_, xref.nestingOff);
        return xref.xref.space > 0;
    }

    Next AskPlace() {
        XRefVars& xrefs = Settings();
        // Drawn anew at each prompt, because the switches below change the box, the scale or the
        // angle it is made of.
        ShowOutline();
        Menu keys =
            Menu(lbl::PlaceXRef)
                .Act(F1, lbl::AbsoluteZero, [this] { return Place(Placing::AtOrigin, {}); })
                .Act(
                    F3, lbl::XRefDragRotation, [this] { return SwitchDragRotation(); }, SwitchLook(xrefs.dragRotation))
                .Act(F4, lbl::XRefScale, [] { return AskScale(); })
                .Toggle(F5, lbl::XRefByCentre, xrefs.byCentre, msg::XRefByCentreOn, msg::XRefByCentreOff);
        keys.Toggle(F7, lbl::XRefClipToView, xrefs.clipToView, msg::XRefClipToViewOn, msg::XRefClipToViewOff)
            .Act(
                F8, lbl::XRefNesting,
                [&xrefs] { ToggleWithMsg(xrefs.nestingOff, msg::XRefNestingOffOn, msg::XRefNestingOffOff); },
                SwitchLook(!xrefs.nestingOff))
            .Toggle(F10, lbl::XRefOpenManager, xrefs.openManager, msg::XRefOpenManagerOn, msg::XRefOpenManagerOff)
            .Toggle(ShiftF1, lbl::KeepTextReadable, CurrentVars().edit.keepTextReadable, msg::KeepTextReadableOn,
                    msg::KeepTextReadableOff)
            .Toggle(ShiftF2, lbl::XRefRepeat, xrefs.repeat, msg::XRefRepeatOn, msg::XRefRepeatOff)
            .Toggle(ShiftF4, lbl::XRefAskName, xrefs.askName)
            .Exit();
        // The elevation matters only for references held at their centre, see PlaceXRef, so the
        // key is left out otherwise.
        if (xrefs.byCentre) keys.Act(F6, lbl::XRefHeight, [this] { return AskHeightSource(); });
        return AskPoint(keys, msg::ClickXRefPlace, [this](Point at) -> std::optional<Next> {
            // Kept for the next step, which turns the reference about this point.
            insertion_ = at;
            if (Settings().dragRotation) {
                step_ = Step::Rotate;
                return std::nullopt;
            }
            return Place(Placing::AtPoint, at, Settings().angle);
        });
    }

    Next AskRotation() {
        // The outline is taken unturned, since the drag turns it from there towards the cursor.
        const std::vector<Point> outline = Outline(insertion_);
        SetDrag<RotatePolygonDrag>(DraggedPolygon{outline}, Turning{.centre = insertion_});
        SetRubberLine(insertion_);
        return AskPoint(Menu(lbl::PlaceXRef).Back(step_, Step::Place), msg::ClickXRefAngle,
                        [this](Point at) { return Place(Placing::AtPoint, insertion_, angle(insertion_, at)); });
    }

    Next AskName() {
        return AskString(Menu(lbl::XRefAskName).Back(step_, Step::Place), msg::EnterXRefName,
                         {.text = file_.filename().native()}, [this](std::string name) {
                             displayName_ = std::move(name);
                             return PlaceXRef();
                         });
    }

    static Next AskScale() {
        return AskReal(msg::EnterXRefScale, Settings().scale, [](double factor) {
            // The absolute value lets negative factors through: -1 is taken, 0 is not, and a
            // refused factor leaves the setting alone.
            if (std::abs(factor) > Tiny) {
                Settings().scale = factor;
                ShowXRefPlacementStatus();
            } else {
                wrterri(msg::ScaleTooSmall);
            }
        });
    }

    // Switching it off asks for the angle at once.
    static Next SwitchDragRotation() {
        bool& dragRotation = Settings().dragRotation;
        dragRotation = !dragRotation;
        ShowXRefPlacementStatus();
        if (dragRotation) return Next::Again();
        return AskAngle(msg::EnterXRefAngle, Settings().angle, [](double turn) {
            Settings().angle = turn;
            ShowXRefPlacementStatus();
        });
    }

    static Next AskHeightSource() {
        XRefVars& xrefs = Settings();
        ModelVars& model = CurrentVars().model;
        const Menu keys =
            Menu(lbl::XRefHeight)
                .Choice(F1, lbl::XRefAtBase, xrefs.height, PlacementHeight::Base)
                .Choice(F2, lbl::XRefAtFirst, xrefs.height, PlacementHeight::First)
                .Choice(F3, lbl::XRefAtSecond, xrefs.height, PlacementHeight::Second)
                .Choice(F4, lbl::XRefAtTop, xrefs.height, PlacementHeight::Top)
                .Act(F6, lbl::HeightOfBottom, [] { return AskEntityHeight(Side::Bottom); })
                .Act(F7, lbl::HeightOfTop, [] { return AskEntityHeight(Side::Top); })
                .Act(
                    ShiftF4, lbl::FirstHeight,
                    [&model] { return AskDistance(msg::EnterFirstHeight, model.firstHeight, Into(model.firstHeight)); })
                .Act(ShiftF5, lbl::SecondHeight,
                     [&model] {
                         return AskDistance(msg::EnterSecondHeight, model.secondHeight, Into(model.secondHeight));
                     })
                .Exit();
        // A click in the drawing leaves this menu just as Exit does; the point itself is not used.
        return AskPoint(keys, msg::ChooseXRefHeight, [](Point) -> std::optional<Next> { return Next::Return(); });
    }

    enum class Side { Bottom, Top };

    static Next AskEntityHeight(Side side) {
        return AskPoint(Menu().Exit(), msg::ClickEntityForXRefHeight, [side](Point at) -> std::optional<Next> {
            const auto ent = ent_near_pnt(at, mode_init(), ReportMiss::Yes);
            const auto box = ent ? ent_extent(*ent) : std::nullopt;
            // Without an entity, or with one that has no extents, the height setting stays as it
            // was.
            if (!box) return std::nullopt;
            Settings().pickedHeight = side == Side::Bottom ? box->min.z : box->max.z;
            // Both values go together: Fixed makes CurrentXRefZBase return pickedHeight, which
            // counts for nothing under the other choices.
            Settings().height = PlacementHeight::Fixed;
            return Next::Return();
        });
    }

    // What the reference is going to show: its saved view when clipping is on, its whole extents
    // otherwise. The centre and the outline both come from here, so they agree.
    Box PlacedBox() const {
        return Settings().clipToView ? GetXRefViewBox(pending_->ent).box : GetXRefExtents(pending_->ent);
    }

    // The point of the xref's drawing that lands on the insertion point.
    Point ReferencePoint(Placing placing) const {
        // The zero point of the drawing, unless references are held at the centre and a point was
        // clicked. A box from (0, 0) to (100, 40) then gives (50, 20), with the height set to 0
        // because PlaceXRef sets the elevation itself.
        if (!Settings().byCentre || placing == Placing::AtOrigin) return {};
        const Box box = PlacedBox();
        return AtZ(pnt_mean(box.min, box.max), 0);
    }

    // The corners of the box, enlarged and turned about the reference point, with that point at `at`.
    std::vector<Point> Outline(Point at, bool turned = false) const {
        const Box box = PlacedBox();
        const double scale = Settings().scale;
        // The corners are scaled before the reference point is taken off, so that point has to be
        // scaled too. With the centre (50, 20) and scale 2 it becomes (100, 40), and the corner
        // (100, 40) lands at (200, 80) less (100, 40), which is 100 to the right of and 40 above
        // the insertion point.
        const Point reference = ReferencePoint(Placing::AtPoint) * scale;
        // The corners go round the box; in another order the sides of the outline would cross.
        std::vector<Point> corners{
            {box.min.x, box.min.y}, {box.min.x, box.max.y}, {box.max.x, box.max.y}, {box.max.x, box.min.y}};
        for (Point& corner : corners) {
            corner = AtZ(corner * scale, 0);
            if (turned) corner = xform_pnt(corner, setrot_about(reference, Axis::Z, Settings().angle));
            corner = corner - reference + at;
        }
        return corners;
    }

    void ShowOutline() {
        // The key for nesting may have changed the setting since the xref was loaded, and the
        // extents are asked for with this record.
        pending_->ent.nestingOff = Settings().nestingOff;
        const Box box = PlacedBox();
        // A box without size gives no outline to drag, but the point can still be clicked.
        if (samepnt2(box.min, box.max, Tiny)) return;
        // The outline is built around zero and dragged from there. It is shown turned only if the
        // angle is already fixed; with drag rotation the next step settles it.
        SetDrag<MovePolygonDrag>(DraggedPolygon{Outline({}, !Settings().dragRotation)}, Point{});
    }

    Next Place(Placing placing, Point at, double turn = 0) {
        placing_ = placing;
        insertion_ = placing == Placing::AtOrigin ? Point{} : at;
        // Placing at zero has no second point to turn towards, so it takes the stored angle even
        // while drag rotation is on.
        turn_ = placing == Placing::AtOrigin ? Settings().angle : turn;
        if (Settings().askName) {
            step_ = Step::Name;
            return Next::Again();
        }
        return PlaceXRef();
    }

    Next PlaceXRef() {
        // Set first, so that a repeated round starts from the choice of the file again.
        step_ = Step::Choose;
        Drawing& drawing = CurrentDrawing();
        TEntityRec& xref = pending_->ent;
        xref.keepReadable = CurrentVars().edit.keepTextReadable;
        const lgl_addr layer = CurrentVars().layers.current;
        // Any open group on the layer is ended before and again after the placement, so the
        // reference shares its group with no neighbour.
        StopGroupOnLayer(layer);
        // Has to succeed before anything else is stored, since the steps below work on the xref at
        // its address in the drawing.
        if (!AddEntityToLayer(xref, CurrentVars().style, layer)) {
            wrterri(msg::XRefNotPlaced);
            pending_.reset();
            return Next::Return();
        }
        DbSetGroupEnd(drawing, xref.addr, true);
        // A name typed in an earlier round may still be in displayName_, so it is passed on only
        // while names are asked for.
        if (AddXRefAttributes(xref, Settings().askName ? displayName_ : "", file_, Settings().scale)) {
            StoreEntityHeader(xref);
        }
        AddAllXRefLayerAttrs(xref);
        UpdateXRefExtents(xref);
        // The calls above have worked on the stored xref. Reading it back keeps the record from
        // overwriting their results when it is stored below.
        xref = *ent_get(xref.addr);

        // Only a reference held at its centre takes the chosen elevation; otherwise the height of
        // the clicked point stays.
        if (Settings().byCentre && placing_ == Placing::AtPoint) insertion_.z = CurrentXRefZBase();
        // The reference point is moved to zero, then scaled, then moved to the insertion point, as
        // in Outline. With reference (50, 20), scale 2 and insertion (10, 10), the point (60, 20)
        // goes to (10, 0), (20, 0) and (30, 10).
        Matrix matrix = catscale(settran(-ReferencePoint(placing_)), setpoint(Settings().scale));
        // In a parallel view the reference lies in the plane of the view.
        if (IsParallelViewKind(CurrentVars().view.projection) && placing_ == Placing::AtPoint) {
            // The translation is cleared because only the direction of the view is wanted; the
            // place comes from the insertion point.
            if (const auto inverse = matinvert(CurrentView(drawing).matrices.full)) matrix *= mat_cleartran(*inverse);
        }
        xref.matrix = cattran(matrix, insertion_);
        StoreEntityRecord(xref);

        // Comes before the turn, so that the extents are those of the upright reference. Those of
        // a turned one would make a larger box.
        AddClipBox(xref);
        TransformEntity(xref, setrot_about(AtZ(insertion_, 0), Axis::Z, turn_), {.writeBack = true});

        // Missing or circular references within the drawing are reported, and the placement goes
        // on.
        const XRefTrouble trouble = LoadNestedXRefs(xref);
        if (trouble.missing) wrterri(msg::NestedXRefsMissing);
        if (!trouble.circular.empty()) wrterr(CircularXRefText(file_));
        drawing.Journal().RecordAddXRefData(xref);
        const TEntityRec placed = *ent_get(xref.addr);  // the pending record goes with the pending xref
        // The order matters: dropping the pending xref without this call would undo the placement.
        pending_->Placed();
        pending_.reset();
        StopGroupOnLayer(layer);
        ent_draw_dl(placed, DrawMode::Draw);

        if (Settings().openManager) OpenXRefManagerFor(placed);
        repeating_ = Settings().repeat;
        return repeating_ ? Next::Again() : Next::Return();
    }

    // The box is stored even when clipping to the view is off; the last argument only says whether
    // it is in force.
    void AddClipBox(TEntityRec& xref) const {
        if (args_.kind != InsertedFile::Reference) {
            Box box = ent_extent(xref).value_or(Box{});
            // Just the top is replaced. The bottom and the sides stay those of the extents.
            box.max.z = ModelClipTop;
            AddXClipAttributes(xref, box, false, Settings().clipToView);
            return;
        }
        const int version = GetXRefFileVersion(xref);
        // Version 600 takes its box from the extents, while 400 and 1100 use the saved view. So
        // does -1, which stands for a version that could not be read.
        if (version < EarliestViewedVersion || version >= FirstPagedVersion) {
            const ViewClipBox view = GetXRefViewBox(xref);
            AddXClipAttributes(xref, view.box, view.noZ, Settings().clipToView);
        } else {
            AddXClipAttributes(xref, ent_extent(xref).value_or(Box{}), false, Settings().clipToView);
        }
    }

    XRefPlacementArgs args_;
    Step step_ = Step::Choose;
    FilePath file_;
    std::string displayName_;
    // Filled from a successful load until the reference is placed. Every step after Choose reads
    // it without a check.
    std::optional<PendingXRef> pending_;
    Placing placing_ = Placing::AtPoint;
    Point insertion_;
    double turn_ = 0;
    // True only after a placement with Repeat on, so the first round always settles the file.
    bool repeating_ = false;
};

}  // namespace

// Returns true if the file attribute and the five others were all added. The header is not stored
// here but left to the caller.
bool AddXRefAttributes(TEntityRec& xref, std::string_view displayName, const FilePath& file, double scale) {
    bool added = AddAtrToChain(xref, XRefFileAttribute(file));
    // The spacing grows with the reference: scale 2 gives 768. The attribute below keeps the
    // unscaled 384.
    if (added) xref.spacing = XRefSpacing * scale;
    for (TAttribRec attribute :
         {IntegerAttrib(XRefHiliteAttrib, 0), IntegerAttrib(XRefColourAttrib, 0), IntegerAttrib(XRefLineTypeAttrib, 0),
          RealAttrib(XRefSpacingAttrib, XRefSpacing), TextAttrib(XRefLocatedAttrib, file.native())}) {
        // After the first failure the remaining attributes are not tried.
        added = added && AddAtrToChain(xref, attribute);
    }
    // A name equal to the file name would add nothing and is not stored. Failing to store a name
    // does not change the result.
    if (!displayName.empty() && displayName != file.filename().native()) {
        AddAtrToChain(xref, TextAttrib(XRefDisplayNameAttrib, displayName));
    }
    return added;
}

void AddXClipAttributes(TEntityRec& xref, const Box& box, bool noZ, bool on) {
    for (TAttribRec attribute : {PointAttrib(XClipMinAttrib, box.min), PointAttrib(XClipMaxAttrib, box.max),
                                 IntegerAttrib(XClipOnAttrib, on ? 1 : 0)}) {
        // Stored after each attribute that was added, so the header on file keeps up even if a
        // later one fails.
        if (AddAtrToChain(xref, attribute)) StoreEntityHeader(xref);
    }
    if (noZ && AddAtrToChain(xref, TextAttrib(XClipNoZAttrib, ""))) StoreEntityHeader(xref);
}

// The version as a whole number, such as 1100, or -1 if the drawing is not loaded or its header
// cannot be read.
int GetXRefFileVersion(const TEntityRec& xref) {
    // A drawing's header text is as long as this one, with the blank that follows it.
    constexpr std::string_view DrawingHeaderText = "Zandrik drawing file. version 01.10";
    constexpr std::size_t HeaderTextOffset = 64;
    const Drawing* shown = GetEntityDrawing(xref);
    if (!shown) return -1;
    const auto page = shown->Store().HeaderPage();
    // The byte must be 36, for the 35 characters of the text and the blank. Only the length is
    // compared, so headers of other versions pass too.
    if (page[HeaderTextOffset] != std::byte(DrawingHeaderText.size() + 1)) return -1;
    const HeaderResult version = UnpackHeaderText(page);
    return version ? static_cast<int>(*version) : -1;
}

// The choice is resolved at each call, so a changed preset or base height counts for the next
// placement without choosing it again.
double CurrentXRefZBase() {
    const TDrawingVars& vars = CurrentVars();
    switch (vars.xrefs.height) {
    case PlacementHeight::Base: return vars.z.base;
    case PlacementHeight::First: return vars.model.firstHeight;
    case PlacementHeight::Second: return vars.model.secondHeight;
    case PlacementHeight::Top: return vars.z.height;
    case PlacementHeight::Fixed: return vars.xrefs.pickedHeight;
    }
    return vars.z.base;  // a drawing may hold a value that no case names
}

void RegisterXRefPlacement() { RegisterState<XRefPlacementState, XRefPlacementArgs>(StateId::XRefPlacement); }

}  // namespace zk
