// DWG files open and import as the DXF files that the DWG reader makes of them.
#include <gmock/gmock.h>

#include <fmt/format.h>

#include <fstream>

#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "fileio/support/dwg_samples.h"

namespace zk::test {
namespace {

using namespace testing;

// The lines are strings of their own, so a dump taken from one drawing can still be compared after
// the next file is open.
std::vector<std::string> Dump(const Driver& app) {
    std::vector<std::string> lines;
    for (const TEntityRec& ent : app.Entities()) lines.push_back(DumpEntity(ent));
    return lines;
}

// copy_file throws when its target exists, so a test that copies two samples into one folder must
// give them two names.
FilePath CopyOf(const Driver& app, std::string_view sample, std::string_view as) {
    const FilePath copy = app.PathOf(as);
    std::filesystem::copy_file(DwgSampleFolder() / sample, copy);
    return copy;
}

TEST(DwgImport, OpensAndImportsEachReleaseAsItsDxf) {
    for (const char* name : DwgSamples) {
        SCOPED_TRACE(name);
        Driver app({.newDrawing = false});
        app.Open(CopyOf(app, fmt::format("{}.dxf", name), "converted.dxf"));
        const std::vector<std::string> expected = Dump(app);
        // Two empty dumps would compare equal, so the comparisons below prove something only once
        // the DXF file has yielded entities.
        ASSERT_THAT(expected, Not(IsEmpty()));

        app.Open(CopyOf(app, fmt::format("{}.dwg", name), "sent.dwg"));
        EXPECT_EQ(app.Title().substr(0, 8), "sent.qaf");
        EXPECT_EQ(Dump(app), expected);

        // The third way in: the same DWG file is imported into a new drawing instead of being
        // opened. The file is chosen first, since the menu call asks for it while it runs.
        app.New(app.PathOf("plan.qaf")).ChooseFile(app.PathOf("sent.dwg")).Menu("mImport");
        EXPECT_EQ(Dump(app), expected);
        EXPECT_THAT(app.TakeBoxes(), IsEmpty());
    }
}

TEST(DwgImport, SaysWhyAFileThatIsNoDwgOrIsCutWasNotOpened) {
    Driver app({.newDrawing = false});
    std::ofstream(app.PathOf("letter.dwg")) << "Dear client,\n";
    EXPECT_ANY_THROW(app.Open(app.PathOf("letter.dwg")));
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("is not a DWG file")));

    std::ifstream whole(DwgSampleFolder() / "r2004-hatch.dwg", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(whole), {}};
    // The stream is a temporary that closes at the end of the statement, so the first quarter of
    // the sample is on the disk before Open reads it.
    std::ofstream(app.PathOf("cut.dwg"), std::ios::binary) << bytes.substr(0, bytes.size() / 4);
    EXPECT_ANY_THROW(app.Open(app.PathOf("cut.dwg")));
    EXPECT_THAT(app.TakeBoxes(), ElementsAre(HasSubstr("could not be read")));
    EXPECT_FALSE(std::filesystem::exists(app.PathOf("cut.qaf")));
}

}  // namespace
}  // namespace zk::test
