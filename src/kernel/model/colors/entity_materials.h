// The material that an entity gives to each of its colours.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "kernel/model/colors/palette.h"
#include "kernel/store/store.h"

namespace zk {

// By colour number; 0 is no material. Colour 0 has none stored.
using MaterialsByColour = std::array<std::uint16_t, PaletteSize>;

// Writes the blob at `head`, or starts one. False when the store is full.
[[nodiscard]] bool SetEntityMaterials(TDrawingStore& store, lgl_addr& head, const MaterialsByColour& materials);
// Nothing when no colour has a material.
std::optional<MaterialsByColour> GetEntityMaterials(TDrawingStore& store, lgl_addr head);

}  // namespace zk
