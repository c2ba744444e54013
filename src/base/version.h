// Which release of the program this is.
#pragma once

#include <string_view>

namespace zk {

// Digits and points: "1.4.2".
std::string_view ProgramVersion();

}  // namespace zk
