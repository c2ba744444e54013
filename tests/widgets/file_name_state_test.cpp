/*
 * Runs the state that asks for a file name, answered first by a scripted chooser and then by keys
 * waiting in the key buffer. The fixture registers the state, Ask runs a command that enters it,
 * and the continuation stores the finished arguments in answer for the test to read.
 */
#include "widgets/file_name_state.h"

#include "engine/input/key_buffer.h"
#include "engine/prompts/ask_file.h"
#include "engine/support/command_test.h"
#include "support/box_recorder.h"
#include "support/temp_dir.h"
#include "widgets/file_dialog.h"
#include "widgets/messages.h"

namespace zk::test {
namespace {

class FileNameInFolder : public CommandTest {
protected:
    FileNameInFolder() { RegisterFileNameState(); }

    // Asks once, and keeps the answer.
    void Ask(FileNameInFolderArgs question) {
        Run([this, question] {
            return zk::Ask(StateId::GetFileNamePreset, question, [this](const FileNameInFolderArgs& done) {
                answer = done;
                return Next::Wait();
            });
        });
    }

    std::optional<FileNameInFolderArgs> answer;
    TempDir folder;
};

TEST_F(FileNameInFolder, TakesTheFilterAsItStandsAndHandsBackTheFolderChosen) {
    std::vector<FileRequest> asked;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        asked.push_back(request);
        return FileChoice{{folder / "terrain/hill.pts"}};
    });
    // The bare ".pts" becomes a caption and mask pair, and the proposal is the old name without
    // folder or extension. With keepExtension false the chosen hill.pts comes back as hill.
    Ask({.folder = folder.Path(), .filter = ".pts", .keepExtension = false, .name = folder / "old/mound.pts"});
    ASSERT_TRUE(answer && answer->name);
    EXPECT_EQ(*answer->name, folder / "terrain/hill");
    EXPECT_EQ(answer->folder, folder / "terrain/");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].filter, "*.pts|*.pts");
    EXPECT_EQ(asked[0].extension, "pts");
    EXPECT_EQ(asked[0].folder, folder.Path());
    EXPECT_EQ(asked[0].proposal, "mound");
}

TEST_F(FileNameInFolder, AsksAgainForANameThatIsTooLongAndReadsQueuedKeysInTheFolderGiven) {
    BoxRecorder boxes;
    int asked = 0;
    const ScopedFileChooser chooser([&](const FileRequest&) {
        return FileChoice{{++asked == 1 ? folder / "a-name-far-too-long.pts" : folder / "b.pts"}};
    });
    // The limit counts the folder too: eight characters are left beyond it, too few for the 23 of
    // the first name but enough for the five of b.pts.
    Ask({.folder = folder.Path(), .filter = "Points|*.pts|", .maxLength = folder.Path().native().size() + 8});
    ASSERT_TRUE(answer && answer->name);
    EXPECT_EQ(*answer->name, folder / "b.pts");
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_THAT(boxes.Texts()[0], testing::StartsWith(GetMsg(msg::NameTooLong)));

    // Without this the answer to the first question would still satisfy the checks below.
    answer.reset();
    for (const char typed : std::string_view("dune")) ASSERT_TRUE(KeyBufferPushBack(KeyOf(typed)));
    // The keys must be queued before the question is asked, and Enter ends the name.
    ASSERT_TRUE(KeyBufferPushBack(Key::Enter));
    Ask({.folder = folder / "sand/", .filter = "Points|*.pts|"});
    ASSERT_TRUE(answer && answer->name);
    EXPECT_EQ(*answer->name, folder / "sand/dune.pts");
    EXPECT_EQ(asked, 2);  // no dialog
}

}  // namespace
}  // namespace zk::test
