/*
 * Reads a layer file into a drawing of its own in memory, tests it there, and then copies its one
 * layer into a layer of the user's drawing. OpenLayerFile takes the header out of the header page,
 * and LoadTables hooks the chains that it names into the store, which the later steps need in
 * order to find symbols, materials and styles. CopyContents then runs twice: once into a throwaway
 * drawing as a test, and once for real from LoadLayerFile, which changes nothing until the test
 * has passed.
 */
#include "kernel/model/symbols/layer_file_reading.h"

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/header/file_for_reading.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/events.h"
#include "kernel/records/stamps.h"
#include "kernel/store/db_error.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

void LoadTables(Drawing& file, const LayerFileHeader& header, FileVersion version) {
    ChainHeads& heads = file.Store().heads;
    heads.symbolTable = {.symbols = header.symbols};
    // Counted by walking the chain, so the head must be in place first.
    heads.symbolTable.count = Symbols(file).Count();

    const bool hasObjects = version >= FileVersion::V12;
    if (hasObjects) heads.materials = header.materials;
    // Without this marker among the layer's attributes, the line type, hatch and pen style heads
    // stay as they were and no styles are loaded. Pen styles and styles need version 12 as well as
    // the marker.
    if (AtrFindInChain(file, header.attributes.first, LayerFileTablesAttrib)) {
        heads.lineTypes = header.lineTypes;
        heads.hatches = header.hatches;
        if (hasObjects) {
            heads.penStyles = header.penStyles;
            Styles(file).LoadFromDrawing(header.styles);
        }
    }
    LoadLineTypesOfDrawing(file, {.entityChain = header.entities.first});
}

// The caller writes the layer back.
bool CopyContents(const LayerFile& file, TLayerRec& layer, CopyOptions options) {
    // Symbols come before the entities that refer to them. Nothing means failure, while 0 means
    // that none were missing, and then there is nothing to relink.
    const auto symbols = CopyMissingSymbols(*file.drawing, *layer.drawing);
    if (!symbols) return false;
    if (*symbols > 0) RelinkSymbolReferences(*layer.drawing);

    const TimeStampUpdate update(UpdateKind::Plain, CurrentUpdate().GetCurrentStamp());
    lgl_addr last;
    for (const TEntityRec& ent : EntityChain(*file.drawing, file.header.entities.first)) {
        auto copy = DbCopyEntity(layer, ent, options);
        if (!copy) return false;
        if (ent.groupEnd) SetEntGroupEnd(*copy);
        last = ent.addr;
    }
    // A chain that breaks off early shows here: if the header names C as the last entity but the
    // walk ends after A and B, last is B and the copy fails. For a layer without entities, last
    // keeps its initial value and the header must hold the same. Attributes are copied after this
    // test has passed.
    return last == file.header.entities.last &&
           CopyAtrChain({*file.drawing, file.header.attributes.first}, layer, SameName::Overwrite);
}

// A trial copy meets whatever is damaged before a drawing does.
bool IsWhole(const LayerFile& file) {
    Drawing trial;
    auto layer = DbNewLayer(trial);
    return layer && CopyContents(file, *layer, {.bindXRef = false, .add = {.widenExtents = false}});
}

// The name, lock, quick views and extents in the header are not taken over. The places in
// gridPoints and gridSwitches must match the order in which HeaderOf writes them.
void TakeSettings(const LayerFile& file, TLayerRec& layer) {
    const LayerFileHeader& header = file.header;
    layer.colour = header.colour;
    layer.grid = {.spare = header.gridPoints[0],
                  .snapSpacing = header.gridPoints[1],
                  .firstSpacing = header.gridPoints[2],
                  .secondSpacing = header.gridPoints[3],
                  .snapOn = header.gridSwitches[0] != 0,
                  .firstShown = header.gridSwitches[1] != 0,
                  .secondShown = header.gridSwitches[2] != 0,
                  .angleDivisions = header.angleDivisions,
                  .angle = header.gridAngle};
    layer.gridOrigin = header.gridOrigin;
    // The counter may not fall, as the layer can still hold groups of its own: with 7 in the layer
    // and 4 in the file it stays 7.
    layer.groupCounter = std::max(+layer.groupCounter, +header.groupCounter);
    layer.material = TranslateMaterialIndex(*file.drawing, *layer.drawing, header.material);
}

}  // namespace

Result<LayerFile, Msg> OpenLayerFile(const FilePath& name) {
    auto read = LoadFileForReading(name, {.title = msg::LayerFileTitle});
    if (!read) return read.error() == ReadRefusal::TooOld ? msg::LayerFileTooOld : msg::LayerFileUnreadable;
    LayerFile file;
    file.drawing = std::move(read->drawing);
    std::ranges::copy(file.drawing->Store().HeaderPage().subspan(FileHeaderOffset, sizeof file.header),
                      WritableBytesOf(file.header).begin());
    // Stays in force until the return, so it covers both the loading of the tables and the trial
    // copy.
    const QuietDbErrors quiet;
    try {
        LoadTables(*file.drawing, file.header, read->version);
        if (IsWhole(file)) return file;
    } catch (const EZandrikInvalidOperation&) {
        // Reported as any other damage.
    }
    return msg::LayerFileUnreadable;
}

LayerReadOutcome LoadLayerFile(Drawing& drawing, const FilePath& name, lgl_addr address, LayerReadOptions options) {
    if (!FileExists(name)) return LayerReadOutcome::NotFound;
    const auto file = OpenLayerFile(name);
    if (!file) {
        wrterr(GetMsg(file.error()) + FromUtf8(name.native()));
        return LayerReadOutcome::Unreadable;
    }
    if (!DbLayerUnlocked(drawing, address)) return LayerReadOutcome::Locked;

    // The record is fetched after the switch, so that writing it back below does not undo what the
    // switch stored in it.
    SetCurrentLayer(drawing, address);
    TLayerRec layer = GetLayerChecked(drawing, address);
    if (options.replace) lyr_clear(layer);
    const std::string ownName = GetFullLayerName(layer);
    TakeSettings(*file, layer);
    const bool copied = CopyContents(*file, layer, {.selectionSets = true});
    // The marker came in with the file's attributes, but it speaks of a file header and has no
    // meaning in a drawing's layer. The record is then written even after a failed copy, since it
    // holds the chains of what was copied up to there.
    DelAtrsNamed(layer, LayerFileTablesAttrib);
    DbPutLayer(layer);
    const bool named = StoreLayerName(layer, ownName);

    if (options.redraw) Events().pictureOutdated(drawing);
    return copied && named ? LayerReadOutcome::Read : LayerReadOutcome::CopyFailed;
}

}  // namespace zk
