// What the objects of a drawing generate, written out to the last bit, for tests that compare a follow with a build.
#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <vector>

#include "arch/objects/arch_object.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/polylines/polyline.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/search/search.h"

namespace zk::test {

// Turns what the objects of a drawing generate into text, so that a test can compare two states as
// strings and see in a failure which part differs. ShownIn walks the drawing's entities and gives
// one string for each, with a line for each part that Generated writes. Coordinates go through
// Exactly in hexadecimal floating point, which rounds nothing away: 0.1 + 0.2 ends in 3334p-2
// where 0.3 ends in 3333p-2.
inline std::string Exactly(Point p) { return fmt::format("({:a} {:a} {:a})", p.x, p.y, p.z); }

// Keeps the order of the points, so the same outline begun at another vertex gives another text.
// No points give an empty string.
inline std::string Exactly(std::span<const Point> points) {
    std::string text;
    for (const Point p : points) text += Exactly(p);
    return text;
}

// Every field that the generated entities of walls, doors and windows carry, to the last bit, without their
// addresses.
inline std::string Generated(TEntityRec& ent) {
    std::string text = fmt::format("{} colour {} tag {} part {} noprint {}: ", static_cast<int>(ent.kind), ent.colour,
                                   ent.tag, static_cast<int>(ent.objectPart), ent.noPrint);
    const auto matrix = [&] {
        std::string cells;
        for (const auto& row : ent.matrix.cell) {
            for (const double cell : row) cells += fmt::format(" {:a}", cell);
        }
        return cells;
    };
    // The kind decides which member of the record is read, so a part's geometry is written only
    // from the member that its kind uses.
    switch (ent.kind) {
    case EntityKind::Line:
    case EntityKind::Line3d: return text + Exactly(ent.line.from) + Exactly(ent.line.to);
    case EntityKind::Marker:
        return text + Exactly(ent.marker.position) + Exactly(ent.marker.second) +
               std::to_string(static_cast<int>(ent.marker.style));
    case EntityKind::Arc:
        return text + Exactly(ent.arc.centre) +
               fmt::format(" {:a} {:a} {:a} {:a} {:a}", ent.arc.radius, ent.arc.startAngle, ent.arc.endAngle,
                           ent.arc.baseZ, ent.arc.heightZ);
    case EntityKind::Text:
        return text + Exactly(ent.text.position) + Exactly(ent.text.second) +
               fmt::format("{:a} {:a} {:a} {}", ent.text.baseZ, ent.text.heightZ, ent.text.size,
                           ent.text.content.string);
    case EntityKind::Block: return text + Exactly(ent.block.corners);
    case EntityKind::Cylinder:
        return text +
               fmt::format("{:a} {:a} {} {}", ent.cylinder.radius, ent.cylinder.height, ent.cylinder.closed,
                           ent.cylinder.divisions) +
               matrix();
    case EntityKind::Polygon:
    case EntityKind::Slab:
        text += Exactly(ent.polygon.Vertices()) + Exactly(ent.polygon.reference);
        // The word before each hole keeps its vertices apart from those of the outer contour and
        // of the other holes.
        for (TEntityRec hole : Voids(ent)) text += " void " + Exactly(hole.polygon.Vertices());
        return text;
    case EntityKind::Polyline:
        text += fmt::format("{:a} {:a}", ent.polyline.baseZ, ent.polyline.heightZ);
        for (const VertexRange& outline : Outlines(ent)) {
            text += " outline";
            for (const TPolyvertRec& vertex : outline) text += Exactly(vertex.point);
        }
        return text;
    default: return text + "of an unexpected kind";
    }
}

// What every object generated, by object, once the program waits again.
inline std::vector<std::string> ShownIn(Drawing& drawing) {
    // Comes before the walk, so that objects still waiting for a rebuild are written as rebuilt.
    RebuildChangedArches(drawing);
    std::vector<std::string> objects;
    DrawPipe pipe = pipe_initview(drawing);
    for (const TEntityRec& ent : Entities(mode_init(drawing))) {
        // Added before the parts are walked, so an object that generates nothing keeps its place
        // as an empty string. The reference holds because the vector grows again only in the next
        // round.
        std::string& text = objects.emplace_back();
        ForEachWithTransform(ent, pipe, Representation::Both, {},
                             [&](TEntityRec& part, const TWalkContext&) { text += Generated(part) + "\n"; });
    }
    return objects;
}

}  // namespace zk::test
