// Entities as they were drawn: projected into the view, but not yet mapped to pixels. They lie in flat vectors, in the
// order of drawing, and refer to each other by index.
#pragma once

#include "base/function_ref.h"
#include "display/list/growing_row.h"
#include "display/list/vertices.h"
#include "display/output/picture_output.h"
#include "kernel/model/layers/visibility.h"
#include "kernel/records/entity_kind.h"

namespace zk {

struct LinePattern;

struct DLItem {
    // The first four are runs of vertices. A mark has one; a text box shows only in place of its text.
    enum class Type : std::uint8_t { Outline, Hatch, TextBox, Mark, Area, Entity };

    Type type = Type::Outline;
    std::uint8_t mark = 0;  // a MarkStyle
    std::uint16_t width = 1;
    std::int32_t colour = 1;
    std::uint32_t first = 0;  // its first vertex, its area or its entity
    std::uint32_t count = 0;  // of its vertices, or of the items that follow and belong to its entity
};

struct DLEntity {
    PlanBox extents;
    lgl_addr addr;                         // nil within a dimension or an object
    const LinePattern* pattern = nullptr;  // of its pen
    std::uint32_t firstItem = 0;
    std::uint32_t itemCount = 0;  // with those of the entities within it
    float textHeight = 0;         // of one with a text box
    EntityKind kind = EntityKind::None;
    std::uint8_t minScale = 0;  // of one within a symbol or reference: its layer's ScaleRange
    std::uint8_t maxScale = 0;
    bool lettersLeftOut = false;  // of a text that was too small to read when it was drawn

    ScaleRange Scales() const { return {minScale, maxScale}; }
    void SetScales(ScaleRange scales) {
        minScale = static_cast<std::uint8_t>(scales.minimum);
        maxScale = static_cast<std::uint8_t>(scales.maximum);
    }
};

struct ItemStore {
    GrowingRow<DLEntity> entities;
    GrowingRow<DLItem> items;
    VertexStore vertices;
    std::vector<FilledArea> areas;

    // The entity's own items, among which each entity within it is one.
    void ForEachItem(const DLEntity& entity, const auto& visit) const {
        for (std::uint32_t i = entity.firstItem, end = i + entity.itemCount; i < end; ++i) {
            visit(items[i]);
            if (items[i].type == DLItem::Type::Entity) i += items[i].count;
        }
    }

    // Of the tallest text that was listed without its letters: the entity, or one within it. 0 for none.
    float TallestWithoutLetters(const DLEntity& entity) const;

    // The segments of a run, a mark as one without length, and the edges of an area. An entity item has none.
    void ForEachSegment(const DLItem& item, FunctionRef<void(Segment)> visit) const;

    // Where each row ends, which is where a record added next begins in it.
    struct Ends {
        std::uint32_t entities = 0;
        std::uint32_t items = 0;
        std::uint32_t vertices = 0;
        std::uint32_t areas = 0;
    };
    Ends End() const;
    // Lets go of what lies beyond those ends, keeping the room.
    void CutBackTo(const Ends& ends);

    // Takes over another store's contents, in this one's precision.
    void Append(ItemStore& other);
    // Takes what another store of the same precision holds beyond those ends, as though it had been made here, in
    // place of all this one held; cuts the other back to them.
    void TakeOver(ItemStore& other, const Ends& from);
    // Keeps only the records of these outermost entities, given in rising order without repeats, each with what lies
    // within it, and lets go of the rest. What is kept moves down in place and keeps its order; the room stays. The
    // outermost entities' new indices, in the order given.
    std::vector<std::uint32_t> KeepOnly(std::span<const std::uint32_t> outermost);
    void Clear();
};

}  // namespace zk
