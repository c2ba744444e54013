// Cut, copy and paste through the clip files and the desktop's clipboard.
#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/cursor/rubber_band.h"
#include "engine/drags/preview.h"
#include "engine/hooks.h"
#include "engine/input/command_code.h"
#include "engine/input/feed.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/clipboard_selection.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/records/hooks.h"
#include "platform/boxes.h"
#include "symbols/clipboard/clip_files.h"
#include "symbols/clipboard/clip_settings.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/desktop_picture.h"
#include "symbols/clipboard/messages.h"
#include "symbols/clipboard/metafile_clip.h"
#include "symbols/clipboard/picture_entities.h"
#include "symbols/clipboard/register.h"
#include "symbols/insert/place_symbol.h"
#include "symbols/messages.h"
#include "symbols/scale_messages.h"
#include "text/fills/messages.h"
#include "text/fills/states.h"

namespace zk {
namespace {

// Counts the copies of this run, from 1. The newest clip file has the same name after each copy,
// so the name alone could not tell two copies apart.
int& CopyCounter() {
    static int counter = 0;
    return counter;
}

// Does all its work on entry and asks the user nothing. The order matters: the clip file is
// written first, then the desktop's clipboard is filled, and only then does a cut erase the
// originals.
class CopyState final : public State {
public:
    CopyState() = default;
    explicit CopyState(const ClipboardCopyArgs& args) : cut_(args.cut) {}

    Next Enter() override {
        Drawing& drawing = CurrentDrawing();
        TModeRec selection = mode_init(drawing);
        mode_ss(selection, SelectionSet::Highlight);
        const std::optional<ClipFileCopy> copy = CopyToClipFile(selection, TheClipboardReference().point);
        // A copy that did not reach its file leaves the drawing as it was, cut or not.
        if (!copy) return Next::Return();
        MetafileClip renderer;
        // The picture is rendered from the entities in the drawing, so this has to come before a
        // cut deletes them.
        PutOnDesktopClipboard({copy->file, ++CopyCounter(), copy->texts,
                               renderer.RenderSelectionSet(selection, ReadClipboardSettings())});
        if (cut_) {
            const BusyCursor busy;
            std::vector<lgl_addr> members;
            // The addresses are gathered before anything is deleted, so that the walk over the
            // selection does not run while its entities disappear. Each entity is then fetched
            // again by its address, and one that can no longer be found is skipped.
            for (const TEntityRec& ent : Entities(selection)) members.push_back(ent.addr);
            for (lgl_addr address : members) {
                if (std::optional<TEntityRec> ent = DbGetEntity(drawing, address)) {
                    EraseFromScreen(*ent, Redraw::Yes);
                    (void)ent_del(*ent);
                }
            }
        }
        const bool many = copy->entities >= 2;
        const Msg outcome = cut_ ? (many ? msg::CutMany : msg::CutOne) : (many ? msg::CopiedMany : msg::CopiedOne);
        WrtReport(std::to_string(copy->entities) + GetMsg(outcome));
        return Next::Return();
    }

    Next Resume() override { return Next::Return(); }

private:
    bool cut_ = false;
};

// The clip files as the placing of a paste reads them.
class ClipFilesSource final : public PasteSource {
public:
    // The result of the read is dropped here. A file that cannot be read leaves Symbol() empty,
    // and PasteOwn checks for that before it starts the placing.
    explicit ClipFilesSource(FilePath newest) { Read(newest); }

    std::optional<TSymbolRec> Symbol() override { return symbol_; }
    Point CopiedAt() const override { return copiedAt_; }

    std::vector<std::string> Entries() const override {
        std::vector<std::string> names;
        for (const FilePath& file : TheClipHistory().Existing()) names.push_back(file.stem().string());
        return names;
    }

    // Takes a name as Entries gives it, a file name without its extension, and builds the path
    // again from the folder and the extension. If the read fails, the symbol loaded before stays
    // in use.
    bool Load(std::string_view entry) override {
        return Read(TheClipHistory().folder / (std::string(entry) + GetMsg(msg::ClipFileExtension)));
    }

    void DeleteAll() override {
        for (const FilePath& file : TheClipHistory().Existing()) (void)RemoveFile(file);
    }

    void ClearDesktop() override { PutOnDesktopClipboard({}); }

private:
    // Into a store of its own, where the symbol is named after its file, as a clipbook copy finds it.
    bool Read(const FilePath& name) {
        Result<SymbolFile> read = LoadSymbolFile(name, SymbolFileKind::Clipboard);
        if (!read) return false;
        Result<std::unique_ptr<Drawing>> store = NewDrawing();
        if (!store) return false;
        // The symbol's name becomes the full path without the extension: a clip file with the stem
        // "ann00" in the folder "clips" gives "clips/ann00".
        read->symbol.name = (name.parent_path() / name.stem()).string();
        std::optional<TSymbolRec> symbol = CopySymbolToDrawing(read->symbol, **store);
        if (!symbol) return false;
        // The members change only now that every step has succeeded, so a failure above leaves the
        // old store and symbol together. The store is kept because the symbol was copied into it.
        store_ = std::move(*store);
        symbol_ = symbol;
        const std::optional<TAttribRec> base = AtrFindInChain(*symbol_, ClipBasePointAttrib);
        // A file without the base point, or with an attribute of another kind under that name, is
        // held at the origin.
        copiedAt_ = base && base->kind == AttribKind::Point ? base->point : Point{};
        return true;
    }

    std::unique_ptr<Drawing> store_;
    std::optional<TSymbolRec> symbol_;
    Point copiedAt_;
};

// The box of a picture from another program, held at its middle.
class PictureBoxDrag final : public FigureDrag {
public:
    static constexpr DragMode PictureBox{1009};

    explicit PictureBoxDrag(Point size) : FigureDrag(PictureBox, {}), size_(size) {}

    // Half the size lies on each side of the cursor: a box of 40 by 20 at (100, 50) runs from (80,
    // 40) to (120, 60).
    void Draw(Point cursor) const override {
        const double x = size_.x / 2, y = size_.y / 2;
        const Point corners[] = {{cursor.x - x, cursor.y - y, 0},
                                 {cursor.x + x, cursor.y - y, 0},
                                 {cursor.x + x, cursor.y + y, 0},
                                 {cursor.x - x, cursor.y + y, 0}};
        DrawPolygon(corners, true, Matrix{});
    }

private:
    Point size_;
};

// A scale has to be greater than this to be taken. Zero, a negative number or a smaller value
// leaves the scale as it was.
constexpr double SmallestPictureScale = 1e-4;

// Places the program's own content as a symbol, and a picture from another program as entities that the user drags
// into place. A raster picture and a text go to the commands that place those.
class PasteState final : public Command {
public:
    PasteState() = default;
    explicit PasteState(ClipboardPasteArgs& args) : asSymbol_(args.asSymbol), asked_(&args) {}

private:
    // Runs in three stages: with no picture yet it looks at the clipboard, with a picture it asks
    // for a point, and once MarkDone was called it ends the command.
    Next Prompt() override {
        if (done_) return Next::Return();
        if (!picture_) return Start();
        // The drag is made anew at each prompt, so the box shows a scale that was changed from the
        // menu.
        SetDrag<PictureBoxDrag>(BoxSize());
        const bool empty = picture_->shapes.empty();
        Menu menu(empty ? lbl::PastePicture : lbl::Paste);
        menu.Toggle(Key::F1, lbl::PasteUpsideDown, keepOrientation_, msg::PasteUpsideDown, msg::PasteUpright);
        menu.Act(Key::F2, lbl::Enlarge, [this] {
            return AskReal(msg::EnterPictureScale, scale_, [this](double value) {
                if (value > SmallestPictureScale) scale_ = value;
            });
        });
        if (HasNewestClip()) menu.Act(Key::ShiftF5, lbl::PasteInstead, [this] { return PasteOwn(); });
        menu.Exit();
        return AskPoint(menu, empty ? msg::EmptyPicture : msg::PastePrompt, [this](Point at) { Place(at); });
    }

    // Chooses what to paste. A preferred format counts only if the clipboard still offers it;
    // otherwise the choice falls to FirstToPaste, and an empty result means that nothing here can
    // be pasted.
    Next Start() {
        const std::vector<PasteFormat> offered = PasteableFormats(DesktopClipTypes());
        std::optional<PasteFormat> format = TakePreferredPaste();
        if (!format || std::ranges::find(offered, *format) == offered.end()) format = FirstToPaste(offered);
        if (!format) return Refuse(msg::ClipboardEmpty);
        switch (*format) {
        case PasteFormat::Own: return PasteOwn();
        case PasteFormat::Metafile:
        case PasteFormat::Drawing:
            picture_ = DesktopPicture(*format);
            if (!picture_) return Refuse(msg::PictureNotRead);
            // A picture that was read but held no record gets an error box. One that has records
            // but made no shapes goes on to the prompt, which then says that the picture is empty.
            if (!picture_->anyRecord) {
                (void)ShowMsgDlg(GetMsg(msg::UnknownPasteError), BoxKind::Error);
                return Next::Return();
            }
            scale_ = 1;
            flipped_ = FlipsPaste(DesktopClipTypes());
            // The picture is set by now, so this call goes on to ask for the point and does not
            // come back to Start.
            return Prompt();
        case PasteFormat::Picture: return PasteAsImage();
        case PasteFormat::Text:
            MarkDone();
            PostCommand(tool::PasteText);
            return Next::Return();
        }
        return Next::Return();
    }

    // A raster picture becomes a file of its own first, which the image then shows.
    Next PasteAsImage() {
        const std::optional<FilePath> saved = SaveClipboardBitmap();
        if (!saved) return Refuse(msg::PictureNotSaved);
        // Marked before the image command starts, so that a later prompt of this command ends it
        // and does not read the clipboard a second time.
        MarkDone();
        image_ = {.file = saved->string(), .pasteAllowed = false};
        return Next::Start(StateId::PlaceImage, image_);
    }

    Next Refuse(Msg why) {
        wrterri(why);
        return Next::Return();
    }

    static bool HasNewestClip() {
        const std::vector<FilePath> clips = TheClipHistory().Existing();
        return !clips.empty();
    }

    // The mark names the clip file, which may be another running program's; without one the newest of ours serves.
    Next PasteOwn() {
        std::optional<FilePath> newest = OwnClipOnDesktop();
        if (!newest || !FileExists(*newest)) {
            const std::vector<FilePath> clips = TheClipHistory().Existing();
            // The newest file of the history steps in only when a picture from another program has
            // been read, which is the case when the user picks "paste instead" from the menu. On
            // the way from Start there is no picture, and a missing clip file is refused.
            if (picture_ && !clips.empty()) newest = clips.front();
        }
        if (!newest || !FileExists(*newest)) return Refuse(msg::ClipboardEmpty);
        // Shared, because the arguments of the placing command hold the source as well as the
        // symbol that came from it.
        auto source = std::make_shared<ClipFilesSource>(*newest);
        const std::optional<TSymbolRec> symbol = source->Symbol();
        if (!symbol) return Refuse(msg::ClipboardEmpty);
        ClearRubberBand();
        MarkDone();
        args_ = {.symbol = *symbol, .basePoint = source->CopiedAt(), .paste = source, .asNamedSymbol = asSymbol_};
        return Next::Start(StateId::PlaceSymbol, args_);
    }

    // Drawing units for each picture unit. With a third of a unit to the pixel and a user scale of
    // 2, a picture 300 pixels wide becomes 200 units wide. It needs a picture, so it is called
    // only after Start has read one.
    double Scale() const { return scale_ * picture_->unitsPerPictureUnit; }

    Point BoxSize() const {
        const PictureExtents box = MeasurePicture(*picture_, Scale());
        return {box.max.x - box.min.x, box.max.y - box.min.y, 0};
    }

    void Place(Point at) {
        ClearRubberBand();
        const BusyCursor busy;
        const PastedPicture pasted =
            PasteMetafile(*picture_, {.at = at, .scale = Scale(), .keepOrientation = keepOrientation_ != flipped_});
        WrtReport(GetMsg(msg::Pasted) + std::to_string(pasted.entities) +
                  GetMsg(pasted.entities == 1 ? msg::PastedEntity : msg::PastedEntities));
        MarkDone();
    }

    // The command that offered the paste ends with it.
    void MarkDone() {
        done_ = true;
        // The pointer is null when the command was started without arguments, and then there is no
        // caller to tell.
        if (asked_) asked_->goOn = false;
    }

    bool asSymbol_ = false;
    ClipboardPasteArgs* asked_ = nullptr;  // the caller's, which outlives this state
    bool done_ = false;
    PlaceImageArgs image_;
    PlaceSymbolArgs args_;
    std::optional<Picture> picture_;
    double scale_ = 1;
    bool keepOrientation_ = false;
    bool flipped_ = false;  // another program asked for the other way up
};

}  // namespace

void RegisterClipboard() {
    RegisterState<CopyState, ClipboardCopyArgs>(StateId::ClipboardCopy);
    RegisterState<PasteState, ClipboardPasteArgs>(StateId::ClipboardPaste);
    // Makes a test for the hooks that looks at the clipboard each time it is called, not when it
    // is registered. The wanted formats are copied into a vector because the array behind an
    // initializer list is gone once this call has ended.
    const auto holds = [](std::initializer_list<PasteFormat> wanted) {
        return [wanted = std::vector<PasteFormat>(wanted)] {
            const std::vector<PasteFormat> offered = PasteableFormats(DesktopClipTypes());
            return std::ranges::any_of(offered,
                                       [&](PasteFormat f) { return std::ranges::find(wanted, f) != wanted.end(); });
        };
    };
    EngineHooks().clipboardHoldsDrawing = holds({PasteFormat::Own});
    EngineHooks().clipboardHoldsPicture =
        holds({PasteFormat::Own, PasteFormat::Metafile, PasteFormat::Drawing, PasteFormat::Picture});
}

}  // namespace zk
