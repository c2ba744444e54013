// Places an image file as a filled rectangle: a closed polyline of four corners that carries the image.
#include <cmath>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/hooks.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_paste.h"
#include "engine/prompts/ask_point.h"
#include "geometry/plan/rectangle.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/messages.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/images/image_file.h"
#include "text/fills/image_aspect.h"
#include "text/fills/messages.h"
#include "text/fills/states.h"
#include "text/hatch/messages.h"
#include "widgets/image_browse.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// The hook may be unset, which counts as no picture, and the paste key is then not offered.
bool ClipboardHoldsPicture() {
    const auto& holds = EngineHooks().clipboardHoldsPicture;
    return holds && holds();
}

constexpr std::size_t LongestImageName = 255;
constexpr DragMode ImageBoxMode{200};

TDrawingVars& Vars() { return CurrentDrawing().Vars(); }
TFillRec& Fill() { return CurrentFill(CurrentDrawing()); }
// The hatch command reads and sets the same variable, so a change made here also holds for the
// boundaries of hatches.
bool& NewFillsKeepOutline() { return Vars().hatch.boundaryVisible; }

// Rectangles follow the turned axes while the drawing says so.
bool AlignsToAngle() { return GridIsTurned() && Vars().selection.alignToAngle; }

// The rectangle from the first corner to the cursor, in the image's proportions.
class DragImageBox final : public FigureDrag {
public:
    explicit DragImageBox(ImageAspect aspect) : FigureDrag(ImageBoxMode, {}), aspect_(aspect) {}

    void Draw(Point cursor) const override {
        const std::optional<Point> corner = SnapToAspect(aspect_, cursor);
        // While the proportions are kept, a cursor level with the first corner or straight above
        // it gives no box, and nothing is drawn for that position.
        if (!corner) return;
        const auto box = rect_from_corners(aspect_.first, *corner, UnitY);
        // The remainder closes the figure: after corners 0-1, 1-2 and 2-3, the last side runs from
        // 3 back to 0.
        for (std::size_t side = 0; side < box.size(); ++side) DrawLine(box[side], box[(side + 1) % box.size()]);
    }

private:
    ImageAspect aspect_;
};

// Works through its steps in order: a file is chosen, its size read, two corners asked for and the
// polyline placed. The methods pass control on by setting step_, which Prompt looks at next.
// Within Corners, first_ tells which corner is being asked for.
class ImagePlacementState final : public Command {
public:
    ImagePlacementState() = default;
    // A file given by the caller skips the browser but still goes through Check, which the ratio
    // depends on.
    explicit ImagePlacementState(const PlaceImageArgs& args)
        : file_(args.file), pasteAllowed_(args.pasteAllowed), step_(args.file.empty() ? Step::Browse : Step::Check) {}

private:
    enum class Step { Browse, Check, Corners, Done };

    Next Prompt() override {
        // Browse and Check ask nothing through the prompt, so the loop runs straight on to the
        // step they have set. Corners and Done are the steps that leave it.
        for (;;) {
            switch (step_) {
            case Step::Browse: Browse(); continue;
            case Step::Check: Check(); continue;
            case Step::Corners: return AskCorner();
            case Step::Done: return Next::Return();
            }
        }
    }

    void Browse() {
        FilePath chosen = file_;
        if (!BrowseImageFile(msg::ChooseImageTitle, PathEntry::Bitmaps, chosen)) {
            step_ = Step::Done;
            return;
        }
        const std::string name = chosen.string();
        // The step is still Browse here, so after the message the browser opens again, starting
        // from the earlier file_.
        if (name.size() > LongestImageName) return wrterri(msg::ImageNameTooLong);
        file_ = name;
        step_ = Step::Check;
    }

    void Check() {
        // Set before the tests, so that each early return below ends the command. Corners replaces
        // it once the size is known to be positive, which also keeps the division from a zero
        // height.
        step_ = Step::Done;
        if (!FileExists(file_)) return wrterr(GetMsg(msg::TheFile) + file_ + GetMsg(msg::IsMissing));
        const std::optional<ImageSize> size = GetImageSize(file_);
        if (!size || size->width <= 0 || size->height <= 0) {
            // This is the drawing's current fill and not a copy, so the switch stays off after the
            // command has ended.
            Fill().keepAspect = false;
            return wrterri(msg::ImageSizeUnreadable);
        }
        // The cast comes before the division: 400 by 300 pixels gives 1.33, where whole numbers
        // would give 1.
        ratio_ = static_cast<double>(size->width) / size->height;
        step_ = Step::Corners;
    }

    Next AskCorner() {
        const Menu menu = ImagePlacementKeys();
        if (!first_) {
            ClearRubberBand();
            return AskPoint(menu, msg::ImageFirstCorner, [this](Point p) { first_ = p; });
        }
        SetRubberLine(*first_);
        Rubber().line = false;
        // The same test decides in OnSecondCorner how the point is used. The two must agree, or
        // the rectangle placed would differ from the one shown during the drag. Along turned axes
        // neither of them applies the proportions.
        if (AlignsToAngle()) {
            SetDrag<GridBoxDrag>();
        } else {
            SetDrag<DragImageBox>(Aspect());
        }
        return AskPoint(menu, msg::ImageSecondCorner, [this](Point p) { OnSecondCorner(p); });
    }

    Menu ImagePlacementKeys() {
        Menu menu(lbl::ImageFillTitle);
        menu.Act(
            Key::F5, lbl::HatchBoundaryOn, [] { NewFillsKeepOutline() = !NewFillsKeepOutline(); },
            SwitchLook(NewFillsKeepOutline()));
        menu.Act(
            Key::F6, lbl::HatchBoundaryOff, [] { NewFillsKeepOutline() = !NewFillsKeepOutline(); },
            SwitchLook(!NewFillsKeepOutline()));
        menu.Toggle(Key::F10, lbl::KeepAspect, Fill().keepAspect);
        if (pasteAllowed_ && ClipboardHoldsPicture()) {
            menu.Act(Key::ShiftF5, lbl::PasteInstead, [] { return Paste(); }).Needs(StateId::ClipboardPaste);
        }
        // Leaving goes back one corner at a time: with a first corner given it is forgotten and
        // asked for again, and without one the command ends.
        menu.Exit([this]() -> std::optional<Next> {
            if (!first_) return Next::Return();
            first_.reset();
            return std::nullopt;
        });
        return menu;
    }

    // Needs first_ to be set. A ratio of 0 makes SnapToAspect hand the point back unchanged, which
    // is how the switch for proportions is turned off.
    ImageAspect Aspect() const { return {*first_, Fill().keepAspect ? ratio_ : 0}; }

    void OnSecondCorner(Point p) {
        ClearRubberBand();
        const std::optional<Point> second = AlignsToAngle() ? p : SnapToAspect(Aspect(), p);
        if (!second) {
            // No rectangle came of the point, so the command stays in Corners and asks for the
            // first corner again.
            first_.reset();
            return;
        }
        Place(*first_, *second);
        // Reached whatever Place did, so a locked layer or a full store ends the command too.
        step_ = Step::Done;
    }

    // Stores the four vertices first, then the entity that holds them, and last the fill, which is
    // an attribute of the stored entity.
    void Place(Point first, Point second) {
        Drawing& drawing = CurrentDrawing();
        const TDrawingVars& vars = drawing.Vars();
        const lgl_addr layer = vars.layers.current;
        // Tested before anything is stored, so there is nothing to take back.
        if (!LayerUnlocked(layer)) return wrterri(msg::LayerLocked);
        StopGroupOnLayer(drawing, layer);
        // The axis is a unit vector along the turned grid: at 30 degrees it is about (0.87, 0.5).
        const Point axis = AlignsToAngle() ? Point{std::cos(GridAngle()), std::sin(GridAngle())} : UnitY;
        TEntityRec ent = InitEntity(EntityKind::Polyline);
        ent.matrix = CurrentView(drawing).matrices.inverse;
        ent.polyline.closed = true;
        ent.polyline.baseZ = vars.z.base;
        ent.polyline.heightZ = vars.z.height;
        for (const Point corner : rect_from_corners(first, second, axis)) {
            TPolyvertRec vertex = polyvert_init(drawing);
            vertex.point = AtZ(corner, vars.z.base);
            if (!DbPolyvertAdd(drawing, vertex, ent.polyline.vertices)) {
                // No stored entity holds the vertices yet, so those already added have to be
                // removed here, as they are when the entity itself is refused below.
                DbPolyvertClear(drawing, ent.polyline.vertices);
                return;
            }
        }
        if (!AddEntityToLayer(drawing, ent, vars.style, layer)) {
            DbPolyvertClear(drawing, ent.polyline.vertices);
            return;
        }
        // A reference to the current fill: the image placed here also becomes what the fill tool
        // uses next.
        TFillRec& fill = Fill();
        fill.imageFile = file_;
        fill.isImage = true;
        SetEntityFill(ent, ImageFillAttribute(drawing, fill), {.drawAfter = Redraw::Yes});
        StopGroupOnLayer(drawing, layer);
    }

    // What is pasted takes the image's place, and the command ends; a paste left without one goes back to it.
    static Next Paste() {
        return callClipboardPaste([](const ClipboardPasteArgs& pasted) -> std::optional<Next> {
            if (pasted.goOn) return std::nullopt;
            return Next::Return();
        });
    }

    std::string file_;
    bool pasteAllowed_ = true;
    Step step_ = Step::Browse;
    double ratio_ = 1;  // of the image's width to its height, in pixels
    std::optional<Point> first_;
    // A member and not a local, so that the setting is overridden across all prompts of the
    // command.
    Override<bool> imagesShown_{Vars().display.images, true};
};

}  // namespace

void RegisterImagePlacement() { RegisterState<ImagePlacementState, PlaceImageArgs>(StateId::PlaceImage); }

}  // namespace zk
