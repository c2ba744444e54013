// Text objects for the current drawing, and a fixture with all that they need.
#pragma once

#include <string>

#include "base/function_ref.h"
#include "kernel/support/lettering.h"
#include "support/test_desktop.h"
#include "text/objects/text_object.h"

namespace zk::test {

// It hangs below its point, in the drawing's present text settings, until `edit` says otherwise.
TEntityRec AddParagraph(EntityKind kind, std::string content, Point at, FunctionRef<void(TZKRTFText&)> edit);

// Has the shipped fonts, the installed families and the classes of the text objects.
class TextTest : TestDesktop, public LetteringTest {
protected:
    TextTest();
};

}  // namespace zk::test
