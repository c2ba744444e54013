/*
 * Checks the text FileErrorText gives for codes from each range, with "X" as the file name.
 */
#include "base/files/file_errors.h"

#include <gmock/gmock.h>

namespace zk {
namespace {

TEST(FileErrors, EachRangeOfCodesHasItsWording) {
    // Some codes above 2048 also carry a drive, counted from A as 0: in the last one 512 is 2 *
    // 256, hence drive C.
    const std::pair<std::int16_t, std::string_view> cases[] = {
        {0, ""},
        {2, "\"X\" was not found. "},
        {-2, "X was not found. X"},
        {112, "The system reports fault 112 with the file \"X\"."},
        {2048 + 5, ""},
        {2048 + 21, "The drive is not ready: drive A."},
        {2048 + 32, "Another program is using the file: X."},
        {2048 + 72, "Printing or disk sharing is paused."},
        {2048 + 73, "The file could not be used."},
        {4096 + 512 + 13, "Reading failed: drive C."},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(FileErrorText(FileCode{code}, "X"), text) << code;
}

}  // namespace
}  // namespace zk
