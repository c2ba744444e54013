// Exporting with references bound as blocks, for the file only.
#include <gmock/gmock.h>

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "fileio/export/dxf_export.h"
#include "fileio/support/dxf_samples.h"
#include "geometry/space/transforms.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/xref.h"
#include "layers/support/xref_fixture.h"

namespace zk::test {
namespace {

using namespace testing;

// Exports a drawing that holds one reference, with binding on, then checks the file's text and
// that the drawing is as before. The fixture places the reference between two stop points before
// the test's body runs.
std::size_t CountOf(const std::string& text, std::string_view kind) {
    std::size_t count = 0;
    // The search goes on one character after the last match, not behind it, because the newline
    // that ends one match may begin the next: "\nINSERT\nINSERT\n" counts two.
    for (std::size_t at = text.find(fmt::format("\n{}\n", kind)); at != std::string::npos;
         at = text.find(fmt::format("\n{}\n", kind), at + 1))
        ++count;
    return count;
}

class BoundReferences : public XRefCommandTest {
protected:
    BoundReferences() {
        drawing->Journal().PlaceStopPoint();
        xref = AddXRef(WritePlan("plan"), settran({500, 100, 0}));
        drawing->Journal().PlaceStopPoint();
    }

    TEntityRec xref;
};

// The independent reader finds the insert of a block where the reference was, and the drawing keeps its reference.
TEST_F(BoundReferences, DxfSamplesOfABoundReference) {
    const DxfSampleFolder samples;
    const FilePath file = samples.Path() / "bound_reference.dxf";
    ASSERT_TRUE(ExportDwgDxfFile(drawing, {.file = file, .options = {.bindXrefs = true}}));
    ASSERT_TRUE(WriteFile(samples.Path() / "bound_reference.expect", "INSERT 1\n"));

    // A file that cannot be read gives an empty text, which fails the count below.
    const std::string text = ReadFile(file).value_or("");
    EXPECT_EQ(CountOf(text, "INSERT"), 1U);
    EXPECT_THAT(text, HasSubstr("\nPLAN\n")) << "the block is named after the drawing";
    EXPECT_FALSE(FileExists(samples.Path() / "plan.dxf")) << "a bound reference needs no file of its own";

    // Fetched anew by its address, since xref is still the record from before the export.
    EXPECT_TRUE(ent_get(xref.addr));
    EXPECT_TRUE(IsEntityDrawingLoaded(*ent_get(xref.addr)));
    EXPECT_FALSE(FindSymbolByName(drawing, "plan")) << "the symbol lasted only for the file";
    EXPECT_FALSE(drawing->Journal().InTransaction());
}

}  // namespace
}  // namespace zk::test
