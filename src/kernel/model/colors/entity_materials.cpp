/*
 * Packs the colours that have a material into a blob of small records, and spreads such a blob
 * over a zeroed table again.
 */
#include "kernel/model/colors/entity_materials.h"

#include "kernel/store/blob.h"

namespace zk {
namespace {

#pragma pack(push, 1)
// Packing makes this 3 bytes, and the reader divides the blob's length by that: 6 bytes are two
// colours.
struct StoredMaterial {
    std::uint8_t colour;
    std::uint16_t material;
};
#pragma pack(pop)

}  // namespace

bool SetEntityMaterials(TDrawingStore& store, lgl_addr& head, const MaterialsByColour& materials) {
    std::vector<StoredMaterial> stored;
    for (int colour = 1; colour < PaletteSize; ++colour) {
        if (materials[colour] != 0) stored.push_back({static_cast<std::uint8_t>(colour), materials[colour]});
    }
    return WriteBlobChain(store, head, std::as_bytes(std::span(stored)));
}

std::optional<MaterialsByColour> GetEntityMaterials(TDrawingStore& store, lgl_addr head) {
    // Room for colours 1 to 255, one record each; a one-byte colour cannot index past the table's
    // 256 entries.
    std::array<StoredMaterial, PaletteSize - 1> stored{};
    const std::size_t count = ReadBlobInto(store, head, WritableBytesOf(stored)) / sizeof(StoredMaterial);
    if (count == 0) return std::nullopt;

    MaterialsByColour materials{};
    for (const StoredMaterial& entry : std::span(stored).first(count)) materials[entry.colour] = entry.material;
    return materials;
}

}  // namespace zk
