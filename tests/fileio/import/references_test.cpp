// Importing a DXF file whose external references name other DXF files.
#include "base/settings/program_ini.h"
#include "fileio/desk.h"
#include "fileio/dxf/dxf_files.h"
#include "kernel/model/search/search.h"
#include "kernel/model/xrefs/xref.h"

namespace zk::test {
namespace {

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
    EXPECT_TRUE(FileExists(folder / "part.qaf"));
    EXPECT_FALSE(IsDrawingOpen(folder / "part.qaf"));
    const auto xrefs = XRefsOf(*host);
    ASSERT_EQ(xrefs.size(), 1u);
    EXPECT_DOUBLE_EQ(mat_origin(xrefs[0].matrix).x, 100 * 3200 / 2.54);  // the file is in metres
    EXPECT_TRUE(IsEntityDrawingLoaded(xrefs[0]));
    EXPECT_EQ(GetXRefFileName(xrefs[0])->filename(), "part.qaf");
}

TEST_F(DxfReferences, ThatAreMissingStayUnresolved) {
    std::filesystem::remove(folder / "part.dxf");
    Drawing* host = OpenDrawingFile(folder / "host.dxf");
    ASSERT_NE(host, nullptr) << LastBox();
    const auto xrefs = XRefsOf(*host);
    ASSERT_EQ(xrefs.size(), 1u);
    EXPECT_FALSE(IsEntityDrawingLoaded(xrefs[0]));
    EXPECT_FALSE(FileExists(folder / "part.qaf"));
}

}  // namespace
}  // namespace zk::test
