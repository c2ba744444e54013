/*
 * Writes one layer as a file by building a small drawing around a copy of it and saving that
 * drawing with a layer header. WriteLayerFile refuses unsuitable layers, FillFile copies the
 * symbols, entities and attributes, and StoreFileTables stores the remaining tables. HeaderOf runs
 * last, because it records where the chains of the finished drawing begin.
 */
#include "kernel/model/symbols/layer_files.h"

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/switches.h"
#include "kernel/model/symbols/file_hooks.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/records/stamps.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

// The word may stand anywhere in an attribute's name, in capitals: "MY_WORKSPACE_2" counts,
// "Workspace" does not.
bool IsWorkspace(const TLayerRec& layer) {
    const auto marksIt = [](const TAttribRec& each) { return each.name.view().find("WORKSPACE") != std::string::npos; };
    return Attributes(layer).Find(marksIt).has_value();
}

// Works through the used marks of the layer's own drawing, which are cleared and set anew for this
// one layer.
bool CopySymbolsOf(const TLayerRec& layer, Drawing& file) {
    TModeRec mode = mode_init(*layer.drawing);
    mode_1lyr(mode, layer.addr);
    return CopySymbolsOfMode(mode, file, Redefine::No);
}

// The copy's extents are not widened, since HeaderOf takes them from the source layer. One stamp,
// the current one, serves for the whole loop.
bool CopyEntities(const TLayerRec& source, TLayerRec& target) {
    const TimeStampUpdate update(UpdateKind::Plain, CurrentUpdate().GetCurrentStamp());
    for (const TEntityRec& ent : EntityChain(*source.drawing, source.entities.first)) {
        auto copy = DbCopyEntity(target, ent, {.bindXRef = false, .add = {.widenExtents = false}});
        if (!copy) return false;
        if (ent.groupEnd) SetEntGroupEnd(*copy);
        if (!SymbolFileFloorHooks().markSelfXRef(ent, *copy)) return false;
    }
    return true;
}

// The record of the layer in an empty drawing, which also gets all that it uses.
std::optional<TLayerRec> FillFile(Drawing& file, const TLayerRec& layer) {
    // The order matters: symbols must be there before the references to them, and the marker goes
    // in after the layer's own attributes. The first step that fails ends the chain, and the
    // half-filled drawing is left for the caller to drop.
    auto copy = DbNewLayer(file);
    if (!copy || !CopySymbolsOf(layer, file) || !CopyEntities(layer, *copy) || !CopyAtrChain(layer, *copy) ||
        !AddAtrToChain(*copy, IntegerAttrib(LayerFileTablesAttrib, 0))) {
        return std::nullopt;
    }
    copy->name = layer.name;
    // The index counts in the source drawing's materials, so it is translated: what is 5 there may
    // be 1 in the file.
    copy->material = TranslateMaterialIndex(*layer.drawing, file, layer.material);
    DbPutLayer(*copy);
    return copy;
}

// Plain settings come from the layer, but the entities, attributes and material come from the
// copy, and the heads from its drawing, because addresses and indices of the source drawing mean
// nothing inside the file.
LayerFileHeader HeaderOf(const TLayerRec& layer, const TLayerRec& copy, lgl_addr styles) {
    const ChainHeads& heads = copy.drawing->Store().heads;
    const LayerGrid& grid = layer.grid;
    LayerFileHeader header{.text = MakeHeaderText(msg::LayerFileTitle, FileVersion::Current),
                           .colour = layer.colour,
                           .angleDivisions = grid.angleDivisions,
                           .quickViews = layer.quickViews,
                           .lock = layer.lock,
                           .gridSwitches = {grid.snapOn, grid.firstShown, grid.secondShown},
                           .gridPoints = {grid.spare, grid.snapSpacing, grid.firstSpacing, grid.secondSpacing},
                           .minPnt = layer.minPnt,
                           .maxPnt = layer.maxPnt,
                           .gridAngle = grid.angle,
                           .gridOrigin = layer.gridOrigin,
                           .entities = copy.entities,
                           .symbols = heads.symbolTable.symbols,
                           .groupCounter = layer.groupCounter,
                           .attributes = copy.attributes,
                           .lineTypes = heads.lineTypes,
                           .hatches = heads.hatches,
                           .material = copy.material,
                           .materials = heads.materials,
                           .penStyles = heads.penStyles,
                           .styles = styles};
    std::ranges::copy(layer.name.view(), header.name.begin());
    return header;
}

}  // namespace

WriteOutcome WriteLayerFile(Drawing& drawing, lgl_addr layer, FilePath name) {
    const auto source = DbGetLayer(drawing, layer);
    if (!source) return WriteOutcome::NotInDrawing;
    if (!Switches().workLayers && IsWorkspace(*source)) return WriteOutcome::Workspace;

    Drawing file;
    const auto copy = FillFile(file, *source);
    // One empty result stands for a failure of either step. The tables must be stored before
    // HeaderOf reads the heads.
    const auto styles = copy ? StoreFileTables(file) : std::nullopt;
    if (!styles) return WriteOutcome::CopyFailed;
    const LayerFileHeader header = HeaderOf(*source, *copy, *styles);
    return SaveWithHeader(file.Store(), BytesOf(header), name.replace_extension(GetMsg(msg::LayerFileExtension)));
}

}  // namespace zk
