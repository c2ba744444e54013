/*
 * Checks how drawing records are turned into the fixed byte layouts that macros work on, and how
 * those bytes are read back. Most tests write a record, look at or change single fields by their
 * byte offset, and read the result onto a second record. What the second record held beforehand
 * matters, because fields that the layout lacks, or that a macro may not change, keep their old
 * value. The last test takes the same path through macro memory and the entities stored in a
 * drawing.
 */
#include "macro/records/macro_records.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/support/test_drawing.h"
#include "macro/records/macro_values.h"
#include "macro/records/mode_layout.h"
#include "macro/records/record_layouts.h"

namespace zk {
namespace {

using test::DrawingTest;

// Copies the bytes out because offsets such as 22 and 86 are not aligned for a four-byte type, so
// a cast pointer must not be read there. The caller keeps offset plus the size of T within the
// array; nothing checks it.
template <class T, std::size_t N>
T At(const std::array<std::byte, N>& bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Callers name T, since it decides how many bytes are overwritten: a bare 37 would be an int and
// write four bytes where the field has two.
template <class T, std::size_t N>
void Set(std::array<std::byte, N>& bytes, std::size_t offset, T value) {
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

TEST(MacroValues, WidenSinglesToTheValuesTheyStandFor) {
    EXPECT_EQ(SingleToRealRounded(0.1f), 0.1);
    EXPECT_NE(SingleToReal(0.1f), 0.1);
    // Rounding keeps seven significant digits, so -1234.5678 becomes -1234.568. Plain widening
    // would show the single's own error in the later digits.
    EXPECT_EQ(SingleToRealRounded(-1234.5678f), -1234.568);
    EXPECT_EQ(SingleAngleToReal(static_cast<float>(std::numbers::pi / 2)), std::numbers::pi / 2);
    EXPECT_EQ(SingleAngleToReal(static_cast<float>(std::numbers::pi)), std::numbers::pi);

    // Coordinates that are not finite become 0 one by one, and the valid 1 between them stays.
    const SinglePoint broken{std::nanf(""), 1, INFINITY};
    EXPECT_EQ(SinglePntToPnt(broken), (Point{0, 1, 0}));
    // The conversion is a setting shared by the whole process, so it must be switched on again
    // before the next check and the tests that follow.
    SelectPointConversion(false);
    EXPECT_TRUE(std::isnan(SinglePntToPnt(broken).x));
    SelectPointConversion(true);
    EXPECT_EQ(PntToSinglePnt({1e39, 2, -1e40}), (SinglePoint{0, 2, 0}));
}

TEST(MacroEntityLayout, PutsTheFieldsOfEachKindWhereTheLayoutSays) {
    TEntityRec line;
    line.kind = EntityKind::Line;
    line.colour = 70000;  // cut to 16 bits
    line.line = {{1, 2, 3}, {4, 5, 6}};
    line.addr = {5, 8128};
    MacroEntityBytes macro = EntityToMacro(line);
    EXPECT_EQ(At<std::int16_t>(macro, 0), 1);
    // 70000 - 65536 = 4464 is what remains in the 16-bit field.
    EXPECT_EQ(At<std::int16_t>(macro, 16), static_cast<std::int16_t>(70000));
    EXPECT_EQ(At<std::uint32_t>(macro, 22), 0x1FC00005u);
    EXPECT_EQ(At<float>(macro, 86), 1.0f);
    // The part of the record starts at 86 with six singles, so the last coordinate lies at 86 + 5
    // * 4 = 106.
    EXPECT_EQ(At<float>(macro, 106), 6.0f);

    TEntityRec text;
    text.kind = EntityKind::Text;
    text.text.angle = std::numbers::pi / 2;
    text.text.content.string = "Hall";
    text.text.fontName = "RomanS";
    text.text.trueType = true;
    macro = EntityToMacro(text);
    EXPECT_EQ(At<std::int16_t>(macro, 106), 4) << "the text's length";
    EXPECT_EQ(At<std::uint8_t>(macro, 116), 4);
    EXPECT_EQ(At<char>(macro, 117), 'H');
    // A length byte leads the font name. Eight characters follow from 381, which puts the TrueType
    // flag at 389.
    EXPECT_EQ(At<std::uint8_t>(macro, 380), 6);
    EXPECT_EQ(At<std::uint8_t>(macro, 389), 1);

    TEntityRec polygon;
    polygon.kind = EntityKind::Slab;
    polygon.polygon.count = 3;
    polygon.polygon.vertices[2] = {7, 8, 9};
    polygon.polygon.edgeVisible[2] = true;
    macro = EntityToMacro(polygon);
    EXPECT_EQ(At<std::int16_t>(macro, 86), 3);
    // Vertices start at 102 and take 12 bytes each, so the z of the third is at 102 + 24 + 8 =
    // 134. Room for 36 of them ends at 102 + 36 * 12 = 534, where the edge flags begin, one byte
    // each.
    EXPECT_EQ(At<float>(macro, 102 + 2 * 12 + 8), 9.0f);
    EXPECT_EQ(At<std::uint8_t>(macro, 534 + 1), 0);
    EXPECT_EQ(At<std::uint8_t>(macro, 534 + 2), 1);
}

// Written, read onto a record of zeros and written again, each kind must give the same bytes: what is written is
// what is read.
TEST(MacroEntityLayout, ReadsBackWhatItWritesForEveryKindWithAPart) {
    for (int k = 1; k <= 28; ++k) {
        const auto kind = static_cast<EntityKind>(k);
        if (!IsValidKind(kind)) continue;
        TEntityRec ent;
        ent.kind = kind;
        ent.lineType = 3;
        ent.spacing = 12.5;
        ent.colour = 5;
        auto* bytes = reinterpret_cast<std::byte*>(&ent) + TEntityRec::HeadSize;
        // Steps of 7 share no factor with field sizes of 2, 4 or 8, so the ones fall on different
        // bytes of neighbouring fields.
        for (std::size_t i = 0; i < TEntityRec::PartSize; ++i) {
            bytes[i] = std::byte(i % 7 == 0 ? 1 : 0);  // small numbers and counts in every field
        }
        const MacroEntityBytes first = EntityToMacro(ent);
        // Another entity's values first, so that every field that is read must be overwritten. What is only written
        // keeps the value that it had.
        TEntityRec back = ent;
        TEntityRec other = ent;
        std::memset(&other.part, 3, sizeof other.part);
        other.spacing = 99;
        (void)MacroToEntity(EntityToMacro(other), back);
        const MacroExchange exchanged = MacroToEntity(first, back);
        EXPECT_EQ(exchanged, kind == EntityKind::AttribText ? MacroExchange::HeaderOnly : MacroExchange::Whole) << k;
        EXPECT_EQ(EntityToMacro(back), first) << "kind " << k;
        EXPECT_EQ(back.spacing, 12.5);
    }
}

TEST(MacroEntityLayout, ExchangesOnlyTheHeaderOfTextObjectsAndOtherObjects) {
    for (const EntityKind kind : {EntityKind::AttribText, EntityKind::Object, EntityKind::PlainText, EntityKind::Wall,
                                  EntityKind::LastObject}) {
        TEntityRec ent;
        ent.kind = kind;
        // Marks the part: the mark must not appear in the macro's bytes, which are zero from 86
        // on, and must survive reading them back.
        ent.object.reserved = 77;
        MacroExchange written{};
        const MacroEntityBytes macro = EntityToMacro(ent, &written);
        EXPECT_EQ(written, MacroExchange::HeaderOnly);
        EXPECT_TRUE(std::all_of(macro.begin() + 86, macro.end(), [](std::byte b) { return b == std::byte{0}; }));
        TEntityRec back = ent;
        EXPECT_EQ(MacroToEntity(macro, back), MacroExchange::HeaderOnly);
        EXPECT_EQ(back.object.reserved, 77);
    }
}

TEST(MacroEntityLayout, RefusesCountsBeyondTheirArrays) {
    struct Case {
        EntityKind kind;
        std::size_t countAt;
        int most;
    };
    // Each case names the offset of a count and the largest value it may take. For a polygon 36 is
    // accepted, while 37, -1 and 32767 are refused.
    for (const Case c : {Case{EntityKind::Bezier, 88, 20}, Case{EntityKind::Polygon, 86, 36},
                         Case{EntityKind::Contour, 542, 36}, Case{EntityKind::Dimension, 206, 9}}) {
        TEntityRec ent;
        ent.kind = c.kind;
        MacroEntityBytes macro = EntityToMacro(ent);
        // This value differs from the one in the record, so a part that was copied before its
        // count was refused would fail the comparison below.
        Set<float>(macro, 90, 55.0f);  // a field of the part in each of them
        Set<std::int16_t>(macro, c.countAt, static_cast<std::int16_t>(c.most));
        TEntityRec back = ent;
        EXPECT_EQ(MacroToEntity(macro, back), MacroExchange::Whole) << int(c.kind);
        for (const int count : {c.most + 1, -1, 32767}) {
            Set<std::int16_t>(macro, c.countAt, static_cast<std::int16_t>(count));
            TEntityRec refused = ent;
            EXPECT_EQ(MacroToEntity(macro, refused), MacroExchange::CountRefused) << int(c.kind) << " " << count;
            EXPECT_EQ(std::memcmp(&refused.part, &ent.part, sizeof ent.part), 0) << "the part stays as it was";
        }
    }
}

TEST(MacroEntityLayout, KeepsTheLongerStoredNameWhileTheShortFormStillMatches) {
    struct Case {
        EntityKind kind;
        std::string stored, given, expected;
    };
    const std::string longRef(70, 'r');
    // The layout has room for 8 characters of a font name and 63 of a reference name. If the macro
    // returns exactly that cut form of a longer stored name, the stored one stays, as with
    // "Helvetic" and "HelveticaBold". Any other text is a new name: "door" replaces "doorway"
    // because a name of 7 was never cut.
    const Case cases[] = {
        {EntityKind::Text, "HelveticaBold", "Helvetic", "HelveticaBold"},
        {EntityKind::Text, "HelveticaBold", "RomanS", "RomanS"},
        {EntityKind::Text, "Helvetic", "Helv", "Helv"},  // a stored name of 8 is not the longer form
        {EntityKind::SymbolRef, longRef, longRef.substr(0, 63), longRef},
        {EntityKind::SymbolRef, "doorway", "door", "door"},
        {EntityKind::XRef, longRef, "site", "site"},
    };
    for (const Case& c : cases) {
        TEntityRec given;
        given.kind = c.kind;
        TEntityRec stored;
        stored.kind = c.kind;
        if (c.kind == EntityKind::Text) {
            given.text.fontName = c.given;
            stored.text.fontName = c.stored;
        } else {
            given.symbolRef.name = c.given;
            stored.symbolRef.name = c.stored;
        }
        ASSERT_EQ(MacroToEntity(EntityToMacro(given), stored), MacroExchange::Whole);
        EXPECT_EQ(c.kind == EntityKind::Text ? stored.text.fontName.str() : stored.symbolRef.name.str(), c.expected)
            << c.stored << " / " << c.given;
    }
}

TEST(MacroEntityLayout, NeverTakesTheChainsOfTheStoredRecordFromTheMacro) {
    TEntityRec ent;
    ent.kind = EntityKind::Line;
    ent.addr = {1, 64};
    ent.layer = {1, 128};
    ent.attributes = {{2, 64}, {2, 128}};
    MacroEntityBytes macro = EntityToMacro(ent);
    for (const std::size_t at : {22u, 30u, 34u, 38u}) {
        // 0x00400003 unpacks to {3, 64}, which differs from every address set above, so any one
        // taken from the macro would show.
        Set<std::uint32_t>(macro, at, 0x00400003u);
    }
    TEntityRec back = ent;
    MacroToEntity(macro, back);
    EXPECT_EQ(back.addr, ent.addr);
    EXPECT_EQ(back.layer, ent.layer);
    EXPECT_EQ(back.attributes, ent.attributes);
}

TEST(MacroModeLayout, CarriesTheKindsInTwoBitSetsAndTheFenceBehindTheRecord) {
    test::TestDrawing drawing;
    TModeRec mode = mode_init(*drawing);
    mode_enttype(mode, EntityKind::Spreadsheet);
    MacroModeImage image = ModeToMacro(mode);
    EXPECT_EQ(At<std::uint32_t>(image.mode, 102), 0u);
    EXPECT_EQ(At<std::uint32_t>(image.mode, 106), 1u) << "kind 33 is bit 0 of the second set";
    EXPECT_FALSE(image.fence);

    mode_enttype(mode, EntityKind::Line, EntityKind::Text);
    mode.window = Box::Around({{0, 0, 0}, {10, 20, 0}});
    mode.attribute = "room";
    mode.oneGroup = true;
    const std::vector<Point> fence{{0, 0, 0}, {100, 0, 0}, {50, 80, 0}};
    mode_fence(mode, fence);
    image = ModeToMacro(mode);
    ASSERT_TRUE(image.fence);
    // Kind k is bit k - 1 of the first set: Line is kind 1 and sets bit 0, and Text sets bit 6,
    // which together make 0b1000001.
    EXPECT_EQ(At<std::uint32_t>(image.mode, 102), 0b1000001u);

    // The fence travels apart from the record and is passed as a pointer, which may be null when
    // there is none.
    const auto back = MacroToMode(image.mode, &*image.fence, *drawing);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kinds, mode.kinds);
    EXPECT_EQ(back->window->max, (Point{10, 20, 0}));
    EXPECT_EQ(back->attribute, "room");
    EXPECT_TRUE(back->oneGroup);
    ASSERT_TRUE(back->fence);
    EXPECT_EQ(back->fence->vertices.size(), 3u);

    // The reference at offset 110 is never followed, whatever it holds.
    Set<std::uint32_t>(image.mode, 110, 0xDEADBEEFu);
    EXPECT_TRUE(MacroToMode(image.mode, &*image.fence, *drawing));
    // Offset 72 holds the number of fence points, and 36 is the most that is accepted.
    Set<std::int16_t>(image.mode, 72, 37);
    EXPECT_FALSE(MacroToMode(image.mode, &*image.fence, *drawing)) << "a fence of 37 points";
    Set<std::uint8_t>(image.mode, 4, 9);
    EXPECT_FALSE(MacroToMode(image.mode, nullptr, *drawing)) << "a scan that does not exist";
}

TEST(MacroRecordLayouts, ExchangeAttributesSymbolsVerticesAndViews) {
    TAttribRec attrib = atr_init(AttribKind::Text, "room");
    attrib.text = "Kitchen";
    const MacroAttribBytes macroAttrib = AttribToMacro(attrib);
    EXPECT_EQ(At<std::uint8_t>(macroAttrib, 64), 7);
    TAttribRec back = atr_init(AttribKind::Text);
    EXPECT_TRUE(MacroToAttrib(macroAttrib, back));
    EXPECT_EQ(back.text, "Kitchen");
    EXPECT_EQ(back.name, "room");
    TAttribRec article = atr_init(AttribKind::Article);
    article.article.count = 4;
    TAttribRec articleBack = article;
    // An article's own data is not exchanged: the call answers false and the count of 4 stays as
    // the record had it.
    EXPECT_FALSE(MacroToAttrib(AttribToMacro(article), articleBack));
    EXPECT_EQ(articleBack.article.count, 4);

    TSymbolRec symbol;
    symbol.name = "Chair";
    symbol.maxPnt = {3, 4, 5};
    symbol.refCount = 9;
    TSymbolRec symbolBack;
    MacroToSymbol(SymbolToMacro(symbol), symbolBack);
    EXPECT_EQ(symbolBack.name, "Chair");
    EXPECT_EQ(symbolBack.maxPnt, symbol.maxPnt);
    EXPECT_EQ(symbolBack.refCount, 9);

    TPolyvertRec vertex;
    vertex.point = {1, 2, 0};
    vertex.bulge = 0.5;
    TPolyvertRec straight;
    // The bulge of 0.5 is carried for an arc; for this vertex, whose segment is still the default,
    // it comes back as 0.
    MacroToVertex(VertexToMacro(vertex), straight);
    EXPECT_EQ(straight.point, vertex.point);
    EXPECT_EQ(straight.bulge, 0) << "a straight segment has no bulge";
    vertex.segment = SegmentKind::Arc;
    TPolyvertRec arc;
    MacroToVertex(VertexToMacro(vertex), arc);
    EXPECT_EQ(arc.bulge, 0.5);

    SavedViewRec view;
    view.entityMatrix.cell[3][0] = 100;
    view.fullMatrix.cell[3][0] = 7;
    view.coneAngle = 1;
    view.shortName = "North";
    const MacroViewBytes macroView = ViewToMacro(view);
    // A matrix is written row by row, so cell[3][0] is the thirteenth single, 12 * 4 bytes after
    // the start of the transform at 146.
    EXPECT_EQ(At<float>(macroView, 146 + 12 * 4), 7.0f) << "the third transform is written";
    SavedViewRec viewBack;
    MacroToView(macroView, viewBack);
    EXPECT_EQ(viewBack.entityMatrix.cell[3][0], 100);
    EXPECT_EQ(viewBack.fullMatrix.cell[3][0], 0) << "but never read";
    // The angle comes back as Pi / 3, not as the 1 that was set above.
    EXPECT_EQ(viewBack.coneAngle, std::numbers::pi / 3);
    EXPECT_EQ(viewBack.shortName, "North");
}

class MacroRecords : public DrawingTest {};

TEST_F(MacroRecords, ReadAnEntityFromTheStoreOrAsANewRecordOfItsKind) {
    MacroMemory memory;
    constexpr MacroAddr at = 0x1000;

    TEntityRec fresh = InitEntity(EntityKind::Line);
    fresh.line = {{0, 0, 0}, {10, 0, 0}};
    MacroPutEnt(memory, at, fresh);
    MacroEntity read = MacroGetEnt(memory, at, *drawing);
    // The record was never added to the drawing and has no address, so reading builds a new entity
    // of its kind from the bytes alone.
    EXPECT_FALSE(read.ent.addr);
    EXPECT_EQ(read.ent.kind, EntityKind::Line);
    EXPECT_EQ(read.ent.line.to, (Point{10, 0, 0}));

    TEntityRec stored = InitEntity(EntityKind::Line);
    stored.line = {{0, 0, 0}, {5, 5, 0}};
    stored.keepReadable = true;  // not in the macro layout
    ASSERT_TRUE(ent_add(stored));
    MacroPutEnt(memory, at, stored);
    // The second point starts at 86 + 12 = 98. Reading finds the stored entity by its address and
    // lays the macro's fields over it, so the moved x arrives while keepReadable, which the bytes
    // cannot carry, comes from the store.
    memory.PutReal(at + 98, 42);  // the macro moves the second point
    read = MacroGetEnt(memory, at, *drawing);
    EXPECT_EQ(read.ent.addr, stored.addr);
    EXPECT_TRUE(read.ent.keepReadable);
    EXPECT_EQ(read.ent.line.to.x, 42);

    TModeRec mode = mode_init(*drawing);
    mode_fence(mode, std::vector<Point>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    MacroPutMode(memory, at, mode);
    // Fence points take 12 bytes each, so this is the x of the second one. A macro must reserve
    // room for them behind the record.
    EXPECT_EQ(memory.GetReal(at + MacroModeSize + 12), 1) << "the fence follows the 115 bytes";
    EXPECT_TRUE(MacroGetMode(memory, at, *drawing)->fence);
}

}  // namespace
}  // namespace zk
