/*
 * Paints recorded entities by walking their items in stored order and handing runs, marks and
 * areas to the painter. DLEntityReplay first tries the short way for a lone thin segment, and
 * otherwise restarts the dashes and has Replay::Draw do the work. Draw calls itself for entities
 * within the entity, so visibility and the choice of a box are settled anew at each level.
 * ListedReplay takes the same path for a listed entity with a record, and paints a plain line
 * directly.
 */
#include "display/list/replay.h"

#include <algorithm>

#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

using Type = DLItem::Type;

// During a pan, an entity of more vertices than this shows as its box.
std::optional<std::uint32_t> MostVerticesWhilePanning(EntityKind kind) {
    using enum EntityKind;
    // With a limit of 0, a single outline or hatch vertex is enough for the box.
    if (IsTextKind(kind)) return 0;
    if (IsLineKind(kind)) return 36;
    if (IsArcKind(kind) || IsCurveKind(kind) || IsOneOf(kind, Ellipse, Arc3d, Polygon, Block, Slab, Polyline))
        return 100;
    // No limit means that the count of vertices never brings the box. This has to come before the
    // 500, which would otherwise take in kinds that are not valid.
    if (IsOneOf(kind, Marker, Dimension, SymbolRef, XRef) || !IsValidKind(kind)) return std::nullopt;
    return 500;
}

// Holds references to all but the mode, so it must not outlive the call that made it.
class Replay {
public:
    Replay(const ItemStore& store, Painter& painter, DrawMode mode, const PlanBox& area, const Detail& detail)
        : store_(store), painter_(painter), mode_(mode), area_(area), detail_(detail) {}

    void Draw(const DLEntity& entity) const {
        // `vars` is tested first because DLEntityDrawAsBox dereferences it; without drawing
        // variables nothing gives way to a box.
        if (!DLEntityVisible(entity, area_, detail_.vars) ||
            (detail_.vars && MayBeBoxed(entity) && DLEntityDrawAsBox(entity)))
            return;
        // Worked out once for all runs of the entity; a nested entity works out its own.
        const bool safe = painter_.SafeArea().Contains(entity.extents);
        store_.ForEachItem(entity, [&](const DLItem& item) {
            switch (item.type) {
            case Type::Outline:
            case Type::Hatch: return DrawRun(entity, item, item.colour, safe);
            // The box of a text is painted only by DrawTextBox, in place of the letters.
            case Type::TextBox: return;
            case Type::Mark: return DrawMark(item);
            case Type::Area: return painter_.Fill(store_.areas[item.first], mode_, Painter::Images{!detail_.panning});
            case Type::Entity: return Draw(store_.entities[item.first]);
            }
        });
    }

    // Most entities of a plan are one segment of a thin solid pen, which this paints, past all that Draw weighs. False
    // for any other.
    bool DrewThinLine(const DLEntity& entity) const {
        // Whatever could need dashes or a box is left to Draw. While boxes are wanted for speed
        // even two vertices may be too many, as the limit for text kinds is 0.
        if (entity.itemCount != 1 || entity.pattern || entity.kind == EntityKind::SymbolRef || entity.textHeight > 0 ||
            detail_.boxesForSpeed)
            return false;
        const DLItem& line = store_.items[entity.firstItem];
        if (line.type != Type::Outline || line.count != 2 || line.width != 1) return false;
        if (!painter_.SafeArea().Contains(entity.extents)) return false;
        if (DLEntityVisible(entity, area_, detail_.vars)) {
            painter_.UsePen(mode_, line.colour, 1);
            painter_.DrawSafeSegment(store_.vertices[line.first], store_.vertices[line.first + 1]);
        }
        // Also true for a line that does not show: it is dealt with, and Draw would only repeat
        // the test.
        return true;
    }

private:
    void DrawRun(const DLEntity& entity, const DLItem& run, int colour, bool safe) const {
        painter_.UsePen(mode_, colour, run.width, entity.pattern);
        store_.vertices.Visit(run.first, run.count, [&](const auto vertices) {
            const auto isSafe = [this](Point p) { return painter_.SafeArea().Contains(PlanBox::At(p)); };
            // Where the entity as a whole reaches past the safe area, a run may still lie inside
            // it. Testing the vertices is enough, since a segment between two points of a box
            // stays in the box.
            safe || std::ranges::all_of(vertices, isSafe) ? painter_.DrawSafeRun(vertices) : painter_.DrawRun(vertices);
        });
    }

    void DrawMark(const DLItem& mark) const {
        painter_.UsePen(mode_, mark.colour, 1);
        painter_.DrawMark(MarkStyle{mark.mark}, store_.vertices[mark.first]);
    }

    // Whether DLEntityDrawAsBox need be asked: most entities are neither texts nor symbols, and the screen is still.
    bool MayBeBoxed(const DLEntity& entity) const {
        // Must hold wherever DLEntityDrawAsBox could return true, or that case is never reached.
        return entity.textHeight > 0 || entity.kind == EntityKind::SymbolRef || detail_.boxesForSpeed;
    }

    // At 0.5 plan units to the pixel, a limit of 4 pixels is 2 units: a height of 1.9 is below it,
    // 2 is not.
    bool IsBelow(int pixels, double height) const { return pixels * painter_.Mapping().PixelSize() > height; }

    // True when nothing more of the entity is to be drawn.
    bool DLEntityDrawAsBox(const DLEntity& entity) const {
        const DisplayVars& display = detail_.vars->display;
        if (entity.textHeight > 0) {
            const bool small = IsBelow(display.smallTextPixels, entity.textHeight);
            if (!small && !detail_.boxesForSpeed) return false;
            // The colour for small texts needs a setting above 0; a text boxed only for speed
            // keeps its own.
            DrawTextBox(entity, small && display.smallTextColour > 0 ? display.smallTextColour : ColourOf(entity));
            return true;
        }
        if (entity.kind == EntityKind::SymbolRef) {
            // A symbol below the limit is left out altogether, with no box. A larger one is never
            // boxed itself, but the entities within it may be.
            return IsBelow(display.smallSymbolPixels, std::max(entity.extents.Width(), entity.extents.Height()));
        }
        if (!detail_.boxesForSpeed || !IsBoxedWhilePanning(entity)) return false;
        DrawExtents(entity);
        return true;
    }

    bool IsBoxedWhilePanning(const DLEntity& entity) const {
        std::uint32_t vertices = 0;
        store_.ForEachItem(entity, [&](const DLItem& item) {
            if (item.type == Type::Outline || item.type == Type::Hatch) vertices += item.count;
        });
        // Only the entity's own items are counted, so a reference that holds nothing but nested
        // entities has 0 vertices and is drawn through them.
        if (entity.kind == EntityKind::XRef)
            return vertices > 0 && IsBelow(detail_.vars->display.smallSymbolPixels, entity.extents.Height());
        const std::optional<std::uint32_t> most = MostVerticesWhilePanning(entity.kind);
        // A polyline of 100 vertices is still drawn in full, one of 101 as its box.
        return most && vertices > *most;
    }

    // That of its last outline.
    int ColourOf(const DLEntity& entity) const {
        // Stands where no item gives a colour, as when the entity holds only nested entities,
        // whose items are not looked into.
        int colour = 1;
        store_.ForEachItem(entity, [&](const DLItem& item) {
            // The box of a text whose letters were left out is in the colour of the text.
            const bool box = item.type == Type::TextBox && entity.lettersLeftOut;
            if (item.type == Type::Outline || item.type == Type::Hatch || box) colour = item.colour;
        });
        return colour;
    }

    void DrawTextBox(const DLEntity& entity, int colour) const {
        store_.ForEachItem(entity, [&](const DLItem& item) {
            if (item.type == Type::TextBox) DrawRun(entity, item, colour, false);
        });
    }

    void DrawExtents(const DLEntity& entity) const {
        // The names bind in the order of PlanBox's members, so a change of that order would swap
        // the sides without an error.
        const auto [left, bottom, right, top] = entity.extents;
        // The first corner comes again at the end to close the outline.
        const Vertex<double> corners[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}};
        painter_.UsePen(mode_, ColourOf(entity), 1, entity.pattern);
        painter_.DrawRun<double>(corners);
    }

    const ItemStore& store_;
    Painter& painter_;
    DrawMode mode_;
    const PlanBox& area_;
    const Detail& detail_;
};

}  // namespace

bool DLEntityWithinScales(const DLEntity& entity, const TDrawingVars& vars) {
    return !vars.display.layerViewLimits || ZoomWithinRange(vars, entity.Scales());
}

void DLEntityReplay(const ItemStore& store, const DLEntity& entity, Painter& painter, DrawMode mode,
                    const PlanBox& area, const Detail& detail) {
    const Replay replay(store, painter, mode, area, detail);
    if (replay.DrewThinLine(entity)) return;
    // Once for the whole entity, not for those nested in it. The short way above needs none, as it
    // takes only solid lines.
    painter.RestartDashes();
    replay.Draw(entity);
}

// A plain line is what DLEntityReplay makes of a record of one thin solid segment, whatever the detail.
void ListedReplay(const ZKDispList& list, const ListedEntity& entity, Painter& painter, DrawMode mode,
                  const PlanBox& area, const Detail& detail) {
    // An entity without a record must have its `line` set, as that is dereferenced below.
    if (entity.record) return DLEntityReplay(list.Store(), *entity.record, painter, mode, area, detail);
    if (!entity.extents.Overlaps(area)) return;
    const PlainLine& line = *entity.line;
    painter.UsePen(mode, line.colour, 1);
    if (painter.SafeArea().Contains(entity.extents)) return painter.DrawSafeSegment(line.from, line.to);
    const Vertex<double> ends[] = {line.from, line.to};
    painter.DrawRun<double>(ends);
}

}  // namespace zk
