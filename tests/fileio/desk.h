// A user with a folder of drawings, who answers every box and file dialog.
#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "base/files/file_system.h"
#include "fileio/document.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "fileio/ui/prompts.h"
#include "support/box_recorder.h"
#include "support/fresh_profile.h"

namespace zk::test {

using namespace testing;

class Desk : public Test {
protected:
    Desk();
    ~Desk() override;

    // A new drawing with so many lines, saved and left open.
    Drawing& Start(const FilePath& name, int lines = 1);
    static void Draw(Drawing& drawing, int lines = 1);
    static int Count(Drawing* drawing);
    // The lines in a drawing file; -1 when it is not a whole one.
    static int CountIn(const FilePath& file);
    // The file system's clock ticks too slowly to tell what a test does in a row.
    static void Backdate(const FilePath& file, std::chrono::nanoseconds by = std::chrono::seconds(5));
    static std::vector<std::string> NamesIn(const FilePath& folder);
    std::string LastBox() const { return boxes.Boxes().empty() ? "" : boxes.Texts().back(); }

    FreshProfile profile;
    TempDir folder;
    FilePath plan = folder / "plan.qaf";
    BoxRecorder boxes;
    std::deque<FilePath> namesToChoose;  // after these, dialogs are cancelled
    std::vector<FileRequest> dialogs;

private:
    FileChoice Choose(const FileRequest& request);

    ScopedFileChooser chooser_{[this](const FileRequest& request) { return Choose(request); }};
};

}  // namespace zk::test
