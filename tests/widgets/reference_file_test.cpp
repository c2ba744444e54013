#include "widgets/reference_file.h"

#include <gmock/gmock.h>

#include "support/fresh_profile.h"
#include "widgets/file_dialog.h"

namespace zk::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// A consultant's DWG is seen in the dialog as it opens, beside our own drawings.
TEST(ReferenceFile, ShowsDrawingsDwgAndDxfFilesAtFirst) {
    const FreshProfile profile;
    std::string filter;
    const ScopedFileChooser chooser([&](const FileRequest& request) {
        filter = request.filter;
        return FileChoice{};
    });
    EXPECT_FALSE(ChooseFileForState(InsertedFile::Reference));
    const std::size_t caption = filter.find('|');
    ASSERT_NE(caption, std::string::npos);
    const std::string firstMasks = filter.substr(caption + 1, filter.find('|', caption + 1) - caption - 1);
    EXPECT_THAT(firstMasks, AllOf(HasSubstr("*.qaf"), HasSubstr("*.dwg"), HasSubstr("*.dxf")));
}

}  // namespace
}  // namespace zk::test
