/*
 * Saves small drawings under the profile's plans folder and attaches them to the host drawing as
 * loaded xrefs. The constructor saves the host first and then gives it that path, so tests start
 * with a host that has a file of its own.
 */
#include "layers/support/xref_fixture.h"

#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/support/figures.h"

namespace zk::test {
namespace {

// The folder is made first, so the first file written to it doesn't fail for want of one.
void WriteBytes(const FilePath& file, const std::vector<std::byte>& bytes) {
    ForceDirs(file.parent_path());
    EXPECT_TRUE(WriteFile(file, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
}

}  // namespace

XRefCommandTest::XRefCommandTest() {
    WriteBytes(FileOf("host"), drawing.Save());
    drawing->SetPath(FileOf("host"));
}

FilePath XRefCommandTest::FileOf(std::string_view name) const {
    return profile / ("plans/" + std::string(name) + ".qaf");
}

FilePath XRefCommandTest::WritePlan(std::string_view name) const {
    // Added names no drawing, so plan has to exist before the line is added in order to receive
    // it.
    TestDrawing plan;
    Added(LineFigure({0, 0}, {100, 50}));
    return Write(plan, name);
}

FilePath XRefCommandTest::Write(TestDrawing& plan, std::string_view name) const {
    WriteBytes(FileOf(name), plan.Save());
    return FileOf(name);
}

TEntityRec XRefCommandTest::AddXRef(const FilePath& file, const Matrix& matrix) const {
    TEntityRec xref = InitEntity(EntityKind::XRef);
    xref.matrix = matrix;
    EXPECT_TRUE(ent_add(xref) && AddAtrToChain(xref, XRefFileAttribute(file)) && ent_update(xref));
    // A default XRefTrouble stands for a load without trouble. Layers and extents come from the
    // loaded drawing, so both steps below have to wait for it.
    EXPECT_EQ(LoadXRef(xref), XRefTrouble{});
    AddAllXRefLayerAttrs(xref);
    UpdateXRefExtents(xref);
    // Returns the record as stored after all steps, not the local one they started from.
    return *ent_get(xref.addr);
}

}  // namespace zk::test
