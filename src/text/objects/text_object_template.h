// What a new text object starts from: the parameters of the text object that was edited last, in any drawing.
#pragma once

#include "kernel/vars/object_defaults.h"

namespace zk {

TextObjectDefaults& TextObjectTemplate();

}  // namespace zk
