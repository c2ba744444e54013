#include "macro/records/mode_layout.h"

#include <cstring>
#include <vector>

#include "macro/memory/macro_memory.h"
#include "macro/records/macro_values.h"
#include "macro/records/unaligned.h"

namespace zk {
namespace {

// Where each field lies in the macro's record.
enum ModeAt : std::size_t {
    ScanAt = 4,
    LocksAt = 5,
    LayerAt = 6,
    SetAt = 10,
    ChainAt = 12,
    FlagsAt = 18,
    BoxFirstAt = 19,
    BoxSecondAt = 31,
    BoxFlagAt = 43,
    FoundAt = 44,
    EndOfLayerAt = 48,
    KindFilterOnAt = 52,
    TextsAndObjectsAt = 53,
    AttributeAt = 57,
    FenceFlagAt = MacroModeFenceFlagAt,
    FenceCountAt = 72,
    FenceMinAt = 74,
    FenceMaxAt = 86,
    KindBitsAt = 102,
    LastFlagAt = 114,
};

constexpr std::size_t AttributeSize = 14;  // a short string of up to 13 characters
constexpr int LastKind = 45;

// The bits of the flags byte.
enum ModeFlag : std::uint8_t { StopAtEnd = 1, OneGroup = 2, OneEntity = 4, Crossing = 8, SkipUnused = 16 };

Point LoadPoint(const std::byte* at) { return SinglePntToPnt(LoadAt<SinglePoint>(at)); }
void StorePoint(std::byte* at, Point p) { StoreAt(at, PntToSinglePnt(p)); }

}  // namespace

bool MacroModeHasFence(const MacroModeBytes& macro) { return LoadAt<std::uint8_t>(macro.data() + FenceFlagAt) != 0; }

std::optional<TModeRec> MacroToMode(const MacroModeBytes& macro, const MacroFenceBytes* fence, Drawing& drawing) {
    const std::byte* at = macro.data();
    TModeRec mode = mode_init(drawing);
    const auto scan = LoadAt<std::uint8_t>(at + ScanAt);
    if (scan > static_cast<std::uint8_t>(Scan::Set)) {
        return std::nullopt;
    }
    mode.scan = static_cast<Scan>(scan);
    const auto locks = LoadAt<std::uint8_t>(at + LocksAt);
    mode.locks = locks == 10 ? LockFilter::Locked : locks == 20 ? LockFilter::Unlocked : LockFilter::Any;
    mode.layer = UnpackAddress(LoadAt<std::uint32_t>(at + LayerAt));
    mode.set = SelectionSet{LoadAt<std::int16_t>(at + SetAt)};
    mode.chainStart = UnpackAddress(LoadAt<std::uint32_t>(at + ChainAt));
    const auto flags = LoadAt<std::uint8_t>(at + FlagsAt);
    mode.stopAtEnd = (flags & StopAtEnd) != 0;
    mode.oneGroup = (flags & OneGroup) != 0;
    mode.oneEntity = (flags & OneEntity) != 0;
    mode.crossing = (flags & Crossing) != 0;
    mode.skipUnused = (flags & SkipUnused) != 0;
    if (LoadAt<std::uint8_t>(at + BoxFlagAt) != 0) {
        mode.window = Box::Around({LoadPoint(at + BoxFirstAt), LoadPoint(at + BoxSecondAt)});
    }
    mode.found = UnpackAddress(LoadAt<std::uint32_t>(at + FoundAt));
    mode.endOfLayer = UnpackAddress(LoadAt<std::uint32_t>(at + EndOfLayerAt));
    if (LoadAt<std::uint8_t>(at + KindFilterOnAt) != 0) {
        KindSet kinds;
        for (int kind = 1; kind <= LastKind; ++kind) {
            const auto bits = LoadAt<std::uint32_t>(at + KindBitsAt + (kind > 32 ? 4 : 0));
            if ((bits >> ((kind - 1) % 32) & 1u) != 0) {
                kinds.Add(static_cast<EntityKind>(kind));
            }
        }
        mode.kinds = kinds;
    }
    mode.skipTextsAndObjects = LoadAt<std::uint8_t>(at + TextsAndObjectsAt) != 0;
    const auto nameLength = std::min<std::size_t>(LoadAt<std::uint8_t>(at + AttributeAt), AttributeSize - 1);
    if (nameLength > 0) {
        mode.attribute = std::string(reinterpret_cast<const char*>(at + AttributeAt + 1), nameLength);
    }
    if (MacroModeHasFence(macro)) {
        const int count = LoadAt<std::int16_t>(at + FenceCountAt);
        if (!fence || count < 0 || count > static_cast<int>(MacroFencePoints)) {
            return std::nullopt;
        }
        std::vector<Point> vertices;
        for (int i = 0; i < count; ++i) {
            vertices.push_back(LoadPoint(fence->data() + 12 * i));
        }
        mode_fence(mode, vertices);
    }
    return mode;
}

MacroModeImage ModeToMacro(const TModeRec& mode) {
    MacroModeImage image;
    std::byte* at = image.mode.data();
    StoreAt(at, mode.drawing);
    StoreAt(at + ScanAt, static_cast<std::uint8_t>(mode.scan));
    StoreAt(at + LocksAt, static_cast<std::uint8_t>(mode.locks));
    StoreAt(at + LayerAt, PackAddress(mode.layer));
    StoreAt(at + SetAt, static_cast<std::int16_t>(mode.set));
    StoreAt(at + ChainAt, PackAddress(mode.chainStart));
    const std::uint8_t flags = (mode.stopAtEnd ? StopAtEnd : 0) | (mode.oneGroup ? OneGroup : 0) |
                               (mode.oneEntity ? OneEntity : 0) | (mode.crossing ? Crossing : 0) |
                               (mode.skipUnused ? SkipUnused : 0);
    StoreAt(at + FlagsAt, flags);
    if (mode.window) {
        StorePoint(at + BoxFirstAt, mode.window->min);
        StorePoint(at + BoxSecondAt, mode.window->max);
        StoreAt(at + BoxFlagAt, std::uint8_t{1});
    }
    StoreAt(at + FoundAt, PackAddress(mode.found));
    StoreAt(at + EndOfLayerAt, PackAddress(mode.endOfLayer));
    if (mode.kinds) {
        StoreAt(at + KindFilterOnAt, std::uint8_t{1});
        std::array<std::uint32_t, 2> bits{};
        for (int kind = 1; kind <= LastKind; ++kind) {
            if (mode.kinds->Contains(static_cast<EntityKind>(kind))) {
                bits[kind > 32 ? 1 : 0] |= 1u << ((kind - 1) % 32);
            }
        }
        StoreAt(at + KindBitsAt, bits);
    }
    StoreAt(at + TextsAndObjectsAt, static_cast<std::uint8_t>(mode.skipTextsAndObjects));
    if (mode.attribute) {
        const std::size_t length = std::min(mode.attribute->size(), AttributeSize - 1);
        StoreAt(at + AttributeAt, static_cast<std::uint8_t>(length));
        std::memcpy(at + AttributeAt + 1, mode.attribute->data(), length);
    }
    if (mode.fence) {
        StoreAt(at + FenceFlagAt, std::uint8_t{1});
        const std::size_t count = std::min(mode.fence->vertices.size(), MacroFencePoints);
        StoreAt(at + FenceCountAt, static_cast<std::int16_t>(count));
        StorePoint(at + FenceMinAt, mode.fence->box.min);
        StorePoint(at + FenceMaxAt, mode.fence->box.max);
        MacroFenceBytes& points = image.fence.emplace();
        points.fill(std::byte{0});
        for (std::size_t i = 0; i < count; ++i) {
            StorePoint(points.data() + 12 * i, mode.fence->vertices[i]);
        }
    }
    StoreAt(at + LastFlagAt, std::uint8_t{0});
    return image;
}

}  // namespace zk
