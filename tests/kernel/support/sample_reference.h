// A drawing referenced by another, and layers given materials, for tests of what a reference shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {

// A material of that name and colour, added to the drawing and given to the layer.
inline TMaterialRec GiveLayerMaterial(Drawing& drawing, TLayerRec layer, const std::string& name, Rgb colour) {
    TMaterialRec material;
    material.name = name;
    material.colour = colour;
    layer.material = AddMaterial(drawing, material);
    lyr_put(layer);
    return material;
}

// A reference, on the drawing's current layer, to a drawing saved as `file` that holds a block alone, from `at` by
// `size`, on its own first layer. The record has no address when the reference could not be made.
inline TEntityRec AddReferenceToBlock(Drawing& drawing, const FilePath& file, Point at, Point size) {
    {
        TestDrawing referenced;
        TEntityRec block = DbInitEntity(*referenced, EntityKind::Block);
        block.block = {{at, at + Point{size.x, 0, 0}, at + Point{0, size.y, 0}, at + Point{0, 0, size.z}}};
        EXPECT_TRUE(ent_add(block));
        const std::vector<std::byte> bytes = referenced.Save();
        if (!WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()})) return {};
    }
    TEntityRec xref = DbInitEntity(drawing, EntityKind::XRef);
    if (!ent_add(xref) || !AddAtrToChain(xref, XRefFileAttribute(file)) || !ent_update(xref)) return {};
    LoadXRef(xref);
    AddAllXRefLayerAttrs(xref);
    return xref;
}

}  // namespace zk::test
