// The dialog that asks for the attribute values of one reference, with the choices of its lookup files.
#pragma once

#include <vector>

#include "symbols/attributes/instance_attributes.h"

namespace zk {

// True when confirmed; the rows then hold the values as typed or chosen.
bool RunAttributeValuesDialog(std::vector<AttValueRow>& rows);

// What a typed character becomes while the drawing wants capitals: upper case, or lower case for one typed in upper
// case while the settings say that Caps Lock is on. An English desktop leaves the characters above 128 alone.
char TypedForCapitals(char typed, bool capsLockSetting, bool englishDesktop);

}  // namespace zk
