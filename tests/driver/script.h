// A Driver's verbs as text, one to a line. docs/driver.md lists them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "base/result.h"

namespace zk::test {

class Driver;

// Stops at the first line that cannot be carried out. Relative file names lie in the working folder.
Result<> RunScript(Driver& app, std::istream& script, std::ostream& out);

// The lines that put the desktop's clipboard back as it is now, each of its types with its bytes.
std::vector<std::string> ClipboardLines();

}  // namespace zk::test
