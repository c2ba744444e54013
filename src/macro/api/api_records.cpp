/*
 * Converts the two records for which a copy of the bytes is not enough. A saved view is copied and
 * then tied to the current drawing. A search mode is built field by field, because its optional
 * parts are flags, lengths and counts on the C side. Both directions carry the position of the
 * walk, so a mode that has been to C and back goes on where it stood.
 */
#include "macro/api/api_records.h"

#include <algorithm>
#include <span>

#include "kernel/records/drawing.h"

namespace zk::api {

// The kinds and the drawing handle cross as plain integers by std::bit_cast, which needs equal
// sizes.
static_assert(sizeof(KindSet) == sizeof(std::uint64_t) && sizeof(Handle<Drawing>) == sizeof(std::uint32_t));

SavedViewRec FromC(const ZkViewRec& view) {
    SavedViewRec record = Copy<SavedViewRec>(view);
    record.drawing = CurrentDrawing();
    return record;
}

TModeRec FromC(const ZkModeRec& c) {
    TModeRec mode;
    mode.drawing = std::bit_cast<Handle<Drawing>>(c.drawing);
    // A negative number becomes 0 and one above Scan::Set becomes Scan::Set, so a value added to
    // Scan after Set could not be reached from C.
    mode.scan = static_cast<Scan>(std::clamp(c.scan, 0, static_cast<int>(Scan::Set)));
    switch (c.locks) {
    case static_cast<int>(LockFilter::Locked): mode.locks = LockFilter::Locked; break;
    case static_cast<int>(LockFilter::Unlocked): mode.locks = LockFilter::Unlocked; break;
    default: mode.locks = LockFilter::Any; break;  // a library may leave any number there
    }
    mode.layer = FromC(c.layer);
    mode.chainStart = FromC(c.chainStart);
    mode.set = SelectionSet{c.set};
    mode.stopAtEnd = c.stopAtEnd != 0;
    mode.oneGroup = c.oneGroup != 0;
    mode.oneEntity = c.oneEntity != 0;
    if (c.kindsOn) mode.kinds = std::bit_cast<KindSet>(c.kindBits);
    if (c.windowOn) mode.window = Box{FromC(c.windowMin), FromC(c.windowMax)};
    mode.crossing = c.crossing != 0;
    if (c.attributeLength > 0) {
        // The length ends the name, not a terminator, and is capped so that the array is not read
        // past its end.
        mode.attribute.emplace(c.attribute, std::min<std::size_t>(c.attributeLength, sizeof c.attribute));
    }
    mode.skipUnused = c.skipUnused != 0;
    mode.skipTextsAndObjects = c.skipTextsAndObjects != 0;
    // Tested before the count becomes a size: 0, a negative count or too many points leave the
    // mode without a fence.
    if (c.fenceCount >= 1 && c.fenceCount <= ZK_FENCE_POINTS) {
        std::vector<Point> fence(static_cast<std::size_t>(c.fenceCount));
        std::transform(c.fence, c.fence + c.fenceCount, fence.begin(), [](ZkPoint p) { return FromC(p); });
        mode_fence(mode, fence);
    }
    mode.found = FromC(c.found);
    mode.endOfLayer = FromC(c.endOfLayer);
    mode.member = {FromC(c.memberBlock), c.memberSlot};
    mode.steps = c.steps;
    return mode;
}

ZkModeRec ToC(const TModeRec& mode) {
    // Zeroed first, so that a missing window, attribute or fence leaves its flag, length or count
    // at 0, which FromC takes as absent.
    ZkModeRec c{};
    c.drawing = std::bit_cast<std::uint32_t>(mode.drawing);
    c.scan = static_cast<std::int32_t>(mode.scan);
    c.locks = static_cast<std::int32_t>(mode.locks);
    c.layer = ToC(mode.layer);
    c.chainStart = ToC(mode.chainStart);
    c.set = static_cast<std::int32_t>(mode.set);
    c.stopAtEnd = mode.stopAtEnd;
    c.oneGroup = mode.oneGroup;
    c.oneEntity = mode.oneEntity;
    // The flag tells a mode without a kind filter from one whose filter is empty.
    c.kindsOn = mode.kinds.has_value();
    if (mode.kinds) c.kindBits = std::bit_cast<std::uint64_t>(*mode.kinds);
    c.windowOn = mode.window.has_value();
    if (mode.window) {
        c.windowMin = ToC(mode.window->min);
        c.windowMax = ToC(mode.window->max);
    }
    c.crossing = mode.crossing;
    if (mode.attribute) {
        const std::size_t length = std::min(mode.attribute->size(), sizeof c.attribute);
        std::copy_n(mode.attribute->data(), length, c.attribute);
        c.attributeLength = static_cast<std::uint8_t>(length);
    }
    c.skipUnused = mode.skipUnused;
    c.skipTextsAndObjects = mode.skipTextsAndObjects;
    if (mode.fence && mode.fence->vertices.size() <= ZK_FENCE_POINTS) {
        c.fenceCount = static_cast<std::int32_t>(mode.fence->vertices.size());
        std::transform(mode.fence->vertices.begin(), mode.fence->vertices.end(), c.fence,
                       [](Point p) { return ToC(p); });
    }
    c.found = ToC(mode.found);
    c.endOfLayer = ToC(mode.endOfLayer);
    c.memberBlock = ToC(mode.member.block);
    c.memberSlot = mode.member.slot;
    c.steps = static_cast<std::int32_t>(mode.steps);
    return c;
}

}  // namespace zk::api
