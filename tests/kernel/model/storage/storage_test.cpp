/*
 * Exercises the way of layers and entities into a drawing's blocks and back. Records are made by
 * DbInitEntity, go in through DbAddEntity or StoreEntityRecord and come out through DbGetEntity,
 * which may repair what it reads; ReadEntityBlocks and the stored fields show the raw blocks for
 * comparison. Several tests fill the store first and count its used blocks, since a refused entity
 * must give back whatever it took. The fixture's layer record is shared state: adding an entity
 * updates its chain ends and its count.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "geometry/space/matrix_repair.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/objects/class_registry.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/font_attributes.h"
#include "kernel/model/storage/formed_entity.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/switches.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/chains.h"
#include "kernel/store/entity_fields.h"
#include "kernel/store/messages.h"
#include "kernel/support/db_error_matcher.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk {
namespace {

using enum EntityKind;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Adds go through the layer member, so a test can read the ends of the chain and the entity count
// from it without fetching the layer again.
class Storage : public test::DrawingTest {
protected:
    TEntityRec New(EntityKind kind) { return DbInitEntity(drawing, kind); }
    bool Add(TEntityRec& ent) { return DbAddEntity(layer, ent, Vars().style); }
    // The record is taken by value, so the caller's own stays without an address. Use the returned
    // one for later stores, or pass the same unstored record again to add another entity.
    TEntityRec Added(TEntityRec ent) {
        EXPECT_TRUE(Add(ent));
        return ent;
    }
    TEntityRec Get(lgl_addr address) { return DbGetEntity(drawing, address).value(); }

    std::vector<std::string> AttribNames(lgl_addr entity) {
        std::vector<std::string> names;
        for (const TAttribRec& attribute : Attributes(Get(entity))) names.push_back(attribute.name.str());
        return names;
    }

    // Its blocks hold what DbFormEntity lays out for the record as it was added, with these links.
    void ExpectStoredAsImage(const TEntityRec& added, lgl_addr prev, lgl_addr next) {
        TEntityRec formed = added;
        std::vector<zk::Block> image;
        ASSERT_TRUE(DbFormEntity(layer, formed, Vars().style, image));
        // The formed image knows nothing of its neighbours. Both links lie in the first block, so
        // they are put there before the blocks are compared byte for byte.
        image.front().Put(stored::Next.position, next);
        image.front().Put(stored::Prev.position, prev);
        const std::vector<lgl_addr> blocks = ChainBlocks(Store(), added.addr);
        ASSERT_EQ(blocks.size(), image.size());
        for (std::size_t i = 0; i < blocks.size(); ++i)
            EXPECT_EQ(Store().GetBlockPtr(blocks[i])->data, image[i].data) << "block " << i;
    }

    TLayerRec layer = DbGetLayer(drawing, Vars().layers.current).value();
};

TEST_F(Storage, ALayerHasItsPlacesInTheFileAndReadsBack) {
    TLayerRec put = DbNewLayer(drawing).value();
    EXPECT_EQ(DbGetLayer(drawing, put.addr), (TLayerRec{.addr = put.addr, .drawing = *drawing}));

    // The numbers run on from field to field, so two fields that were swapped on the way to the
    // store or back would show up as a difference.
    put = {put.addr,
           put.drawing,
           {1, 64},
           {2, 64},
           {{3, 64}, {4, 64}},
           false,
           false,
           5,
           6,
           7,
           "Walls",
           {{8, 64}, {9, 64}},
           {{10, 11}, {12, 13}, {14, 15}, {16, 17}, true, false, true, 0, 18, 19},
           20,
           LayerLock::Locked,
           {21, 22, 23},
           {24, 25, 26},
           {27, 28, 29},
           30,
           31};
    DbPutLayer(put);

    // The layer was stored as "Walls" but still equals a record whose name was given with three
    // trailing blanks, so such blanks do not tell two layers apart.
    put.name = "Walls   ";
    EXPECT_EQ(DbGetLayer(drawing, put.addr), put);
    // Blocks are numbered from 1 here. Reading at fixed byte positions catches a change of layout
    // that writer and reader share, which the round trip above would let through.
    const auto block = [&](int number) { return *Store().GetBlockPtr(ChainBlocks(Store(), put.addr).at(number - 1)); };
    EXPECT_EQ(block(1).Get<std::uint16_t>(26), 31);
    EXPECT_EQ(block(1).Get<lgl_addr>(56), put.entities.last);
    EXPECT_EQ(block(2).Get<lgl_addr>(56), put.attributes.first);
    EXPECT_EQ(block(3).Get<lgl_addr>(56), put.attributes.last);
    EXPECT_EQ(block(4).Get<LayerLock>(36), LayerLock::Locked);
    EXPECT_EQ(block(5).Get<double>(48), 26);

    // A null address is an ordinary miss for a read, but an error that is raised for a write.
    EXPECT_FALSE(DbGetLayer(drawing, {}));
    EXPECT_THAT([] { DbPutLayer({}); }, RaisesDbError(DbError::LayerWithoutAddress));
}

// A new layer's blocks are copied from an image, and must hold what writing its record would, held or not.
TEST_F(Storage, ANewLayerHoldsWhatWritingItsRecordWould) {
    const auto bytes = [&](lgl_addr layer) {
        return ReadChainBytes(Store(), layer, 0, std::size_t{LayerBlockCount} * BlockDataSize);
    };
    // Writes the record over the blocks that DbNewLayer made and compares the bytes from before
    // and after. A byte that the image had wrong would be changed by the write and so make the two
    // differ.
    const auto asWritten = [&](const TLayerRec& layer) {
        const std::vector<std::byte> made = bytes(layer.addr);
        DbPutLayerNoUndo(layer);
        return made == bytes(layer.addr) && ChainBlocks(Store(), layer.addr).size() == LayerBlockCount;
    };
    EXPECT_TRUE(asWritten(DbNewLayer(drawing).value()));

    // Declared outside the block because the bytes are to be compared after the hold has ended,
    // when the layer must be complete in the store.
    std::optional<TLayerRec> held;
    {
        const LayerHold hold(drawing);
        held = DbNewLayer(drawing);
        EXPECT_EQ(HeldLayer(drawing, held.value().addr)->addr, held->addr);
    }
    EXPECT_TRUE(asWritten(*held));
    EXPECT_EQ(DbGetLayer(drawing, held->addr), (TLayerRec{.addr = held->addr, .drawing = *drawing}));
}

TEST_F(Storage, AddingAppendsAndAStaleRecordCannotBreakTheChain) {
    Vars().style.colour = 9;
    TEntityRec first = Added(New(Line));
    TEntityRec copy = first;
    // The copy also carries the address of the first line. The added entity must get an address of
    // its own and start with no group and no selection, whatever the record says.
    copy.group.number = copy.selectionBits = 3;
    const TEntityRec second = Added(copy);
    // Set in the store alone, so that the record in hand is out of date in this field too.
    stored::GroupEnd.Set(Store(), first.addr, true);

    // This record dates from before the second line was added, so it has no next link and no group
    // end. Storing it must change the geometry and keep both of those as the store has them;
    // writing them from the record would cut the second line off.
    first.line.to = {5, 5};
    ASSERT_TRUE(StoreEntityRecord(first));

    EXPECT_EQ(layer.entities, (ChainEnds{first.addr, second.addr}));
    EXPECT_EQ(layer.entCount, 2);
    const std::vector<TEntityRec> chain = EntityChain(drawing, first.addr).ToVector();
    ASSERT_EQ(chain.size(), 2);
    EXPECT_EQ(chain[0].line.to, (Point{5, 5}));
    EXPECT_TRUE(chain[0].groupEnd);
    EXPECT_EQ(chain[1].prev, first.addr);
    EXPECT_EQ(chain[1].layer, layer.addr);
    EXPECT_EQ(chain[1].colour, 9);
    EXPECT_EQ(chain[1].group, GroupWords{});
    EXPECT_EQ(chain[1].selectionBits, 0);
}

// Each added line is linked from the one before, whether that lies in the page of the new one or in an earlier page.
TEST_F(Storage, LinesAddedAcrossPagesFormOneChainBothWays) {
    std::vector<lgl_addr> added;
    // A line takes at least one block, so three pages' worth of lines cannot fit in fewer than
    // three pages. The check below needs the first and last line to be at least two pages apart.
    for (int i = 0; i < 3 * BlocksPerPage; ++i) added.push_back(Added(New(Line)).addr);
    ASSERT_GT(added.back().page, added.front().page + 1);

    std::vector<lgl_addr> forwards, backwards;
    for (const TEntityRec& ent : EntityChain(drawing, layer.entities.first)) {
        // A chain that loops back on itself would keep this walk going for ever. It stops one
        // entity beyond the expected number, which is enough to make the comparison fail.
        if (forwards.size() > added.size()) break;
        forwards.push_back(ent.addr);
    }
    for (lgl_addr at = layer.entities.last; at && backwards.size() <= added.size(); at = stored::Prev.Get(Store(), at))
        backwards.push_back(at);
    std::ranges::reverse(backwards);
    EXPECT_EQ(forwards, added);
    EXPECT_EQ(backwards, added);
}

// A line, an arc or a marker is stored in the blocks that DbFormEntity lays out for it, with its links to its
// neighbours, wherever in the chain it goes.
TEST_F(Storage, AnEntityThatKeepsAllInItsBlocksIsStoredAsItsImageWithItsLinks) {
    const TEntityRec first = Added(New(Line));
    const TEntityRec last = Added(New(Line));
    TEntityRec arc = New(Arc);
    arc.arc = {.centre = {3, 4, 0}, .radius = 2, .startAngle = 1, .endAngle = 2};
    // Goes between the two lines, so the prev link of the last line has to be rewritten as well as
    // the arc's own links.
    ASSERT_TRUE(DbAddEntity(layer, arc, Vars().style, {.after = first.addr}));
    // Without linking, the entity gets blocks and an address but no neighbours, and the ends of
    // the layer's chain stay where they were.
    TEntityRec loose = New(Marker);
    ASSERT_TRUE(DbAddEntity(layer, loose, Vars().style, {.link = false}));

    EXPECT_EQ(layer.entities, (ChainEnds{first.addr, last.addr}));
    std::vector<lgl_addr> order;
    for (const TEntityRec& ent : EntityChain(drawing, first.addr)) order.push_back(ent.addr);
    EXPECT_THAT(order, ElementsAre(first.addr, arc.addr, last.addr));
    EXPECT_EQ(stored::Prev.Get(Store(), last.addr), arc.addr);

    ExpectStoredAsImage(arc, first.addr, last.addr);
    ExpectStoredAsImage(loose, {}, {});
}

// The same when the page that the first blocks come from has too few left, and the rest come from another.
TEST_F(Storage, AnEntityWhoseBlocksComeFromTwoPagesIsStoredAsItsImage) {
    const TEntityRec first = Added(New(Line));
    // The block's index in its page is its offset divided by BlockSize, from 0 to BlocksPerPage -
    // 1. Stopping once index BlocksPerPage - 2 is taken leaves the last block free, so an arc of
    // two blocks or more has to continue in another page.
    for (;;) {
        const std::optional<lgl_addr> block = Store().AllocBlock();
        ASSERT_TRUE(block);
        if (block->offset / BlockSize == BlocksPerPage - 2) break;  // one is left in its page
    }
    TEntityRec arc = New(Arc);
    arc.arc = {.centre = {3, 4, 0}, .radius = 2, .startAngle = 1, .endAngle = 2};
    ASSERT_GE(EntBlockCount(arc), 2);
    ASSERT_TRUE(Add(arc));

    const std::vector<lgl_addr> blocks = ChainBlocks(Store(), arc.addr);
    EXPECT_NE(blocks.front().page, blocks.back().page);
    ExpectStoredAsImage(arc, first.addr, {});
    EXPECT_EQ(stored::Next.Get(Store(), first.addr), arc.addr);
}

TEST_F(Storage, AFullDrawingTakesNoLineAndKeepsNoneOfItsBlocks) {
    TEntityRec line = New(Line);
    while (Store().HasRoomFor(EntBlockCount(line))) ASSERT_TRUE(Store().AllocBlock());
    // Counted after the filling, when fewer blocks are free than a line needs. Any that the failed
    // add took and kept would raise this number.
    const int used = Store().BlocksUsed();

    EXPECT_FALSE(Add(line));
    EXPECT_EQ(GetErrLineText(), msg::DrawingFull.text);
    EXPECT_EQ(Store().BlocksUsed(), used);
    EXPECT_TRUE(layer.entities.empty());
}

TEST_F(Storage, ARefusedEntityLeavesNoTrace) {
    const int used = Store().BlocksUsed();
    TEntityRec tooMany = New(Polygon);
    // One vertex over the limit, which makes this a refusal for the record's content; the locked
    // layer below is a refusal for where it would go.
    tooMany.polygon.count = MaxPolygonVertices + 1;
    EXPECT_FALSE(Add(tooMany));

    layer.lock = LayerLock::Locked;
    DbPutLayer(layer);
    TEntityRec line = New(Line);
    EXPECT_FALSE(Add(line));

    EXPECT_EQ(Store().BlocksUsed(), used);
    EXPECT_EQ(layer.entCount, 0);
    EXPECT_TRUE(layer.entities.empty());
}

TEST_F(Storage, AFullDrawingTakesNoTextWhoseFontItCouldNotKeep) {
    TEntityRec text = New(Text);
    while (Store().HasRoomFor(EntBlockCount(text) + 1)) ASSERT_TRUE(Store().AllocBlock());
    // The loop above ends with just as many blocks free as the text record takes. The record alone
    // would fit, but its font goes into an attribute that needs at least one more.
    const int used = Store().BlocksUsed();

    EXPECT_FALSE(Add(text));
    EXPECT_EQ(GetErrLineText(), msg::DrawingFull.text);
    EXPECT_EQ(Store().BlocksUsed(), used);

    // An ellipse fits and leaves no block free, which shows that the text was refused for want of
    // room for its font and not for its own blocks.
    Added(New(Ellipse));
    EXPECT_FALSE(Store().AllocBlock());
}

TEST_F(Storage, RecordsAreNormalisedOnTheirWayIn) {
    const test::FreshProfile profile;
    TEntityRec arc = New(Arc);
    // The radius loses its sign and the angles move up by a full turn, from -HalfPi and 0 to 3 *
    // HalfPi and TwoPi. The end stays a quarter turn after the start; bringing each angle into
    // range alone could turn the 0 into an end before the start.
    arc.arc = {.radius = -2, .startAngle = -HalfPi, .endAngle = 0};
    arc = Get(Added(arc).addr);
    EXPECT_EQ(arc.arc.radius, 2);
    EXPECT_DOUBLE_EQ(arc.arc.startAngle, 3 * HalfPi);
    EXPECT_DOUBLE_EQ(arc.arc.endAngle, TwoPi);

    TEntityRec holed = New(Polyline);
    // For a surface with voids the setting decides: with AutoClosePolylines on, the polyline is
    // closed as it is stored; with it off, it stays open and is no longer a surface.
    holed.polyline = {.surface = true, .voids = {layer.addr, layer.addr}};
    EXPECT_TRUE(Get(Added(holed).addr).polyline.closed);
    Write_Ini_Bool("General", "AutoClosePolylines", false);
    EXPECT_FALSE(Get(Added(holed).addr).polyline.closed);
    EXPECT_FALSE(Get(Added(holed).addr).polyline.surface);

    TEntityRec lifted = New(Polyline);
    // A matrix that does nothing but lift by 12 is folded into the shape: baseZ takes the 12 and
    // the matrix goes back to identity.
    lifted.matrix.cell[3][2] = 12;
    lifted = Get(Added(lifted).addr);
    EXPECT_EQ(lifted.matrix, Matrix{});
    EXPECT_EQ(lifted.polyline.baseZ, 12);

    Store().fileKind = FileKind::Drawing11;
    // A file of this kind keeps neither value: the material 4 reads back as 0 and the pen style 4
    // as 1.
    Vars().style.material = Vars().style.penStyle = 4;
    const TEntityRec old = Get(Added(New(Line)).addr);
    EXPECT_EQ(old.material, 0);
    EXPECT_EQ(old.penStyle, 1);

    arc.kind = EntityKind{27};
    EXPECT_THAT([&] { StoreEntityRecord(arc); }, RaisesDbError(DbError::WritingInvalidKind));
}

TEST_F(Storage, TheWholeFontOfATextOrDimensionLivesInItsAttributes) {
    TEntityRec text = New(Text);
    text.text.fontName = "Architect Hand";
    text = Added(text);
    EXPECT_EQ(Get(text.addr).text.fontName, "Architect Hand");

    // Two font attributes are planted beside the one the text already has. Storing must end with
    // one font attribute of the right sort, not update the first it finds and leave the others to
    // be read later.
    ASSERT_TRUE(AddAtrToChain(text, TextAttrib(TrueTypeFontAttrib, "Stray")));
    ASSERT_TRUE(AddAtrToChain(text, TextAttrib(TrueTypeFontAttrib, "Twin")));
    text.text.trueType = true;
    text.text.fontName = "Liberation Serif";
    text.text.ttf = {true, false, 32, 1000 + 0x202020};
    ASSERT_TRUE(StoreEntityRecord(text));
    EXPECT_THAT(AttribNames(text.addr), UnorderedElementsAre(TrueTypeFontAttrib, TTFPropAttrib));
    EXPECT_EQ(Get(text.addr).text.fontName, "Liberation Serif");
    EXPECT_EQ(Get(text.addr).text.ttf, text.text.ttf);

    // The record still holds its TrueType properties here. Storing it as a vector font must drop
    // their attribute, so that a later read gives the default properties.
    text.text.trueType = false;
    ASSERT_TRUE(StoreEntityRecord(text));
    EXPECT_THAT(AttribNames(text.addr), ElementsAre(VectorFontAttrib));
    EXPECT_EQ(Get(text.addr).text.ttf, TTFProperties{});

    TEntityRec dimension = New(Dimension);
    dimension.dim.dimfont = "Liberation Sans";
    dimension.dim.dmwinfont = true;
    dimension = Get(Added(dimension).addr);
    EXPECT_EQ(dimension.dim.dimfont, "Liberation Sans");
    EXPECT_TRUE(dimension.dim.dmwinfont);
}

TEST_F(Storage, TrueTypePropertiesOfTheOlderFormAreConverted) {
    // The length is given because the text begins with zero bytes; without it the view would end
    // at the first of them and be empty.
    TAttribRec older = TextAttrib(TTFPropAttrib, std::string_view("\0\0\xFF\xFF\5\0\0\0", 8));
    ASSERT_TRUE(AddAtrToChain(layer, older));

    // Decoding also converts: it writes the attribute back in the present form, so its stored text
    // then has the size of TTFProperties.
    EXPECT_EQ(DecodeTTFPropAttrib(older), (TTFProperties{false, true, -1, 5}));
    EXPECT_EQ(DbGetAttrib(drawing, older.addr)->text.size(), sizeof(TTFProperties));
    EXPECT_EQ(DecodeTTFPropAttrib(TextAttrib(TTFPropAttrib, "odd")), std::nullopt);

    // Colours out of range are brought into 1 to 255 rather than refused; 0 and 500 are the two
    // sides of that range.
    const TTFProperties mended = DecodeTTFPropAttrib(EncodeTTFPropAttrib({true, true, 0, 500})).value();
    EXPECT_THAT((std::array{mended.outlineColour, mended.fillColour}),
                testing::Each(testing::AllOf(testing::Ge(1), testing::Le(255))));
}

TEST_F(Storage, AReferenceFindsItsSymbolByNameAndOwnsItsNameChain) {
    TSymbolRec symbol = AddSymbolToDrawing(drawing, "Chair").value();
    symbol.extState = SymbolMode::MeasureExtents;
    sym_update(symbol);
    TEntityRec reference = New(SymbolRef);
    reference.symbolRef.name = "CHAIR";

    const TEntityRec first = Added(reference);
    // Added from a record that is already stored, so it arrives with the first reference's data.
    // It must get a name chain of its own, or the renaming below would rename the first one too.
    TEntityRec second = Added(first);
    // No symbol has this name, so the reference is stored with its full 255 characters and a null
    // symbol address.
    second.symbolRef.name = std::string(255, 'x');
    ASSERT_TRUE(StoreEntityRecord(second));

    EXPECT_EQ(Get(first.addr).symbolRef.name, "CHAIR");
    EXPECT_EQ(Get(first.addr).symbolRef.symbol, symbol.addr);
    EXPECT_TRUE(Get(first.addr).plotSized);
    EXPECT_EQ(Get(second.addr).symbolRef.name, second.symbolRef.name);
    EXPECT_FALSE(Get(second.addr).symbolRef.symbol);
}

TEST_F(Storage, AWallWithoutLengthIsRefusedBeforeAnythingIsLinked) {
    const auto object = NewObject(drawing, Wall);
    object->AddPoint({1, 1, 0});
    // The points differ in z alone. Length is measured in plan, so this wall has none.
    object->AddPoint({1, 1, 9});
    TEntityRec wall = DbInitEntity(drawing, Wall, *object);
    const int used = Store().BlocksUsed();

    EXPECT_FALSE(Add(wall));
    EXPECT_EQ(Store().BlocksUsed(), used);
    EXPECT_EQ(layer.entCount, 0);

    // The wall record refers to this same object, so moving the point here is enough to make the
    // record acceptable.
    object->Points().SetPoint(1, {5, 1, 0});
    ASSERT_TRUE(Add(wall));
    // The refused store leaves the bad point in the object in memory, so the check has to reload
    // the object to see that the blocks still hold {5, 1, 0}.
    ObjectOf(wall)->Points().SetPoint(1, {1, 1, 0});
    EXPECT_FALSE(StoreEntityRecord(wall));
    EXPECT_EQ(ObjectOf(*DbGetEntity(drawing, wall.addr, ObjectLoad::Reload))->Points().GetPoint(1), (Point{5, 1, 0}));
}

TEST_F(Storage, ADamagedMatrixIsRepairedInTheStoreOnlyWhereThatIsAllowed) {
    TEntityRec cone = New(Cone);
    cone.matrix.cell[0][0] = std::nan("");
    cone = Added(cone);
    // Reads the blocks directly. DbGetEntity would hand out a repaired matrix, and might write it
    // back, which is just what is being observed.
    const auto storedMatrix = [&](Drawing& home) {
        TEntityRec raw;
        EXPECT_TRUE(ReadEntityBlocks(home.Store(), cone.addr, raw));
        return raw.matrix;
    };

    const test::TempDir folder;
    const std::vector<std::byte> image = Store().Image();
    const auto file = folder.Write("plan", {reinterpret_cast<const char*>(image.data()), image.size()});
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    Drawing readOnly(*TDrawingStore::OpenDrawingStore(OpenStoreFile(file)));
    EXPECT_EQ(DbGetEntity(readOnly, cone.addr)->matrix, Matrix{});
    // The read above gave back a repaired matrix, but the store still holds the NaN, which
    // compares unequal to identity.
    EXPECT_NE(storedMatrix(readOnly), Matrix{});

    {
        const Override suspended(drawing->Get<RepairSuspension>().on, true);
        EXPECT_EQ(Get(cone.addr).matrix, Matrix{});
        EXPECT_NE(storedMatrix(drawing), Matrix{});
    }
    // Called for its effect: with the suspension over and the store writable, the read writes the
    // repaired matrix back.
    Get(cone.addr);
    EXPECT_EQ(storedMatrix(drawing), Matrix{});
}

}  // namespace
// The repair that a read makes of a stored matrix: the implausible cells go, and an ellipse also loses its translation
// and any collapsed axis. The store is written only when that changed anything.
TEST_F(Storage, AReadRepairsAStoredMatrixAsThePlainRepairsWould) {
    const auto correction = MatrixCorrection::On;
    // An identity matrix with one cell replaced, so each case differs from a sound matrix in one
    // place.
    const auto withCell = [](int row, int column, double value) {
        Matrix m;
        m.cell[row][column] = value;
        return m;
    };
    Matrix turned;
    turned.cell[0][0] = turned.cell[1][1] = 0;
    turned.cell[0][1] = 1;
    turned.cell[1][0] = -1;
    Matrix scaledAndMoved = withCell(3, 0, 4);
    scaledAndMoved.cell[0][0] = 2.5;
    scaledAndMoved.cell[3][1] = -7;
    // Sound matrices, collapsed axes, negative zeros and cells that are not finite or are
    // extremely small or large. The negative zeros matter because they equal 0 yet have other
    // bits.
    const std::vector<Matrix> matrices{
        Matrix{},
        turned,
        scaledAndMoved,
        withCell(0, 0, 0),
        withCell(1, 1, 0),
        withCell(0, 1, -0.0),
        withCell(3, 2, -0.0),
        withCell(0, 0, std::nan("")),
        withCell(2, 1, std::numeric_limits<double>::infinity()),
        withCell(1, 2, 1e-200),
        withCell(3, 2, 1e200),
        withCell(2, 0, std::numeric_limits<double>::denorm_min()),
    };
    for (const EntityKind kind : {Cone, Ellipse, SymbolRef, Polygon, EntityKind::Circle}) {
        TEntityRec ent = Added(New(kind));
        for (std::size_t i = 0; i < matrices.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", matrix " << i);
            ent.matrix = matrices[i];
            // Puts the matrix in as it is, so the damage is in the store when Get reads it.
            WriteEntityBlocks(Store(), ent);
            TEntityRec stored;
            ASSERT_TRUE(ReadEntityBlocks(Store(), ent.addr, stored));
            // mat_fixbad gives a matrix only if it changed something, hence the fallback to the
            // stored one. The second repair, for ellipses alone, works on the result of the first.
            const Matrix plausible = mat_fixbad(stored.matrix, correction).value_or(stored.matrix);
            const Matrix repaired = kind == Ellipse ? mat_fixdiag(plausible, correction) : plausible;
            // A matrix that equals its repair keeps its own bits, a -0 among them.
            const Matrix expected = repaired == stored.matrix ? stored.matrix : repaired;

            const TEntityRec read = Get(ent.addr);
            // Compared as bytes because == takes -0.0 for 0.0 and finds a NaN unequal even to
            // itself.
            EXPECT_EQ(std::memcmp(&read.matrix, &expected, sizeof(Matrix)), 0);
            TEntityRec rewritten;
            ASSERT_TRUE(ReadEntityBlocks(Store(), ent.addr, rewritten));
            EXPECT_EQ(std::memcmp(&rewritten.matrix, &expected, sizeof(Matrix)), 0);
        }
    }
}

}  // namespace zk
