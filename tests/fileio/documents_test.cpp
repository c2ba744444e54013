/*
 * Tests how drawings are saved, opened, autosaved, recovered and closed, with real files in
 * temporary folders. Desk supplies the drawings and plays the user: answers for boxes and names
 * for file dialogs are queued before the call that needs them, and what was asked is checked
 * afterwards. Releasing a drawing with CloseMode::Forced acts out a crash, since its autosaves
 * stay behind for the next opening. Versions of a drawing are told apart by their number of lines,
 * so the order of Draw, save and autosave gives the expected counts.
 */
#include <zlib.h>

#include <QDialog>

#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "engine/input/feed.h"
#include "fileio/autosave_timer.h"
#include "fileio/desk.h"
#include "fileio/hooks.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "support/test_desktop.h"

namespace zk::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using Saving = Desk;
using Opening = Desk;

TEST_F(Saving, WritesAHeaderAndAStreamThatHoldsTheWorkingFile) {
    Drawing& drawing = Start(plan, 9000);
    const std::string plain = *ReadFile(DocumentOf(drawing).WorkingFile().Name());
    const std::string saved = folder.Read("plan.qaf");

    // The size of the plain file in parentheses and a zero byte, filled up with blanks to 64; then
    // 37 characters of version text and 154 blanks bring the header to 255 bytes, where the stream
    // begins.
    std::string header = "(" + std::to_string(plain.size()) + ")" + '\0';
    header.resize(64, ' ');
    EXPECT_EQ(saved.substr(0, 255), header + "Zandrik compressed file version 13.00" + std::string(154, ' '));
    std::string expanded(plain.size(), '\0');
    // On entry this is the room in the buffer, on return the bytes written. The room is exactly
    // the size named in the header, so a longer stream fails with an error.
    uLongf size = expanded.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(expanded.data()), &size,
                         reinterpret_cast<const Bytef*>(saved.data() + 255), saved.size() - 255),
              Z_OK);
    // Compared as a plain condition, so a mismatch does not print both files.
    EXPECT_TRUE(expanded == plain);

    const FilePath forReference = folder.Write("copy", "");
    // The hook expands a saved drawing into a working copy, which must match the open drawing's
    // own byte for byte.
    ASSERT_TRUE(Hooks().makeWorkingCopy(plan, forReference));
    EXPECT_TRUE(folder.Read("copy") == plain);
}

TEST_F(Saving, CanBePlain) {
    Write_Ini_Bool("General", "Compressed Drawing Files", false);
    const Document& document = DocumentOf(Start(plan));
    EXPECT_TRUE(folder.Read("plan.qaf") == *ReadFile(document.WorkingFile().Name()));
}

TEST_F(Saving, KeepsPermissionsAndLinksAndTheLastVersion) {
    ReleaseDrawing(Start(folder / "real.qaf"), CloseMode::Discard);
    fs::permissions(folder / "real.qaf", fs::perms(0640));
    // The link is relative and lies beside its target, and the drawing is opened through it from
    // here on.
    fs::create_symlink("real.qaf", plan);
    Drawing& drawing = *OpenDrawingFile(plan);
    // The drawing comes with one line, so the saves hold 2 and 3. A save must reach the file
    // behind the link, while the backup goes by the link's name and holds one line fewer.
    for (const int lines : {2, 3}) {
        Draw(drawing);
        ASSERT_TRUE(SaveDrawing(drawing));
        EXPECT_EQ(CountIn(folder / "real.qaf"), lines);
        EXPECT_EQ(CountIn(folder / "plan.dbk"), lines - 1);
    }
    EXPECT_TRUE(fs::is_symlink(plan));
    // The status follows the link, so these are the permissions of real.qaf after two saves.
    EXPECT_EQ(fs::status(plan).permissions(), fs::perms(0640));
}

TEST_F(Saving, DrawingsOfOneNameKeepApart) {
    const TempDir elsewhere;
    Drawing& first = Start(plan, 1);
    Start(elsewhere / "plan.qaf", 2);
    // Working files share one folder whatever folder their drawings are in, so the second drawing
    // gets a 0 after its name.
    EXPECT_THAT(NamesIn(GetPathDir(PathEntry::Swap)), ElementsAre("plan.$wp", "plan.log", "plan0.$wp", "plan0.log"));
    SaveAllDrawings();
    // One line and not two: saving all has not written the second drawing over the first.
    EXPECT_EQ(CountIn(plan), 1);
    // Opening a file that is already open gives back the same drawing, not a second one.
    EXPECT_EQ(OpenDrawingFile(plan), &first);
}

TEST_F(Saving, AsAnotherNameAsksAboutTheFinalNameAndTakesTheAutosavesAlong) {
    ReleaseDrawing(Start(folder / "old.qaf", 7), CloseMode::Discard);
    Drawing& drawing = Start(plan);
    AutosaveDrawing(drawing);
    // The first name belongs to an open drawing and is turned down. The second is a backup's name
    // and stands for old.qaf, which exists, so replacing it is asked and declined. The third has
    // an ending that is not a drawing's, so .qaf is added to it.
    namesToChoose = {plan, folder / "old.dbk", folder / "old.v2"};
    boxes.WillAnswer(Button::Ok);
    boxes.WillAnswer(Button::No);
    ASSERT_TRUE(SaveDrawingAs(drawing));

    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("is open"), HasSubstr("replace")));
    // The autosave and the lock now carry the new name, and none is left under plan.
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("old.qaf", "old.v2.arf", "old.v2.qaf", "old.v2.u$r", "plan.qaf"));
    EXPECT_EQ(CountIn(folder / "old.qaf"), 7);
}

TEST_F(Saving, AReadOnlyFileLeadsToAnotherNameAndCancellingKeepsTheDrawingOpen) {
    Drawing& drawing = Start(plan);
    Draw(drawing);
    fs::permissions(plan, fs::perms(0444));
    // Yes asks for a save that the read-only file does not allow. The dialog for another name
    // finds no name queued and counts as cancelled, so closing is given up.
    boxes.WillAnswer(Button::Yes);
    EXPECT_FALSE(CloseDrawing(drawing));
    EXPECT_THAT(dialogs, SizeIs(1));
    EXPECT_THAT(OpenDrawings(), SizeIs(1));
}

// A drawing that may only be read, as one handed over on a disc or kept in an archive, is still opened and worked on:
// its working copy takes the drawing's privacy but stays the owner's to write.
TEST_F(Opening, AReadOnlyDrawingIsWorkedOnInACopyOfItsOwn) {
    ReleaseDrawing(Start(plan), CloseMode::Discard);
    fs::permissions(plan, fs::perms(0444));
    Drawing* drawing = OpenDrawingFile(plan);
    ASSERT_NE(drawing, nullptr) << ::testing::PrintToString(boxes.Texts());
    // The drawing's 0444 with the owner's right to write added.
    EXPECT_EQ(fs::status(DocumentOf(*drawing).WorkingFile().Name()).permissions(), fs::perms(0644));
    Draw(*drawing);
    EXPECT_EQ(Count(drawing), 2);
    EXPECT_FALSE(SaveDrawing(*drawing));
    EXPECT_THAT(dialogs, SizeIs(1));
    EXPECT_EQ(CountIn(plan), 1);
}

TEST_F(Saving, WithoutALockWarnsOnce) {
    // A folder in the place of the lock file keeps the lock from being made.
    fs::create_directory(folder / "plan.u$r");
    Drawing& drawing = *OpenOrCreateDrawing(plan, OpenIntent::New);
    // The chain goes on only while a call returns false, so all three run, yet there is just one
    // box.
    EXPECT_FALSE(AutosaveDrawing(drawing) || AutosaveDrawing(drawing) || SaveDrawing(drawing));
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("no autosave")));
}

// The boxes spell a name with accents as the folder shows it, not as the bytes of its UTF-8 read one by one.
TEST_F(Saving, NamesADrawingWithAccentsInItsBoxesAsItIsSpelt) {
    const FilePath name = folder / "Bürohaus Süd.qaf";
    fs::create_directory(folder / "Bürohaus Süd.u$r");
    Drawing& drawing = *OpenOrCreateDrawing(name, OpenIntent::New);
    EXPECT_FALSE(AutosaveDrawing(drawing));
    // Start leaves plan as the current drawing, so the save below tries to give it the name of the
    // other open one. After that no name is queued, and the next dialog is cancelled.
    Draw(Start(plan));
    namesToChoose = {name};
    EXPECT_FALSE(SaveDrawingAs(CurrentDrawing()));
    // For the closing of the accented drawing, which has no saved file yet and so asks.
    boxes.WillAnswer(Button::No);
    EXPECT_TRUE(CloseDrawing(drawing));
    EXPECT_THAT(boxes.Texts(), ElementsAre(StartsWith(FromUtf8("Bürohaus Süd.qaf could not be locked")),
                                           StartsWith(FromUtf8("The file Bürohaus Süd.qaf is open.")),
                                           FromUtf8("Save changes to 'Bürohaus Süd.qaf'?")));
}

// So do the boxes of a drawing that another program holds and of one that comes back from its autosave.
TEST_F(Opening, NamesADrawingWithAccentsAsItIsSpeltWhenItIsHeldOrRecovered) {
    const FilePath name = folder / "Süd.qaf";
    Drawing& drawing = Start(name);
    Draw(drawing);
    ASSERT_TRUE(AutosaveDrawing(drawing));
    ReleaseDrawing(drawing, CloseMode::Forced);

    // Holding the lock file through a handle of its own makes the test look like another program
    // at work on the drawing.
    File holder = *File::Open(folder.Write("Süd.u$r", ""));
    ASSERT_TRUE(holder.TryLock());
    boxes.WillAnswer(Button::Cancel);
    EXPECT_EQ(OpenDrawingFile(name), nullptr);
    ASSERT_TRUE(holder.Close());
    // With the lock given up the drawing opens from its autosave, which has two lines where the
    // file has one.
    EXPECT_EQ(Count(OpenDrawingFile(name)), 2);
    EXPECT_THAT(boxes.Texts(), ElementsAre(StartsWith(FromUtf8("Süd is open elsewhere.")),
                                           StartsWith(FromUtf8("Süd was not closed properly"))));
}

TEST_F(Saving, OneAnswerCanCloseAll) {
    // The file has one line and the open drawing two, so the count in the file shows whether the
    // answer saved it.
    for (const auto& [answer, lines] : {std::pair(Button::YesToAll, 2), {Button::NoToAll, 1}}) {
        const TempDir round;
        for (const char* name : {"a.qaf", "b.qaf", "c.qaf"}) {
            Draw(Start(round / name));
            AutosaveDrawing(CurrentDrawing());
        }
        boxes.WillAnswer(answer);
        EXPECT_TRUE(CloseAllDrawings());
        EXPECT_EQ(FindCurrentDrawing(), nullptr);
        EXPECT_EQ(CountIn(round / "a.qaf"), lines);
        // Locks and autosaves must go with either answer; only drawings and backups may stay.
        EXPECT_THAT(NamesIn(round.Path()), Each(AnyOf(EndsWith(".qaf"), EndsWith(".dbk"))));
    }
    // One box in each round, though each closes three changed drawings.
    EXPECT_THAT(boxes.Boxes(), SizeIs(2));
}

// Closing asks only when the file lacks something of the drawing.
TEST_F(Saving, ClosingAsksOnlyForWorkThatTheFileLacks) {
    // Each case names what is done after the save and whether closing must ask about it. A zoom
    // changes only the view and does not count, but a project setting does.
    const std::tuple<const char*, std::function<void(Drawing&)>, bool> cases[] = {
        {"nothing since the save", [](Drawing&) {}, false},
        {"an autosave", [](Drawing& drawing) { AutosaveDrawing(drawing); }, false},
        {"a zoom", [](Drawing& drawing) { drawing.Vars().view.zoom *= 2; }, false},
        {"a line", [](Drawing& drawing) { Draw(drawing); }, true},
        {"a line and an autosave",
         [](Drawing& drawing) {
             Draw(drawing);
             AutosaveDrawing(drawing);
         },
         true},
        {"a line and a save",
         [](Drawing& drawing) {
             Draw(drawing);
             SaveDrawing(drawing);
         },
         false},
        {"a setting", [](Drawing& drawing) { drawing.Vars().project.name = "Hall"; }, true},
        {"a write to the file by another", [](Drawing& drawing) { Backdate(drawing.Path()); }, true},
    };
    for (const auto& [change, work, asks] : cases) {
        SCOPED_TRACE(change);
        const TempDir round;
        Drawing& drawing = Start(round / "plan.qaf");
        // Start dates the file back after saving, which would itself look like a write by another
        // program, as in the last case.
        DocumentOf(drawing).NoteFileTime();  // as the test left it
        work(drawing);
        const std::size_t before = boxes.Boxes().size();
        if (asks) boxes.WillAnswer(Button::No);
        EXPECT_TRUE(CloseDrawing(drawing));
        EXPECT_EQ(boxes.Boxes().size() - before, asks ? 1U : 0U);
    }
    // Of three drawings only the one changed is asked about, and with no "to all", for none follows that would be.
    const TempDir three;
    // Noting the time here too leaves the line in b.qaf as the only reason to ask.
    for (const char* name : {"a.qaf", "b.qaf", "c.qaf"}) DocumentOf(Start(three / name)).NoteFileTime();
    Draw(*FindOpenDrawing(three / "b.qaf"));
    const std::size_t before = boxes.Boxes().size();
    boxes.WillAnswer(Button::No);
    EXPECT_TRUE(CloseAllDrawings());
    ASSERT_THAT(boxes.Boxes(), SizeIs(before + 1));
    EXPECT_THAT(boxes.Boxes().back().text, HasSubstr("b.qaf"));
    EXPECT_EQ(boxes.Boxes().back().buttons, Buttons({Button::Yes, Button::No, Button::Cancel}));

    // A new drawing with nothing in it still asks, for no file holds it yet.
    Drawing* unwritten = OpenOrCreateDrawing(folder / "new.qaf", OpenIntent::New);
    ASSERT_NE(unwritten, nullptr);
    boxes.WillAnswer(Button::No);
    EXPECT_TRUE(CloseDrawing(*unwritten));
    EXPECT_THAT(LastBox(), HasSubstr("new.qaf"));
}

TEST_F(Saving, OnClosingKeepsTheLastSessions) {
    const Override on(Prefs().createSessionFiles, true);
    Write_Ini_Integer("General", "Drawing Sessions", 3);
    Drawing& drawing = Start(plan);
    EXPECT_FALSE(FolderExists(folder / "plan Sessions"));
    // The drawing starts with one line, so session n is saved with n + 1 lines and a picture that
    // reads n.
    for (int session = 1; session <= 4; ++session) {
        Draw(drawing);
        folder.Write("plan.png", std::to_string(session));
        SaveDrawing(drawing, SaveOccasion::Closing);
    }
    // Three sessions of a drawing and a picture each. The first was dropped and the rest moved
    // down, so number 01 is now the second session with 3 lines, and 03 the fourth with 5.
    EXPECT_THAT(NamesIn(folder / "plan Sessions"), SizeIs(6));
    EXPECT_EQ(CountIn(folder / "plan Sessions/plan (Session 01).qaf"), 3);
    EXPECT_EQ(folder.Read("plan Sessions/plan (Session 01).png"), "2");
    EXPECT_EQ(CountIn(folder / "plan Sessions/plan (Session 03).qaf"), 5);
}

TEST_F(Saving, AnEditSessionIsWrittenBackAndCanChangeItsName) {
    ReleaseDrawing(Start(plan), CloseMode::Discard);
    // Writing back succeeds only under the name desk, so saving as chair fails and leads to the
    // dialog, which supplies it.
    FileHooks().writeBackEditSession = [](Drawing&, const FilePath& name, AskUser) { return name.stem() == "desk"; };
    Drawing& drawing = *OpenEditSession(plan, folder / "chair.zsy");
    namesToChoose = {folder / "desk.zsy"};
    EXPECT_TRUE(SaveDrawing(drawing));
    // The lock has moved to the new name. The hook writes no file itself, so no desk.zsy appears.
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("desk.u$r", "plan.qaf"));
}

TEST_F(Opening, ABackupAsksBeforeItTakesTheDrawingsName) {
    Drawing& drawing = Start(plan);
    Draw(drawing);
    SaveDrawing(drawing);
    ReleaseDrawing(drawing, CloseMode::Discard);

    // With no answer queued the box is not agreed to, and nothing opens.
    EXPECT_EQ(OpenDrawingFile(folder / "plan.dbk"), nullptr);
    EXPECT_THAT(LastBox(), HasSubstr("plan.dbk will be opened as plan.qaf, which already exists"));
    boxes.WillAnswer(Button::Yes);
    // One line is the backup's content; the file under the drawing's own name has two.
    EXPECT_EQ(Count(OpenDrawingFile(folder / "plan.dbk")), 1);
    EXPECT_EQ(CurrentDrawing().Path(), plan);
}

// The drawing that a backup stands for may be open, and shows other work: the backup opens beside it, as a copy.
TEST_F(Opening, ABackupOfAnOpenDrawingOpensAsACopyBesideIt) {
    Drawing& drawing = Start(plan);
    Draw(drawing);
    SaveDrawing(drawing);
    // Now the backup has 1 line, the file 2 and the open drawing 3, so the counts below show that
    // none has taken another's place.
    Draw(drawing);

    Drawing* backup = OpenDrawingFile(folder / "plan.dbk");
    ASSERT_NE(backup, nullptr) << LastBox();
    EXPECT_NE(backup, &drawing);
    EXPECT_EQ(Count(backup), 1);
    EXPECT_EQ(backup->Path(), folder / "plan (Copy 01).qaf");
    EXPECT_EQ(Count(&drawing), 3);
    EXPECT_EQ(CountIn(plan), 2);
}

TEST_F(Opening, AMissingDrawingIsCreatedOnlyOnRequestAndATemplateLeavesItsHistoryBehind) {
    Drawing& standard = Start(folder / "office.qaf", 3);
    // Time worked on the template, which must not be carried into a drawing made from it.
    standard.Vars().project.totalMinutes = 500;
    SaveDrawing(standard);

    EXPECT_EQ(OpenOrCreateDrawing(plan, OpenIntent::Open), nullptr);
    // Declining to create the drawing must not leave a lock behind.
    EXPECT_FALSE(FileExists(folder / "plan.u$r"));
    boxes.WillAnswer(Button::Yes);
    EXPECT_EQ(Count(OpenOrCreateDrawing(plan, OpenIntent::Open, standard.Path())), 3);
    EXPECT_EQ(CurrentDrawing().Vars().project.totalMinutes, 0);
}

TEST_F(Opening, TheNewDialogProposesANameThatIsNeitherAFileNorOpen) {
    folder.Write("Drawing1.qaf", "");
    // Drawing1 exists as a file, and the first dialog opens Drawing2. The second dialog finds no
    // name queued and is cancelled, but its request is still recorded with the proposal.
    namesToChoose = {folder / "Drawing2.qaf"};
    OpenDrawingDialog(OpenIntent::New, folder.Path());
    OpenDrawingDialog(OpenIntent::New);
    EXPECT_EQ(dialogs.back().proposal, folder / "Drawing3.qaf");
}

TEST_F(Opening, AFailedImportLeavesNothing) {
    FileHooks().importDrawing = [](Drawing&, const FilePath&) { return false; };
    EXPECT_EQ(OpenDrawingFile(folder.Write("plan.dxf", "")), nullptr);
    EXPECT_THAT(OpenDrawings(), IsEmpty());
    // Only the file to import remains: the drawing begun for it is gone, and so is its lock.
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("plan.dxf"));
}

TEST_F(Opening, SaysWhyAFileCannotBeRead) {
    // In turn: no size at all, a size that is not a number, sizes of zero and of eleven digits,
    // which share a fault, a size with no data behind it, and a version that is too old.
    const std::pair<std::string, std::string> cases[] = {
        {"no size", "Fault number: 105"}, {"(12x)", "Fault number: 103"},
        {"(0)", "Fault number: 104"},     {"(99999999999)", "Fault number: 104"},
        {"(8192)", "Fault number: 106"},  {std::string(63, ' ') + "06.00", "before 11"},
    };
    for (const auto& [content, reason] : cases) {
        EXPECT_EQ(OpenDrawingFile(folder.Write("plan.qaf", content)), nullptr);
        EXPECT_THAT(LastBox(), AllOf(HasSubstr("plan.qaf"), HasSubstr(reason)));
    }
}

// The drawing has one line, its second autosave two, and its first three.
class AfterACrash : public Desk {
protected:
    AfterACrash() {
        Drawing& drawing = Start(plan);
        // Set after Start has saved, so the autosaves carry the password but plan.qaf does not.
        drawing.Vars().project.password = "Oak";
        // The second round moves the first autosave from plan.arf to plan.arb, which leaves three
        // lines in the newer and two in the older.
        for (int autosave = 0; autosave < 2; ++autosave) {
            Draw(drawing);
            AutosaveDrawing(drawing);
        }
        ReleaseDrawing(drawing, CloseMode::Forced);
    }

    std::string typed = "Oak";
    int attempts = 0;
    // Counts the attempt, then gives whatever typed holds at that moment, so a test can change the
    // password before it opens the drawing.
    ScopedPasswordTypist typist{[this](std::string_view) { return ++attempts, typed; }};
};

TEST_F(AfterACrash, AWrongPasswordCostsNoAutosave) {
    // Differs only in the case of its first letter, and still has to be refused all three times.
    typed = "oak";
    EXPECT_EQ(OpenDrawingFile(plan), nullptr);
    EXPECT_EQ(attempts, 3);
    EXPECT_THAT(NamesIn(folder.Path()), ElementsAre("plan.arb", "plan.arf", "plan.qaf"));
}

TEST_F(AfterACrash, ADamagedAutosaveGivesWayToTheNext) {
    // At another length the newer autosave is no longer whole, so the older one with two lines is
    // used.
    fs::resize_file(folder / "plan.arf", 8192);
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 2);
    ReleaseDrawing(CurrentDrawing(), CloseMode::Forced);

    // With both damaged, the file itself opens with its one line, and the damaged autosave stays
    // in the folder even when the drawing is discarded.
    fs::resize_file(folder / "plan.arb", 9000);
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 1);
    ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
    EXPECT_TRUE(FileExists(folder / "plan.arb"));
}

// What came back from an autosave is not in the drawing's file, so closing asks for it; the file itself asks nothing.
TEST_F(AfterACrash, ClosingARecoveredDrawingAsksToSaveIt) {
    Drawing* recovered = OpenDrawingFile(plan);
    ASSERT_EQ(Count(recovered), 3);
    // Counted after the opening, so that a box shown for the recovery is not taken for one of the
    // closing.
    const std::size_t before = boxes.Boxes().size();
    boxes.WillAnswer(Button::Yes);
    EXPECT_TRUE(CloseDrawing(*recovered));
    EXPECT_THAT(boxes.Boxes(), SizeIs(before + 1));
    EXPECT_THAT(LastBox(), HasSubstr("plan.qaf"));

    Drawing* saved = OpenDrawingFile(plan);
    ASSERT_EQ(Count(saved), 3);
    EXPECT_TRUE(CloseDrawing(*saved));
    // The same count as before: with the work saved, neither opening the drawing again nor closing
    // it shows a box.
    EXPECT_THAT(boxes.Boxes(), SizeIs(before + 1));
}

TEST_F(AfterACrash, AnImportOfTheSameNameLeavesTheAutosavesAndTheLockAlone) {
    FileHooks().importDrawing = [](Drawing&, const FilePath&) { return true; };
    Drawing* imported = OpenDrawingFile(folder.Write("plan.dxf", ""));
    ASSERT_NE(imported, nullptr);
    // The import would become plan.qaf, which exists and has autosaves waiting, so it takes a
    // copy's name instead.
    EXPECT_EQ(imported->Path().filename(), "plan (Copy 01).qaf");
    EXPECT_EQ(Count(imported), 0);  // nothing of the autosaves
    ReleaseDrawing(*imported, CloseMode::Discard);
    EXPECT_TRUE(FileExists(folder / "plan.arf") && FileExists(folder / "plan.arb"));
    // All three lines come back, so the import has neither used up the autosaves nor replaced
    // them.
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 3);
}

TEST_F(AfterACrash, DiscardedWorkDoesNotComeBackThroughTheOlderAutosave) {
    ReleaseDrawing(*OpenDrawingFile(plan), CloseMode::Discard);
    // One line is the saved file; two would mean that the older autosave had been taken for
    // unsaved work.
    EXPECT_EQ(Count(OpenDrawingFile(plan)), 1);
    EXPECT_EQ(CountIn(GetPathDir(PathEntry::Recovery) / "plan01.arb"), 2);
}

// A drawing named as long as a folder allows keeps what it was last saved as, and its older autosave, in the recovery
// folder under names cut short, as the box says.
TEST_F(Opening, AfterACrashADrawingOfTheLongestNameKeepsItsTracesUnderShorterNames) {
    // Four characters are left for .qaf, so the whole name is as long as allowed and any addition
    // to it has to shorten the stem.
    const std::string stem(LongestFileName - 4, 'a');
    const FilePath longest = folder / (stem + ".qaf");
    Drawing& drawing = Start(longest);
    for (int autosave = 0; autosave < 2; ++autosave) {
        Draw(drawing);
        ASSERT_TRUE(AutosaveDrawing(drawing));
    }
    ReleaseDrawing(drawing, CloseMode::Forced);

    Drawing* recovered = OpenDrawingFile(longest);
    EXPECT_EQ(Count(recovered), 3);
    EXPECT_THAT(boxes.Texts(), ElementsAre(HasSubstr("is kept in the recovery folder")));
    const std::string kept = " (Before recovery 01).drf";
    // The stem is cut by the length of the addition, not the addition itself, so the name still
    // says what the file is. It holds the one line saved before the crash.
    EXPECT_EQ(CountIn(GetPathDir(PathEntry::Recovery) / (stem.substr(0, LongestFileName - kept.size()) + kept)), 1);

    ReleaseDrawing(*recovered, CloseMode::Discard);
    EXPECT_EQ(Count(OpenDrawingFile(longest)), 1);
    // The addition 01.arb takes six characters, so the stem gives way by six.
    EXPECT_EQ(CountIn(GetPathDir(PathEntry::Recovery) / (stem.substr(0, LongestFileName - 6) + "01.arb")), 2);
}

// Two drawings of that name in two folders are edited in working files of their own, the second one's name cut short.
TEST_F(Opening, TwoDrawingsOfTheLongestNameOpenSideBySide) {
    const std::string name = std::string(LongestFileName - 4, 'a') + ".qaf";
    fs::create_directory(folder / "east");
    fs::create_directory(folder / "west");
    Start(folder / "east" / name, 1);
    Drawing& west = Start(folder / "west" / name, 2);
    EXPECT_EQ(Count(&west), 2);
    EXPECT_THAT(OpenDrawings(), SizeIs(2));
}

// Names are told apart by the letters that the file system spells, and only ASCII's are taken in either case: the
// code page's pairs of upper and lower case fall on the bytes that tell Kappa from Iota with tonos in UTF-8, and a
// Chinese folder's characters, so that the open of the second drawing brought the first to the front.
TEST_F(Opening, DrawingsInFoldersOfOtherLettersOpenSideBySide) {
    for (const auto& [first, second] : {std::pair{"Κ", "Ί"}, {"完工", "宜工"}}) {
        fs::create_directory(folder / first);
        fs::create_directory(folder / second);
        Drawing& one = Start(folder / first / "plan.qaf", 1);
        Drawing& two = Start(folder / second / "plan.qaf", 2);
        EXPECT_NE(&one, &two) << second;
        EXPECT_EQ(Count(FindOpenDrawing(folder / second / "plan.qaf")), 2) << second;
        EXPECT_EQ(FindOpenDrawing(folder / first / "plan.qaf"), &one) << first;
    }
    // Two from each round: they stay open, so the second pair is looked up among the first.
    EXPECT_THAT(OpenDrawings(), SizeIs(4));
    EXPECT_EQ(FindOpenDrawing(folder / "Κ" / "PLAN.QAF"), FindOpenDrawing(folder / "Κ" / "plan.qaf"));
}

TEST_F(AfterACrash, OnlyANewerAutosaveCountsHoweverSlightly) {
    const auto autosaved = fs::last_write_time(folder / "plan.arf");
    // A file as new as the autosave wins and shows one line; one microsecond older, and the
    // autosave's three lines come back. The first round must leave the autosaves in place for the
    // second.
    for (const auto& [lead, lines] : {std::pair(0us, 1), {1us, 3}}) {
        fs::last_write_time(plan, autosaved - lead);
        EXPECT_EQ(Count(OpenDrawingFile(plan)), lines);
        ReleaseDrawing(CurrentDrawing(), CloseMode::Discard);
    }
}

// An alarm that rings only when the test calls Ring. Ringing leaves the period alone, so a period
// of zero afterwards shows that the timer stopped the alarm, and another value how long it means
// to wait. Ring needs a Start before it, for until then there is nothing to call.
struct HandAlarm final : Alarm {
    bool Start(Milliseconds after, std::function<void()> call) override {
        period = after, ring = std::move(call);
        return true;
    }
    void Stop() override { period = {}; }
    Milliseconds Remaining() const override { return period; }
    void Ring() const { std::invoke(std::function(ring)); }  // a copy, since it may start the alarm anew

    Milliseconds period{};
    std::function<void()> ring;
};

TEST_F(Saving, TheTimerWaitsUntilIdleAndRestsWhileAnotherDrawingIsCurrent) {
    Write_Ini_Integer("General", "Autosave Interval", 2);
    Drawing& drawing = Start(plan);
    auto owned = std::make_unique<HandAlarm>();
    // Taken before the timer becomes the owner; moving the pointer leaves the alarm where it is,
    // so the reference holds as long as the timer.
    const HandAlarm& alarm = *owned;
    const AutosaveTimer timer(drawing, std::move(owned));
    EXPECT_EQ(alarm.period, 2min);
    {
        // While this is held the drawing counts as busy: a ring saves nothing and only sets
        // another try in one second.
        const auto busy = DocumentOf(drawing).Occupy();
        alarm.Ring();
    }
    EXPECT_FALSE(FileExists(folder / "plan.arf"));
    EXPECT_EQ(alarm.period, 1s);

    // Makes another drawing current. What was due for plan is still saved once, then its alarm
    // rests until plan is activated again.
    Start(folder / "other.qaf");
    alarm.Ring();
    EXPECT_EQ(CountIn(folder / "plan.arf"), 1);
    EXPECT_EQ(alarm.period, 0s);
    ActivateDrawing(&drawing);
    EXPECT_EQ(alarm.period, 2min);
}

// What falls due while the store may be half changed is saved once the work is over, and not before.
TEST_F(Saving, AnAutosaveDueDuringLongWorkHappensAfterIt) {
    const TestDesktop desktop;
    Write_Ini_Integer("General", "Autosave Interval", 1);
    Drawing& drawing = Start(plan);
    auto owned = std::make_unique<HandAlarm>();
    const HandAlarm& alarm = *owned;
    const AutosaveTimer timer(drawing, std::move(owned));

    using Inside = std::function<void()>;
    // Each kind of work calls the given function while it is under way and has ended by the time
    // it returns. The dialog is shown without waiting for it to close, so the ring happens while
    // it is open.
    const std::pair<const char*, std::function<void(const Inside&)>> works[] = {
        {"a command",
         [&](const Inside& inside) {
             const auto busy = DocumentOf(drawing).Occupy();
             inside();
         }},
        {"an import",
         [](const Inside& inside) {
             const Override importing(ActivityMode(), Activity::Import);
             inside();
         }},
        {"a dialog",
         [](const Inside& inside) {
             QDialog dialog;
             dialog.setWindowModality(Qt::ApplicationModal);
             dialog.show();
             inside();
         }},
    };
    for (const auto& [work, during] : works) {
        SCOPED_TRACE(work);
        // Clears the autosave of the case before; in the first round there is none, which is no
        // error.
        fs::remove(folder / "plan.arf");
        during([&] { alarm.Ring(); });
        EXPECT_FALSE(FileExists(folder / "plan.arf"));
        EXPECT_EQ(alarm.period, 1s);
        // The same ring with the work over: now it saves, and the alarm goes back from the
        // one-second retry to the full interval.
        alarm.Ring();
        EXPECT_TRUE(FileExists(folder / "plan.arf"));
        EXPECT_EQ(alarm.period, 1min);
    }
}

}  // namespace
}  // namespace zk::test
