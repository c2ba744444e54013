// The drawing variables as the bytes of a file, and back.
//
// Packing writes only the bytes that belong to a variable, so whatever else an area holds survives. Unpacking leaves a
// variable as it was when the stored value is one it cannot have.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zk {

struct TDrawingVars;
struct TObjectDefaultsRec;

inline constexpr std::size_t HeaderPageSize = 8192;

// Page 0 of a drawing file. The header text, the store's chain heads, the selection-set table and the symbol-table
// head lie between the variables and are not touched.
void PackHeaderVars(const TDrawingVars& vars, std::span<std::byte, HeaderPageSize> page);
void UnpackHeaderVars(std::span<const std::byte, HeaderPageSize> page, TDrawingVars& vars);

// The blob that holds the texts, which have no room in page 0.
std::string PackVarTexts(const TDrawingVars& vars);
void UnpackVarTexts(std::string_view blob, TDrawingVars& vars);

// The blob that holds the object defaults and leads to the wall, door and window styles.
inline constexpr std::size_t ObjectDefaultsSize = 120;
void PackObjectDefaults(const TObjectDefaultsRec& defaults, std::span<std::byte, ObjectDefaultsSize> blob);
void UnpackObjectDefaults(std::span<const std::byte, ObjectDefaultsSize> blob, TObjectDefaultsRec& defaults);

// The variables with their texts in place, as layer-set files and macro libraries know them.
struct VarsImage {
    std::array<std::byte, 7570> main{};
    std::array<std::byte, 1600> second{};
};

void PackVarsImage(const TDrawingVars& vars, VarsImage& image);
void UnpackVarsImage(const VarsImage& image, TDrawingVars& vars);

// Takes all that another drawing's header page holds, but the addresses, which mean nothing outside their store.
void AdoptHeaderVars(std::span<const std::byte, HeaderPageSize> page, TDrawingVars& vars);

// Takes the settings of another drawing. Addresses mean nothing outside their store and a scale count nothing without
// its list, so those stay as they are, and so does the accuracy of the units.
void AdoptVarsImage(const VarsImage& image, TDrawingVars& vars);

}  // namespace zk
