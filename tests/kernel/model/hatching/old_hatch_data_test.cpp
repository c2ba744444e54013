/*
 * Checks that hatch definitions and pattern lines stored in older layouts are turned into the
 * present records. OldBlock builds the raw bytes field by field, and the first tests decode them
 * directly. The later ones hang the same bytes on entities as attributes, upgrade the whole
 * drawing and fetch the entities afresh from the store, since the local records still show the
 * state before the upgrade.
 */
#include "kernel/model/hatching/old_hatch_data.h"

#include <cstring>

#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/hatches/patterns.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"

namespace zk::test {
namespace {

using namespace testing;

// Lays out an old definition as an older file stores it.
class OldBlock {
public:
    // The bytes start as zeros, so a field that is not put reads as zero.
    explicit OldBlock(std::size_t size) : bytes_(size) {}

    // The caller keeps at + sizeof(T) within the block; nothing here checks it.
    template <class T>
    OldBlock& Put(std::size_t at, T value) {
        // Copied bytewise because the long layout puts doubles at odd offsets such as 13.
        std::memcpy(bytes_.data() + at, &value, sizeof value);
        return *this;
    }
    // The length byte keeps the full length even if the name is longer than its field, and the
    // extra letters run on into the fields behind it. Call this before Put, so that later fields
    // overwrite such letters.
    OldBlock& Name(std::string_view name) {
        Put<std::uint8_t>(0, static_cast<std::uint8_t>(name.size()));
        std::memcpy(bytes_.data() + 1, name.data(), std::min<std::size_t>(name.size(), bytes_.size() - 1));
        return *this;
    }
    std::span<const std::byte> Bytes() const { return bytes_; }

private:
    std::vector<std::byte> bytes_;
};

// The short layout: a length byte, eight name bytes, then single bytes at 9 and 10. The floats
// start at 12, a multiple of four, which leaves byte 11 unused.
OldBlock ShortDefinition() {
    OldBlock block(33);
    block.Name("brick").Put<std::uint8_t>(9, 2).Put<std::uint8_t>(10, 12).Put<float>(12, 0.5f);
    block.Put<float>(16, 10.f).Put<float>(20, 20.f).Put<float>(24, 0.f).Put<float>(28, 48.f);
    return block.Put<std::uint8_t>(32, 1);
}

// The long layout has nine name bytes, which moves the single bytes to 10 and 11. Five doubles
// follow from 13 without gaps, so the last byte stands at 13 + 5 * 8 = 53 and the block takes 54.
OldBlock LongDefinition() {
    OldBlock block(54);
    block.Name("brick").Put<std::uint8_t>(10, 2).Put<std::uint8_t>(11, 12).Put<double>(13, 0.5);
    block.Put<double>(21, 10).Put<double>(29, 20).Put<double>(37, 0).Put<double>(45, 48);
    return block.Put<std::uint8_t>(53, 1);
}

TEST(OldHatchDefinition, BothLayoutsGiveTheSameDefinition) {
    const THatchDefRec fromShort = DecodeOldHatchDefinition(ShortDefinition().Bytes());
    const THatchDefRec fromLong = DecodeOldHatchDefinition(LongDefinition().Bytes());
    EXPECT_EQ(fromShort.pattern.view(), "brick");
    EXPECT_EQ(fromShort.islandRule, IslandRule::Outermost);
    EXPECT_EQ(fromShort.kind, 12);
    EXPECT_EQ(fromShort.boundaryVisible, 1);
    EXPECT_EQ(fromShort.scale, 48);
    // Exact equality is possible because 0.5, 10, 20, 0 and 48 have the same value as float and as
    // double.
    EXPECT_EQ(fromShort, fromLong);
}

TEST(OldHatchDefinition, ShortBlocksReadAsZerosAndTheNameLengthIsClamped) {
    // Twelve bytes end just before the first float, so everything from there on has to come out as
    // zero, apart from the scale, which becomes 1.
    OldBlock truncated(12);
    truncated.Put<std::uint8_t>(0, 200);  // a length past the end of the name
    const THatchDefRec hatch = DecodeOldHatchDefinition(truncated.Bytes());
    EXPECT_EQ(hatch.pattern.size(), 8u);
    EXPECT_EQ(hatch.angle, 0);
    EXPECT_EQ(hatch.scale, 1);  // none at all
    // A block of 54 bytes is read in the long layout, so the twelve letters are cut to nine, not
    // to eight.
    EXPECT_EQ(DecodeOldHatchDefinition(OldBlock(54).Name("twelveletter").Bytes()).pattern.view(), "twelvelet");
}

class OldHatchData : public DrawingTest {};

TEST_F(OldHatchData, AnOldHatchBecomesADefinitionAndAPatternOnALockedLayer) {
    TEntityRec square = AddPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    square.hatched = true;
    ASSERT_TRUE(ent_update(square));
    ASSERT_TRUE(PutAtrBytes(square, "HATCHDEF", LongDefinition().Bytes()));
    // A pattern line in the old form. It claims nine dashes, but the lengths start at 30 and the
    // byte at 54 is a field of its own, which leaves room for (54 - 30) / 4 = 6; the count is
    // expected to come out as 6.
    OldBlock textLine(60);
    textLine.Put<float>(0, 0.25f).Put<float>(16, 0.f).Put<float>(20, 8.f).Put<std::uint8_t>(28, 9);
    textLine.Put<float>(30, 4.f).Put<float>(34, -1e20f).Put<std::uint8_t>(54, 1);
    const auto text = textLine.Bytes();
    // The size is given explicitly because the bytes contain zeros, which would end a plain C
    // string early.
    TAttribRec asText = TextAttrib("HATCHLIN", {reinterpret_cast<const char*>(text.data()), text.size()});
    ASSERT_TRUE(AddAtrToChain(square, asText));
    THatchLineRec stored;
    stored.angle = 1;
    stored.dashCount = 1;
    stored.dashLengths[0] = 2;
    stored.isFirstLine = 1;
    // This line is stored as a THatchLineRec, the second form that the upgrade has to accept. It
    // has the same name as the text attribute, so it must be added beside it.
    ASSERT_TRUE(PutAtrBytes(square, "HATCHLIN", std::as_bytes(std::span(&stored, 1)), SameName::Add));
    TAttribRec other = IntegerAttrib("HATCHLIN", 3);
    ASSERT_TRUE(AddAtrToChain(square, other));
    ASSERT_TRUE(ent_update(square));
    ASSERT_TRUE(DbLockLayer(drawing, square.layer));

    UpgradeHatchDefinitions(drawing);

    // The upgrade works on the store, so the local record of the square is out of date here.
    const TEntityRec upgraded = ent_get(square.addr).value();
    const std::optional<THatchDefRec> hatch = GetHatchDefinition(upgraded);
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->scale, 48);
    EXPECT_FALSE(AtrFindInChain(upgraded, "HATCHDEF"));
    EXPECT_FALSE(AtrFindInChain(upgraded, "HATCHLIN"));
    // The upgrade has to get past the lock and still leave the layer locked.
    EXPECT_FALSE(DbLayerUnlocked(drawing, square.layer));

    const std::optional<THatchHeader> pattern = FindHatchPattern(drawing, "brick");
    ASSERT_TRUE(pattern);
    // The drawing had no pattern of this name; the one made from the lines takes its default scale
    // from the definition.
    EXPECT_EQ(pattern->defaults.scale, 48);
    const std::vector<THatchLineRec> lines = HatchPatternLines(*pattern);
    ASSERT_THAT(lines, SizeIs(2));  // the integer is no line
    EXPECT_FLOAT_EQ(lines[0].angle, 0.25);
    EXPECT_EQ(lines[0].dashCount, 6);
    EXPECT_EQ(lines[0].dashLengths[0], 4);
    EXPECT_EQ(lines[0].dashLengths[1], 0);  // no usable length
    EXPECT_EQ(lines[1].angle, 1);
    EXPECT_EQ(lines[1].dashLengths[0], 2);
}

// Only an entity whose attributes hold an old definition is read whole and written back, wherever in its chain that
// stands; a hatch of the present form keeps every byte.
TEST_F(OldHatchData, OnlyEntitiesWithAnOldDefinitionAreRewritten) {
    TEntityRec present = AddPolygon({{0, 0}, {100, 0}, {100, 100}});
    present.hatched = true;
    ASSERT_TRUE(AddAtrToChain(present, IntegerAttrib("note", 1)));
    ASSERT_TRUE(StoreHatchDefinition(present, DecodeOldHatchDefinition(LongDefinition().Bytes()), 0));
    ASSERT_TRUE(ent_update(present));
    TEntityRec old = AddPolygon({{0, 0}, {50, 0}, {50, 50}});
    old.hatched = true;
    ASSERT_TRUE(AddAtrToChain(old, IntegerAttrib("note", 2)));
    // Small letters, and behind another attribute: the upgrade has to find it all the same.
    ASSERT_TRUE(PutAtrBytes(old, "hatchdef", ShortDefinition().Bytes()));
    ASSERT_TRUE(ent_update(old));
    // Follows the next addresses from the given block until one is not allocated, and copies each
    // block's raw bytes, so that later changes in the store do not alter the result.
    const auto blocksOf = [&](lgl_addr address) {
        std::vector<std::string> blocks;
        for (lgl_addr at = address; Store().IsAllocated(at); at = Store().GetBlockPtr(at)->next) {
            const auto* bytes = reinterpret_cast<const char*>(Store().GetBlockPtr(at));
            blocks.emplace_back(bytes, sizeof(Block));
        }
        return blocks;
    };
    const std::vector<std::string> presentBefore = blocksOf(present.addr);

    UpgradeHatchDefinitions(drawing);

    EXPECT_EQ(blocksOf(present.addr), presentBefore);
    const TEntityRec upgraded = ent_get(old.addr).value();
    EXPECT_FALSE(AtrFindInChain(upgraded, "HATCHDEF"));
    EXPECT_EQ(GetHatchDefinition(upgraded).value().scale, 48);
    EXPECT_EQ(AtrFindInChain(upgraded, "note").value().integer, 2);
}

}  // namespace
}  // namespace zk::test
