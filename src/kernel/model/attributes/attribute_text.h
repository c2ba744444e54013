// An attribute's value as the user reads it.
#pragma once

#include <optional>
#include <string>

#include "base/units/formats.h"
#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"

namespace zk {

std::string atr_2str(const TAttribRec& attribute, const UnitFormats& formats);

// The text that a visible attribute is drawn as, not stored. It has the font and the units of `host`.
std::optional<TEntityRec> AttribToTextEntity(Drawing& host, const TAttribRec& attribute);

}  // namespace zk
