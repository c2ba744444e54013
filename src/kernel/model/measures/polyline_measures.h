// Lengths, areas and centroids of polylines, in their own plane. An area is positive when it is run round
// anticlockwise.
#pragma once

#include <optional>

#include "kernel/model/polylines/vertices.h"

namespace zk {

// Of the segment that leaves a vertex: its length, and the area that it sweeps as seen from the origin.
double pvert_seglen(const TPolyvertRec& vertex);
double pvert_segarea(const TPolyvertRec& vertex);

// Of a chain, with its closing segment.
double pvert_perim(const VertexRange& chain);
double pvert_area(const VertexRange& chain);

enum class WithVoids : bool { No, Yes };

// Nothing unless the entity is a closed polyline.
std::optional<double> pline_netarea(const TEntityRec& ent, WithVoids voids);
std::optional<double> pline_volume(const TEntityRec& ent, WithVoids voids);

struct Perimeters {
    double outline = 0;
    double voids = 0;  // an open polyline has none
};

// Nothing unless the entity is a polyline.
std::optional<Perimeters> pline_perims(const TEntityRec& ent);
std::optional<double> pline_totperim(const TEntityRec& ent, WithVoids voids);

struct NearVertex {
    TPolyvertRec vertex;
    int number = 0;       // from 1
    double distance = 0;  // squared
};

// The vertex whose segment is nearest to p; of equally near ones, the earliest.
std::optional<NearVertex> pline_nearseg(const TEntityRec& ent, Point p);

// An area and its first moments. Subtract those of the voids from those of the outline; all must run the same way
// round.
struct AreaMoments {
    double area = 0;
    Point moments;

    // The origin when there is no area.
    Point Centroid() const { return area == 0 ? Point{} : moments / area; }
};

constexpr AreaMoments operator+(AreaMoments a, AreaMoments b) { return {a.area + b.area, a.moments + b.moments}; }
constexpr AreaMoments operator-(AreaMoments a, AreaMoments b) { return {a.area - b.area, a.moments - b.moments}; }

// Arcs count as chords of five degrees.
AreaMoments pvert_segmoments(const TPolyvertRec& vertex);  // of the segment that leaves the vertex, from the origin
AreaMoments pline_centroid(const VertexRange& chain);

}  // namespace zk
