#include "symbols/clipboard/clipboard_copy.h"

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/store/store.h"
#include "symbols/clipboard/clip_files.h"
#include "symbols/clipboard/messages.h"
#include "symbols/create/create_symbol.h"

namespace zk {

std::optional<ClipFileCopy> CopyToClipFile(const TModeRec& selection, Point basePoint) {
    std::vector<std::string> texts;
    bool any = false;
    for (const TEntityRec& ent : Entities(selection)) {
        any = true;
        if (ent.kind == EntityKind::Text) {
            texts.push_back(ExpandStamps(*ent.drawing, ent.text.content.string.view(), StampContext::Clipboard));
        }
    }
    if (!any) {
        wrterri(msg::NothingSelectedToCopy);
        return std::nullopt;
    }
    Drawing& drawing = *selection.drawing;
    const Unrecorded quiet(drawing);
    // The symbol, and those made for it, are taken away again once its file is written.
    const NoWorkWrites scratch(drawing.Store());
    const FilePath file = TheClipHistory().MakeRoomForNewest();
    // The entities keep their places, so that a paste can put them back there; the point goes with them. Walls,
    // doors and windows go as themselves, so that they paste as objects that rebuild, and a clipped xref as what it
    // shows.
    std::optional<MadeSymbol> made =
        MakeSymbolFromEntities(selection, {}, file.stem().string(), {.keepObjects = true, .keepClips = true});
    if (!made) {
        wrterri(msg::ClipSymbolNotMade);
        return std::nullopt;
    }
    TSymbolRec& symbol = made->symbol;
    if (AddAtrToChain(symbol, PointAttrib(ClipBasePointAttrib, basePoint))) sym_update(symbol);
    const WriteOutcome written = WriteSymbolFile(symbol, file, SymbolFileKind::Clipboard);
    const int entities = symbol.entCount;
    DeleteSymbol(symbol);
    for (const TSymbolRec& used : made->ofClippedXrefs) DeleteSymbol(used);
    if (written != WriteOutcome::Written) {
        wrterr(GetMsg(msg::ClipNotWritten) + FromUtf8(file.native()));
        return std::nullopt;
    }
    return ClipFileCopy{file, entities, std::move(texts)};
}

}  // namespace zk
