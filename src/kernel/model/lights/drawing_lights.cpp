/*
 * Packs the drawing's lamps and ambient light into one byte attribute and unpacks them again, and
 * keeps the shading options and the marker switch in integer attributes. Values are brought into
 * range on writing and checked again on reading, so damaged data yields fewer lamps or the
 * defaults. Nothing is cached: each getter reads the attributes and each setter writes one.
 */
#include "kernel/model/lights/drawing_lights.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "kernel/model/attributes/attributes.h"

namespace zk {
namespace {

// One attribute holds them all: a version, the count, the ambient light in percent, and a StoredLight for each.
constexpr std::string_view LightsAttrib = "ZK_LIGHTS";
constexpr std::uint8_t LightsVersion = 1;
// Byte 0 is the version, byte 1 the count and byte 2 the ambient percentage.
constexpr std::size_t HeaderSize = 3;

// An integer attribute of these bits.
constexpr std::string_view ShadingOptionsAttrib = "ZK_SHADEOPT";
constexpr std::int32_t EdgesBit = 1;
constexpr std::int32_t BackdropBit = 2;

#pragma pack(push, 1)
// These bytes are copied as they are into the attribute, so a change to the order, size or packing
// of the fields makes stored lamps unreadable unless the version changes with it.
struct StoredLight {
    std::uint8_t kind;
    std::uint8_t on;
    std::uint8_t red, green, blue;
    std::uint8_t percent;  // of the full intensity
    double x, y, z;
};
#pragma pack(pop)
static_assert(sizeof(StoredLight) == 30);
// With 8 lamps this comes to 3 + 8 * 30 = 243 bytes; a larger lamp or a higher maximum has to stay
// within the limit.
static_assert(HeaderSize + MaxDrawingLights * sizeof(StoredLight) <= 255);

std::uint8_t Percent(double fraction) {
    // Rounds to whole percents, so 0.256 is stored as 26 and reads back as 0.26. NaN and
    // infinities become 0 before the clamp, which would let NaN through.
    return static_cast<std::uint8_t>(std::lround(std::clamp(std::isfinite(fraction) ? fraction : 0.0, 0.0, 1.0) * 100));
}

// A stored byte can hold up to 255; anything above 100 counts as full.
double Fraction(std::uint8_t percent) { return std::min<int>(percent, 100) / 100.0; }

std::optional<DrawingLight> Unpacked(const StoredLight& stored) {
    // Tested before the cast below, so that no value outside LightKind gets into a DrawingLight.
    if (stored.kind > static_cast<std::uint8_t>(LightKind::Point)) return std::nullopt;
    const Point position{stored.x, stored.y, stored.z};
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return std::nullopt;
    return DrawingLight{.kind = static_cast<LightKind>(stored.kind),
                        .position = position,
                        .colour = {stored.red, stored.green, stored.blue},
                        .intensity = Fraction(stored.percent),
                        .on = stored.on != 0};
}

}  // namespace

DrawingLights GetDrawingLights(Drawing& drawing) {
    DrawingLights lights;
    const auto bytes = GetAtrBytes(drawing, LightsAttrib);
    // The size test comes before the bytes are read, and keeps the subtraction below from wrapping
    // round. Without a usable header the result is no lamps and the default ambient light.
    if (!bytes || bytes->size() < HeaderSize || std::to_integer<std::uint8_t>((*bytes)[0]) != LightsVersion) {
        return lights;
    }
    // The stored count is not relied on alone: if it says 5 but the attribute has 63 bytes, (63 -
    // 3) / 30 = 2 lamps are read.
    const std::size_t count = std::min({std::to_integer<std::size_t>((*bytes)[1]), MaxDrawingLights,
                                        (bytes->size() - HeaderSize) / sizeof(StoredLight)});
    lights.ambient = Fraction(std::to_integer<std::uint8_t>((*bytes)[2]));
    for (std::size_t i = 0; i < count; ++i) {
        StoredLight stored;
        // Copied out because a record at offset 3 + i * 30 need not be aligned for its doubles.
        std::memcpy(&stored, bytes->data() + HeaderSize + i * sizeof stored, sizeof stored);
        if (auto light = Unpacked(stored)) lights.lights.push_back(*light);
    }
    return lights;
}

bool SetDrawingLights(Drawing& drawing, const DrawingLights& lights) {
    const std::size_t count = std::min(lights.lights.size(), MaxDrawingLights);
    std::vector<std::byte> bytes(HeaderSize + count * sizeof(StoredLight));
    bytes[0] = std::byte{LightsVersion};
    bytes[1] = static_cast<std::byte>(count);
    bytes[2] = std::byte{Percent(lights.ambient)};
    for (std::size_t i = 0; i < count; ++i) {
        const DrawingLight& light = lights.lights[i];
        // A coordinate that is not finite is stored as 0, since Unpacked would drop the whole
        // lamp.
        const auto finite = [](double value) { return std::isfinite(value) ? value : 0.0; };
        const StoredLight stored{.kind = static_cast<std::uint8_t>(light.kind),
                                 .on = light.on,
                                 .red = light.colour.red,
                                 .green = light.colour.green,
                                 .blue = light.colour.blue,
                                 .percent = Percent(light.intensity),
                                 .x = finite(light.position.x),
                                 .y = finite(light.position.y),
                                 .z = finite(light.position.z)};
        std::memcpy(bytes.data() + HeaderSize + i * sizeof stored, &stored, sizeof stored);
    }
    return PutAtrBytes(drawing, LightsAttrib, bytes);
}

ShadingOptions GetShadingOptions(Drawing& drawing) {
    const auto stored = AtrFindInChain(drawing, ShadingOptionsAttrib);
    if (!stored) return {};
    return {.edges = (stored->integer & EdgesBit) != 0, .backdrop = (stored->integer & BackdropBit) != 0};
}

bool SetShadingOptions(Drawing& drawing, const ShadingOptions& options) {
    // Both options together give 1 | 2 = 3. The value is built afresh, so no other bit of an
    // earlier one survives.
    const std::int32_t bits = (options.edges ? EdgesBit : 0) | (options.backdrop ? BackdropBit : 0);
    return PutAttrib(drawing, IntegerAttrib(ShadingOptionsAttrib, bits));
}

bool LightMarkersShown(Drawing& drawing) {
    const auto stored = AtrFindInChain(drawing, ShowLightsAttrib);
    // A drawing without the attribute counts as hiding its markers.
    return stored && stored->integer != 0;
}

bool ShowLightMarkers(Drawing& drawing, bool shown) {
    return PutAttrib(drawing, IntegerAttrib(ShowLightsAttrib, shown ? 1 : 0));
}

}  // namespace zk
