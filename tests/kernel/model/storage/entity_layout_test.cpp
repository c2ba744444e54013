/*
 * Pins down where each field of an entity lies in its chain of blocks, and how the stored bytes
 * turn back into a record. Sample tables pair a filled record with the bytes expected at given
 * positions; the fixture writes the record to a new chain, compares the bytes and reads it back,
 * whole or by its head alone. Other tests overwrite or cut a chain that was written correctly, to
 * see which damage is converted, which is refused with false and which raises an error. The
 * entity's address, set on writing, links these steps.
 */
#include "kernel/model/storage/entity_layout.h"

#include <gmock/gmock.h>

#include <functional>

#include "geometry/space/transforms.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/formed_entity.h"
#include "kernel/store/chains.h"
#include "kernel/support/db_error_matcher.h"

namespace zk {
namespace {

using enum EntityKind;
using u8 = std::uint8_t;
using Bytes = std::vector<std::byte>;

// Joins the raw bytes of its arguments with nothing between them, so the type of each literal sets
// its width: Pack(3, 0, 3., 8.) is two ints of 4 bytes and two doubles of 8, 24 bytes in all.
// Writing 3 for 3. would shift everything behind it. Given a whole record, it yields all of its
// bytes for an exact comparison.
Bytes Pack(const auto&... values) {
    Bytes bytes;
    (std::ranges::copy(BytesOf(values), std::back_inserter(bytes)), ...);
    return bytes;
}

// What the file must hold from a position of a block; blocks count from 1.
struct Stretch {
    int block;
    int position;
    Bytes bytes;
};

using PartBytes = std::array<std::byte, TEntityRec::PartSize>;

// The coordinates run from 1 to 9 without repeats, so a swapped or misplaced one shows up. P also
// serves as shorthand for any three doubles 1, 2, 3 in the tables.
constexpr lgl_addr A{1, 64}, B{2, 128}, C{3, 192}, D{4, 256};
constexpr Point P{1, 2, 3}, Q{4, 5, 6}, R{7, 8, 9};

class EntityLayout : public testing::Test {
protected:
    EntityLayout() { store.ReserveHeaderPage(); }

    // Allocates a new chain on each call and overwrites the address, so an entity that was damaged
    // can be written again intact. The kind and the contents that decide the block count must be
    // set beforehand.
    void Write(TEntityRec& ent) {
        ent.addr = *AllocBlockChain(store, EntBlockCount(ent));
        WriteEntityBlocks(store, ent);
    }

    // Follows the chain from the entity's address each time, and at() throws if the chain has no
    // such block. The block is fetched for writing because tests also damage it through this
    // reference.
    zk::Block& BlockOf(const TEntityRec& ent, int number) {
        return *store.GetBlockPtr(ChainBlocks(store, ent.addr).at(number - 1), ForWriting);
    }

    // Compares the listed stretches only. Bytes between them are not looked at here; a field
    // stored there is covered by the read back.
    void ExpectStored(const TEntityRec& ent, const std::vector<Stretch>& stretches) {
        for (const auto& [block, position, bytes] : stretches) {
            const auto stored = BytesOf(BlockOf(ent, block)).subspan(position, bytes.size());
            EXPECT_THAT(stored, testing::ElementsAreArray(bytes)) << "block " << block << " at " << position;
        }
    }

    TEntityRec Read(lgl_addr address) {
        TEntityRec ent;
        EXPECT_TRUE(ReadEntityBlocks(store, address, ent));
        return ent;
    }

    // The head read alone over a record that holds another part, which stays, and then given `part`.
    TEntityRec HeadAloneWith(lgl_addr address, const PartBytes& part) {
        TEntityRec head;
        // Gives the part contents of its own, so that a head read which cleared or overwrote the
        // part would be noticed.
        head.line = {R, Q};
        const PartBytes before = head.part;
        EXPECT_TRUE(ReadEntityHeadBlocks(store, address, head));
        EXPECT_EQ(head.part, before);
        // With the part filled in, the result can be compared byte for byte with a whole read,
        // which shows that the head read supplies everything outside the part.
        head.part = part;
        return head;
    }

    Drawing drawing;
    TDrawingStore& store = drawing.Store();
};

// One row of the tables: the kind is set first, then fill runs on the record, and blocks is the
// chain length expected for that content.
struct Sample {
    EntityKind kind;
    int blocks;
    std::function<void(TEntityRec&)> fill;
    std::vector<Stretch> stored;
};

void FillText(TextPart& text) {
    // The heights here equal baseZ, because only x and y of the two points are stored and the
    // height is kept once, as 9. in block 6. Another z would not come back on reading.
    text.position = {1, 2, 9};
    text.second = {3, 4, 9};
    text.flags = {true, false, HorizontalAlign::Right, VerticalAlign::Top};
    text.size = 5;
    text.angle = 6;
    text.slant = 7;
    text.aspect = 8;
    text.baseZ = 9;
    text.heightZ = 10;
    text.fontName = "Sans";
    text.trueType = true;
    text.ttf = {false, false, 0, 0};  // kept in an attribute
}

void FillDimension(DimensionPart& dim) {
    // The values mostly count upwards, so that each place in the blocks can be told from its
    // number. The points share the height 23, which is stored once in block 8; their own z is not
    // stored, so a different one would be lost.
    dim = {{1, 2, 23},
           {3, 4, 23},
           {5, 6, 23},
           {7, 8, 23},
           9,
           10,
           11,
           12,
           13,
           14,
           15,
           16,
           17,
           18,
           19,
           20,
           21,
           22,
           23,
           24,
           25,
           26,
           105,
           27,
           {28, 29, 23},
           30,
           31,
           32,
           33,
           true,
           false,
           false,
           true,
           true,
           false,
           true,
           3,
           4,
           34,
           Terminator::Dot,
           DimensionDirection::Rotated,
           35,
           "Sans",
           {false, false, 0, 0},
           true,
           false,
           false,
           true,
           true,
           false,
           true,
           false,
           36,
           true,
           false,
           true};
    dim.dmldrpt = {{{37, 38, 23}, {39, 40, 23}, {41, 42, 23}, {43, 44, 23}}};
}

std::vector<Sample> PlanSamples() {
    return {
        {Line,
         5,
         [](TEntityRec& e) {
             e.line = {P, Q};
         },
         {{5, 8, Pack(P, Q)}}},
        {Circle, 5, [](TEntityRec& e) { e.arc = {P, 4, 0, TwoPi, 3, 5}; }, {{5, 8, Pack(1., 2., 4., 3., 5.)}}},
        {Arc, 5, [](TEntityRec& e) { e.arc = {P, 4, 5, 6, 3, 7}; }, {{5, 8, Pack(1., 2., 5., 6., 4., 3., 7.)}}},
        {Bezier,
         6,
         [](TEntityRec& e) {
             // The leading 4 is not stored for this kind: the second int in block 5 is 0, yet the
             // read must give 4 again. The points keep x and y only, their height being the stored
             // 3.
             e.curve = {4, 3, {{P, {4, 5, 3}, {6, 7, 3}}}, 3, 8};
         },
         {{5, 8, Pack(3, 0, 3., 8.)}, {6, 8, Pack(1., 2., 4., 5., 6., 7.)}}},
        {BSpline,
         7,
         [](TEntityRec& e) {
             // Here the leading 3 is stored, behind the point count 4. A point takes 16 bytes and
             // a block holds three of them, so the fourth opens block 7.
             e.curve = {3, 4, {{P, P, P, {6, 7, 3}}}, 3, 8};
         },
         {{5, 8, Pack(4, 3, 3., 8.)}, {7, 8, Pack(6., 7.)}}},
        {Marker,
         5,
         [](TEntityRec& e) {
             e.marker = {P, Q, MarkStyle::Star, 50};
         },
         {{5, 8, Pack(P, Q, 7, 50)}}},
        {Ellipse,
         6,
         [](TEntityRec& e) {
             // Seven doubles fill block 5 from position 8 to its end at 64, which pushes the last
             // two values into block 6.
             e.ellipse = {P, {4, 5}, 6, 7, 8, 3, 9};
         },
         {{5, 8, Pack(1., 2., 4., 5., 6., 7., 8.)}, {6, 8, Pack(3., 9.)}}},
        {Polyline,
         5,
         [](TEntityRec& e) {
             // The three true flags share the byte at position 24, right behind the two addresses,
             // as 1 + 2 + 4 = 7.
             e.polyline = {{A, B}, true, 0, 1, 2, true, true, {C, D}};
         },
         {{5, 8, Pack(A, B, u8{7})}, {5, 32, Pack(1., 2., C, D)}}},
    };
}

std::vector<Sample> SolidSamples() {
    const auto mesh = [](TEntityRec& e) {
        e.mesh = {{P, Q}, 5, 6};
        // The last point shows the full extent of the array: with two points of 24 bytes to a
        // block from block 6 on, the second place in block 13 belongs to the sixteenth.
        e.mesh.points.back() = R;
    };
    return {
        {Line3d,
         5,
         [](TEntityRec& e) {
             // Unlike the plan line, this kind stores the x and y of both ends first and the two
             // heights after them.
             e.line = {P, Q};
         },
         {{5, 8, Pack(1., 2., 4., 5., 3., 6.)}}},
        {Arc3d,
         5,
         [](TEntityRec& e) {
             // 200 does not fit a signed byte, so it comes back right only if the stored byte is
             // read as unsigned.
             e.arc3d = {200, 1, 2, 3, true};
         },
         {{5, 8, Pack(P, u8{200}, true)}}},
        {Cylinder, 5, [](TEntityRec& e) { e.cylinder = {12, 1, 2, 3, 4, true}; }, {{5, 8, Pack(P, 4., u8{12}, true)}}},
        {Cone, 5, [](TEntityRec& e) { e.cone = {12, 1, Q, 2, 3, true}; }, {{5, 8, Pack(P, Q, u8{12}, true)}}},
        {TruncatedCone,
         6,
         [](TEntityRec& e) { e.truncatedCone = {12, R, 1, 2, 3, 4, true}; },
         {{5, 8, Pack(P, 4., u8{12}, true)}, {6, 8, Pack(R, R)}}},
        {Torus,
         5,
         [](TEntityRec& e) { e.torus = {12, 13, 1, 2, 3, 4, 5, 6, true}; },
         {{5, 8, Pack(P, Q, u8{12}, u8{13}, true)}}},
        {Dome,
         5,
         [](TEntityRec& e) { e.dome = {12, 13, 1, 2, 3, 4, 5, true}; },
         {{5, 8, Pack(P, 4., 5., u8{12}, u8{13}, true)}}},
        {RevSurface,
         5,
         [](TEntityRec& e) {
             e.revSurface = {1, 2, 12, 13, {A, B}, RevProfile::Closed};
         },
         {{5, 8, Pack(A, B, 1., 2., u8{12}, u8{13}, u8{1})}}},
        {Slab,
         7,
         [](TEntityRec& e) {
             // Two vertices fill 48 bytes of block 6 and their edge flags follow at 56 and 57; the
             // third vertex starts block 7. The two flags in block 5 are stored in the reverse of
             // their order in the record.
             e.polygon = {3, R, true, false, {P, Q, R}, {false, true, true}, {A, B}};
         },
         {{5, 16, Pack(u8{3}, false, true)}, {5, 24, Pack(A, R, B)}, {6, 8, Pack(P, Q, false, true)}, {7, 8, Pack(R)}}},
        {Contour,
         8,
         [](TEntityRec& e) {
             // The two directions take block 6 ahead of the points, which therefore begin in block
             // 7 and put the third one, R, at the start of block 8.
             e.contour = {{P, Q, R}, Q, P, 3, ContourEnds::Tangent, 9, 0.5};
         },
         {{5, 8, Pack(u8{3}, u8{2}, u8{9})}, {5, 16, Pack(0.5)}, {6, 8, Pack(Q, P)}, {8, 8, Pack(R)}}},
        {MeshSurface, 13, mesh, {{5, 8, Pack(5, 6)}, {5, 56, Pack(21)}, {6, 8, Pack(P, Q)}, {13, 32, Pack(R)}}},
        {EntityKind::Block,
         6,
         [](TEntityRec& e) {
             e.block = {{P, Q, R, P}};
         },
         {{5, 8, Pack(P, Q)}, {6, 8, Pack(R, P)}}},
    };
}

std::vector<Sample> OtherSamples() {
    const auto text = [](TEntityRec& e) {
        FillText(e.text);
        // 57 characters are one more than a block holds behind its first 8 bytes: 56 fill block 7
        // up to position 63, and the b lands at position 8 of block 8.
        e.text.content = {false, true, std::string(56, 'a') + 'b'};
    };
    const auto attribText = [](TEntityRec& e) {
        FillText(e.text);
        e.text.field = {AttribField::Constant, 11, A, B, C};
    };
    const ShortString<8> font = "Sans";
    return {
        {Text,
         8,
         text,
         {{5, 8, Pack(1., 2., 6., 5., 7., 57, 1, 8.)},
          {6, 8, Pack(font)},
          {6, 24, Pack(3., 9., 10., true, true, true, false, u8{2}, u8{3}, u8{16}, u8{0}, 4.)},
          {7, 63, Pack('a')},
          {8, 8, Pack('b')}}},
        {AttribText,
         7,
         attribText,
         {{5, 8, Pack(1., 2., 9., 10., 6., 5., 7.)},
          {6, 8, Pack(2, 11, 8., A, B, C, font)},
          {6, 60, Pack(true, true)},
          {7, 8, Pack(3., 4., true, false, u8{2}, u8{3})}}},
        {Dimension,
         12,
         [](TEntityRec& e) { FillDimension(e.dim); },
         {{5, 8, Pack(P, Q, 0.)},
          {6, 8, Pack(R, 10., 11., 12., 13.)},
          {7, 8, Pack(14., 15., 16., 17., 18., 19., 20.)},
          {8, 8, Pack(21., 22., 23., 24., 25., 26, 105, 27.)},
          {9, 8, Pack(28., 29., 30, 31, 32., 33., true, false, false, true, true, false, true, u8{4}, 3, 0)},
          {10, 8, Pack(4, 34, 2, 3, 35, 0, 'S', 'a', 'n', 's')},
          {10, 40, Pack(true, false, false, true, true, false, true, false, 36., true, false, true)},
          {12, 8, Pack(43., 44.)}}},
        {SymbolRef,
         5,
         [](TEntityRec& e) {
             // The last address of the record comes first in the block, so the distinct values A,
             // B and C matter here.
             e.symbolRef = {"", A, B, C};
         },
         {{5, 8, Pack(C, A, B)}}},
        {XRef,
         5,
         [](TEntityRec& e) {
             e.xref = {"", A, -2};
         },
         {{5, 8, Pack(-2, 0, A)}}},
        {Door,
         5,
         [](TEntityRec& e) {
             // The pair 7, 8 is stored as 8, 7. The row also checks the kind byte, at position 32
             // of block 1.
             e.object = {0, {7, 8}, A};
         },
         {{1, 32, Pack(u8{35})}, {5, 8, Pack(A, 0., 8, 7)}}},
    };
}

TEST_F(EntityLayout, EveryKindHasItsPlacesInTheFileAndReadsBack) {
    for (const auto& samples : {PlanSamples(), SolidSamples(), OtherSamples()}) {
        for (const Sample& sample : samples) {
            SCOPED_TRACE(static_cast<int>(sample.kind));
            TEntityRec ent;
            ent.kind = sample.kind;
            sample.fill(ent);
            EXPECT_EQ(EntBlockCount(ent), sample.blocks);

            Write(ent);
            ExpectStored(ent, sample.stored);
            const TEntityRec whole = Read(ent.addr);
            // Equal parts prove that values the blocks leave out, such as the full turn of a
            // circle, are supplied again by the read.
            EXPECT_EQ(whole.part, ent.part);
            EXPECT_EQ(Pack(HeadAloneWith(ent.addr, whole.part)), Pack(whole));
        }
    }
}

// A read over the record of another, of every kind after every kind, from the store and from an image, gives to the bit
// what a read of the entity alone gives, as a read over a blank record does: lines, markers, circles, arcs and objects
// are read over each other, and first, by their blocks alone.
TEST_F(EntityLayout, ARecordReadOverAnotherIsWhatAReadOfItAloneGives) {
    std::vector<TEntityRec> written;
    for (const auto& samples : {PlanSamples(), SolidSamples(), OtherSamples()}) {
        for (const Sample& sample : samples) {
            TEntityRec& ent = written.emplace_back();
            ent.kind = sample.kind;
            sample.fill(ent);
            // Colour and matrix differ from record to record, so a value left over from the
            // earlier record cannot pass for the right one.
            ent.colour = static_cast<std::int32_t>(written.size());
            ent.matrix = settran({1, 2, static_cast<double>(written.size())});
            Write(ent);
        }
    }
    const auto image = [](TEntityRec ent) {
        std::vector<zk::Block> blocks;
        WriteEntityImage(ent, blocks);
        return blocks;
    };
    for (const TEntityRec& before : written) {
        // The 26 samples give 676 ordered pairs, among them each record read over itself.
        for (const TEntityRec& after : written) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(before.kind) << " then " << static_cast<int>(after.kind));
            const Bytes alone = Pack(Read(after.addr));
            TEntityRec over = Read(before.addr);
            // An object's part holds what its blocks do not, as the instance that a read gives it besides them.
            if (IsObjectEntityKind(over.kind)) over.object.reserved = 7;
            ASSERT_TRUE(ReadEntityBlocksOver(store, after.addr, over));
            EXPECT_EQ(Pack(over), alone);
            TEntityRec blank;
            ASSERT_TRUE(ReadEntityBlocksOver(store, after.addr, blank));
            EXPECT_EQ(Pack(blank), alone);

            // The image comparison is limited to pairs in which both kinds keep everything in
            // their blocks.
            if (!KeepsAllInItsBlocks(before.kind) || !KeepsAllInItsBlocks(after.kind)) continue;
            TEntityRec formedAlone;
            ASSERT_TRUE(ReadEntityImageOver(image(after), formedAlone));
            TEntityRec formed;
            ASSERT_TRUE(ReadEntityImageOver(image(before), formed));
            ASSERT_TRUE(ReadEntityImageOver(image(after), formed));
            EXPECT_EQ(Pack(formed), Pack(formedAlone));
        }
    }
}

TEST_F(EntityLayout, TheHeadHasItsPlacesInTheFileAndReadsBack) {
    TEntityRec ent;
    ent.kind = Marker;
    ent.lineType = 170;
    ent.weight = 3;
    ent.spacing = 10;
    ent.overshoot = 11;
    ent.tag = 36;
    // Several values exceed the signed range of their stored width, such as 170 in one byte and
    // 40000 in two, and would come back negative if read as signed.
    ent.colour = 1000 + 0xFFEEDD;
    ent.objectPart = Representation::OnlyPlan;
    ent.layer = A;
    ent.group = {100, 2, -3, 4};
    ent.selectionBits = 0x8001;
    ent.attributes = {B, C};
    ent.hatched = ent.keepReadable = ent.clipExempt = ent.noPrint = ent.plotSized = ent.reversed = true;
    ent.material = 40000;
    // The fourth column is not stored. Rows one and two fill 48 bytes of block 3 and rows three
    // and four the same of block 4, so the read has to restore 0, 0, 0, 1.
    ent.matrix = {{{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {10, 11, 12, 1}}};
    ent.hatchFollows = HatchFollowsAngle;
    ent.penStyle = 9;
    ent.penFactor = 13;
    ent.referenceFlags = 6;

    Write(ent);

    ExpectStored(ent, {{1, 24, Pack(ent.colour, 0x8001, u8{5}, u8{170}, u8{3}, u8{36}, u8{2}, true)},
                       {1, 38, Pack(std::uint16_t{40000}, 11., 10., 0, 4)},
                       {2, 8, Pack(A, 100, 2, -3, 4, B, C, true, u8{4}, u8{8}, false, true)},
                       {2, 53, Pack(true, false, false, true, u8{6})},
                       {3, 8, Pack(P, Q, 13.)},
                       {4, 8, Pack(R, 10., 11., 12., 0.)}});
    TEntityRec read = Read(ent.addr);
    read.addr = ent.addr;
    // Address and links are made equal to those of the written record, which leaves the comparison
    // to the contents.
    read.next = read.prev = {};
    EXPECT_EQ(Pack(read), Pack(ent));
    EXPECT_EQ(Pack(HeadAloneWith(ent.addr, read.part)), Pack(Read(ent.addr)));
}

TEST_F(EntityLayout, WhatIsNoWholeHeadIsNotRead) {
    TEntityRec ent;
    ent.kind = Dimension;
    TEntityRec read;
    for (int kept = 1; kept < EntityHeadBlocks; ++kept) {
        // Written anew in each round, because the round before cut its chain short.
        Write(ent);
        ASSERT_TRUE(ResizeBlockChain(store, ent.addr, kept));
        EXPECT_FALSE(ReadEntityHeadBlocks(store, ent.addr, read)) << kept;
    }
    Write(ent);
    // The chain is whole here, so the refusal comes from the kind byte alone.
    BlockOf(ent, 1).Put(32, u8{29});
    EXPECT_FALSE(ReadEntityHeadBlocks(store, ent.addr, read));
    EXPECT_FALSE(ReadEntityHeadBlocks(store, {}, read));
}

TEST_F(EntityLayout, OlderAndOddValuesReadInTheirPresentForm) {
    TEntityRec ent;
    ent.kind = Line;
    // A stored 0 is read as 8, by the whole read and by the head read alike.
    ent.penFactor = 0;
    Write(ent);
    EXPECT_EQ(Read(ent.addr).tag, TwoLineWallTag);
    EXPECT_EQ(Read(ent.addr).penFactor, 8);
    EXPECT_EQ(HeadAloneWith(ent.addr, {}).tag, TwoLineWallTag);
    EXPECT_EQ(HeadAloneWith(ent.addr, {}).penFactor, 8);

    ent.kind = Object;
    Write(ent);
    // For this general kind the byte at position 16 of block 5 tells the actual one, and 4 gives a
    // wall.
    BlockOf(ent, 5).Put(16, u8{4});
    EXPECT_EQ(Read(ent.addr).kind, Wall);

    ent.kind = Polyline;
    // A chain with a first address but no last one is read as an empty chain.
    ent.polyline = {.voids = {A, {}}};
    Write(ent);
    EXPECT_EQ(Read(ent.addr).polyline.voids, ChainEnds{});

    ent.kind = Dimension;
    // Both values are replaced on reading, the units by 0 and the accuracy by 1. NaN compares
    // false with every number, so a plain test for too small or too large would let it through.
    ent.dim = {.dmunits = 111, .dmaccur = std::nan("")};
    Write(ent);
    EXPECT_EQ(Read(ent.addr).dim.dmunits, 0);
    EXPECT_EQ(Read(ent.addr).dim.dmaccur, 1);

    ent.kind = Text;
    ent.text = {};
    ent.text.content.string = "Hall  ";
    // Two conversions in one read: trailing spaces are dropped from the string, and middle on the
    // base line becomes centred with a vertical middle.
    ent.text.flags = {false, false, HorizontalAlign::Middle, VerticalAlign::BaseLine};
    Write(ent);
    EXPECT_EQ(Read(ent.addr).text.content.string, "Hall");
    EXPECT_EQ(Read(ent.addr).text.flags, (TTextFlags{false, false, HorizontalAlign::Centre, VerticalAlign::Middle}));
    // With the byte at position 49 cleared, the alignment stored behind it no longer counts and
    // the flags take their defaults.
    BlockOf(ent, 6).Put(49, u8{0});
    EXPECT_EQ(Read(ent.addr).text.flags, TTextFlags{});
}

TEST_F(EntityLayout, ACountThatTheRecordCannotHoldIsADatabaseError) {
    const std::pair<EntityKind, Stretch> cases[] = {
        {Bezier, {5, 8, Pack(21)}},      {BSpline, {5, 8, Pack(-1)}}, {Polygon, {5, 16, Pack(u8{37})}},
        {Contour, {5, 8, Pack(u8{37})}}, {Text, {5, 48, Pack(256)}},  {Dimension, {10, 8, Pack(22)}},
    };
    for (const auto& [kind, damage] : cases) {
        TEntityRec ent;
        ent.kind = kind;
        Write(ent);
        // Only the count is overwritten in an otherwise valid record, so the error can come from
        // nothing else. It must be raised, whereas a missing or shortened chain makes the read
        // return false.
        std::ranges::copy(damage.bytes, WritableBytesOf(BlockOf(ent, damage.block)).begin() + damage.position);
        EXPECT_THAT([&] { Read(ent.addr); }, RaisesDbError(DbError::CountOutOfRange)) << static_cast<int>(kind);
    }
}

TEST_F(EntityLayout, WhatIsNoWholeEntityIsNotRead) {
    TEntityRec ent;
    ent.kind = Text;
    ent.text.content.string = "cut off";
    TEntityRec read;
    // Goes on past the head up to one block short of the full length, so a whole head with an
    // incomplete body is refused too.
    for (int kept = 1; kept < EntBlockCount(ent); ++kept) {
        Write(ent);
        ASSERT_TRUE(ResizeBlockChain(store, ent.addr, kept));
        EXPECT_FALSE(ReadEntityBlocks(store, ent.addr, read)) << kept;
    }

    for (const u8 kind : {0, 27, 29, 46}) {
        Write(ent);
        BlockOf(ent, 1).Put(32, kind);
        EXPECT_FALSE(ReadEntityBlocks(store, ent.addr, read)) << int{kind};
    }

    Write(ent);
    FreeBlockChain(store, ent.addr);
    // The record still holds its old address, which now leads to freed blocks; the read must
    // notice this rather than return what they held.
    EXPECT_FALSE(ReadEntityBlocks(store, ent.addr, read));
    EXPECT_FALSE(ReadEntityBlocks(store, {}, read));
    EXPECT_FALSE(ReadEntityBlocks(store, {4000, 64}, read));
}

}  // namespace
}  // namespace zk
