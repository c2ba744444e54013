// The hatch command and the choice of a hatch pattern.
#pragma once

#include <string>

namespace zk {

// The record of StateId::GetHatchPattern: the name offered, and then the one chosen.
struct HatchPatternArgs {
    std::string name;
};

// Writes the current pattern, scale, angle and island rule on the error line.
void ShowHatchStatus();

void RegisterHatchCommand();
void RegisterHatchPatternChoice();

}  // namespace zk
