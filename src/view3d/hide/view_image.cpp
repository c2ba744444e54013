/*
 * Turns what the view shows into flat lines on a layer of their own and lets the user decide where
 * those lines go. SaveImageState either makes the image itself, when a choice first needs it, or
 * takes over a layer that its caller filled. ImageLayer holds that layer and removes it unless it
 * is given away. Steps that need further answers are told apart by step_, which Prompt reads each
 * time. The args record tells the caller whether the lines stayed in the drawing.
 */
#include "view3d/hide/view_image.h"

#include <fmt/format.h>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "display/dispatch/draw_ent.h"
#include "display/draw_entity.h"
#include "display/regenerate.h"
#include "display/screen.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/pipe/clipping.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_edits.h"
#include "layers/layer_files.h"
#include "layers/messages.h"
#include "platform/break_poll.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "view3d/hide/messages.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Limits both the name offered in the prompt and the name that may be typed.
inline constexpr int MaxImageLayerName = 88;

// Adds each segment that the drawers give as a line of the image layer.
class ViewLineCallback final : public PipeSink {
public:
    // Without an offset the point is zero, so AddSegment can add it in either case.
    ViewLineCallback(Drawing& drawing, lgl_addr layer, const std::optional<Point>& offset)
        : drawing_(drawing), layer_(layer), offset_(offset.value_or(Point{})) {}

    // Called by the drawers for each segment of an entity, in place of drawing it. One entity may
    // thus give many lines, or none when clipping leaves nothing.
    void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen, DrawMode,
                    Drawing&) override {
        // After a failed store the drawer may still send the rest of its entity. Those segments
        // are dropped, and ConvertViewToLines stops once the drawer returns.
        if (stopped_) return;
        const auto seen = pipe_clipline(pipe, {from, to}, xform, Depth::Projected);
        if (!seen) return;
        TEntityRec line = DbInitEntity(drawing_, EntityKind::Line);
        // Depth is dropped before the offset is added. A clipped end at (4, 2, 9) with an offset
        // of (3, 1, 0) is stored as (7, 3, 0).
        line.line = {AtZ(seen->from, 0) + offset_, AtZ(seen->to, 0) + offset_};
        if (!AddEntityToLayer(drawing_, line, pen, layer_)) {
            stopped_ = true;
            return;
        }
        // Counts only lines that were really stored.
        ++lines_;
        // The line lies in the plane of the view, where the view showed what it came from.
        ent_draw_2d(line, DrawMode::Draw);
    }

    bool Stopped() const { return stopped_; }
    int Lines() const { return lines_; }

private:
    Drawing& drawing_;
    lgl_addr layer_;
    Point offset_;
    bool stopped_ = false;
    int lines_ = 0;
};

// The layer that holds the image while the user decides; it goes with the command unless it has been given away.
class ImageLayer {
public:
    ImageLayer() = default;
    ImageLayer(const ImageLayer&) = delete;
    ImageLayer& operator=(const ImageLayer&) = delete;
    ~ImageLayer() { Discard(); }

    // Call this before anything makes the image's layer current, since the current layer is noted
    // here as the one to go back to.
    void Hold(lgl_addr layer) {
        layer_ = layer;
        before_ = CurrentDrawing().Vars().layers.current;
    }
    // True from Hold until the layer is discarded or given away.
    bool Busy() const { return bool(layer_); }
    lgl_addr Address() const { return layer_; }

    // It is no longer the command's to remove.
    void GiveAway() { layer_ = {}; }

    // The user may have made the image's layer current meanwhile: the layer that was current before it is current
    // again, or the next that is on, so that the drawing never works on a layer that is gone.
    void Discard() {
        if (!layer_) return;
        // The address is cleared first, so a second call, such as the destructor's after Leave,
        // finds nothing to do.
        const lgl_addr layer = std::exchange(layer_, {});
        Drawing& drawing = CurrentDrawing();
        // The layer may have been removed by other means in the meantime.
        if (!LayerInStore(drawing, layer)) return;
        if (drawing.Vars().layers.current == layer) {
            // The former layer is used only if it is another one and still exists. Otherwise the
            // next layer that is on is tried, and after that the loop takes the first other layer,
            // on or off.
            lgl_addr back = before_ != layer && LayerInStore(drawing, before_) ? before_ : NextLayerThatIsOn(layer);
            for (const TLayerRec& other : Layers(drawing)) {
                if (!back && other.addr != layer) back = other.addr;
            }
            if (!back) return;  // the only layer stays
            // The current layer has to change before the image's layer is removed.
            SetCurrentLayer(drawing, back, {.refreshManager = true});
        }
        (void)RemoveLayer(layer);
    }

private:
    lgl_addr layer_;
    lgl_addr before_;
};

// Starts at one more than the number of layers and counts up past names in use. With 4 layers it
// tries 5 first; if that name is taken, 6.
std::string NewLayerName() {
    int number = numlayer() + 1;
    while (LayerNameExists(GetMsg(msg::LayerWord) + std::to_string(number))) ++number;
    return GetMsg(msg::LayerWord) + std::to_string(number);
}

// Serves as a command that makes its own image and as a state that places lines made by a caller.
// makeImage_ tells the two apart: it decides whether an image may be made, how an offset is
// applied and whether the menu returns after a choice.
class SaveImageState final : public Command {
public:
    SaveImageState() = default;
    explicit SaveImageState(SaveImageArgs& args) : makeImage_(args.makeImage), args_(&args) {
        // From here on the caller's layer is removed with this state unless the user gives it a
        // place.
        if (!makeImage_) image_.Hold(args.layer);
    }

private:
    // Name leads to Show and then finishes. OffsetFrom leads to OffsetTo and back to Menu.
    // FileName goes on to Replace only when the file exists already.
    enum class Step { Menu, Name, Show, OffsetFrom, OffsetTo, FileName, Replace };

    Next Prompt() override {
        wrtlvli(lbl::ViewImage);
        switch (step_) {
        // A click on the drawing does nothing here; only the keys of the menu lead on.
        case Step::Menu: return AskPoint(Options(), msg::ChooseImageTarget, [](Point) {});
        case Step::Name:
            // Exit keeps the name that the layer has.
            return AskString(Menu(lbl::ViewImage).Exit([this] { step_ = Step::Show; }), msg::ImageLayerName,
                             {LayerDisplayName(newLayer_, MaxImageLayerName), MaxImageLayerName},
                             [this](std::string name) { Rename(name); });
        case Step::Show:
            return AskAnswer(msg::ShowImageLayer, [this](bool on) -> std::optional<Next> {
                // The record is read afresh, because naming the layer may have changed it since it
                // was made.
                TLayerRec layer = GetLayerChecked(CurrentDrawing(), newLayer_);
                layer.on = on;
                lyr_put(layer);
                WrtReport(msg::ImageLayerReady);
                return Finished();
            });
        case Step::OffsetFrom:
            return AskPoint(Menu(lbl::ViewImage).Back(step_, Step::Menu), msg::ImageOffsetFrom, [this](Point p) {
                offsetFrom_ = p;
                step_ = Step::OffsetTo;
            });
        case Step::OffsetTo:
            // The line runs from the first point to the cursor, so the user sees the move before
            // clicking.
            SetRubberLine(offsetFrom_);
            return AskPoint(Menu(lbl::ViewImage).Back(step_, Step::OffsetFrom), msg::ImageOffsetTo, [this](Point p) {
                // Only the move within the plane counts, which keeps the image at z 0. From (2, 3)
                // to (5, 7) gives (3, 4, 0).
                offset_ = AtZ(p - offsetFrom_, 0);
                step_ = Step::Menu;
            });
        case Step::FileName: return AskLayerFile();
        case Step::Replace:
            wrterr(GetMsg(msg::TheFile) + FromUtf8(fileName_.native()) + GetMsg(msg::IsThereAlready));
            return AskAnswer(msg::ReplaceLayerFile, [this](bool replace) -> std::optional<Next> {
                // Set before the answer is looked at, so that a refusal leads back to the menu
                // with the image still held.
                step_ = Step::Menu;
                if (replace) return WriteFile();
                return std::nullopt;
            });
        }
        return Next::Return();
    }

    // Discards an image that is still held and redraws the view. An image already given away or
    // removed is left alone, and then only the redraw takes place.
    void Leave() override {
        if (image_.Busy()) {
            wrterri(msg::DiscardingImage);
            image_.Discard();
            wrterr(GetMsg(msg::DiscardingImage) + GetMsg(msg::ImageDiscarded));
        }
        RestoreView();
    }

    // The lines were shown where the view showed what they came from; the view shows the drawing again.
    static void RestoreView() { ClearAndRegen(CurrentDrawing()); }

    // Built for each prompt, so that the offset key shows whether an offset is set.
    Menu Options() {
        Menu menu = Menu(lbl::ViewImage)
                        .Act(Key::F1, lbl::ImageToCurrent, [this] { return ToCurrentLayer(); })
                        .Act(Key::F2, lbl::ImageToNewLayer, [this] { return ToNewLayer(); })
                        .Act(Key::F3, lbl::ImageToFile, [this] { return ToFile(); })
                        .Act(Key::F4, lbl::ImageToClipboard, [this] { return ToClipboard(); })
                        .Act(
                            Key::F5, lbl::ImageOffset, [this] { ToggleOffset(); }, SwitchLook(offset_.has_value()));
        // Lines that were handed in are the caller's work, which this key throws away.
        if (makeImage_) return menu.Exit([this] { return Cancel(); });
        return menu.Act(Key::ShiftF10, lbl::Cancel, [this] { return Cancel(); });
    }

    // With lines made from the view, the menu stays for another go; with lines that were handed in, it ends.
    std::optional<Next> Finished() {
        // Reset in both cases, since a command that goes on would otherwise ask its last question
        // again.
        step_ = Step::Menu;
        if (makeImage_) return std::nullopt;
        RestoreView();
        return Next::Return();
    }

    // Leaves args_->kept as it is, so a caller whose lines were not placed finds no word that they
    // were kept.
    Next Cancel() {
        Leave();
        return Next::Return();
    }

    // Makes the image, or moves the one that is there by the offset. False when there is none to use.
    bool ReadyImage(bool& madeNow) {
        // Tells the caller of this method whether the lines were made by this very call, which
        // only the count shown by ToFile depends on.
        madeNow = false;
        if (image_.Busy()) {
            // Lines that were handed in have not had the offset yet. Lines made here got it while
            // they were being made, so moving them again would count it twice.
            if (offset_ && !makeImage_) OffsetImage();
            return true;
        }
        if (!makeImage_) return false;
        Drawing& drawing = CurrentDrawing();
        const auto layer = NewImageLayer(drawing);
        if (!layer) return false;
        // Held before it is filled, so that Discard can take away a half-made image.
        image_.Hold(*layer);
        Lblsinit();
        wrterri(msg::MakingViewImage);
        const ViewLines made = ConvertViewToLines(drawing, *layer, offset_);
        if (!made.complete) {
            // An incomplete image is not offered: lines already stored go with their layer.
            image_.Discard();
            wrterri(msg::ImageInterrupted);
            return false;
        }
        madeNow = true;
        lines_ = made.lines;
        return true;
    }

    void OffsetImage() {
        // The offset is taken out as it is used, so that a later choice cannot move the same lines
        // again. It must be set when this is called.
        const Point by = *std::exchange(offset_, std::nullopt);
        for (TEntityRec& ent : Entities(GetLayerChecked(CurrentDrawing(), image_.Address()))) {
            // Erasing has to come before the move, while the entity still has the place where it
            // was drawn. The new place is stored and then drawn.
            EraseFromScreen(ent, Redraw::No);
            MoveEntity(ent, by);
            (void)ent_update(ent);
            ent_draw_dl(ent, DrawMode::Draw);
        }
    }

    // Copies the lines and then removes the image's layer with the originals. The count covers
    // only copies that succeeded.
    std::optional<Next> ToCurrentLayer() {
        wrterri(msg::ImageToCurrentLayer);
        bool madeNow = false;
        if (!ReadyImage(madeNow)) return std::nullopt;
        int moved = 0;
        for (const TEntityRec& ent : Entities(GetLayerChecked(CurrentDrawing(), image_.Address()))) {
            moved += ent_copy(ent, CopyTo::CurrentLayer).has_value();
        }
        image_.Discard();
        // Tells the caller that the lines stay. For hidden lines, that makes the caller commit its
        // step instead of taking it back.
        Kept();
        WrtReport(std::to_string(moved) + GetMsg(msg::ImageLinesMoved));
        return Finished();
    }

    std::optional<Next> ToNewLayer() {
        wrterri(msg::ImageToNewLayer);
        bool madeNow = false;
        if (!ReadyImage(madeNow)) return std::nullopt;
        // The address is kept apart because GiveAway clears the one in image_, and the steps for
        // the name and for showing the layer still need it.
        newLayer_ = image_.Address();
        // The layer gets a free name at once, so it has one even if the user leaves the name
        // prompt with Exit.
        StoreLayerNameAt(CurrentDrawing(), newLayer_, NewLayerName());
        image_.GiveAway();
        Kept();
        step_ = Step::Name;
        return std::nullopt;
    }

    // Spaces at the end are cut before the check. The layer's own name passes, in capitals or not;
    // a name in use elsewhere gives a message and, as step_ stays, the question comes again.
    void Rename(const std::string& typed) {
        const std::string name(TrimRight(typed));
        if (!EqualNoCase(name, LayerDisplayName(newLayer_, MaxImageLayerName)) && LayerNameExists(name)) {
            return wrterri(msg::LayerNameTaken);
        }
        StoreLayerNameAt(CurrentDrawing(), newLayer_, name);
        step_ = Step::Show;
    }

    std::optional<Next> ToFile() {
        bool madeNow = false;
        if (!ReadyImage(madeNow)) return std::nullopt;
        // An image that was there before is not counted again.
        if (madeNow) WrtReport(std::to_string(lines_) + GetMsg(msg::CountEntities) + GetMsg(msg::CountSelected));
        step_ = Step::FileName;
        return std::nullopt;
    }

    // Without a file name the whole command is cancelled and the image discarded. The extension is
    // set before the test for an existing file, so the test is made on the name that will be
    // written.
    Next AskLayerFile() {
        FileNameArgs question{.use = FileUse::Save,
                              .folder = PathEntry::LayerFiles,
                              .filter = msg::LayerFileExtension,
                              .title = msg::ImageFileTitle};
        return Ask(StateId::GetFileName, std::move(question), [this](FileNameArgs& answer) -> std::optional<Next> {
            if (!answer.name) return Cancel();
            fileName_ = answer.name->replace_extension(GetMsg(msg::LayerFileExtension));
            if (FileExists(fileName_)) {
                step_ = Step::Replace;
                return std::nullopt;
            }
            return WriteFile();
        });
    }

    // Reached directly for a new file, or after the user agrees to replace one.
    Next WriteFile() {
        Lblsinit();
        wrtmsg(GetMsg(msg::WritingLayer) + FromUtf8(fileName_.native()) + GetMsg(msg::WritingLayerEnd));
        // The layer takes the file's name without folder and extension before it is written, so a
        // file named walls holds a layer named walls.
        StoreLayerNameAt(CurrentDrawing(), image_.Address(), FromUtf8(fileName_.stem().native()));
        return Ask(StateId::WriteGivenLayerFile, WriteGivenLayerFileArgs{.layer = image_.Address(), .name = fileName_},
                   [this](WriteGivenLayerFileArgs& written) -> std::optional<Next> {
                       // The image has served its purpose once the writer has answered. Kept is
                       // not called, as the lines do not stay in the drawing.
                       image_.Discard();
                       // A file without the drawing's settings is said to be so by the writer, on the same line.
                       if (written.outcome == WriteOutcome::Written && written.withSettings) {
                           WrtReport(GetMsg(msg::ImageFileWritten) + FromUtf8(written.name.native()) +
                                     GetMsg(msg::ImageFileWrittenEnd));
                       }
                       return Finished();
                   });
    }

    std::optional<Next> ToClipboard() {
        bool madeNow = false;
        if (!ReadyImage(madeNow) && !image_.Busy()) return std::nullopt;
        Drawing& drawing = CurrentDrawing();
        // Emptied first, so that the copy takes the lines of the image and not what was
        // highlighted before.
        ssClear(drawing, SelectionSet::Highlight);
        for (TEntityRec& ent : Entities(GetLayerChecked(CurrentDrawing(), image_.Address())))
            (void)ssAdd(SelectionSet::Highlight, ent);
        return Ask(StateId::ClipboardCopy, ClipboardCopyArgs{}, [this](ClipboardCopyArgs&) -> std::optional<Next> {
            // The layer can go only after the copy is done, since the set refers to its entities.
            // This choice ends the command in both modes.
            image_.Discard();
            RestoreView();
            return Next::Return();
        });
    }

    void ToggleOffset() {
        if (offset_) {
            offset_.reset();
            return;
        }
        // Only the first of the two points is asked for next; the offset is set once the second is
        // clicked.
        step_ = Step::OffsetFrom;
    }

    void Kept() {
        // Without a caller there is nobody to tell.
        if (args_) args_->kept = true;
    }

    const bool makeImage_ = true;
    SaveImageArgs* args_ = nullptr;  // the caller's, which outlives the state
    Step step_ = Step::Menu;
    ImageLayer image_;
    lgl_addr newLayer_;
    // Waits here until an image is made or moved. Empty means no move, and the menu shows the key
    // as off.
    std::optional<Point> offset_;
    Point offsetFrom_;
    int lines_ = 0;
    FilePath fileName_;
};

}  // namespace

// Sends the entities of the layers that are on through the drawers, with a sink that stores
// segments instead of showing them. The result is marked incomplete when a line cannot be stored
// or the user breaks off; lines stored until then stay on the layer for the caller to remove.
ViewLines ConvertViewToLines(Drawing& drawing, lgl_addr layer, const std::optional<Point>& offset) {
    DrawPipe pipe = pipe_init(drawing);
    pipe.output = nullptr;
    ViewLineCallback sink(drawing, layer, offset);
    // In plan view the entities are taken as they stand, with no transformation.
    const Matrix matrix = pipe.view.IsPlan() ? Matrix{} : pipe.view.matrices.entity;
    const Seen seen = SeenThrough(pipe.view.projection);
    ViewLines made;
    for (const lgl_addr address : Entities(drawing, Scan::LayersOn).Addresses()) {
        const auto ent = DbGetEntity(drawing, address);
        // Lines just added lie on the target layer, which may be on as well; without this test
        // they could be turned into lines themselves.
        if (!ent || ent->layer == layer || !EntLayerShown(drawing, *ent, seen)) continue;
        ++made.entities;
        draw_ent({pipe, DrawMode::Draw, matrix, sink}, *ent);
        // Tested after an entity has been drawn, so a break takes effect between entities.
        if (sink.Stopped() || BreakRequested() != Break::None) {
            made.complete = false;
            break;
        }
    }
    made.lines = sink.Lines();
    return made;
}

// Gives an empty name for a layer that cannot be found. Spaces at the ends are trimmed before the
// cut, so they do not use up the allowed length.
std::string LayerDisplayName(lgl_addr layer, std::size_t maxLength) {
    const auto record = DbGetLayer(CurrentDrawing(), layer);
    if (!record) return {};
    std::string name(Trim(GetFullLayerName(*record)));
    if (name.size() > maxLength) name.resize(maxLength);
    return name;
}

// Makes a layer with the settings of the current one. Nothing comes back when no layer can be
// made.
std::optional<lgl_addr> NewImageLayer(Drawing& drawing) {
    const TLayerRec model = CurrentLayerRec(drawing);
    auto layer = CreateLayer(drawing);
    if (!layer) return std::nullopt;
    CopyLayerSettings(model, *layer);
    // These two come after the copying, which could otherwise leave the new layer locked or off
    // like its model. lyr_put then stores the result.
    layer->lock = LayerLock::Unlocked;
    layer->on = true;
    lyr_put(*layer);
    return layer->addr;
}

// Clears the view area, if there is a screen, and draws only this layer. The lines are drawn flat
// because their coordinates are already those of the view.
void ShowImageInView(Drawing& drawing, lgl_addr layer) {
    if (Screen* screen = drawing.Find<Screen>()) screen->ClearViewArea();
    for (const TEntityRec& ent : Entities(GetLayerChecked(CurrentDrawing(), layer))) ent_draw_2d(ent, DrawMode::Draw);
}

// Registered with its record type, so that a caller can hand in a layer through SaveImageArgs.
void RegisterViewImage() { RegisterState<SaveImageState, SaveImageArgs>(StateId::SaveImage); }

}  // namespace zk
