// The program's entries for fences, articles, symbol and layer files, view records in files, materials, fills,
// programs and the drawing variables, reached by name as a library reaches them.
#include <gmock/gmock.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/exports.h"
#include "macro/api/saved_vars.h"
#include "macro/support/api_entries.h"
#include "support/temp_dir.h"

namespace zk::api {
namespace {

using testing::ElementsAre;

// Counts the entities through the layer's record. EXPECT is used because an ASSERT cannot return
// from a function that gives a value, so after a failed read the test goes on with whatever the
// record holds, zero at first.
int CountOn(ZkAddr layer) {
    ZkLayerRec record{};
    EXPECT_TRUE(Entry<zk_lyr_get_fn>("lyr_get")(layer, &record));
    return record.entCount;
}

TEST(MacroApiLibraryFiles, FencesRefuseCountsThatNoPolygonHasAndOffsetOutward) {
    test::TestDrawing drawing;
    const auto makeFence = Entry<zk_MakeFence_fn>("MakeFence");
    const ZkPoint square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    std::array<ZkPoint, ZK_FENCE_POINTS> out{};
    // The sevens mark points that the entry has not touched. They show both that a refused count
    // writes nothing and that a good count of 4 leaves out[4] alone.
    out.fill({7, 7, 7});
    for (const int count : {0, -1, 37}) {
        EXPECT_EQ(makeFence(square, count, out.data(), 1), 0) << count;
        EXPECT_EQ(out[0].x, 7) << "nothing is written for " << count;
    }
    // The last argument is the distance, so the square from 0 to 10 must come out from -1 to 11.
    makeFence(square, 4, out.data(), 1);
    // The extremes are gathered over the four points because the test does not fix at which corner
    // the result starts. The start values lie outside every coordinate used, so the first point
    // replaces both.
    double minX = 1e9, maxX = -1e9;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, out[i].x);
        maxX = std::max(maxX, out[i].x);
    }
    EXPECT_DOUBLE_EQ(minX, -1);
    EXPECT_DOUBLE_EQ(maxX, 11);
    EXPECT_EQ(out[4].x, 7) << "the points beyond the count keep theirs";

    std::int32_t count = 0;
    // Six points go in, but the third equals the fourth and the fifth equals the sixth, which
    // leaves the four corners of a wall 100 long and 10 wide.
    Entry<zk_Plane_Wall_Fence_fn>("Plane_Wall_Fence")({0, 0, 0}, {100, 0, 0}, {100, 10, 0}, {100, 10, 0}, {0, 10, 0},
                                                      {0, 10, 0}, out.data(), &count);
    EXPECT_EQ(count, 4) << "the doubled corners are merged";
}

TEST(MacroApiLibraryFiles, ArticlesOfTheDrawingAndOfEntities) {
    test::TestDrawing drawing;
    Short key("BEAM"), number("A-17"), variant("OAK-XL"), text("Beam of oak");
    // The 4 is the count that comes back below. The variant goes in with six characters to show
    // that it is cut, so a caller cannot expect to read back what it wrote.
    ASSERT_TRUE(Entry<zk_SetActArticle_fn>("SetActArticle")(&key, &number, &variant, &text, 4, 1));

    Short gotNumber, gotVariant, gotText;
    std::int32_t count = 0;
    const auto getAct = Entry<zk_GetActArticle_fn>("GetActArticle");
    ASSERT_TRUE(getAct(&key, &gotNumber, &gotVariant, &gotText, &count, 0));
    EXPECT_EQ(gotNumber.Text(), "A-17");
    EXPECT_EQ(gotVariant.Text(), "OAK") << "a variant keeps three characters";
    EXPECT_EQ(count, 4);
    Short none;
    EXPECT_TRUE(getAct(&none, &gotNumber, &gotVariant, &gotText, &count, 1)) << "under the active key";

    // For an unknown key the entry empties the number but leaves the count, so a caller must look
    // at the result before it uses the count. The 9 differs from the 4 read earlier, which makes
    // an unwanted write visible.
    Short other("COLUMN");
    count = 9;
    EXPECT_FALSE(getAct(&other, &gotNumber, &gotVariant, &gotText, &count, 0));
    EXPECT_EQ(gotNumber.Text(), "");
    EXPECT_EQ(count, 9) << "the count keeps what it held";

    ZkEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    Short one("B-2");
    ASSERT_TRUE(Entry<zk_SetEntArticle_fn>("SetEntArticle")(&line, &one, &variant, &text, 2));
    ZkEntityRec stored{};
    // The entity is read again by its address, so the article must have reached the drawing and
    // not just the record in hand.
    ASSERT_TRUE(Entry<zk_ent_get_fn>("ent_get")(&stored, line.addr, 0));
    ASSERT_TRUE(Entry<zk_GetEntArticle_fn>("GetEntArticle")(&stored, &gotNumber, &gotVariant, &gotText, &count));
    EXPECT_EQ(gotNumber.Text(), "B-2");
    EXPECT_EQ(count, 2);

    // A zeroed record that was never added stands for no entity, and both entries must refuse it
    // rather than store or invent an article.
    ZkEntityRec empty{};
    EXPECT_FALSE(Entry<zk_SetEntArticle_fn>("SetEntArticle")(&empty, &one, &variant, &text, 2));
    EXPECT_FALSE(Entry<zk_GetEntArticle_fn>("GetEntArticle")(&empty, &gotNumber, &gotVariant, &gotText, &count));
}

TEST(MacroApiLibraryFiles, SymbolsGoToFilesAndComeBackUnderAnotherName) {
    test::TestDrawing drawing;
    test::TempDir folder;
    AddLine({0, 0, 0}, {10, 0, 0});
    ZkModeRec mode{};
    Entry<zk_mode_init_fn>("mode_init")(&mode);
    ZkSymbolRec symbol{};
    Short name("DOOR");
    // Success is 1 here, while sym_write and sym_read answer 0 for success. The symbol takes in
    // what the drawing holds, which is the one line added above.
    ASSERT_EQ(Entry<zk_sym_create_fn>("sym_create")(&symbol, &mode, {0, 0, 0}, &name, 0, 0), 1);
    EXPECT_EQ(symbol.entCount, 1);

    const std::string file = (folder / "door").string();
    Short fileName(file);
    EXPECT_EQ(Entry<zk_sym_write_fn>("sym_write")(symbol, &fileName), 0);

    ZkSymbolRec read{};
    Short another("DOOR2");
    // The name passed replaces the one the symbol was made under. DOOR stays in the drawing, so
    // from here on there are two symbols.
    ASSERT_EQ(Entry<zk_sym_read_fn>("sym_read")(&fileName, &another, &read), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.name + 1), read.name[0]), "DOOR2");
    ZkSymbolRec found{};
    EXPECT_TRUE(Entry<zk_sym_find_fn>("sym_find")(&another, &found));

    ZkSymbolRec missing{};
    EXPECT_EQ(Entry<zk_sym_read_C_fn>("sym_read_C")((folder / "none").c_str(), "", &missing), -1);
    // The result is the number of symbols removed: DOOR and DOOR2. The search for DOOR afterwards
    // shows that they are really gone.
    EXPECT_EQ(Entry<zk_sym_purge_fn>("sym_purge")(), 2) << "neither is placed";
    EXPECT_FALSE(Entry<zk_sym_find_fn>("sym_find")(&name, &found));
}

TEST(MacroApiLibraryFiles, LayerFilesAreWrittenAndReadIntoAnotherLayer) {
    test::TestDrawing drawing;
    test::TempDir folder;
    const ZkEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    const std::string file = (folder / "walls").string();
    // The layer to write comes from the record of the new line. The name has no extension, and the
    // entry adds .zly itself, as the next check shows.
    ASSERT_EQ(Entry<zk_lyr_write_C_fn>("lyr_write_C")(line.layer, file.c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "walls.zly"));

    Short second("SECOND");
    ASSERT_TRUE(Entry<zk_lyr_create_fn>("lyr_create")(&second, 0));
    ZkAddr target{};
    ASSERT_TRUE(Entry<zk_lyr_find_fn>("lyr_find")(&second, &target));
    Short fileName(file);  // without its extension, as macros give it
    const auto read = Entry<zk_lyr_read_fn>("lyr_read");
    // The third argument chooses between adding and replacing. Two reads with 0 bring one line
    // each, so the layer holds 2, and a read with 1 empties it first and leaves 1. The result is 0
    // for success and 2 for a missing file.
    EXPECT_EQ(read(target, &fileName, 0, 0), 0);
    EXPECT_EQ(read(target, &fileName, 0, 0), 0);
    EXPECT_EQ(CountOn(target), 2) << "added to what it held";
    EXPECT_EQ(read(target, &fileName, 1, 0), 0);
    EXPECT_EQ(CountOn(target), 1) << "emptied first";
    Short none((folder / "none").string());
    EXPECT_EQ(read(target, &none, 0, 0), 2) << "no such file";
    Entry<zk_lyr_viewfile_C_fn>("lyr_viewfile_C")(file.c_str(), 1, 1, 50);
    EXPECT_EQ(CountOn(target), 1) << "showing a file reads nothing into the drawing";
}

TEST(MacroApiLibraryFiles, ViewRecordsGoThroughTheLibrarysFilesAndDetailsAreTold) {
    test::TestDrawing drawing;
    test::TempDir folder;
    ZkViewRec view{};
    Entry<zk_view_getcurr_fn>("view_getcurr")(&view);
    // The name is written as a short string by hand: the length 4 goes first and the four letters
    // after it, with no terminator.
    view.shortName[0] = 4;
    std::memcpy(view.shortName + 1, "EAST", 4);
    // 2.5 has an exact binary form, so the scale can be compared for equality after the trip
    // through the file.
    view.scale = 2.5;

    Short name((folder / "views.txt").string());
    ZkFileRec file{};
    ASSERT_EQ(Entry<zk_f_create_fn>("f_create")(&file, &name, 1), 0);
    EXPECT_EQ(Entry<zk_view_flwrite_fn>("view_flwrite")(&view, &file), 0);
    // The same record is used again for reading, so the file is closed before it is opened anew.
    Entry<zk_f_close_fn>("f_close")(&file);

    ASSERT_EQ(Entry<zk_f_open_fn>("f_open")(&file, &name, 1, 0), 0);
    ZkViewRec read{};
    // The outcome of a read is found in file.error. One view was written, so the first read leaves
    // 0 there and the second meets the end and leaves -1.
    Entry<zk_view_flread_fn>("view_flread")(&read, &file);
    EXPECT_EQ(file.error, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(read.shortName + 1), read.shortName[0]), "EAST");
    EXPECT_EQ(read.scale, 2.5);
    Entry<zk_view_flread_fn>("view_flread")(&read, &file);
    EXPECT_EQ(file.error, -1) << "the end stays in the file record";
    Entry<zk_f_close_fn>("f_close")(&file);

    ZkViewRec got{};
    EXPECT_FALSE(Entry<zk_detail_get_fn>("detail_get")(&got, ZkAddr{-1, 0}));
}

TEST(MacroApiLibraryFiles, ExplodesIntoALayerAndMeasuresTheCentroid) {
    test::TestDrawing drawing;
    const ZkEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    Short name("PARTS");
    ASSERT_TRUE(Entry<zk_lyr_create_fn>("lyr_create")(&name, 0));
    ZkAddr parts{};
    ASSERT_TRUE(Entry<zk_lyr_find_fn>("lyr_find")(&name, &parts));
    const auto explode = Entry<zk_ent_explode_fn>("ent_explode");
    // Exploding the same line twice must leave 1 entity and not 2, since each call clears the
    // target layer before it fills it. A caller that wants to keep what the layer holds needs
    // another layer.
    EXPECT_TRUE(explode(&line, parts, 0));
    EXPECT_TRUE(explode(&line, parts, 0));
    EXPECT_EQ(CountOn(parts), 1) << "the layer is emptied first";
    EXPECT_FALSE(explode(&line, ZkAddr{-1, 0}, 0)) << "a layer that cannot be read";

    ZkAddr first{}, last{};
    // The chain has to start out empty, and setnil gives both ends the value that means so.
    // polyvert_add then keeps first and last up to date as vertices join.
    Entry<zk_setnil_fn>("setnil")(&first);
    Entry<zk_setnil_fn>("setnil")(&last);
    for (const ZkPoint p : {ZkPoint{0, 0, 0}, ZkPoint{4, 0, 0}, ZkPoint{4, 2, 0}, ZkPoint{0, 2, 0}}) {
        ZkPolyvertRec v{};
        Entry<zk_polyvert_init_fn>("polyvert_init")(&v);
        v.point = p;
        ASSERT_TRUE(Entry<zk_polyvert_add_fn>("polyvert_add")(&v, &first, &last));
    }
    double area = 0;
    ZkPoint moments{}, centroid{};
    // The vertices make a rectangle of 4 by 2: the area is 8 and the centre (2, 1). The moment in
    // x is the area times the centre's x, 8 * 2 = 16.
    Entry<zk_pline_centroid_fn>("pline_centroid")(first, last, &area, &moments, &centroid, 0, 0);
    EXPECT_DOUBLE_EQ(area, 8);
    EXPECT_DOUBLE_EQ(centroid.x, 2);
    EXPECT_DOUBLE_EQ(centroid.y, 1);
    EXPECT_DOUBLE_EQ(moments.x, 16);
    ZkAddr nil{};
    Entry<zk_setnil_fn>("setnil")(&nil);
    // The outputs still hold the results of the rectangle, so an area of 0 shows that the entry
    // writes it even when there is nothing to measure.
    Entry<zk_pline_centroid_fn>("pline_centroid")(nil, nil, &area, &moments, &centroid, 0, 0);
    EXPECT_EQ(area, 0) << "no chain, no area";
}

TEST(MacroApiLibraryFiles, ObliqueViewsAndZoomingToAWindow) {
    test::TestDrawing drawing;
    ZkViewRec plan{};
    Entry<zk_view_getcurr_fn>("view_getcurr")(&plan);
    // Both views start as copies of the plan, so a difference between the matrices can come only
    // from view_calcoblq, and between the two of them only from the type argument, 0 or 1.
    ZkViewRec oblique = plan;
    Entry<zk_view_calcoblq_fn>("view_calcoblq")(&oblique, {0, 0, 0}, 0, 0.7, 0.5, 0, 0);
    EXPECT_NE(std::memcmp(&oblique.entityMatrix, &plan.entityMatrix, sizeof plan.entityMatrix), 0);
    ZkViewRec elevation = plan;
    Entry<zk_view_calcoblq_fn>("view_calcoblq")(&elevation, {0, 0, 0}, 0, 0.7, 0.5, 1, 0);
    EXPECT_NE(std::memcmp(&elevation.entityMatrix, &oblique.entityMatrix, sizeof plan.entityMatrix), 0)
        << "a type of 1 is an elevation";

    // Each call changes the current view, so the view is fetched after each one. The second window
    // is a hundredth as wide as the first, and its scale must be the greater.
    Entry<zk_windowin_fn>("windowin")({0, 0, 0}, {3200, 3200, 0});
    ZkViewRec wide{};
    Entry<zk_view_getcurr_fn>("view_getcurr")(&wide);
    Entry<zk_windowin_fn>("windowin")({0, 0, 0}, {32, 32, 0});
    ZkViewRec close{};
    Entry<zk_view_getcurr_fn>("view_getcurr")(&close);
    EXPECT_GT(close.scale, wide.scale) << "a smaller window shows more pixels to the unit";
}

TEST(MacroApiLibraryFiles, MaterialsAndNamesForTheLibrarysLists) {
    test::TestDrawing drawing;
    ZkLayerRec layer{};
    ZkAddr current{};
    Entry<zk_getlyrcurr_fn>("getlyrcurr")(&current);
    Entry<zk_lyr_get_fn>("lyr_get")(current, &layer);
    ZkMaterialRec material{};
    // A layer without a material still gives a filled record, with a text in brackets for its
    // name, so a caller cannot take a name as proof that a material was set.
    Entry<zk_GetLayerMaterial_fn>("GetLayerMaterial")(layer, &material);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(material.name + 1), material.name[0]), "(no layer material)");
    EXPECT_EQ(material.transparency, 1);

    ZkEntityRec line = AddLine({0, 0, 0}, {10, 0, 0});
    // The colour changes in the record alone and is not stored. The entry gets that record and not
    // an address, so it works from the colour given here.
    line.colour = 3;
    ZkMaterialRec byColour{};
    Entry<zk_GetEntityMaterial_fn>("GetEntityMaterial")(line, 1, 1, &byColour);
    EXPECT_EQ(byColour.number, 0) << "the default material of its colour";
    EXPECT_GT(byColour.name[0], 0);

    // The library's list is reached through plain function pointers: one empties it, one adds a
    // name. The lambdas capture nothing, so they find the vector through the owner pointer. The
    // entry "stale" shows whether the list is emptied.
    struct Names {
        std::vector<std::string> names{"stale"};
    } list;
    ZkStringList c{&list, [](void* owner) { static_cast<Names*>(owner)->names.clear(); },
                   [](void* owner, const char* text) { static_cast<Names*>(owner)->names.emplace_back(text); }};
    Entry<zk_GetLoadedMaterials_fn>("GetLoadedMaterials")(&c, 1, 0, 1);
    EXPECT_THAT(list.names, ElementsAre("(none)")) << "emptied, then the entry for none";
    Entry<zk_GetLoadedWinLines_fn>("GetLoadedWinLines")(&c, 1, 0);
    // The list held "(none)" from the call before, so its absence means that this call emptied the
    // list and did not add that entry.
    EXPECT_THAT(list.names, testing::Not(testing::Contains("(none)")));
    Entry<zk_GetLoadedLines_fn>("GetLoadedLines")(&c, 0, 0);
    EXPECT_GE(list.names.size(), 4u) << "the built-in line types";
    EXPECT_NE(list.names[0], "(none)");

    ZkAttribRec one{}, other{};
    Entry<zk_InitSolidFillAttribute_fn>("InitSolidFillAttribute")(&one, 3, 1, 5);
    // This form takes the record last and the other takes it first. Both records start zeroed, so
    // they can be compared byte by byte.
    Entry<zk_InitSolidFillAttribute_C_fn>("InitSolidFillAttribute_C")(3, 1, 5, &other);
    EXPECT_EQ(std::memcmp(&one, &other, sizeof one), 0);
}

TEST(MacroApiLibraryFiles, ProgramsStartWithoutAShell) {
    test::TestDrawing drawing;
    test::TempDir folder;
    std::int32_t result = 5;
    // The return value and the result argument agree: 1 when the program started, 0 when it could
    // not. The 5 put in before shows that the result is written.
    EXPECT_EQ(Entry<zk_ExecProg_C_fn>("ExecProg_C")("/bin", "true", "", &result), 1);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Entry<zk_ExecProg_C_fn>("ExecProg_C")("/no/such/folder", "true", "", &result), 0);
    EXPECT_EQ(result, 0);

    const auto wait = Entry<zk_WinExecAndWait32_C_fn>("WinExecAndWait32_C");
    // The quotes keep "exit 3" together as a single argument of sh, whose exit code then comes
    // back. A program that cannot be started gives -1.
    EXPECT_EQ(wait("sh -c \"exit 3\"", 1), 3);
    EXPECT_EQ(wait("/no/such/program", 1), -1);
    const std::string marker = (folder / "ran").string();
    // A shell would run true and then touch, which would create the marker file. Started directly,
    // the first word is the name "true;" with its semicolon, so nothing runs and no file appears.
    EXPECT_EQ(wait(("true; touch " + marker).c_str(), 1), -1) << "there is no program \"true;\"";
    EXPECT_FALSE(std::filesystem::exists(marker)) << "the line is no command of a shell";
    Short line("sh -c \"exit 4\"");
    EXPECT_EQ(Entry<zk_WinExecAndWait_fn>("WinExecAndWait")(&line, 1), 4);
}

TEST(MacroApiLibraryFiles, TheDrawingVariablesAreReadBackOnlyWhenTheLibraryChangedThem) {
    test::TestDrawing drawing;
    // A byte offset into the record, not a field, because a library sees only bytes here. It has
    // to follow the record's layout if that changes.
    constexpr std::size_t ObjectsByMaterial = 1074;  // in the second record
    (*drawing).Vars().viewer.objectsByMaterial = true;
    const auto second = reinterpret_cast<std::uint8_t* (*)()>(FindExport("PGSv"));
    {
        // The variables are copied out when this object is made, and what the library changed is
        // read back when it goes out of scope. That is why the result is checked after the closing
        // brace.
        const LibraryCallVars call;
        EXPECT_EQ(second()[ObjectsByMaterial], 1);
        second()[ObjectsByMaterial] = 0;
    }
    EXPECT_FALSE((*drawing).Vars().viewer.objectsByMaterial);
    {
        // The library leaves the byte at 0 while the program sets its own value to true. Comparing
        // the byte with the program's present value would take this for a change by the library,
        // so the comparison has to be with the bytes handed out.
        const LibraryCallVars call;
        EXPECT_EQ(second()[ObjectsByMaterial], 0) << "copied out afresh";
        (*drawing).Vars().viewer.objectsByMaterial = true;  // the program's own change during the call
    }
    EXPECT_TRUE((*drawing).Vars().viewer.objectsByMaterial) << "a library that wrote nothing changes nothing";
    {
        // Both sides make a change here, the library to one byte and the program to the current
        // layer. Reading the whole record back would undo the second, so only the changed bytes
        // count.
        const LibraryCallVars call;
        second()[ObjectsByMaterial] = 0;
        (*drawing).Vars().layers.current = {7, 64};  // the program's own change during the call
    }
    EXPECT_FALSE((*drawing).Vars().viewer.objectsByMaterial);
    EXPECT_EQ((*drawing).Vars().layers.current, (lgl_addr{7, 64})) << "the bytes that the library left are not read";
    EXPECT_NE(FindExport("PGSavevar"), nullptr);
}

}  // namespace
}  // namespace zk::api
