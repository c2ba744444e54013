// Macros keep their dialog texts in code page 850; the program's texts are Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace zk {

// A character that the other code page lacks becomes "?".
std::string OemToProgram(std::string_view oem);
std::string ProgramToOem(std::string_view text);

}  // namespace zk
