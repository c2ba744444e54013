// The gallery, exported in each release, for the independent reader to judge (see tests/fileio/dxf/judge.py).
#include <gmock/gmock.h>

#include "base/files/file_system.h"

#include <algorithm>
#include "base/files/safe_writer.h"
#include "fileio/export/dxf_export.h"
#include "fileio/export/export_units.h"
#include "fileio/import/dxf_import.h"
#include "fileio/support/dxf_samples.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/support/test_drawing.h"
#include "text/support/gallery_drawing.h"

namespace zk::test {
namespace {

using namespace testing;
using DxfSamplesOfGallery = GalleryTest;

// What the dimensions of a drawing measure, in its own units, in the order of the drawing.
std::vector<double> Measured(Drawing& drawing) {
    std::vector<double> lengths;
    for (const TEntityRec& ent : Entities(drawing))
        if (ent.kind == EntityKind::Dimension) lengths.push_back(ent.dim.dmdis);
    return lengths;
}

TEST_F(DxfSamplesOfGallery, ExportInEveryRelease) {
    const DxfSampleFolder samples;
    // Beside each file, what its dimensions measure in its units, for the independent reader to measure again.
    std::string measures;
    const double divisor = SetExportUnits(drawing->Vars().units.distance.unitSystem).divisor;
    for (const double length : Measured(*drawing)) measures += fmt::format("{:.9f}\n", length / divisor);
    ASSERT_FALSE(measures.empty());
    for (const int versionCode : {12, 13, 14, DisplayedVersionCode}) {
        const std::string name = fmt::format("gallery_{}", versionCode);
        const FilePath file = samples.Path() / (name + ".dxf");
        const Result<> exported = ExportDwgDxfFile(drawing, {.file = file, .versionCode = versionCode});
        ASSERT_TRUE(exported) << exported.error().text;
        EXPECT_TRUE(FileExists(file));
        // As displayed, a dimension is the lines that show it.
        if (versionCode != DisplayedVersionCode) {
            ASSERT_TRUE(WriteFile(samples.Path() / (name + ".measures"), measures));
        }
    }
}

TEST_F(DxfSamplesOfGallery, DimensionsReadBackMeasureWhatTheyMeasured) {
    const DxfSampleFolder samples;
    const FilePath file = samples.Path() / "gallery_measured.dxf";
    ASSERT_TRUE(ExportDwgDxfFile(drawing, {.file = file}));
    const std::vector<double> before = Measured(*drawing);
    ASSERT_FALSE(before.empty());
    TestDrawing imported;
    ASSERT_EQ(ImportDwgDxfFile(*imported, file, {.interactive = false}), ImportOutcome::Imported);
    std::vector<Matcher<double>> same;
    for (const double length : before) same.push_back(DoubleNear(length, 1e-6));
    EXPECT_THAT(Measured(*imported), UnorderedElementsAreArray(same));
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
