/*
 * Writes small drawing files with made-up headers and compares the whole tip that GetInfoTip
 * returns for each, down to the empty tip of a file that does not exist.
 */
#include "shellext/info_tip.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace zk::test {
namespace {

// The start is padded to 64 bytes, so the title begins at offset 64, and zeros fill the rest up to
// the size.
std::string FileOf(std::string start, const std::string& title, std::size_t size) {
    start.resize(64, '\0');
    start += title;
    start.resize(size, '\0');
    return start;
}

std::string Tip(const std::string& info, const std::string& actual, const std::string& onDisk) {
    return "Type: Zandrik Drawing File\rInfo: " + info + "\rActual File Size: " + actual +
           " KB\rFile Size on Disk: " + onDisk + " KB";
}

TEST(InfoTip, QuotesTheHeaderAndGivesBothSizes) {
    const std::string plain = "Zandrik drawing file. version 13.00";
    const std::string packed = "Zandrik compressed file version 13.00";
    // Sizes are rounded to whole KB, halves to the even number: 10752 bytes are 10.5 and give 10,
    // 11776 are 11.5 and give 12. For a packed file the actual size comes from the brackets,
    // 2048000 / 1024 = 2000.
    const std::pair<std::string, std::string> cases[] = {
        {FileOf("", "$" + plain + " ", 10752), Tip(plain, "10", "10")},
        {FileOf("", plain, 11776), Tip(plain, "12", "12")},
        {FileOf("(2048000)", packed + std::string(154, ' '), 3072), Tip(packed, "2000", "3")},
        {FileOf("[2048000)", packed, 1024), Tip(packed, "(Unknown)", "1")},
        {FileOf("(12x)", packed, 1024), Tip(packed, "(Unknown)", "1")},
        {"Zandrik", Tip("Zandrik", "0", "0")},
        {std::string(125, ' ') + "Zandrik", "Unable to determine file info."},
    };
    const TempDir folder;
    for (const auto& [content, tip] : cases) EXPECT_EQ(GetInfoTip(folder.Write("plan.qaf", content)), tip);
    EXPECT_EQ(GetInfoTip(folder / "gone.qaf"), "");
}

}  // namespace
}  // namespace zk::test
