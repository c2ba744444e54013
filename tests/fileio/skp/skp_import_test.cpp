/*
 * Imports SketchUp models into a drawing and checks the symbols, entities, layers, materials and
 * messages that result. The file on disk has little more than a recognisable start; the model's
 * content comes from a scripted backend that ScriptedReader puts into TheSkpReader while it lives.
 * Import then runs the program's own path from the file check through the settings to the finished
 * symbol, which the tests take apart by entity kind. A test without such a reader sees what the
 * program does where no model can be read.
 */
#include "fileio/skp/skp_import.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>

#include "base/message.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "fileio/skp/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/support/test_drawing.h"
#include "plugins/scripted_source.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using namespace testing;
using skp::test::ScriptedBackend;
using skp::test::ScriptedModel;

// The reader that the program's import reads through, for the while of a test.
class ScriptedReader {
public:
    // Takes over the reader entry until destruction. One reader may exist at a time: a second
    // would replace the first, and whichever is destroyed first clears the entry for both.
    explicit ScriptedReader(ScriptedModel model, int failure = 0) : backend_(std::move(model), failure) {
        current = &backend_;
        TheSkpReader() = {.open = [](const char* file, SkpImportOptions options, SkpImportResult* result) {
            return OpenSketchUpFileWith(*current, file, options, result);
        }};
    }
    ~ScriptedReader() {
        TheSkpReader() = {};
        current = nullptr;
    }

private:
    // The lambda in the entry captures nothing, so it reaches the backend through this static
    // pointer.
    static inline ScriptedBackend* current = nullptr;
    ScriptedBackend backend_;
};

class SkpImport : public test::DrawingTest {
protected:
    // Writes the start by which the program knows a model, followed by zeros. What the model
    // contains is up to the scripted reader.
    SkpImport() { std::ofstream(model, std::ios::binary) << '\x0f' << "SketchUp Model" << std::string(30, '\0'); }

    // Gives no value when the import reports failure, so that a test can tell this from a symbol
    // without entities.
    std::optional<TSymbolRec> Import() {
        TSymbolRec symbol;
        if (!ImportSketchUpFile(model, ReadSkpImportSettings(static_cast<int>(PathEntry::SketchUp)), symbol, *drawing))
            return std::nullopt;
        return symbol;
    }

    // Looks at the symbol's own entities and does not go down into nested symbols: a chair inside
    // the model counts as one SymbolRef, and its polygon is not found here.
    static std::vector<TEntityRec> Of(const TSymbolRec& symbol, EntityKind kind) {
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : SymbolEntities(symbol))
            if (ent.kind == kind) found.push_back(ent);
        return found;
    }

    // A face with its corners on a circle of radius 100, bounded by as many edges. Vertices are
    // numbered from 1 and edges from 100, so the numbers stay apart for the 36 and 37 corners used
    // below.
    static std::shared_ptr<skp::Container> Ring(int corners) {
        auto ring = std::make_shared<skp::Container>();
        skp::Loop loop{1, {}};
        for (int k = 0; k < corners; ++k) {
            const double angle = 2 * Pi * k / corners;
            ring->vertices.push_back(skp::Vertex{{k + 1, {}}, 100 * std::cos(angle), 100 * std::sin(angle), 0});
            // Edge k runs from vertex k + 1 to the next one. The remainder closes the ring: with
            // 36 corners the last edge, k = 35, goes from vertex 36 to 36 % 36 + 1 = 1.
            ring->edges.push_back(skp::Edge{
                {100 + k, {}}, skp::ElementHead{}, skp::Identity{k + 1, {}}, skp::Identity{(k + 1) % corners + 1, {}}});
            loop.uses.push_back({skp::Identity{100 + k, {}}, 0});
        }
        ring->faces.push_back(skp::Face{skp::ElementHead{}, {}, {}, std::vector<skp::Loop>{loop}});
        return ring;
    }

    // Symbols of files are named with "\\".
    std::string StoredName(std::string_view name) const {
        std::string stored = (profile / name).native();
        std::replace(stored.begin(), stored.end(), '/', '\\');
        return stored;
    }

    test::FreshProfile profile;
    // Has to be declared after profile, whose folder its initialiser uses.
    FilePath model = profile / "house.skp";
};

TEST(SkpFile, IsKnownByTheWordsAtItsStartInEitherWidth) {
    const test::TempDir folder;
    std::string wide = "\xff\xfe";
    // Each character is followed by a zero byte, low byte first, as the mark at the start of the
    // text announces.
    for (const char c : std::string("\x0eSketchUp Model")) wide += std::string{c, '\0'};
    const FilePath narrow = folder.Write("narrow.skp", "\x0fSketchUp Model\x7b");
    const FilePath utf16 = folder.Write("wide.skp", wide + std::string(20, '\0'));
    // Holds the same words, but not at its start, and so must not pass for a model.
    const FilePath letter = folder.Write("letter.skp", "Dear client, the SketchUp Model is attached.");
    EXPECT_TRUE(IsSketchUpFile(narrow, true));
    EXPECT_TRUE(IsSketchUpFile(utf16, true));
    // With false the check stays silent. It is called before the one with true, while the error
    // line is still empty.
    EXPECT_FALSE(IsSketchUpFile(letter, false));
    EXPECT_EQ(GetErrLineText(), "");
    EXPECT_FALSE(IsSketchUpFile(letter, true));
    EXPECT_EQ(GetErrLineText(), letter.native() + GetMsg(msg::NotASketchUpFile));
}

TEST_F(SkpImport, SaysThatThisSystemReadsNoSketchUpFile) {
    EXPECT_FALSE(Import());
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpNotHere));
    // Overwrites the recognisable start. The message changes with it, so the file's start is
    // judged before the reader is found to be lacking.
    std::ofstream(model) << "not a model";
    EXPECT_FALSE(Import());
    EXPECT_EQ(GetErrLineText(), model.native() + GetMsg(msg::NotASketchUpFile));
}

TEST_F(SkpImport, TurnsFacesIntoPolygonsWithVoidsAndLooseEdgesIntoLines) {
    const ScriptedReader reader({.entities = skp::test::SquareWithHole()});
    const auto symbol = Import();
    ASSERT_TRUE(symbol);
    EXPECT_EQ(symbol->name.str(), StoredName("house"));
    const auto polygons = Of(*symbol, EntityKind::Polygon);
    ASSERT_THAT(polygons, SizeIs(1));
    EXPECT_EQ(polygons[0].polygon.count, 4);
    EXPECT_EQ(polygons[0].polygon.vertices[2], (Point{320, 320, 0}));
    const auto voids = Voids(polygons[0]).ToVector();
    ASSERT_THAT(voids, SizeIs(1));
    EXPECT_EQ(voids[0].polygon.count, 3);
    EXPECT_EQ(voids[0].polygon.vertices[0], (Point{64, 64, 0}));  // the end of the reversed edge 7 to 5
    const auto lines = Of(*symbol, EntityKind::Line3d);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_EQ(lines[0].line.to, (Point{64, 64, 0}));
}

TEST_F(SkpImport, DividesAFaceOfMoreThan36VerticesIntoTriangles) {
    // A face of 36 corners stays one polygon. One of 37 is divided into 37 - 2 = 35 triangles.
    for (const auto& [corners, polygons, sides] : {std::tuple{36, 1u, 36}, {37, 35u, 3}}) {
        const ScriptedReader reader({.entities = Ring(corners)});
        const auto symbol = Import();
        ASSERT_TRUE(symbol);
        const auto made = Of(*symbol, EntityKind::Polygon);
        EXPECT_EQ(made.size(), polygons) << corners;
        EXPECT_EQ(made.front().polygon.count, sides);
        // The ring's edges all bound the face, so none is loose and no line is made of them.
        EXPECT_THAT(Of(*symbol, EntityKind::Line3d), IsEmpty());
    }
}

// A room with a face, two instances of one chair definition and a table as a group. The chair's
// date is the parameter, because it decides whether a chair symbol already in the drawing is used
// again.
ScriptedModel Furnished(double chairDate) {
    ScriptedModel model;
    skp::Definition chair{{40, {}}, "Chair", "Seat", chairDate, {0, 0, 0}, skp::test::SquareWithHole(2)};
    model.definitions = std::vector<std::optional<skp::Definition>>{chair};
    // A copy of the container, so that the instances and the group are added to the room alone.
    auto room = std::make_shared<skp::Container>(*skp::test::SquareWithHole());
    const skp::Transformation at{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1};
    room->instances = {skp::Instance{skp::ElementHead{}, skp::Identity{40, {}}, at},
                       skp::Instance{skp::ElementHead{}, skp::Identity{40, {}}, at}};
    room->groups = {skp::Group{skp::ElementHead{}, "Table", "", {}, skp::test::SquareWithHole(3)}};
    model.entities = room;
    return model;
}

TEST_F(SkpImport, MakesNestedSymbolsOfComponentsAndGroups) {
    const ScriptedReader reader(Furnished(45000.25));
    const auto symbol = Import();
    ASSERT_TRUE(symbol);
    const auto references = Of(*symbol, EntityKind::SymbolRef);
    // Two chairs and the table, with the instances ahead of the group: places 0 and 1 are chairs
    // and place 2 is the table.
    ASSERT_THAT(references, SizeIs(3));
    EXPECT_EQ(references[0].symbolRef.name.str(), "Chair");  // the definition's name, not its second text
    // The instance is moved by 5 along x, and lengths grow by 32 on import, which gives 160.
    EXPECT_EQ(references[0].matrix.cell[3][0], 5 * 32);
    EXPECT_EQ(references[2].symbolRef.name.str(), "Table");
    const auto chair = FindSymbolByName(*drawing, "Chair");
    ASSERT_TRUE(chair);
    const auto date = AtrFindInChain(*drawing, chair->attributes.first, "SYM_ATR_DATE");
    ASSERT_TRUE(date);
    EXPECT_EQ(date->real, 45000.25);
    // The date belongs to the component's symbol; the symbol of the model has none.
    EXPECT_FALSE(AtrFindInChain(*drawing, symbol->attributes.first, "SYM_ATR_DATE"));
}

TEST_F(SkpImport, ReusesWhatIsUpToDateAndNumbersWhatIsNot) {
    const auto names = [&] {
        std::vector<std::string> all;
        for (const TSymbolRec& symbol : Symbols(*drawing)) {
            const std::string name = symbol.name.str();
            // Cuts the folder from names of files. A name without a backslash stays whole, since
            // npos + 1 wraps round to 0.
            all.push_back(name.substr(name.find_last_of('\\') + 1));
        }
        return all;
    };
    {
        const ScriptedReader reader(Furnished(1.5));
        ASSERT_TRUE(Import());
        TSymbolRec again;
        std::unique_ptr<Drawing> scratch;
        // The model is already in the drawing, so its symbol is handed back without a scratch
        // drawing and no name is added.
        EXPECT_TRUE(LoadSkpAsSymbol(model, {}, again, scratch, false));
        EXPECT_EQ(scratch, nullptr);
        EXPECT_THAT(names(), UnorderedElementsAre("Chair", "Table", "house"));
        ASSERT_TRUE(Import());  // the model itself is always built again; the chair of the same date is not
        // The table is a group and carries no date to compare, so it is built again and numbered
        // like the model.
        EXPECT_THAT(names(), UnorderedElementsAre("Chair", "Table", "Table#1", "house", "house#1"));
    }
    // The first reader ended with the block above, so it cannot clear the entry under this one.
    // The date 2.5 differs from the 1.5 of the chair in the drawing, and a numbered chair is made.
    const ScriptedReader changed(Furnished(2.5));
    ASSERT_TRUE(Import());
    EXPECT_THAT(names(), Contains("Chair#1"));
}

// A component that holds itself would be built without end: the instance within is left out.
TEST_F(SkpImport, LeavesOutAComponentWithinItself) {
    ScriptedModel model;
    auto nest = std::make_shared<skp::Container>(*skp::test::SquareWithHole());
    const skp::Transformation unit{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // The instance refers to definition 7, the very one that is given this container below.
    nest->instances = {skp::Instance{skp::ElementHead{}, skp::Identity{7, {}}, unit}};
    model.definitions =
        std::vector<std::optional<skp::Definition>>{skp::Definition{{7, {}}, "Nest", "", 3.0, {0, 0, 0}, nest}};
    auto top = std::make_shared<skp::Container>();
    top->instances = {skp::Instance{skp::ElementHead{}, skp::Identity{7, {}}, unit}};
    model.entities = top;
    const ScriptedReader reader(model);
    const auto symbol = Import();
    ASSERT_TRUE(symbol);
    const auto nested = FindSymbolByName(*drawing, "Nest");
    ASSERT_TRUE(nested);
    EXPECT_THAT(Of(*nested, EntityKind::SymbolRef), IsEmpty());
    // Leaving out the inner instance costs nothing else: the component's own face is still there.
    EXPECT_THAT(Of(*nested, EntityKind::Polygon), SizeIs(1));
}

TEST_F(SkpImport, PutsEntitiesOnTheLayersAndInTheColoursOfTheModel) {
    ScriptedModel model;
    model.layers = std::vector<std::optional<skp::Layer>>{skp::Layer{{5, {}}, "Walls", 1, 0x0000FF}};
    model.materials = std::vector<std::optional<skp::Material>>{skp::Material{{9, {}}, "Brick", 0, 0x3060C0}};
    auto room = std::make_shared<skp::Container>(*skp::test::SquareWithHole());
    // The face names its layer by identity 5 and its material by identity 9, the numbers given to
    // Walls and Brick above.
    room->faces[0]->head = skp::ElementHead{skp::Identity{5, {}}, 1, skp::Identity{9, {}}, 1};
    model.entities = room;
    const ScriptedReader reader(model);
    const auto symbol = Import();
    ASSERT_TRUE(symbol);
    const TEntityRec polygon = Of(*symbol, EntityKind::Polygon).front();
    // The model's colour has red in its lowest byte: 0x3060C0 is red C0, green 60 and blue 30.
    EXPECT_EQ(polygon.colour, RGBtoZDRKRGB({0xC0, 0x60, 0x30}));
    EXPECT_EQ(FindMaterialByIndex(*drawing, polygon.material)->name.str(), "Brick");
    // The layer's name is prefixed with that of the model, here "house".
    EXPECT_EQ(GetLayerNameAt(*drawing, polygon.layer), "house_Walls");
    const TEntityRec line = Of(*symbol, EntityKind::Line3d).front();
    // The loose edge was given no material, so it gets one named after the model and a colour
    // number written in decimal.
    EXPECT_EQ(FindMaterialByIndex(*drawing, line.material)->name.str(), "house" + std::to_string(0x669999));
}

TEST_F(SkpImport, ImportsWhatWasReadBeforeTheReadingStoppedAndSaysSo) {
    ScriptedModel model = Furnished(1);
    model.failingCall = "Table";  // its group is the last thing that the reader asks for
    const ScriptedReader reader(model);
    const auto symbol = Import();
    // A reading that stops midway still yields a symbol; the message is what tells the user that
    // it is in part.
    ASSERT_TRUE(symbol);
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SketchUpReadInPart));
    EXPECT_THAT(Of(*symbol, EntityKind::Polygon), SizeIs(1));
    EXPECT_THAT(Of(*symbol, EntityKind::SymbolRef), SizeIs(2));  // the chairs; the table's group was not read
}

TEST_F(SkpImport, KeepsItsSettingsWithTheTextureFolderBesideTheProgram) {
    const int sketchUp = static_cast<int>(PathEntry::SketchUp);
    const int o2c = static_cast<int>(PathEntry::O2cObjects);
    // Nothing has been stored in this fresh profile yet, so these are the defaults.
    SkpImportOptions options = ReadSkpImportSettings(sketchUp);
    EXPECT_EQ(std::string(options.textureFolder), (GetPathDir(PathEntry::Install) / "Textures/").native());
    EXPECT_TRUE(options.frontOverBack && options.extractTextures && !options.overwriteTextures);
    options.frontOverBack = 0;
    options.overwriteTextures = 1;
    // Stored under the other path entry, overwriteTextures is kept while frontOverBack is not, as
    // the next two checks show.
    WriteSkpImportSettings(o2c, options);
    EXPECT_TRUE(ReadSkpImportSettings(o2c).frontOverBack);  // written back for the SketchUp dialogs only
    EXPECT_TRUE(ReadSkpImportSettings(o2c).overwriteTextures);
    // The folder is stored relative to the program's folder, although the options hold the full
    // path.
    EXPECT_EQ(Read_Ini_String("o2cViewer", "ExtractedTexturePath", ""), "Textures/");
    WriteSkpImportSettings(sketchUp, options);
    EXPECT_FALSE(ReadSkpImportSettings(sketchUp).frontOverBack);
}

}  // namespace
}  // namespace zk
