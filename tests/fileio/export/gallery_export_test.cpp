// The gallery, exported in each release, for the independent reader to judge (see tests/fileio/dxf/judge.py).
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "fileio/export/dxf_export.h"
#include "fileio/support/dxf_samples.h"
#include "kernel/layers/layers.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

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

}  // namespace
}  // namespace zk::test
