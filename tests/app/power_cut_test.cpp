// The power fails just before any file call of a save, an autosave, a save under another name or a close: what is left
// on the disk is the old or the new drawing, whole, and the next start opens the work.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "driver/driver.h"
#include "fileio/load/damage.h"
#include "fileio/load/loading.h"
#include "kernel/model/search/search.h"
#include "support/own_process.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using namespace testing;

enum class Operation { Save, Autosave, SaveAs, Close };

// Lines in a drawing file read as a whole, or -1 when it is missing or not whole.
int LinesIn(const FilePath& file) {
    if (!std::filesystem::exists(file)) return 0;
    const auto copy = LoadDrawingIntoStore(file, "judged.qaf");
    return copy && IsWhole(*copy->drawing) ? Entities(*copy->drawing).Count() : -1;
}

// Of the drawing or of a file that goes with it.
bool HiddenTemporaryOf(const FilePath& drawing) {
    for (const auto& entry : std::filesystem::directory_iterator(drawing.parent_path())) {
        if (entry.path().filename().native().starts_with(".~" + drawing.stem().native() + ".")) return true;
    }
    return false;
}

class PowerCut : public TestWithParam<Operation> {
protected:
    PowerCut() { setenv("ZANDRIK_ROUND", folder.Path().c_str(), true); }

    // One line on the disk, two in the autosave, three open; then the operation, dying before its n-th file call.
    // Zero when the operation was done before it came to that call.
    int Interrupt(int n) const {
        return InProcessOfItsOwn([&] {
            Driver app({.newDrawing = false});
            app.New(plan).Line({0, 0}, {120, 0}).Save().Line({0, 12}, {120, 12}).Autosave();
            app.Line({0, 24}, {120, 24}).KillBeforeFileCall(n);
            switch (GetParam()) {
            case Operation::Save: app.Save(); break;
            case Operation::Autosave: app.Autosave(); break;
            case Operation::SaveAs: app.ChooseFile(other).Menu("mSaveAs"); break;
            case Operation::Close: app.Answer(Button::Yes).Close(); break;
            }
            return 0;
        });
    }

    // What the next start finds: the lines of each file, and those of the drawing that it opens.
    struct Left {
        int drawing, saveAs, opened;
        bool hiddenTemporary;
    };

    Left Look() const {
        Left left{LinesIn(plan), LinesIn(other), -1, false};
        const int status = InProcessOfItsOwn([&] {
            Driver app({.newDrawing = false});
            app.Open(plan);
            const int lines = static_cast<int>(app.Entities().size());
            return HiddenTemporaryOf(plan) ? 10 + lines : lines;
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) != 99) {
            left.opened = WEXITSTATUS(status) % 10;
            left.hiddenTemporary = WEXITSTATUS(status) >= 10;
        }
        return left;
    }

    TempDir folder;
    FilePath plan = folder / "plan.qaf";
    FilePath other = folder / "other.qaf";
};

INSTANTIATE_TEST_SUITE_P(Before, PowerCut,
                         Values(Operation::Save, Operation::Autosave, Operation::SaveAs, Operation::Close));

TEST_P(PowerCut, LeavesTheOldOrTheNewDrawingWholeAtEveryFileCall) {
    const bool savesPlan = GetParam() == Operation::Save || GetParam() == Operation::Close;
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        const int status = Interrupt(n);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

        const Left left = Look();
        EXPECT_THAT(left.drawing, AnyOf(1, savesPlan ? 3 : 1));
        EXPECT_THAT(left.saveAs, AnyOf(0, 3));
        // The autosave with two lines is recovered unless a later file has all three; once the drawing is saved
        // under another name, its autosaves go with it.
        const int later = left.drawing == 3 || GetParam() == Operation::Autosave ? 3 : left.saveAs == 3 ? 1 : 2;
        EXPECT_THAT(left.opened, AnyOf(2, later));
        EXPECT_FALSE(left.hiddenTemporary);
    }
    EXPECT_GT(n, 5);  // the operation had file calls to cut
    EXPECT_EQ(LinesIn(GetParam() == Operation::SaveAs ? other : plan), GetParam() == Operation::Autosave ? 1 : 3);
}

}  // namespace
}  // namespace zk::test
