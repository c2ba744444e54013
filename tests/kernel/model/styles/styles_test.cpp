/*
 * Follows lists of named styles through saving, merging, default files and purging. A small door
 * style class is registered for the fixture's lifetime, so the lists can create, read and write
 * styles without a real door class. Reopen takes the lists through the store and back, while the
 * tests of short blocks and of a full drawing work on the style blobs directly. Names are matched
 * without regard to case.
 */
#include "base/settings/program_ini.h"
#include "kernel/model/header/drawing_file.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/styles/style_index.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/usage/unused_styles.h"
#include "kernel/store/blob.h"
#include "kernel/store/chains.h"
#include "kernel/support/sample_object.h"
#include "kernel/support/store_checker.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using enum EntityKind;
using testing::ElementsAre;

struct SampleStyle final : TStyleStringListObject {
    explicit SampleStyle(Drawing& drawing) : TStyleStringListObject(drawing, Door) {}

    void SetDefaults() override { look = {.colour = 5, .weight = 7}; }
    // Reads nothing from the file; it keeps the path so that a test can tell which file the list
    // chose.
    bool LoadFromIniFile(const FilePath& file, TExternalLoadedFiles*) override {
        loadedFrom = file;
        return true;
    }
    void SaveKindPart(StreamWriter& stream) const override { WriteSizedPart(stream, BytesOf(look)); }
    // A stored part may be shorter than look. The bytes it lacks leave the fields as SetDefaults
    // made them, so a block without a weight gives 7.
    void LoadKindPart(StreamReader& stream) override { ReadSizedPart(stream, WritableBytesOf(look)); }
    void MapReferences(Drawing& source) override {
        look.material = TranslateMaterialIndex(source, Owner(), look.material);
    }

    TEntityStyleRec look;
    FilePath loadedFrom;
};

class StyleLists : public DrawingTest {
protected:
    StyleLists() { RegisterStyleClass(Door, MakeStyle<SampleStyle>); }
    // The registration outlasts the drawing, so it is taken back for the tests that follow.
    ~StyleLists() override { RegisterStyleClass(Door, nullptr); }

    TStyleStringList& Doors() { return Styles(drawing).List(Door); }
    // Adds a style with defaults when the name is missing, so a failed lookup shows up as colour 5
    // and not as an error. The cast holds while Door is registered to SampleStyle.
    static SampleStyle& Named(TStyleStringList& list, std::string name) {
        return static_cast<SampleStyle&>(list.GetOrAddStyle(name));
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& item : Doors().Items()) names.push_back(item.name);
        return names;
    }
};

TEST_F(StyleLists, TravelWithTheDrawingSevenToAnIndexBlock) {
    // Seven styles fill one index block and the eighth starts another. Going down to three and
    // then none checks that the index gives up blocks it no longer needs.
    for (const auto& [count, blocks] : {std::pair{7, 1}, {8, 2}, {3, 1}, {0, 0}}) {
        Doors().Clear();
        for (int i = 0; i < count; ++i) Named(Doors(), "Door " + std::to_string(i)).look.colour = 10 + i;
        Reopen();

        EXPECT_EQ(ChainLength(Store(), Vars().objects.styleIndex), blocks);
        ASSERT_EQ(std::ssize(Names()), count);
        for (int i = 0; i < count; ++i) EXPECT_EQ(Named(Doors(), "DOOR " + std::to_string(i)).look.colour, 10 + i);
        EXPECT_TRUE(IsSound(drawing));
    }
}

TEST_F(StyleLists, ReadShortBlocksAndKeepThoseWithoutAClass) {
    const auto bytes = [](std::string_view text) {
        const auto raw = std::as_bytes(std::span(text));
        return Bytes(raw.begin(), raw.end());
    };
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length of a literal with zero bytes in it; a plain conversion
    // would stop at the first.
    const Bytes wall = bytes("\x22\1\0Wanything"sv);
    const Bytes stranger = bytes("\x63??"sv);
    ASSERT_TRUE(WriteStyleBlobs(Store(), Vars().objects.styleIndex,
                                std::vector{wall, bytes("\5\1\0D\4\0\x09\0\0\0"sv), stranger}));
    Styles(drawing).LoadFromDrawing(Vars().objects.styleIndex);
    EXPECT_EQ(Named(Doors(), "d").look, (TEntityStyleRec{.colour = 9, .weight = 7}));

    Reopen();
    std::vector<Bytes> stored;
    for (const lgl_addr blob : StyleBlobs(Store(), Vars().objects.styleIndex))
        stored.push_back(ReadBlob(Store(), blob));
    // The door now comes first although it was written second. The two blobs without a class
    // follow in their old order, byte for byte.
    EXPECT_THAT(stored, ElementsAre(testing::_, wall, stranger));
    EXPECT_EQ(stored.at(0).at(0), std::byte{5});
}

TEST_F(StyleLists, FailTheSaveOfAFullDrawingOnlyWhenTheyHaveGrown) {
    Named(Doors(), "Old");
    Reopen();
    while (Store().AllocBlock()) {
    }
    // The one style is already stored, so this save needs no new block and a full store does not
    // matter.
    EXPECT_TRUE(UpdateDrawingFile(drawing));

    Named(Doors(), "New");
    EXPECT_FALSE(UpdateDrawingFile(drawing));
    EXPECT_THAT(boxes.Texts(), testing::Contains("Unable to store smart list data"));
    EXPECT_EQ(StyleBlobs(Store(), Vars().objects.styleIndex).size(), 1U);
}

TEST_F(StyleLists, MergeOverNamesakesAndBringTheirMaterials) {
    Drawing source;
    TStyleStringList& theirs = Styles(source).List(Door);
    Named(theirs, "PANEL").look.material = AddMaterial(source, {.name = "Oak"});
    Named(theirs, "Flush");
    // Takes an index here before the merge, so that Oak need not have the same index in both
    // drawings and the style's material has to be translated.
    AddMaterial(drawing, {.name = "Steel"});
    Named(Doors(), "Panel");

    Doors().MergeStyleList(theirs);
    EXPECT_THAT(Names(), ElementsAre("Panel", "Flush"));
    EXPECT_EQ(FindMaterialByIndex(drawing, Named(Doors(), "Panel").look.material).value().name, "Oak");
}

TEST_F(StyleLists, MakeAMissingStyleFromTheDefaultFile) {
    const FreshProfile profile;
    const FilePath file = profile.Write("Office" + GetMsg(msg::DoorStyleExtension), "");
    Write_Ini_String("Custom Settings", "Default Door Type", (profile / "Office").string());

    const TestDrawing fresh;
    EXPECT_EQ(fresh->Vars().doors.style, "Office");
    EXPECT_NE(Styles(fresh).List(Door).Find("Office"), nullptr);

    // With no name set, the current style is made from the default file and named "Unnamed", and
    // the drawing's setting takes that name.
    fresh->Vars().doors.style = "";
    EXPECT_EQ(static_cast<SampleStyle&>(Styles(fresh).GetCurrentStyle(Door)).loadedFrom, file);
    EXPECT_EQ(fresh->Vars().doors.style, "Unnamed");
}

TEST_F(StyleLists, PurgeSparesTheDefaultAndWhatLayersOrSymbolsUse) {
    const SampleClass doors(Door);
    for (const char* name : {"Default door", "On a layer", "In a symbol", "Spare"}) Named(Doors(), name);
    // The entity names its style in other letter case than the list, and this must still count as
    // use.
    TEntityRec door = AddSample(drawing, Door, "ON A LAYER");
    SampleObject model({drawing, Door});
    model.style.value = "In a symbol";
    door.object.instance = model;
    TSymbolRec symbol = AddSymbolToDrawing(drawing, "Closet").value();
    // Goes into the symbol and not onto a layer, so the search for used styles has to look inside
    // symbols as well.
    ASSERT_TRUE(DbAddEntity({symbol, Vars().layers.current}, door, {}) && sym_update(symbol));
    EXPECT_TRUE(HasUnusedStyles(drawing, Door));

    EXPECT_EQ(PurgeUnusedStyles(drawing, Door, PurgeReport::InBox), 1);
    // The default is spared although no entity here uses it. It was added first but stands last
    // after the purge.
    EXPECT_THAT(Names(), ElementsAre("On a layer", "In a symbol", "Default door"));
    EXPECT_THAT(boxes.Texts(), ElementsAre("1 unused door styles were removed."));
    EXPECT_FALSE(HasUnusedStyles(drawing, Door));
}

}  // namespace
}  // namespace zk::test
