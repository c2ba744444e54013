/*
 * Places a spreadsheet in a drawing by the route a user takes (a key, a picked corner, a file from
 * the dialog and a second point) and checks what the drawing then holds. The fixture answers the
 * dialog from the queue chosen_, so a test fills that queue before it picks its first point.
 * Placed reads the stored entities back, and Shown expands one of them into the reference it
 * draws.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "geometry/space/transforms.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/search/search.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "support/fresh_profile.h"
#include "text/register.h"
#include "text/spreadsheet/messages.h"
#include "text/spreadsheet/spreadsheet_object.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using namespace testing;
using enum Key;

// FreshProfile is the first base, so it is set up before CommandTest and torn down after it.
class Spreadsheets : protected FreshProfile, public CommandTest {
protected:
    Spreadsheets() {
        RegisterText();
        Vars().input.ortho = false;
        sheet_ = Write("rooms.csv", "Room,Area\r\nKitchen,12.5\r\n");
    }

    // Starts the command from a running prompt, whose F1 entry leads to the spreadsheet state.
    void Begin() {
        Run([] { return AskPoint(Menu().On(F1, [] { return Next::Start(StateId::Spreadsheet); }), {}, {}); });
        Press(F1);
    }

    // Scans all layers, so an empty result means that nothing was placed, whatever layer is
    // current.
    std::vector<TEntityRec> Placed() {
        TModeRec all = mode_init();
        mode_lyr(all, Scan::AllLayers);
        std::vector<TEntityRec> found;
        for (const TEntityRec& ent : Entities(all)) found.push_back(ent);
        return found;
    }

    // The reference that a placed spreadsheet generates.
    static TEntityRec Shown(const TEntityRec& placed) {
        std::vector<TEntityRec> generated;
        DrawPipe pipe;
        ForEachWithTransform(placed, pipe, Representation::Both, {},
                             [&](TEntityRec& ent, const TWalkContext&) { generated.push_back(ent); });
        EXPECT_THAT(generated, SizeIs(1));
        // An empty record stands in when nothing was generated, as front() of an empty vector is
        // undefined; the expectation above has failed by then.
        return generated.empty() ? TEntityRec{} : generated.front();
    }

    FilePath sheet_;
    std::vector<FilePath> chosen_;
    // Declared after chosen_, which it reads, and so destroyed before it. Each request takes one
    // file off the front; an empty queue answers as a cancelled dialog does.
    ScopedFileChooser chooser_{[this](const FileRequest&) {
        if (chosen_.empty()) return FileChoice{};
        FileChoice choice{{chosen_.front()}};
        chosen_.erase(chosen_.begin());
        return choice;
    }};
};

TEST_F(Spreadsheets, PlaceASheetAtItsCornerTurnedTowardsTheSecondPointAndShowItAsAReference) {
    chosen_ = {sheet_};
    Begin();
    Pick({100, 500});
    Pick({100, 600});  // the top edge runs up
    const std::vector<TEntityRec> placed = Placed();
    ASSERT_THAT(placed, SizeIs(1));
    ASSERT_EQ(placed[0].kind, EntityKind::Spreadsheet);
    auto* object = dynamic_cast<TZKXLS*>(ObjectOf(placed[0]));
    ASSERT_TRUE(object);
    EXPECT_EQ(object->FileName(), sheet_.string());

    const TEntityRec shown = Shown(placed[0]);
    ASSERT_EQ(shown.kind, EntityKind::XRef);
    ASSERT_TRUE(GetEntityDrawing(shown));
    EXPECT_TRUE(FileExists(SpreadsheetDrawingFile(*drawing, sheet_)));
    EXPECT_TRUE(XRefShowsEntities(shown));
    // The sheet's own x runs along the direction clicked, from the corner.
    EXPECT_THAT(xform_pnt({}, shown.matrix), Eq(Point{100, 500, 0}));
    // One unit along the sheet's x lands one unit up, at 500 + 1: the sheet is turned a quarter
    // and not scaled.
    EXPECT_NEAR(xform_pnt({1, 0, 0}, shown.matrix).y, 501, 1e-9);
    EXPECT_TRUE(FindXRefLayerAttr(shown, "rooms text"));
    const auto grid = FindXRefLayerAttr(shown, "rooms grid");
    ASSERT_TRUE(grid);
    EXPECT_EQ(GetXRefLayerHilite(*grid), (XRefHilite{.on = true, .colour = placed[0].colour}));

    Reopen();
    const std::vector<TEntityRec> again = Placed();
    ASSERT_THAT(again, SizeIs(1));
    auto* reopened = dynamic_cast<TZKXLS*>(ObjectOf(again[0]));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->FileName(), sheet_.string());
    EXPECT_EQ(reopened->Points().Count(), 2);
}

TEST_F(Spreadsheets, ShowTheWorkbookAsItIsNowOnceItChangedAndTheDrawingIsRegenerated) {
    chosen_ = {sheet_};
    Begin();
    Pick({0, 0});
    Pick({100, 0});
    ASSERT_THAT(Placed(), SizeIs(1));
    const Box before = GetXRefExtents(Shown(Placed()[0]));

    // Left alone, the workbook is not made into its drawing again.
    const FilePath made = SpreadsheetDrawingFile(*drawing, sheet_);
    const auto madeAt = std::filesystem::last_write_time(made);
    RenewChangedSpreadsheets(*drawing);
    EXPECT_EQ(std::filesystem::last_write_time(made), madeAt);

    // Two rooms more, written after the sheets were made.
    Write("rooms.csv", "Room,Area\r\nKitchen,12.5\r\nBath,5.5\r\nHall,6.0\r\n");
    // The time is set by hand, as both files may be written within one tick of the file system's
    // clock and the workbook would then not count as newer than its drawing.
    std::filesystem::last_write_time(sheet_, madeAt + std::chrono::seconds(2));
    RenewChangedSpreadsheets(*drawing);
    const Box after = GetXRefExtents(Shown(Placed()[0]));
    // The sheet hangs from its corner, so new rows move its bottom and leave its top in place.
    EXPECT_EQ(after.max.y, before.max.y);
    EXPECT_LT(after.min.y, before.min.y - 1);  // taller by two rows
}

TEST_F(Spreadsheets, StartOverWhenNoFileIsChosenOrItCannotBeRead) {
    // One file for two dialogs: the first pick uses it up, and the next request finds the queue
    // empty.
    chosen_ = {Write("rooms.xlsx", "PK")};
    Begin();
    Pick({100, 500});  // a newer workbook
    EXPECT_EQ(GetErrLineText(), GetMsg(msg::SpreadsheetKindUnread));
    Pick({300, 500});  // a first point again, and the dialog is cancelled
    Pick({300, 600});  // and again
    EXPECT_THAT(Placed(), IsEmpty());
}

}  // namespace
}  // namespace zk::test
