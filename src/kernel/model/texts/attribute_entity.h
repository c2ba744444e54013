// The text that a visible attribute is drawn as.
#pragma once

#include <optional>

#include "kernel/records/attribute.h"
#include "kernel/records/entity.h"

namespace zk {

// Not stored. It has the font and the units of `host`; an attribute that is hidden, or that says how its owner is
// filled, has none.
std::optional<TEntityRec> AttribToTextEntity(Drawing& host, const TAttribRec& attribute);

}  // namespace zk
