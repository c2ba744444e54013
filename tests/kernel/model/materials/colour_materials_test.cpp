/*
 * Checks a drawing's table that gives materials to colours, and how that table ranks against the
 * material of an entity and of its layer. The first test sends the table through the journal and a
 * reopening of the drawing; the second looks entities up through GetEntityMaterial and then
 * through MaterialResolver. Numbers come from AddMaterial, so a material is added before a table
 * or a layer can refer to it.
 */
#include "kernel/model/materials/colour_materials.h"
#include "kernel/model/layers/rendered_material.h"

#include "kernel/journal/journal.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/materials.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk::test {
namespace {

using ColourMaterials = DrawingTest;

TEST_F(ColourMaterials, AreKeptInTheDrawingThroughUndoRedoAndReopening) {
    const MaterialNumber brick = AddMaterial(drawing, {.name = "Brick"});
    MaterialsByColour table{};
    table[3] = brick;
    table[255] = brick;
    // The brick is added before this stop, so the two undos below take back the two tables and not
    // the material they name.
    drawing->Journal().PlaceStopPoint();
    ASSERT_TRUE(SetDrawingMaterialsByColour(drawing, table));
    drawing->Journal().PlaceStopPoint();
    table[3] = NoMaterial;
    ASSERT_TRUE(SetDrawingMaterialsByColour(drawing, table));
    drawing->Journal().PlaceStopPoint();

    drawing->Journal().Undo();
    EXPECT_EQ(DrawingMaterialsByColour(drawing)[3], brick);
    drawing->Journal().Undo();
    EXPECT_EQ(DrawingMaterialsByColour(drawing), MaterialsByColour{});
    drawing->Journal().Redo();
    drawing->Journal().Redo();
    EXPECT_EQ(DrawingMaterialsByColour(drawing), table);

    Reopen();
    EXPECT_EQ(DrawingMaterialsByColour(drawing), table);
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(ColourMaterials, GiveWhatTheEntityAndItsLayerLeaveOpenInTheOrderOfTheSources) {
    const MaterialNumber own = AddMaterial(drawing, {.colour = {1, 1, 1}, .name = "Own"});
    const MaterialNumber ofLayer = AddMaterial(drawing, {.colour = {2, 2, 2}, .name = "Layer"});
    const MaterialNumber ofColour = AddMaterial(drawing, {.colour = {3, 3, 3}, .name = "Colour"});
    MaterialsByColour table{};
    table[5] = ofColour;
    table[6] = 77;  // no such material
    ASSERT_TRUE(SetDrawingMaterialsByColour(drawing, table));
    TLayerRec layer = CurrentLayerRec(drawing);
    layer.material = ofLayer;
    lyr_put(layer);

    struct Case {
        MaterialNumber material;
        int colour;
        MaterialSources sources;
        std::string expected;
    };
    // A material that the drawing lacks counts as none: 99 on the entity is passed over, and so is
    // 77 in the table, where colour 6 ends at a material named after the colour itself. With
    // layerFirst false the layer is not even a last resort, or that row would give "Layer".
    const Case cases[] = {
        {own, 5, {.entityFirst = true, .layerFirst = true}, "Own"},
        {own, 5, {.entityFirst = false, .layerFirst = false}, "Colour"},
        {NoMaterial, 5, {.entityFirst = true, .layerFirst = true}, "Layer"},
        {NoMaterial, 5, {.entityFirst = true, .layerFirst = false}, "Colour"},
        {99, 5, {.entityFirst = true, .layerFirst = false}, "Colour"},  // a material that the drawing lacks
        {NoMaterial, 6, {.entityFirst = true, .layerFirst = false}, DefaultColorName(6)},
    };
    for (const Case& c : cases) {
        const TEntityStyleRec style{.colour = c.colour, .material = c.material};
        const TMaterialRec material = GetEntityMaterial(drawing, style, layer.addr, c.sources);
        EXPECT_EQ(material.name.str(), c.expected) << c.material << " " << c.colour;
    }
    EXPECT_EQ(GetEntityMaterial(drawing, {.colour = 6}, layer.addr, {}).colour, ThePalette().GetColorRGB(6));
    const std::int32_t trueColour = RGBtoZDRKRGB({16, 32, 48});  // not the palette's, so in no table
    EXPECT_EQ(GetEntityMaterial(drawing, {.colour = trueColour}, layer.addr, {}).colour, (Rgb{16, 32, 48}));

    // The resolver's ranking follows this setting: colour 5 has a material both from the layer and
    // in the table, and the table wins only when it is true.
    Vars().viewer.objectsByMaterial = false;
    EXPECT_EQ(MaterialResolver(drawing).Of({.colour = 5}, layer.addr).name.str(), "Layer");
    Vars().viewer.objectsByMaterial = true;
    EXPECT_EQ(MaterialResolver(drawing).Of({.colour = 5}, layer.addr).name.str(), "Colour");
}

}  // namespace
}  // namespace zk::test
