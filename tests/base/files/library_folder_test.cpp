#include "base/files/library_folder.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace zk {
namespace {

using testing::ElementsAre;

// The names are those of the files of the extension, in either case, sorted without regard to case; a link counts as
// what it leads to.
TEST(LibraryFolder, NamesTheFilesOfItsExtensionWithoutRegardToCase) {
    const test::TempDir folder;
    for (const char* name : {"walnut.zlt", "Ash.ZLT", "beech.zlt", "oak.txt", "elm.zlt/inner.zlt"})
        folder.Write(name, "");
    std::filesystem::create_symlink(folder / "beech.zlt", folder / "Cedar.zlt");
    std::filesystem::create_symlink(folder / "gone", folder / "dangling.zlt");
    std::filesystem::create_directory_symlink(folder / "elm.zlt", folder / "fir.zlt");

    EXPECT_THAT((LibraryFolder{folder.Path(), ".zlt"}.Names()), ElementsAre("Ash", "beech", "Cedar", "walnut"));
    EXPECT_THAT((LibraryFolder{folder / "nowhere", ".zlt"}.Names()), ElementsAre());
}

}  // namespace
}  // namespace zk
