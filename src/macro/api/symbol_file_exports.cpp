// The entries of symbol and layer files: making a symbol of a search's entities, reading and writing symbol files,
// purging the symbols that nothing uses, and reading, writing and showing layer files.
#include <string>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/header/settings_block.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/records/drawing.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_views.h"
#include "layers/messages.h"
#include "macro/api/api_records.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "symbols/attributes/symbol_purge.h"
#include "symbols/create/create_symbol.h"

namespace zk::api::thunks {
namespace {

FilePath FileOf(const std::string& name) { return FilePath(ToUtf8(Trim(name))); }

// A layer file named without its extension gets the one of layer files.
FilePath LayerFileOf(const std::string& name) {
    FilePath file = FileOf(name);
    if (!file.has_extension()) file += GetMsg(msg::LayerFileExtension);
    return file;
}

// option1 moves the entities into the symbol; option2 journals the redraw of each of them.
std::int32_t CreateSymbol(ZkSymbolRec* symbol, ZkModeRec* mode, ZkPoint base, const std::string& name, ZkBool option1,
                          ZkBool option2) {
    const CreateSymbolOptions options{.deleteSources = option1 != 0,
                                      .recordDraw = option2 != 0,
                                      .materialFromLayer = CurrentDrawing().Vars().symbols.materialFromLayer};
    ModeIn search(mode);
    const auto made = CreateSymbolFromEntities(*search, FromC(base), Trim(name), options);
    if (!made) return 0;
    *symbol = Copy<ZkSymbolRec>(*made);
    return 1;
}

// 0 and the symbol, or the reader's refusal: -1, or -150 when the drawing could not take it all. An empty symbol name
// keeps the file's; a file that is the open drawing itself is refused.
std::int32_t ReadSymbol(const std::string& file, const std::string& name, ZkSymbolRec* symbol) {
    const auto read = ReadSymbolFile(CurrentDrawing(), FileOf(file), Trim(name));
    if (!read) return static_cast<std::int32_t>(read.error());
    *symbol = Copy<ZkSymbolRec>(*read);
    return 0;
}

std::int32_t WriteSymbol(const ZkSymbolRec& symbol, const std::string& file) {
    TSymbolRec record = Copy<TSymbolRec>(symbol);
    record.drawing = CurrentDrawing();
    return static_cast<std::int32_t>(WriteSymbolFile(record, FileOf(file)));
}

// Walls read or written keep the stamps of the update that is in progress.
TimeStampUpdate LayerFileUpdate() { return TimeStampUpdate(UpdateKind::Plain, CurrentUpdate().GetCurrentStamp()); }

// option1 empties the layer first; option2 draws what was read. The settings that go with the file come too.
std::int32_t ReadLayer(ZkAddr layer, const std::string& file, ZkBool option1, ZkBool option2) {
    const auto update = LayerFileUpdate();
    Drawing& drawing = CurrentDrawing();
    const FilePath name = LayerFileOf(file);
    const LayerReadOutcome outcome =
        LoadLayerFile(drawing, name, FromC(layer), {.replace = option1 != 0, .redraw = option2 != 0});
    if (outcome == LayerReadOutcome::Read) (void)LoadDrawingSettingsBlock(drawing, name);
    return static_cast<std::int32_t>(outcome);
}

// The file gets the extension of layer files, and the drawing's settings after the layer.
std::int32_t WriteLayer(ZkAddr layer, const std::string& file) {
    const auto update = LayerFileUpdate();
    Drawing& drawing = CurrentDrawing();
    const FilePath name = LayerFileOf(file);
    const WriteOutcome outcome = WriteLayerFile(drawing, FromC(layer), name);
    if (outcome != WriteOutcome::Written) return static_cast<std::int32_t>(outcome);
    if (auto appended = SaveDrawingSettingsBlock(drawing, name); !appended) {
        zk::wrterr(GetMsg(msg::LayerSettingsNotWritten) + appended.error().text);
    }
    return static_cast<std::int32_t>(outcome);
}

// option1 blanks the view first, option2 fits the view to the file's entities, which then fill value per cent of it.
void ViewLayer(const std::string& file, ZkBool option1, ZkBool option2, double value) {
    ViewLayerFile(CurrentDrawing(), LayerFileOf(file), option2 != 0, option1 != 0, value);
}

}  // namespace

std::int32_t sym_create(ZkSymbolRec* symbol, ZkModeRec* mode, ZkPoint base, const ZkShortString* name, ZkBool option1,
                        ZkBool option2) {
    return Guard([&] { return CreateSymbol(symbol, mode, base, In(name), option1, option2); });
}
std::int32_t sym_create_C(ZkSymbolRec* symbol, ZkModeRec* mode, ZkPoint base, const char* name, ZkBool option1,
                          ZkBool option2) {
    return Guard([&] { return CreateSymbol(symbol, mode, base, InC(name), option1, option2); });
}

// The number of symbols deleted, after the question whether the undo steps may go.
std::int32_t sym_purge() {
    return Guard([] { return static_cast<std::int32_t>(PurgeSymbolsClearingUndo(CurrentDrawing())); });
}

std::int32_t sym_read(const ZkShortString* file, const ZkShortString* name, ZkSymbolRec* symbol) {
    return Guard([&] { return ReadSymbol(In(file), In(name), symbol); });
}
std::int32_t sym_read_C(const char* file, const char* name, ZkSymbolRec* symbol) {
    return Guard([&] { return ReadSymbol(InC(file), InC(name), symbol); });
}

std::int32_t sym_write(ZkSymbolRec symbol, const ZkShortString* file) {
    return Guard([&] { return WriteSymbol(symbol, In(file)); });
}
std::int32_t sym_write_C(ZkSymbolRec symbol, const char* file) {
    return Guard([&] { return WriteSymbol(symbol, InC(file)); });
}

std::int32_t lyr_read(ZkAddr layer, const ZkShortString* file, ZkBool option1, ZkBool option2) {
    return Guard([&] { return ReadLayer(layer, In(file), option1, option2); });
}
std::int32_t lyr_read_C(ZkAddr layer, const char* file, ZkBool option1, ZkBool option2) {
    return Guard([&] { return ReadLayer(layer, InC(file), option1, option2); });
}

std::int32_t lyr_write(ZkAddr layer, const ZkShortString* file) {
    return Guard([&] { return WriteLayer(layer, In(file)); });
}
std::int32_t lyr_write_C(ZkAddr layer, const char* file) {
    return Guard([&] { return WriteLayer(layer, InC(file)); });
}

void lyr_viewfile(const ZkShortString* file, ZkBool option1, ZkBool option2, double value) {
    Guard([&] { ViewLayer(In(file), option1, option2, value); });
}
void lyr_viewfile_C(const char* file, ZkBool option1, ZkBool option2, double value) {
    Guard([&] { ViewLayer(InC(file), option1, option2, value); });
}

}  // namespace zk::api::thunks
