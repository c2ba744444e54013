/*
 * Checks that a material keeps its number while its neighbours come and go, that materials follow
 * entities between drawings, and that a material file yields a colour and a texture. Numbers
 * belong to one drawing, so a number that crosses into another has to be translated.
 */
#include "kernel/model/materials/materials.h"

#include "base/settings/paths.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/materials/material_file.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using testing::ElementsAre;
using MaterialTable = DrawingTest;

TEST_F(MaterialTable, KeepsNumbersThroughReplacingRemovingAndReopening) {
    for (const char* name : {"Tile", "oak", "Steel", "Glass", "Brick"}) AddMaterial(drawing, {.name = name});
    // Names match whatever their case. Without Replace the stored record stays as it is, so the 50
    // is dropped.
    EXPECT_EQ(AddMaterial(drawing, {.transparency = 50, .name = "OAK"}), 2);
    EXPECT_EQ(AddMaterial(drawing, {.transparency = 80, .name = "Glass"}, SameMaterial::Replace), 4);
    // The gaps stay open: oak is still 2 and Glass still 4 after the reopening.
    for (const MaterialNumber number : {1, 3, 5}) EXPECT_TRUE(RemoveMaterial(drawing, number));
    EXPECT_FALSE(RemoveMaterial(drawing, 3));
    Reopen();

    EXPECT_EQ(FindMaterialByName(drawing, "Oak"), (TMaterialRec{.name = "oak", .number = 2}));
    EXPECT_EQ(FindMaterialByIndex(drawing, 4).value().transparency, 80);
    EXPECT_THAT(GetLoadedMaterials(drawing), ElementsAre("oak", "Glass"));
    EXPECT_THAT(GetLoadedMaterials(drawing, {.sorted = true, .withNone = true}), ElementsAre("(none)", "Glass", "oak"));
    EXPECT_TRUE(IsSound(drawing));
}

TEST_F(MaterialTable, FollowsACopyIntoAnotherDrawing) {
    const TestDrawing source;
    AddMaterial(drawing, {.name = "Steel"});
    TEntityRec line = DbInitEntity(source, EntityKind::Line);
    line.material = AddMaterial(source, {.name = "Oak"});

    TLayerRec layer = CurrentLayerRec(drawing);
    // Oak is number 1 in its own drawing, but Steel already holds 1 here.
    EXPECT_EQ(DbCopyEntity(layer, line).value().material, 2);
    EXPECT_EQ(TranslateMaterialIndex(source, drawing, 7), NoMaterial);
    // Both drawings hold Oak by now, and it is not doubled.
    EXPECT_TRUE(CopyMaterialsBetweenDrawings(drawing, source));
    EXPECT_THAT(GetLoadedMaterials(source), ElementsAre("Oak", "Steel"));
}

TEST(MaterialFile, GivesAColourAndATexture) {
    const FreshProfile profile;
    // [Material] names the section to read, while the material itself is named after the file. In
    // the colour, 0.2 gives 0.2 * 255 = 51, and the absent third part gives 0.
    const auto oak = ReadMaterialFile(
        profile.Write("Oak.ini", "[Material]\nName=Wood\n[Wood]\nRGBDiffus=1, 0.2\nTesttextur=>wood\\oak.jpg\n"));
    ASSERT_TRUE(oak);
    EXPECT_EQ(oak->name, "Oak");
    EXPECT_EQ(oak->colour, (Rgb{255, 51, 0}));
    EXPECT_TRUE(oak->hasTexture);
    EXPECT_EQ(oak->textureFile, (GetPathDir(PathEntry::TextureBase) / "wood/oak.jpg").string());

    EXPECT_FALSE(ReadMaterialFile(profile.Write("Other.ini", "[Material]\nName=Wood\n")));
    EXPECT_FALSE(ReadMaterialFile(profile / "Missing.ini"));
}

}  // namespace
}  // namespace zk::test
