// Commands on xrefs, in a drawing that is saved as host.qaf beside a drawing to refer to.
#pragma once

#include "base/files/file_path.h"
#include "engine/support/command_test.h"
#include "support/fresh_profile.h"

namespace zk::test {

class XRefCommandTest : public CommandTest {
protected:
    XRefCommandTest();

    FilePath FileOf(std::string_view name) const;

    // Writes a drawing whose one line runs from (0, 0) to (100, 50).
    FilePath WritePlan(std::string_view name) const;
    // Writes a drawing that the test has filled, as the file of that name.
    FilePath Write(TestDrawing& plan, std::string_view name) const;

    // A loaded xref to that drawing, through the matrix.
    TEntityRec AddXRef(const FilePath& file, const Matrix& matrix = {}) const;

    FreshProfile profile;
};

}  // namespace zk::test
