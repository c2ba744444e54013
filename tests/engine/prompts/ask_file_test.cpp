/*
 * Checks the text work behind a file prompt: a filter becomes what the dialog takes plus an
 * extension, and a typed name becomes a full path. Both tests walk a table and print the input of
 * a case that fails.
 */
#include "engine/prompts/ask_file.h"

#include "base/settings/paths.h"
#include "engine/prompts/messages.h"
#include "support/fresh_profile.h"

namespace zk::test {
namespace {

// The extension comes out in lower case without blanks or dot, and empty when the text holds no
// pattern. A filter with a bar passes through unchanged, blanks included.
TEST(FileFilter, TakesTheExtensionOfTheFirstPatternAndWidensABareOne) {
    struct Case {
        std::string_view filter, dialogFilter, extension;
    };
    for (const auto& [filter, dialogFilter, extension] : {
             Case{".SCL", "*.SCL|*.SCL", "scl"},
             Case{"  .pen ", "*.pen|*.pen", "pen"},
             Case{"Plans (*.qaf)|*.QAF;*.zk5|", "Plans (*.qaf)|*.QAF;*.zk5|", "qaf"},
             Case{"Plans|*. dxf |All|*.*", "Plans|*. dxf |All|*.*", "dxf"},
             Case{"No bar at all", "No bar at all", ""},
         }) {
        const FileFilter prepared = PrepareFileFilter(filter);
        EXPECT_EQ(prepared.filter, dialogFilter) << filter;
        EXPECT_EQ(prepared.extension, extension) << filter;
    }
}

// A bare name goes to the folder, a relative path to the install directory, and a rooted one stays
// where it is.
TEST(NameFromKeys, PlacesTheNameAndGivesItTheWantedExtension) {
    const FreshProfile profile;
    const FilePath folder = "/jobs/plans";
    const FilePath install = GetPathDir(PathEntry::Install);
    // Case holds only views of typed and extension, so this and macro are named strings that
    // outlive the loop.
    const std::string compiled = "lift" + GetMsg(msg::CompiledMacroExtension);
    const std::string macro = GetMsg(msg::MacroExtension).substr(1);
    struct Case {
        std::string_view typed;
        std::string_view extension;
        bool keep;
        FilePath expected;
    };
    for (const auto& [typed, extension, keep, expected] : {
             Case{" hall ", "qaf", true, folder / "hall.qaf"},
             Case{"hall.txt", "qaf", true, folder / "hall.qaf"},
             Case{"hall.txt", "qaf", false, folder / "hall"},
             Case{"/srv/hall", "qaf", true, "/srv/hall.qaf"},
             Case{"\\\\server\\hall", "qaf", true, "//server/hall.qaf"},
             Case{"old\\hall", "qaf", true, install / "old/hall.qaf"},
             Case{compiled, macro, true, folder / compiled},
             Case{compiled, "qaf", true, folder / "lift.qaf"},
         }) {
        EXPECT_EQ(NameFromKeys(typed, folder, extension, keep), expected) << typed;
    }
}

}  // namespace
}  // namespace zk::test
