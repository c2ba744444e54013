#include "symbols/insert/drawing_symbol.h"

#include "base/files/file_system.h"
#include "base/settings/extensions.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "symbols/create/create_symbol.h"
#include "symbols/messages.h"

namespace zk {

bool IsDrawingForSymbol(const FilePath& file) {
    const std::string extension = file.extension().native();
    return !extension.empty() && !IsSymbolFileExt(extension) && FileExists(file);
}

std::optional<TSymbolRec> SymbolOfDrawing(Drawing& host, const FilePath& file) {
    // The drawing's own file would put a copy of the drawing, as it was last saved, inside it.
    std::error_code unknown;
    if (std::filesystem::equivalent(host.Path(), file, unknown)) {
        ShowMsgNum(msg::SymbolIsThisDrawing);
        return std::nullopt;
    }
    auto copy = LoadDrawingCopy(host, file);
    if (!copy) {
        wrterr(GetMsg(msg::DrawingUnreadAsSymbol) + FromUtf8(file.native()) + GetMsg(msg::AfterDrawingUnread) +
               GetMsg(DrawingRefusalMsg(copy.error())));
        return std::nullopt;
    }
    const std::unique_ptr<Drawing> shown = std::move(*copy);
    TModeRec seen = mode_init(*shown);
    mode_lyr(seen, Scan::LayersOn);
    if (Entities(seen).Addresses().empty()) {
        wrterr(GetMsg(msg::DrawingShowsNothing) + FromUtf8(file.native()) + GetMsg(msg::AfterSymbolFile));
        return std::nullopt;
    }
    const std::string name = file.stem().string();
    if (WouldContainSymbol(seen, name)) {
        wrterri(msg::SymbolWouldContainItself);
        return std::nullopt;
    }
    const ScopedDrawing current(host);
    // The references in the new symbol find the symbols that the drawing places by name, as they are written.
    const std::uint64_t refused = host.Store().AllocationsRefused();
    if (!CopyMissingSymbolsOfMode(seen, host)) {
        // A drawing without room has said so, which tells the user more.
        if (host.Store().AllocationsRefused() == refused) wrterri(msg::NotCompleted);
        return std::nullopt;
    }
    return CreateSymbolFromEntities(seen, {}, name, {.materialFromLayer = host.Vars().symbols.materialFromLayer});
}

}  // namespace zk
