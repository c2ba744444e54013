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

// With ZDRIVE_TIMES set, RunScript writes each line's time to standard error, and the processor time that the whole
// program took for it on all of its threads: where other programs keep every core busy, each of its threads waits its
// turn, and the time of a line tends to its processor time.
bool TimesWanted();
// The program's processor time since it started, on all of its threads, in milliseconds.
double ProcessorMilliseconds();

// The lines that put the desktop's clipboard back as it is now, each of its types with its bytes.
std::vector<std::string> ClipboardLines();

}  // namespace zk::test
