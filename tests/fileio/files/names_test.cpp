// The temporaries that an open finds beside a drawing: those of writers that died go, those of writers that live stay.
#include "fileio/files/names.h"

#include <gmock/gmock.h>

#include <tuple>

#include "base/files/safe_writer.h"
#include "fileio/messages.h"
#include "support/own_process.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using testing::UnorderedElementsAre;

// The temporary that a writer in another process makes of a file, before that process stops on its way.
std::string StartWriting(StoppedProcess& stopped, const FilePath& target) {
    const auto before = TemporariesIn(target.parent_path());
    stopped.Start([&] {
        SafeWriter writer(target);
        writer.Write("half");
        std::ignore = writer.Finish();
        StopHere();
    });
    for (const std::string& name : TemporariesIn(target.parent_path()))
        if (!before.contains(name)) return name;
    return {};
}

// Another instance may be saving the drawing's picture or writing an autosave of a copy that it opened, while this one
// opens the drawing: its temporaries are not left over until it dies.
TEST(LeftoverTemporaries, AreThoseOfTheDrawingsWritersThatDied) {
    const TempDir dir;
    const FilePath drawing = dir / "plan.qaf";
    StoppedProcess savingPicture, autosaving, diedSaving, diedWritingBackup, elsewhere;
    const std::string ofPicture = StartWriting(savingPicture, dir / "plan.png");
    const std::string ofAutosave = StartWriting(autosaving, SideFileName(drawing, msg::FirstAutosaveExtension));
    StartWriting(diedSaving, drawing);
    StartWriting(diedWritingBackup, SideFileName(drawing, msg::BackupExtension));
    const std::string ofAnother = StartWriting(elsewhere, dir / "section.qaf");
    diedSaving.Kill();
    diedWritingBackup.Kill();
    elsewhere.Kill();
    ASSERT_EQ(TemporariesIn(dir.Path()).size(), 5);

    RemoveLeftoverTemporaries(drawing);
    EXPECT_THAT(TemporariesIn(dir.Path()), UnorderedElementsAre(ofPicture, ofAutosave, ofAnother));
}

}  // namespace
}  // namespace zk::test
