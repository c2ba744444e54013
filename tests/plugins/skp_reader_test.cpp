/*
 * Checks the reader library from its open and close calls down to the records it fills. Most tests
 * tell a ScriptedModel and hand it to Reading, which opens it in its constructor and closes it in
 * its destructor, and look at the SkpImportResult in between. No SDK takes part: the
 * ScriptedBackend delivers the model, and the first test calls the library's own entry without
 * one. Records have to be read while the Reading lives, since its destructor closes the result
 * they belong to.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "plugins/scripted_source.h"
#include "skpreader/skp_records.h"

namespace skp::test {
namespace {

using namespace testing;

SkpImportOptions Options(bool frontOverBack = true, std::string folder = "/textures/") {
    SkpImportOptions options{};
    // options starts zeroed and one byte is held back, so the folder stays terminated even when
    // strncpy cuts it. extractTextures stays 0 unless a test sets it.
    std::strncpy(options.textureFolder, folder.c_str(), sizeof options.textureFolder - 1);
    options.frontOverBack = frontOverBack;
    return options;
}

// Opens and always closes, as the program does.
class Reading {
public:
    Reading(ScriptedModel model, SkpImportOptions options = Options(), int failure = 0)
        : backend(std::move(model), failure), code(OpenSketchUpFileWith(backend, "house.skp", options, &result)) {}
    // Runs for failed readings too, so closing must succeed on a result that was never filled.
    ~Reading() { EXPECT_EQ(CloseSketchUpFile(&result), 0); }

    ScriptedBackend backend;
    SkpImportResult result{};
    // Members are initialised in the order of declaration, so code has to stay after the other
    // two: its initialiser opens the file with backend and writes into result.
    int code;
};

bool AllZero(const void* bytes, std::size_t size) {
    const auto* at = static_cast<const unsigned char*>(bytes);
    return std::all_of(at, at + size, [](unsigned char b) { return b == 0; });
}

TEST(SkpReader, TheShippedLibraryHasNoSdkAndLeavesARecordOfZeros) {
    SkpImportResult result;
    // Filled with a non-zero pattern first, so the zeros found later must have been written by the
    // open call.
    std::memset(&result, 0xAB, sizeof result);
    EXPECT_EQ(OpenSketchUpFile("house.skp", Options(), &result), SkpNoReaderLibrary);
    EXPECT_TRUE(AllZero(&result, sizeof result));
    EXPECT_EQ(CloseSketchUpFile(&result), 0);
    EXPECT_TRUE(AllZero(&result, sizeof result));
}

TEST(SkpReader, PassesOnWhicheverStepOfOpeningFailed) {
    for (const int failure : {SkpNoReaderEntry, SkpNoApplication, SkpNoDocumentOpener, SkpNotAModel}) {
        const Reading reading({}, Options(), failure);
        EXPECT_EQ(reading.code, failure);
        EXPECT_TRUE(AllZero(&reading.result, sizeof reading.result));
    }
}

TEST(SkpReader, CopiesFacesWithTheirLoopsEdgesAndVertices) {
    const Reading reading({.entities = SquareWithHole()});
    ASSERT_EQ(reading.code, SkpRead);
    const SkpEntityLists& model = reading.result.model;
    ASSERT_EQ(model.vertexCount, 7);
    EXPECT_EQ(model.vertices[1].x, 10);
    EXPECT_EQ(model.vertices[6].id, 7);
    ASSERT_EQ(model.edgeCount, 8);
    // Index 7 is the loose edge 18, which belongs to no loop yet is still listed with its ends.
    EXPECT_EQ(model.edges[7].start, 1);
    EXPECT_EQ(model.edges[7].end, 5);
    EXPECT_EQ(model.edges[7].shown, 1);
    ASSERT_EQ(model.faceCount, 1);
    const SkpFaceRec& face = model.faces[0];
    ASSERT_EQ(face.loopCount, 2);
    EXPECT_EQ(face.largestLoop, 4);
    EXPECT_THAT(std::vector<int>(face.loops[0].edges, face.loops[0].edges + 4), ElementsAre(11, 12, 13, 14));
    EXPECT_THAT(std::vector<int>(face.loops[1].edges, face.loops[1].edges + 3), ElementsAre(17, 16, 15));
    EXPECT_THAT(std::vector<int>(face.loops[1].reversed, face.loops[1].reversed + 3), Each(1));
}

TEST(SkpReader, PutsTheOuterLoopFirstAndKeepsAnEmptySlotForAShortLoop) {
    auto container = std::make_shared<Container>(*SquareWithHole());
    Face& face = *container->faces[0];
    // After the swap and the insertion the loops stand as hole, two-edge loop, outer. The record
    // must list outer, hole and then an empty slot for the short loop, so loopCount stays 3.
    std::swap((*face.loops)[0], (*face.loops)[1]);
    face.loops->insert(face.loops->begin() + 1, Loop{0, {{Identity{11, {}}, 0}, {Identity{12, {}}, 0}}});
    // An edge use that delivers no edge is left out, and the loop keeps its count.
    (*face.loops)[2].uses[1].edge.reset();
    const Reading reading({.entities = container});
    const SkpFaceRec& stored = reading.result.model.faces[0];
    ASSERT_EQ(stored.loopCount, 3);
    EXPECT_EQ(stored.loops[0].count, 4);
    // Edge 12 was taken away, so 13 and 14 close up and the last place is 0 while count stays 4.
    EXPECT_THAT(std::vector<int>(stored.loops[0].edges, stored.loops[0].edges + 4), ElementsAre(11, 13, 14, 0));
    EXPECT_EQ(stored.loops[1].count, 3);
    EXPECT_EQ(stored.loops[2].count, 0);
    EXPECT_EQ(stored.loops[2].edges, nullptr);
}

TEST(SkpReader, ChoosesTheMaterialOfAFaceByItsOwnThenByTheSidePreferred) {
    const auto faceWith = [](std::optional<Identity> own, std::optional<Identity> front, std::optional<Identity> back) {
        return Face{ElementHead{{}, own ? 1 : 0, own, 1}, front, back, {}};
    };
    auto container = std::make_shared<Container>();
    // In turn: a face with its own material, one with a back only, one with both sides, and an
    // empty entry. The back-only face gives 9 even when the front is preferred, and the empty
    // entry still has a record, with material 0.
    container->faces = {faceWith(Identity{7, {}}, Identity{8, {}}, Identity{9, {}}),
                        faceWith({}, {}, Identity{9, {}}),
                        faceWith({}, Identity{8, {}}, Identity{9, {}}),
                        {}};
    for (const auto& [front, expected] : {std::pair{true, std::vector{7, 9, 8, 0}}, {false, std::vector{7, 9, 9, 0}}}) {
        const Reading reading({.entities = container}, Options(front));
        std::vector<int> materials;
        for (int f = 0; f < reading.result.model.faceCount; ++f)
            materials.push_back(reading.result.model.faces[f].material);
        EXPECT_EQ(materials, expected) << "front over back: " << front;
    }
}

TEST(SkpReader, TakesTheDefaultColourFromTheRenderingOptions) {
    // The top bytes 7F and 01 must not come through: 0x7F112233 is expected as 0x112233.
    const OptionProvider rendering{"RenderingOptions",
                                   std::vector<Option>{{"FaceBackColor", 0x7F112233}, {"FaceFrontColor", 0x01445566}}};
    // Without options the reader's own defaults are expected, 0x669999 for the front and 0xC88080
    // for the back. The third case puts another provider first, so the right one cannot be taken
    // by position.
    for (const auto& [providers, front, colour] :
         {std::tuple{std::optional<std::vector<OptionProvider>>{}, true, 0x669999u},
          {std::optional<std::vector<OptionProvider>>{}, false, 0xC88080u},
          {std::vector<OptionProvider>{{"ShadowOptions", {}}, rendering}, true, 0x445566u},
          {std::vector<OptionProvider>{rendering}, false, 0x112233u}}) {
        const Reading reading({.options = providers}, Options(front));
        EXPECT_EQ(reading.result.defaultMaterial.colour, colour);
    }
}

TEST(SkpReader, CopiesMaterialsLayersAndDefinitions) {
    test::ScriptedModel model;
    model.materials = std::vector<std::optional<Material>>{
        Material{{{}, 31}, "Brick", 1, 0x2040A0, 1, 0.456, 1, Texture{"C:\\maps\\brick.jpg", 96}}, std::nullopt,
        Material{{}, "Glass", 0, 0xFFFFFF, 0, 0.2, 0, {}}};
    model.layers = std::vector<std::optional<Layer>>{Layer{{5, {}}, std::string(100, 'L'), 0, 0x00FF00}};
    Definition chair{{40, {}}, "Chair", "Chair#1", 45000.5, {1, 2, 3}, SquareWithHole(2)};
    model.definitions = std::vector<std::optional<Definition>>{chair};
    const Reading reading(model, Options(true, "/textures/"));
    const SkpImportResult& result = reading.result;
    ASSERT_EQ(result.materialCount, 3);
    EXPECT_EQ(result.materials[0].id, 31);
    EXPECT_STREQ(result.materials[0].name, "Brick");
    // 0.456 is cut to 45, not rounded to 46.
    EXPECT_EQ(result.materials[0].opacity, 45);
    EXPECT_EQ(result.materials[0].kindFlag, 1);
    EXPECT_STREQ(result.materials[0].textureFile, "C:\\maps\\brick.jpg");  // not extracted
    EXPECT_EQ(result.materials[0].textureSize, 96);
    EXPECT_EQ(result.materials[1].id, -1);  // the absent one is skipped, and Glass moves up
    EXPECT_EQ(result.materials[1].opacity, 100);
    // materialCount still counts the absent entry, so the last of the three records is left
    // zeroed.
    EXPECT_TRUE(AllZero(&result.materials[2], sizeof(SkpMaterialRec)));
    ASSERT_EQ(result.layerCount, 1);
    EXPECT_EQ(std::strlen(result.layers[0].name), 87u);
    EXPECT_EQ(result.layers[0].visible, 0);
    ASSERT_EQ(result.definitionCount, 1);
    EXPECT_STREQ(result.definitions[0].name, "Chair");
    EXPECT_STREQ(result.definitions[0].symbolText, "Chair#1");
    EXPECT_EQ(result.definitions[0].date, 45000.5);
    EXPECT_EQ(result.definitions[0].entities.faceCount, 1);
}

TEST(SkpReader, ExtractsTexturesUnlessTheFileIsThereAndMayNotBeReplaced) {
    // mkdtemp needs the six X at the end and replaces them in place, so the string itself holds
    // the folder's real name afterwards.
    std::string made = std::filesystem::temp_directory_path() / "skp-reader-textures-XXXXXX";
    ASSERT_NE(mkdtemp(made.data()), nullptr);  // a folder of its own: runs side by side share the system's
    const std::filesystem::path folder = made;
    std::ofstream(folder / "kept.png") << "old";
    test::ScriptedModel model;
    model.materials =
        std::vector<std::optional<Material>>{Material{{}, "New", 0, 0, 0, 1, 1, Texture{"maps/new.png", 1}},
                                             Material{{}, "Kept", 0, 0, 0, 1, 1, Texture{"maps/kept.png", 1}}};
    // The scripted source only notes a texture and writes no file. So kept.png is there in both
    // passes and new.png in neither, and New is extracted each time while Kept depends on
    // overwrite.
    for (const bool overwrite : {false, true}) {
        SkpImportOptions options = Options(true, folder.string() + "/");
        options.extractTextures = 1;
        options.overwriteTextures = overwrite;
        const Reading reading(model, options);
        EXPECT_EQ(std::string(reading.result.materials[1].textureFile), (folder / "kept.png").string());
        EXPECT_THAT(reading.backend.written, Contains(HasSubstr("kept.png")).Times(overwrite ? 1 : 0));
        EXPECT_THAT(reading.backend.written, Contains(StartsWith("New > ")));
    }
    std::filesystem::remove_all(folder);
}

TEST(SkpReader, KeepsGroupsInstancesAndTheirMatrices) {
    auto container = std::make_shared<Container>();
    // Entries 1 and 4, 1e-9 and -3e-7, are so close to zero that they must come out as exact
    // zeros; the shift of 100 in entry 12 must stay.
    Transformation placed{1, 1e-9, 0, 0, -3e-7, 1, 0, 0, 0, 0, 1, 0, 100, 200, 0, 1};
    // The second instance names no definition: its record keeps its place, with definition 0 and a
    // zero at matrix[0] in spite of the placement given.
    container->instances = {Instance{ElementHead{}, Identity{40, {}}, placed}, Instance{ElementHead{}, {}, placed}};
    container->groups = {Group{ElementHead{}, "", "Table", {}, SquareWithHole(3)}};
    const Reading reading({.entities = container});
    const SkpEntityLists& model = reading.result.model;
    ASSERT_EQ(model.instanceCount, 2);
    EXPECT_EQ(model.instances[0].definition, 40);
    EXPECT_EQ(model.instances[0].matrix[1], 0.0);
    EXPECT_EQ(model.instances[0].matrix[4], 0.0);
    EXPECT_EQ(model.instances[0].matrix[12], 100);
    EXPECT_EQ(model.instances[1].definition, 0);
    EXPECT_EQ(model.instances[1].matrix[0], 0.0);
    ASSERT_EQ(model.groupCount, 1);
    EXPECT_STREQ(model.groups[0].name, "Table");
    // The group was given no transformation; the first and last diagonal elements stand for the
    // identity it gets.
    EXPECT_EQ(model.groups[0].matrix[0], 1);
    EXPECT_EQ(model.groups[0].matrix[15], 1);
    ASSERT_NE(model.groups[0].entities, nullptr);
    EXPECT_EQ(model.groups[0].entities->vertexCount, 7);
}

// What was read before the failure stays, whole; the result says that it is a part.
TEST(SkpReader, SaysThatAReadingThatStoppedEarlyIsAPart) {
    test::ScriptedModel model;
    model.materials = std::vector<std::optional<Material>>{Material{{1, {}}, "Brick"}};
    model.layers = std::vector<std::optional<Layer>>{Layer{{5, {}}, "Walls"}};
    model.entities = SquareWithHole();
    // Answer throws SkpStatusError at this call. Materials and layers were read before it; the
    // entities would come later, so none of their 7 vertices is expected in the result.
    model.failingCall = "Definitions";
    const Reading reading(model);
    EXPECT_EQ(reading.code, SkpReadInPart);
    EXPECT_EQ(reading.result.materialCount, 1);
    EXPECT_EQ(reading.result.layerCount, 1);
    EXPECT_EQ(reading.result.model.vertexCount, 0);
}

}  // namespace
}  // namespace skp::test
