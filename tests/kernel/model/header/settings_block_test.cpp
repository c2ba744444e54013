/*
 * Checks the block of drawing settings that sits behind the pages of a layer file. The fixture
 * writes the layer file and then the settings under the same name, and the tests search, read,
 * load or damage the resulting bytes. Loading takes two calls, one for the layer and one for the
 * settings, after which the variables, attributes and palette are compared in a second drawing.
 * Other tests pack a block in memory and reach its fields by byte offset, so they depend on the
 * packed layout.
 */
#include "kernel/model/header/settings_block.h"

#include <gmock/gmock.h>

#include <cstring>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/colors/palette.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/layer_file_reading.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/store/block.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

std::vector<std::string> AttribTexts(Drawing& drawing) {
    std::vector<std::string> texts;
    for (const TAttribRec& each : Attributes(AttribChain(drawing))) {
        texts.push_back(std::string(each.name.view()) + "=" + std::string(each.text.view()));
    }
    return texts;
}

// The span only views the text, so the string must outlive it.
std::span<const std::byte> Bytes(const std::string& text) { return std::as_bytes(std::span(text)); }

class SettingsBlocks : public DrawingTest {
protected:
    // A layer file of the drawing with one line, followed by the drawing's settings.
    std::string LayerFileWithSettings() {
        AddLine(1);
        // Expectations rather than assertions, because an ASSERT returns without a value and
        // cannot stand in a function that returns a string. The layer file must be written first,
        // as the settings go behind its pages.
        EXPECT_EQ(WriteLayerFile(drawing, CurrentLayerRec().addr, name), WriteOutcome::Written);
        EXPECT_TRUE(SaveDrawingSettingsBlock(drawing, name));
        return profile.Read(name.filename().native());
    }

    FreshProfile profile;
    // Initialised from the profile, which must therefore stay declared above it.
    const FilePath name = profile / "walls.zly";
};

TEST_F(SettingsBlocks, FollowTheLayerFilesPagesAndBringTheSettingsAlong) {
    const Palette kept = ThePalette();
    // The palette does not belong to the drawing, so it is put back even when an assertion leaves
    // the test early.
    const Finally restore([&] { ThePalette() = kept; });
    Vars().walls.width = 300;
    ASSERT_TRUE(AddAtrToChain(AttribOwner(*drawing), TextAttrib("Client", "Hansen")));
    ThePalette().SetPaletteColorName(7, "Brick");
    const std::string file = LayerFileWithSettings();
    // Pages alone would give a multiple of the page size; a remainder shows that something follows
    // them.
    ASSERT_NE(file.size() % PageSize, 0u);
    const auto offset = FindSettingsBlock(Bytes(file));
    ASSERT_TRUE(offset);
    EXPECT_EQ(*offset % PageSize, 0u);

    // Changed after the file was written, so that "Brick" can only come back out of the file.
    ThePalette().SetPaletteColorName(7, "Grey");
    const TestDrawing other;
    ASSERT_TRUE(AddAtrToChain(AttribOwner(*other), TextAttrib("Client", "Old")));
    ASSERT_EQ(LoadLayerFile(other, name, LyrFirstAddr(other)), LayerReadOutcome::Read);
    EXPECT_EQ(Entities(*other).Count(), 1);

    ASSERT_TRUE(LoadDrawingSettingsBlock(other, name));
    EXPECT_EQ(other->Vars().walls.width, 300);
    EXPECT_THAT(AttribTexts(other), ElementsAre("Client=Hansen"));  // replaced, not added
    EXPECT_EQ(ThePalette()[7].name, "Brick");
}

TEST_F(SettingsBlocks, CountNoAttributesOfADrawingThatHasNone) {
    const SettingsBlock none = CurrentSettings(drawing);
    const std::vector<std::byte> bytes = PackSettingsBlock(none, 0);
    std::int32_t count = -1;
    // The count starts at byte 9182, the sum of what is packed before it. It is compared with the
    // settings themselves, so the test does not assume what a new drawing holds.
    std::memcpy(&count, bytes.data() + 4 + 4 + 7570 + 4 + 1600, 4);
    EXPECT_EQ(count, static_cast<std::int32_t>(none.attributes.size()));
    const auto back = ReadSettingsBlock(bytes, 0);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->attributes.size(), none.attributes.size());
}

TEST_F(SettingsBlocks, ReadAttributesInTheOlderWritersOrder) {
    TAttribRec written = TextAttrib("Client", "Hansen");
    // Four different bytes, so that a colour read from a shifted place does not match by chance.
    written.colour = 0x01020304;
    written.display.position = {5, 6, 7};
    written.display.size = 24;
    SettingsBlock block = CurrentSettings(drawing);
    block.attributes = {written};
    std::vector<std::byte> bytes = PackSettingsBlock(block, 0);

    // The older order: bytes 0-46, 48-49, 54-77, 50-53, 78-109, 110-365, after a length of 365.
    const std::size_t at = 4 + 4 + 7570 + 4 + 1600 + 4;
    const auto record = std::as_bytes(std::span(&written, 1));
    std::vector<std::byte> older;
    for (const auto& [from, size] :
         {std::pair<std::size_t, std::size_t>{0, 47}, {48, 2}, {54, 24}, {50, 4}, {78, 32}, {110, 256}}) {
        older.insert(older.end(), record.begin() + from, record.begin() + from + size);
    }
    // 47 + 2 + 24 + 4 + 32 + 256 = 365, one less than the current record's 366, because byte 47 is
    // left out.
    const std::int32_t olderLength = 365;
    std::memcpy(bytes.data() + at, &olderLength, 4);
    // The whole record is exchanged, not overwritten: what follows moves up by one byte and the
    // block still ends where its lengths say.
    bytes.erase(bytes.begin() + at + 4, bytes.begin() + at + 4 + 366);
    bytes.insert(bytes.begin() + at + 4, older.begin(), older.end());

    const auto back = ReadSettingsBlock(bytes, 0);
    ASSERT_TRUE(back);
    ASSERT_THAT(back->attributes, SizeIs(1));
    EXPECT_EQ(back->attributes[0].name.view(), "Client");
    EXPECT_EQ(back->attributes[0].text.view(), "Hansen");
    EXPECT_EQ(back->attributes[0].colour, written.colour);
    EXPECT_EQ(back->attributes[0].display, written.display);
}

TEST_F(SettingsBlocks, ChangeNothingWhenCutShortOrOtherwiseSpoilt) {
    const std::string file = LayerFileWithSettings();
    const std::size_t offset = *FindSettingsBlock(Bytes(file));
    // Works on a copy, so that each case has a single wrong byte.
    const auto spoilt = [&](std::size_t at, std::byte value) {
        std::string copy = file;
        copy[at] = static_cast<char>(value);
        return copy;
    };
    // The variables begin 8 bytes into the block and take 7570, so a cut at 100 falls among them.
    // Each case must fail both in the search and in a read at the right offset.
    const std::string cases[] = {
        file.substr(0, file.size() - 1),      // the palette cut short
        file.substr(0, offset + 100),         // the variables cut short
        file + "x",                           // more than the lengths say
        spoilt(offset, std::byte{1}),         // not its own offset
        spoilt(offset + 4, std::byte{0x33}),  // a length that the variables do not have
    };
    for (const std::string& each : cases) {
        EXPECT_EQ(FindSettingsBlock(Bytes(each)), std::nullopt);
        EXPECT_EQ(ReadSettingsBlock(Bytes(each), offset), std::nullopt);
    }
    // The pages alone still read as a layer file.
    profile.Write("cut.zly", file.substr(0, offset + 100));
    const TestDrawing other;
    EXPECT_EQ(LoadLayerFile(other, profile / "cut.zly", LyrFirstAddr(other)), LayerReadOutcome::Unreadable);
}

}  // namespace
}  // namespace zk::test
