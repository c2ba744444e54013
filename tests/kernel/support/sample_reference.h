// A drawing referenced by another, and layers given materials, for tests of what a reference shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/symbols/symbol_layers.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {

// A layer of the drawing's symbols, with the settings of its current layer.
inline TLayerRec AddSymbolLayer(Drawing& drawing) {
    const std::optional<TLayerRec> layer = CopyLayerIntoChain(drawing, LayerChain::OfSymbols, CurrentLayerRec(drawing));
    EXPECT_TRUE(layer);
    return layer.value_or(CurrentLayerRec(drawing));
}

// A material of that name and colour, added to the drawing and given to the layer.
inline TMaterialRec GiveLayerMaterial(Drawing& drawing, TLayerRec layer, const std::string& name, Rgb colour) {
    TMaterialRec material;
    material.name = name;
    material.colour = colour;
    layer.material = AddMaterial(drawing, material);
    lyr_put(layer);
    return material;
}

// A reference, on the drawing's current layer, to a drawing saved as `file` that holds what `fill` adds to it. The
// record has no address when the reference could not be made.
inline TEntityRec AddReferenceToDrawing(Drawing& drawing, const FilePath& file,
                                        const std::function<void(Drawing&)>& fill) {
    {
        TestDrawing referenced;
        fill(*referenced);
        const std::vector<std::byte> bytes = referenced.Save();
        if (!WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) return {};
    }
    TEntityRec xref = DbInitEntity(drawing, EntityKind::XRef);
    if (!ent_add(xref) || !AddAtrToChain(xref, XRefFileAttribute(file)) || !ent_update(xref)) return {};
    LoadXRef(xref);
    AddAllXRefLayerAttrs(xref);
    return xref;
}

// The same, of a drawing that holds a block alone, from `at` by `size`, on its own first layer.
inline TEntityRec AddReferenceToBlock(Drawing& drawing, const FilePath& file, Point at, Point size) {
    return AddReferenceToDrawing(drawing, file, [&](Drawing& referenced) {
        TEntityRec block = DbInitEntity(referenced, EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        EXPECT_TRUE(ent_add(block));
    });
}

// A reference, on the drawing's current layer, to a symbol that holds a sample that generates a block from `at` by
// `size`, on a layer of the symbols. Each of the two layers is given a material of its own; the colour is that of the
// sample's layer. A SampleClass of the kind must live while the reference is walked.
struct ObjectInSymbol {
    TEntityRec reference;
    Rgb colour;
};
inline ObjectInSymbol AddReferenceToObjectInSymbol(Drawing& drawing, EntityKind kind, Point at, Point size) {
    GiveLayerMaterial(drawing, CurrentLayerRec(drawing), "Plaster", {230, 220, 200});
    const TLayerRec own = AddSymbolLayer(drawing);
    const Rgb brick = GiveLayerMaterial(drawing, own, "Brick", {180, 60, 40}).colour;
    TSymbolRec bay = AddSymbolToDrawing(drawing, "Bay").value();
    EXPECT_TRUE(AddSampleToSymbol(bay, kind, own.addr, BuildsBlock(at, size, 2)).addr);
    TEntityRec reference = DbInitEntity(drawing, EntityKind::SymbolRef);
    reference.symbolRef.name = bay.name;
    reference.symbolRef.symbol = bay.addr;
    EXPECT_TRUE(ent_add(reference));
    return {reference, brick};
}

}  // namespace zk::test
