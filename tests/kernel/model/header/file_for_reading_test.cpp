/*
 * Checks the loading of drawings, symbol files and layer files that are only to be read: which
 * refusal each unsuitable file gets, and that the file on disk is never changed. The fixture
 * writes one good file of each kind, and the tests derive damaged, old, huge or packed ones from
 * them. Most cases run both in memory and through a working copy, which must give the same answer.
 * Refusals come back as values, so no box may appear, and working copies must be gone from the
 * swap folder afterwards.
 */
#include "kernel/model/header/file_for_reading.h"

#include <gmock/gmock.h>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/settings/paths.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/file_header.h"
#include "kernel/model/symbols/layer_files.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/hooks.h"
#include "kernel/store/store.h"
#include "kernel/support/sketch.h"
#include "kernel/support/test_drawing.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

using namespace testing;

std::string Text(const std::vector<std::byte>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The same file, from before version 11.
std::string Older(std::string file) {
    // A text that is not found gives npos, the largest value, so min picks the one that is there.
    // One of the two has to be present, or replace throws. The new version has five letters as
    // well, so nothing behind it moves.
    const std::size_t at = std::min(file.find("13.00"), file.find("11.00"));
    return file.replace(at, 5, "06.00");
}

class FilesForReading : public DrawingTest {
protected:
    // The plan is saved last, so it holds the line and the symbol, and plan.qaf has exactly the
    // bytes kept in plan for later comparison.
    FilesForReading() {
        AddLine(0);
        TSymbolRec symbol = AddSymbolToDrawing(*drawing, "Chair").value();
        EXPECT_EQ(WriteSymbolFile(symbol, profile / "chair.zsy"), WriteOutcome::Written);
        EXPECT_EQ(WriteLayerFile(*drawing, LyrFirstAddr(), profile / "walls.zly"), WriteOutcome::Written);
        plan = Text(drawing.Save());
        profile.Write("plan.qaf", plan);
    }

    // Counts all entities that the search finds; this equals the number of lines because the tests
    // add no other kind to the drawing.
    int LinesIn(Drawing& read) const { return static_cast<int>(Entities(mode_init(read)).Addresses().size()); }

    FreshProfile profile;
    std::string plan;
};

TEST_F(FilesForReading, SayWhyAFileIsNotOfTheKindAsked) {
    const std::optional<Msg> drawingFile;
    const std::optional<Msg> symbolFile = msg::SymbolFileTitle;
    const std::optional<Msg> layerFile = msg::LayerFileTitle;
    // Without content a case uses the file as it stands, either missing or written by the fixture.
    // Without a title a drawing is asked for. The cut files keep their whole first page and 100
    // bytes more, so their kind is still recognised and the refusal is Damaged, not NotItsKind.
    const struct {
        std::string_view name;
        std::optional<std::string> content;  // none for a file that is not there
        std::optional<Msg> title;
        ReadRefusal refusal;
    } cases[] = {
        {"missing.qaf", std::nullopt, drawingFile, ReadRefusal::CannotOpen},
        {"empty.qaf", "", drawingFile, ReadRefusal::NotItsKind},
        {"junk.qaf", std::string(PageSize, 'x'), drawingFile, ReadRefusal::NotItsKind},
        {"old.qaf", Older(plan), drawingFile, ReadRefusal::TooOld},
        {"cut.qaf", plan.substr(0, PageSize + 100), drawingFile, ReadRefusal::Damaged},
        {"chair.zsy", std::nullopt, drawingFile, ReadRefusal::NotItsKind},
        {"plan.qaf", std::nullopt, symbolFile, ReadRefusal::NotItsKind},
        {"walls.zly", std::nullopt, symbolFile, ReadRefusal::NotItsKind},
        {"old.zsy", Older(profile.Read("chair.zsy")), symbolFile, ReadRefusal::TooOld},
        {"old.zly", Older(profile.Read("walls.zly")), layerFile, ReadRefusal::TooOld},
        {"cut.zly", profile.Read("walls.zly").substr(0, PageSize + 100), layerFile, ReadRefusal::Damaged},
    };
    for (const auto& c : cases) {
        if (c.content) profile.Write(c.name, *c.content);
        for (const ReadPages pages : {ReadPages::InMemory, ReadPages::WorkingCopy}) {
            const auto read = LoadFileForReading(profile / c.name, {.title = c.title, .pages = pages});
            ASSERT_FALSE(read) << c.name;
            EXPECT_EQ(read.error(), c.refusal) << c.name;
        }
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(FilesForReading, ReadEachKindWithoutWritingTheFile) {
    for (const ReadPages pages : {ReadPages::InMemory, ReadPages::WorkingCopy}) {
        auto read = LoadFileForReading(profile / "plan.qaf", {.pages = pages});
        ASSERT_TRUE(read);
        EXPECT_EQ(LinesIn(*read->drawing), 1);
        {
            // AddLine works on the current drawing, so the loaded one has to be current here, or
            // the line would land in the fixture's drawing.
            const ScopedDrawing current(*read->drawing);
            AddLine(24);
        }
        // Forces the changed pages out, which would reach plan.qaf if the store were still tied to
        // it.
        read->drawing->Store().FlushDirtyPages();
    }
    EXPECT_EQ(profile.Read("plan.qaf"), plan);
    EXPECT_TRUE(std::filesystem::is_empty(GetPathDir(PathEntry::Swap))) << "the private copy has gone";

    const auto layer = LoadFileForReading(profile / "walls.zly", {.title = msg::LayerFileTitle});
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->version, FileVersion::Current);
    EXPECT_TRUE(LoadFileForReading(profile / "chair.zsy", {.title = msg::SymbolFileTitle}));
}

// The private copy is written a quarter of a megabyte at a time; a plan of several such pieces comes through whole.
TEST_F(FilesForReading, CopyEveryPageOfALargerPlan) {
    constexpr int Lines = 6000;
    // Starts at 1 because the fixture has already drawn the line at 0, which makes 6000 in all.
    for (int i = 1; i < Lines; ++i) AddLine(24.0 * i);
    const std::string large = Text(drawing.Save());
    // 3 << 18 is 786432 bytes, three pieces of 262144, so the copy needs at least a fourth.
    ASSERT_GT(large.size(), 3u << 18);
    profile.Write("large.qaf", large);
    auto read = LoadFileForReading(profile / "large.qaf", {.pages = ReadPages::WorkingCopy});
    ASSERT_TRUE(read);
    EXPECT_EQ(LinesIn(*read->drawing), Lines);
    EXPECT_EQ(read->drawing->Store().Image(),
              std::vector(reinterpret_cast<const std::byte*>(large.data()),
                          reinterpret_cast<const std::byte*>(large.data() + large.size())));
}

// A file beyond what a store holds is not read into memory, and the box that opening such a drawing shows stays away
// from a symbol preview or an xref.
TEST_F(FilesForReading, RefuseAFileTooLargeForAStoreWithoutABox) {
    // One size is a single page beyond the limit, the other is 201326592 bytes. The 64-bit types
    // keep the products from being worked out in a narrower one.
    for (const std::uint64_t size : {std::uint64_t{MaxStorePages + 1} * PageSize, std::uint64_t{3} << 26}) {
        auto file = File::Open(profile / "huge.zsy", File::Mode::Create);
        const std::string chair = profile.Read("chair.zsy");
        // The file starts with a good symbol file and is then stretched, so its size is the only
        // reason to refuse it. It is closed before it is loaded.
        ASSERT_TRUE(file && file->WriteAt(0, std::as_bytes(std::span(chair))) && file->Resize(size) && file->Close());
        const auto read = LoadFileForReading(profile / "huge.zsy", {.title = msg::SymbolFileTitle});
        ASSERT_FALSE(read);
        EXPECT_EQ(read.error(), ReadRefusal::TooLarge);
        // The symbol loader reports the same file as damaged, in the text of its error.
        EXPECT_THAT(LoadSymbolFile(profile / "huge.zsy").error().text, HasSubstr(GetMsg(msg::SymbolFileDamaged)));
    }
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// A compressed drawing, or a DWG or DXF file, comes through the program's working copy, and is checked as it comes out.
TEST_F(FilesForReading, TakeADrawingThatIsNotPlainPagesFromTheProgramsCopy) {
    profile.Write("packed.qaf", "packed");
    profile.Write("packed-old.qaf", "packed old");
    // A DXF file may be larger than the drawing that it becomes.
    auto large = File::Open(profile.Write("large.dxf", "packed"), File::Mode::ReadWrite);
    // As large as the symbol file refused in the test before, yet this one has to load, because
    // the limit applies to the drawing made from it.
    ASSERT_TRUE(large && large->Resize(std::uint64_t{3} << 26) && large->Close());
    // Stands in for the real conversion: it writes the plan, or an older one, for files that start
    // with the marker, and fails for others such as chair.zsy.
    const Override hook(Hooks().makeWorkingCopy, [&](const FilePath& file, const FilePath& copy) {
        // Ten letters are just enough to tell "packed old" from "packed".
        std::string start(10, '\0');
        auto read = File::Open(file);
        const auto got = read ? read->ReadUpTo(0, std::as_writable_bytes(std::span(start))) : Result<std::size_t>(0);
        // A shorter file fills only part of the buffer, so the rest is cut off; a failed read
        // leaves an empty text, which matches no marker.
        start.resize(got ? *got : 0);
        if (start.starts_with("packed"))
            return static_cast<bool>(WriteFile(copy, start == "packed old" ? Older(plan) : plan));
        return false;
    });
    for (const ReadPages pages : {ReadPages::InMemory, ReadPages::WorkingCopy}) {
        auto read = LoadFileForReading(profile / "packed.qaf", {.pages = pages});
        ASSERT_TRUE(read);
        EXPECT_EQ(LinesIn(*read->drawing), 1);
        EXPECT_EQ(LoadFileForReading(profile / "packed-old.qaf", {.pages = pages}).error(), ReadRefusal::TooOld);
        EXPECT_TRUE(LoadFileForReading(profile / "large.dxf", {.pages = pages}));
        EXPECT_EQ(LoadFileForReading(profile / "chair.zsy", {.pages = pages}).error(), ReadRefusal::NotItsKind);
    }
    // The refused files went through a working copy too, and theirs must be gone as well.
    EXPECT_TRUE(std::filesystem::is_empty(GetPathDir(PathEntry::Swap)));
    EXPECT_EQ(LoadFileForReading(profile / "packed.qaf", {.title = msg::SymbolFileTitle}).error(),
              ReadRefusal::NotItsKind)
        << "only a drawing is made into pages";
}

}  // namespace
}  // namespace zk::test
