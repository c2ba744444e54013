// Hatches of drawings and symbol files that were written before definitions and patterns had their present form: the
// older attributes of a hatched entity become its definition, and the drawing's pattern of that name.
#pragma once

#include <cstddef>
#include <span>

#include "kernel/model/hatching/definition.h"

namespace zk {

// Of the old definition, whose layout its length tells.
THatchDefRec DecodeOldHatchDefinition(std::span<const std::byte> data);

// Every layer, locked or not, every symbol, and the entities from `further` on, if given.
void UpgradeHatchDefinitions(Drawing& drawing, lgl_addr further = {});

}  // namespace zk
