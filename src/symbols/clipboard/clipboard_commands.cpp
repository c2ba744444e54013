// Cut, copy and paste through the clip files and the desktop's clipboard.
#include "base/files/file_system.h"
#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/machine/state_table.h"
#include "engine/selection/clipboard_selection.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/redraw.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/records/hooks.h"
#include "symbols/clipboard/clip_files.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/clipboard/messages.h"
#include "symbols/clipboard/register.h"
#include "symbols/insert/place_symbol.h"
#include "symbols/messages.h"

namespace zk {
namespace {

int& CopyCounter() {
    static int counter = 0;
    return counter;
}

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
        PutOnDesktopClipboard({copy->file, ++CopyCounter(), copy->texts, selection});
        if (cut_) {
            const BusyCursor busy;
            std::vector<lgl_addr> members;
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
    explicit ClipFilesSource(FilePath newest) { Read(newest); }

    std::optional<TSymbolRec> Symbol() override { return symbol_; }
    Point CopiedAt() const override { return copiedAt_; }

    std::vector<std::string> Entries() const override {
        std::vector<std::string> names;
        for (const FilePath& file : TheClipHistory().Existing()) names.push_back(file.stem().string());
        return names;
    }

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
        read->symbol.name = (name.parent_path() / name.stem()).string();
        std::optional<TSymbolRec> symbol = CopySymbolToDrawing(read->symbol, **store);
        if (!symbol) return false;
        store_ = std::move(*store);
        symbol_ = symbol;
        const std::optional<TAttribRec> base = AtrFindInChain(*symbol_, ClipBasePointAttrib);
        copiedAt_ = base && base->kind == AttribKind::Point ? base->point : Point{};
        return true;
    }

    std::unique_ptr<Drawing> store_;
    std::optional<TSymbolRec> symbol_;
    Point copiedAt_;
};

class PasteState final : public Command {
    Next Prompt() override {
        if (placed_) return Next::Return();
        // The mark names the clip file, which may be another running program's.
        const std::optional<FilePath> newest = OwnClipOnDesktop();
        if (!newest || !FileExists(*newest)) {
            wrterri(msg::ClipboardEmpty);
            return Next::Return();
        }
        auto source = std::make_shared<ClipFilesSource>(*newest);
        const std::optional<TSymbolRec> symbol = source->Symbol();
        if (!symbol) {
            wrterri(msg::ClipboardEmpty);
            return Next::Return();
        }
        placed_ = true;
        args_ = {.symbol = *symbol, .basePoint = source->CopiedAt(), .paste = source};
        return Next::Start(StateId::PlaceSymbol, args_);
    }

    bool placed_ = false;
    PlaceSymbolArgs args_;
};

}  // namespace

void RegisterClipboard() {
    RegisterState<CopyState, ClipboardCopyArgs>(StateId::ClipboardCopy);
    RegisterState<PasteState>(StateId::ClipboardPaste);
}

}  // namespace zk
