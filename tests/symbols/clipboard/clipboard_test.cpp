#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "base/text/lines.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/support/command_test.h"
#include "kernel/model/selection/sets.h"
#include "kernel/support/figures.h"
#include "support/failing_files.h"
#include "symbols/clipboard/clip_files.h"
#include "symbols/clipboard/clipboard_copy.h"
#include "symbols/register.h"

namespace zk {
namespace {

using testing::SizeIs;

class Clipboard : public test::CommandTest {
protected:
    Clipboard() {
        RegisterSymbols();
        Vars().input.ortho = false;
        for (const FilePath& file : TheClipHistory().Existing()) std::filesystem::remove(file);
        Run([this] {
            return AskPoint(Menu()
                                .On(Key::F1, [this] { return Next::Start(StateId::ClipboardCopy, copy_); })
                                .On(Key::F2, [] { return Next::Start(StateId::ClipboardPaste); }),
                            {}, {});
        });
        for (const double y : {100, 120}) {
            TEntityRec line = test::Added(test::LineFigure({100, y, 0}, {200, y, 0}));
            EXPECT_TRUE(ssAdd(SelectionSet::Highlight, line));
        }
    }

    int argc_ = 0;
    QApplication application_{argc_, nullptr};
    ClipboardCopyArgs copy_;
};

TEST_F(Clipboard, CutsIntoTheNewestClipFileWithFourKindsOnTheDesktopAndPastesBack) {
    copy_.cut = true;
    Press(Key::F1);
    EXPECT_EQ(GetErrLineText(), "2 entities were cut to the clipboard.");
    EXPECT_THAT(AllEntities(), testing::IsEmpty());
    EXPECT_THAT(TheClipHistory().Existing(), SizeIs(1));
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat("application/x-zandrik-clip"));
    EXPECT_TRUE(data->hasFormat("image/svg+xml"));
    EXPECT_TRUE(data->hasImage());

    Press(Key::F2);
    Pick({300, 300});
    EXPECT_THAT(AllEntities(), SizeIs(2));
}

TEST_F(Clipboard, KeepsHistoryNumbersAndLosesNothingWhenTheFileCannotBeWritten) {
    Press(Key::F1);
    Press(Key::F1);
    EXPECT_THAT(TheClipHistory().Existing(), SizeIs(2));

    copy_.cut = true;
    {
        const test::FailingFiles files(1, test::FailingFiles::Fails::FromThenOn);
        Press(Key::F1);
    }
    EXPECT_THAT(AllEntities(), SizeIs(2));
    EXPECT_THAT(GetErrLineText(), testing::HasSubstr("nothing was cut"));
}

}  // namespace
}  // namespace zk
