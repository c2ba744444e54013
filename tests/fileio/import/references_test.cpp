// Importing a DXF file whose external references name other DXF files.
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "fileio/desk.h"
#include "fileio/documents.h"
#include "fileio/dxf/dxf_files.h"
#include "kernel/model/search/search.h"
#include "kernel/model/xrefs/xref.h"

namespace zk::test {
namespace {

// The copies are made anew for each test, since an import writes .qaf files beside the DXF files
// and the tests delete, move and rewrite their inputs.
class DxfReferences : public Desk {
protected:
    DxfReferences() {
        Write_Ini_String("DXF_DWG", "Interactive", "FALSE");
        for (const char* name : {"host.dxf", "part.dxf"})
            std::filesystem::copy_file(DxfTestFolder() / name, folder / name);
    }
};

TEST_F(DxfReferences, BecomeDrawingsOfTheirOwnThatTheImportShows) {
    Drawing* host = OpenDrawingFile(folder / "host.dxf");
    ASSERT_NE(host, nullptr) << LastBox();
    // The part is converted to a file on disk, but is not left open as a document.
    EXPECT_TRUE(FileExists(folder / "part.qaf"));
    EXPECT_FALSE(IsDrawingOpen(folder / "part.qaf"));
    const auto xrefs = XRefsOf(*host);
    ASSERT_EQ(xrefs.size(), 1u);
    // At 32 units to an inch, a metre is 3200 / 2.54 = 1259.84 units, so 100 m comes to about
    // 125984.25.
    EXPECT_DOUBLE_EQ(mat_origin(xrefs[0].matrix).x, 100 * 3200 / 2.54);  // the file is in metres
    EXPECT_TRUE(IsEntityDrawingLoaded(xrefs[0]));
    EXPECT_EQ(GetXRefFileName(xrefs[0])->filename(), "part.qaf");
}

TEST_F(DxfReferences, ThatAreMissingStayUnresolvedAndAreNamed) {
    std::filesystem::remove(folder / "part.dxf");
    Drawing* host = OpenDrawingFile(folder / "host.dxf");
    ASSERT_NE(host, nullptr) << LastBox();
    const auto xrefs = XRefsOf(*host);
    // A missing file costs the reference its drawing, not its entity: the import still succeeds.
    ASSERT_EQ(xrefs.size(), 1u);
    EXPECT_FALSE(IsEntityDrawingLoaded(xrefs[0]));
    EXPECT_FALSE(FileExists(folder / "part.qaf"));
    EXPECT_THAT(GetErrLineText(), HasSubstr("The files of these references were not found: part.dxf."));
}

// A relative name keeps its folders, written with "/" or "\", below the DXF file's own folder: a file of the same name
// beside the DXF file, or below the working folder, is not taken in its place.
TEST_F(DxfReferences, KeepTheFoldersOfARelativeName) {
    std::filesystem::create_directories(folder / "sub");
    std::filesystem::rename(folder / "part.dxf", folder / "sub/part.dxf");
    // Read once, before the loop rewrites the file, so that each pass still finds part.dxf to
    // replace.
    const std::string host = ReadFile(folder / "host.dxf").value_or("");
    std::filesystem::copy_file(DxfTestFolder() / "host.dxf", folder / "part.dxf");  // a decoy of that name
    const std::filesystem::path working = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is put back even when an ASSERT
    // leaves the test early.
    const Finally back([&] { std::filesystem::current_path(working); });
    std::filesystem::create_directories(folder / "elsewhere/sub");
    std::filesystem::copy_file(DxfTestFolder() / "host.dxf", folder / "elsewhere/sub/part.dxf");
    std::filesystem::current_path(folder / "elsewhere");

    for (const char* written : {"sub/part.dxf", "sub\\part.dxf"}) {
        SCOPED_TRACE(written);
        std::string renamed = host;
        // The 10 characters are the eight of the name and the line break on either side, so only a
        // whole line matches.
        renamed.replace(renamed.find("\npart.dxf\n"), 10, fmt::format("\n{}\n", written));
        ASSERT_TRUE(WriteFile(folder / "host.dxf", renamed));
        // Otherwise the second pass could succeed on the file that the first one made.
        std::filesystem::remove(folder / "sub/part.qaf");
        Drawing* opened = OpenDrawingFile(folder / "host.dxf");
        ASSERT_NE(opened, nullptr) << LastBox();
        const auto xrefs = XRefsOf(*opened);
        ASSERT_EQ(xrefs.size(), 1u);
        EXPECT_TRUE(IsEntityDrawingLoaded(xrefs[0])) << GetErrLineText();
        EXPECT_EQ(GetXRefFileName(xrefs[0]), folder / "sub/part.qaf");
        EXPECT_FALSE(FileExists(folder / "part.qaf"));
        EXPECT_FALSE(FileExists(folder / "elsewhere/sub/part.qaf"));
        // Closing the drawing and deleting its .qaf makes the second spelling start from the DXF
        // file again.
        ReleaseDrawing(*opened, CloseMode::Discard);
        std::filesystem::remove(folder / "host.qaf");
    }
}

}  // namespace
}  // namespace zk::test
