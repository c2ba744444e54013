// What the user calls an entity.
#pragma once

#include <string>

#include "base/text/strings.h"
#include "kernel/records/entity.h"

namespace zk {

std::string GetEntKindName(EntityKind kind, CaseRule rule = CaseRule::Keep);

// Only object entities have a long name of their own.
enum class NameLength { Short, Long };

// The name of its kind, except that a polyline with an arrowhead is an arrow.
std::string GetEntTypeName(const TEntityRec& ent, NameLength length = NameLength::Short,
                           CaseRule rule = CaseRule::Keep);

}  // namespace zk
