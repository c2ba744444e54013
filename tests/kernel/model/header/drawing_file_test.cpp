/*
 * Checks what a drawing file holds at fixed offsets, which files are refused on opening, and that
 * settings, scales and attribute chains come through saving and opening. Most tests save the
 * fixture's drawing to bytes in memory, change some of them if needed and open the result as a
 * second drawing to compare with the first. The last test works on a real file, because it makes
 * file operations fail.
 */
#include "kernel/model/header/drawing_file.h"

#include <gmock/gmock.h>

#include "base/version.h"
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/header/header_page.h"
#include "kernel/model/header/messages.h"
#include "kernel/model/layers/layers.h"
#include "kernel/support/test_drawing.h"
#include "kernel/vars/scales.h"
#include "support/failing_files.h"
#include "support/temp_dir.h"

namespace zk {
namespace {

using Bytes = std::vector<std::byte>;

// Copies the bytes out, since offsets such as 1838 are not aligned for T. The bounds check covers
// the first byte alone, so the whole value has to lie within the file.
template <class T>
T ValueAt(const Bytes& file, std::size_t offset) {
    T value;
    std::copy_n(&file.at(offset), sizeof value, WritableBytesOf(value).begin());
    return value;
}

// Replaces bytes in place without a closing zero, so the file keeps its size and the bytes after
// the text stay as they are.
void Overwrite(Bytes& file, std::size_t offset, std::string_view text) {
    std::ranges::copy(std::as_bytes(std::span(text)), &file.at(offset));
}

class DrawingFile : public test::DrawingTest {
protected:
    // The address is set when the attribute joins the drawing's own chain, so it is read after
    // that call.
    lgl_addr AddNote(std::string_view name) {
        TAttribRec note = IntegerAttrib(name, 1);
        EXPECT_TRUE(AddAtrToChain(*drawing, note));
        return note.addr;
    }
};

TEST_F(DrawingFile, ANewDrawingHasOneLayerWhichIsCurrent) {
    Reopen();
    EXPECT_EQ(numlayer(), 1);
    EXPECT_EQ(CurrentLayerRec().addr, LyrFirstAddr());
    EXPECT_EQ(CurrentLayerRec().name, "Layer001");
}

TEST_F(DrawingFile, EachKindOfFileSaysWhatItIsAndWhereItsChainsBegin) {
    const struct {
        FileKind kind;
        std::string_view text;
        int varsVersion;
    } cases[] = {
        {FileKind::Drawing13, "Zandrik drawing file. version 13.00 ", 130501},
        {FileKind::Drawing12, "Zandrik drawing file. version 12.00 ", 120800},
        {FileKind::LayerSet, "Zandrik lyr set file. version 13.00 ", 130501},
        {FileKind::Drawing11, "Zandrik drawing file. version 11.00 ", 110800},
    };
    const lgl_addr note = AddNote("NOTE");
    // A new drawing has one layer already, so this one is the last of two; the loop expects both
    // the address and the count in the header.
    const lgl_addr lastLayer = CreateLayer()->addr;
    for (const auto& [kind, text, varsVersion] : cases) {
        Store().fileKind = kind;
        const Bytes file = drawing.Save();
        EXPECT_EQ(ValueAt<ShortString<36>>(file, 64).view(), text);
        EXPECT_EQ(ValueAt<int>(file, 512), varsVersion);
        EXPECT_EQ(ValueAt<lgl_addr>(file, 456), lastLayer);
        EXPECT_EQ(ValueAt<int>(file, 464), 2);
        EXPECT_EQ(ValueAt<lgl_addr>(file, 1838), note);
        // Version 11 files leave this address empty; the other kinds fill it.
        EXPECT_EQ(static_cast<bool>(ValueAt<lgl_addr>(file, 2337)), kind != FileKind::Drawing11);
        EXPECT_TRUE(OpenDrawing(MemoryStoreFile(file))) << text;
    }
}

TEST_F(DrawingFile, SettingsAndUnknownBytesSurviveWithoutTheFileGrowing) {
    Vars().walls.width = 200;
    Vars().project.password = "open sesame";
    Vars().objects.joinMode = WallJoinMode::Butt;
    Bytes file = drawing.Save();
    // These bytes belong to no known setting, and have to survive both opening and another save.
    Overwrite(file, 7800, "from a later release");

    const auto opened = *OpenDrawing(MemoryStoreFile(file));
    ASSERT_TRUE(UpdateDrawingFile(*opened));
    // The session part is not expected to come back from the file, so it is made equal before the
    // rest is compared.
    Vars().session = opened->Vars().session;
    EXPECT_TRUE(opened->Vars() == Vars());
    EXPECT_EQ(ValueAt<char>(opened->Store().Image(), 7800), 'f');
    // The opened drawing has been saved once more, so an attribute added anew at each save would
    // show here as extra blocks.
    EXPECT_EQ(opened->Store().BlocksUsed(), Store().BlocksUsed());
    EXPECT_THAT(AtrFindInChain(*opened, ProgramVersion()).value().text.str(),
                testing::MatchesRegex("2...-..-.. ..:..:.."));
}

// The text at 64 begins with its length byte, so its letters start at 65 and the version, 30
// letters in, at 95. The first case changes only the length, from 36 to 35, and that is enough for
// a refusal.
TEST_F(DrawingFile, OtherFilesAreRefused) {
    const struct {
        std::size_t offset;
        std::string_view text;
        Msg refusal;
    } cases[] = {
        {64, "\x23", msg::NotADrawing},
        {95, "14.00", msg::NotADrawing},
        {95, "06.00", msg::DrawingNeedsConverting},
    };
    for (const auto& [offset, text, refusal] : cases) {
        Bytes file = drawing.Save();
        Overwrite(file, offset, text);
        EXPECT_EQ(OpenDrawing(MemoryStoreFile(file)).error().text, GetMsg(refusal));
    }
    EXPECT_EQ(OpenDrawing(MemoryStoreFile(Bytes(100))).error().text, GetMsg(msg::DrawingCutShort));
}

TEST_F(DrawingFile, ScalesKeepTheirTrueSizeOnAnotherScreen) {
    // Entries are numbered from one: entry 1 is entries[0], and a scaleIndex of 1 selects it.
    SetScaleEntry(Vars().lists.scales, 1, 1.0 / 48);
    Vars().lists.scales.count = Vars().view.scaleIndex = 1;
    // Has to be in place before Reopen, as the stored values are fitted to the screen while the
    // file is opened.
    const Override coarser(ScreenUnitSize(), 0.5);
    Reopen();
    EXPECT_DOUBLE_EQ(Vars().lists.scales.entries[0].factor, 1536);
    EXPECT_DOUBLE_EQ(Vars().view.zoom, 1.0 / 24);
}

TEST_F(DrawingFile, SystemAttributesThatRunInACircleAreMendedOnOpening) {
    const lgl_addr first = AddNote("A"), second = AddNote("B");
    AddNote("C");
    // The second note now leads back to the first and names itself as its previous one. A walk
    // would go round A and B for ever and never reach C, so the mended chain has two attributes,
    // with B as its end.
    Store().GetBlockPtr(second, ForWriting)->Put(8, ChainEnds{first, second});  // its next and its previous
    ASSERT_TRUE(PutHeaderVars(drawing));

    const auto opened = *OpenDrawing(MemoryStoreFile(Store().Image()));
    EXPECT_EQ(opened->Store().heads.systemAttributes, (ChainEnds{first, second}));
    EXPECT_EQ(Attributes(*opened).Count(), 2);
    EXPECT_EQ(DbGetAttrib(*opened, second)->prev, first);
    // False means that nothing was left to mend.
    EXPECT_FALSE(RepairSysAttribChain(*opened, opened->Store().heads.systemAttributes));
}

TEST_F(DrawingFile, ASaveThatFailsSaysSoAndTheNextOneIsWhole) {
    const test::TempDir folder;
    // Each round starts with a new file and lets the failure strike later. The loop ends with the
    // first save that finishes before any failure strikes.
    for (int nth = 1;; ++nth) {
        const auto onDisk = *NewDrawing(CreateStoreFile(folder / "plan"));
        for (int layer = 0; layer < 60; ++layer) ASSERT_TRUE(CreateLayer(*onDisk));
        {
            const test::FailingFiles files(nth);
            const bool saved = static_cast<bool>(UpdateDrawingFile(*onDisk));
            ASSERT_EQ(saved, !files.Struck());
            if (saved) break;
        }
        // The failing files are gone with their scope, and the same open drawing is saved again.
        // The file must then hold all 60 added layers and the first one, 61 in all.
        ASSERT_TRUE(UpdateDrawingFile(*onDisk));
        EXPECT_EQ(numlayer(**OpenDrawing(LoadStoreFile(folder / "plan"))), 61);
    }
}

}  // namespace
}  // namespace zk
