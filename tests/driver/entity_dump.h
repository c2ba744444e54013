// An entity as one line of JSON: "kind", "layer", "colour" and its geometry, in inches and degrees.
#pragma once

#include <string>

#include "kernel/records/entity.h"

namespace zk::test {

std::string DumpEntity(const TEntityRec& ent);

}  // namespace zk::test
