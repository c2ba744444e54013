// An attribute's value as the user reads it.
#pragma once

#include <string>

#include "base/units/formats.h"
#include "kernel/records/attribute.h"

namespace zk {

std::string atr_2str(const TAttribRec& attribute, const UnitFormats& formats);

}  // namespace zk
