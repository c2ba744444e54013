// The gallery, exported in each release, for the independent reader to judge (see tests/fileio/dxf/judge.py).
#include <gmock/gmock.h>

#include "base/files/file_system.h"

#include <algorithm>
#include "fileio/export/dxf_export.h"
#include "fileio/support/dxf_samples.h"
#include "kernel/model/layers/layers.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

using namespace testing;
using DxfSamplesOfGallery = GalleryTest;

TEST_F(DxfSamplesOfGallery, ExportInEveryRelease) {
    const DxfSampleFolder samples;
    for (const int versionCode : {12, 13, 14, DisplayedVersionCode}) {
        const FilePath file = samples.Path() / fmt::format("gallery_{}.dxf", versionCode);
        const Result<> exported = ExportDwgDxfFile(drawing, {.file = file, .versionCode = versionCode});
        ASSERT_TRUE(exported) << exported.error().text;
        EXPECT_TRUE(FileExists(file));
    }
}

TEST_F(DxfSamplesOfGallery, ExportTheReferencedDrawingsBesideItOnceEach) {
    const DxfSampleFolder samples;
    const FilePath file = samples.Path() / "gallery_with_references.dxf";
    const std::vector<std::string> before = [&] {
        std::vector<std::string> names;
        for (const FileInfo& info : ListFolder(samples.Path(), "*.dxf")) names.push_back(info.name.filename());
        return names;
    }();
    ASSERT_TRUE(ExportDwgDxfFile(drawing, {.file = file, .options = {.xrefExport = true}}));

    std::vector<std::string> added;
    for (const FileInfo& info : ListFolder(samples.Path(), "*.dxf"))
        if (std::ranges::find(before, info.name.filename().string()) == before.end())
            added.push_back(info.name.filename());
    EXPECT_THAT(added, Contains("gallery_with_references.dxf"));
    EXPECT_GT(added.size(), 1u);
    const std::string text = ReadFile(file).value_or("");
    EXPECT_THAT(text, HasSubstr("\n  1\n"));  // an external block names its file
}

}  // namespace
}  // namespace zk::test
