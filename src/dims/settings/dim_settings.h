// The menus that edit the drawing's dimension settings: text, lines, terminators and automatic dimensions.
#pragma once

#include <functional>

#include "base/message.h"
#include "kernel/records/dimension_format.h"

namespace zk {

// Which dimension command asks; each menu offers what that kind of dimension uses.
enum class DimCaller { Linear, Angular, Diameter, Radius };

// The record of StateId::DimTextSettings, DimLineSettings, DimTerminators and AutoDimSettings. Started bare, a menu
// offers what a linear dimension uses.
struct DimSettingsArgs {
    DimCaller caller = DimCaller::Linear;
};

// Changes a setting that decides how dimensions look, and draws every dimension of all layers again: erased as it
// was, and drawn as it is now. A break stops the redraw, never the change.
void ChangeWithDimensionRedraw(const std::function<void()>& toNew, const std::function<void()>& toOld);

// The question for the size of terminators of that kind.
Msg TerminatorSizePrompt(Terminator kind);

void RegisterDimSettings();

}  // namespace zk
