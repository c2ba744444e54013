// The fixed parts that doors and windows share: jambs, header, sill, casing and trim.
#pragma once

#include <array>
#include <span>

#include "arch/openings/generators/pieces.h"
#include "arch/openings/styles/opening_parts.h"

namespace zk {

// The hole that a door or window fills, and how this one stands in it.
struct OpeningFrame {
    Point size;        // width, depth of the wall, height
    Matrix placement;  // of the lower start corner of the inside face
    double planZ = 0;
    int open2d = 0;
    int open3d = 0;
    bool showMarker = false;
    bool hingeFlipped = false;     // these two concern doors
    bool mirrored = false;         // it opens to the outside
    bool model = true;             // the pieces of the model too, and not only those of the plan
    ModelBox* modelBox = nullptr;  // without the model: where its box is worked out, if anywhere
};

// The line type of swings that are only hinted at.
inline constexpr int DashedLineType = 3;

class FrameBuilder {
public:
    FrameBuilder(const OpeningStyleRec& style, Point size, const Emitter& out)
        : style_(style), size_(size), out_(out) {}

    Interval Width() const { return {0, size_.x}; }
    Interval Depth() const { return {0, size_.y}; }
    // What jambs, sill and header leave for leaves and sashes, as deep as the jambs.
    Cuboid LeafZone() const;

    // Along the wall.
    Interval StartJamb() const;
    Interval EndJamb() const;

    void BuildJamb(Interval x, Interval y, double bottom) const;
    void BuildHeader() const;
    void BuildSill() const;
    void DrawSill() const;
    void BuildCasing() const;
    void BuildTrim() const;

private:
    enum class Face { Inside, Outside };

    Interval ZoneOf(bool on, const WallZone& zone) const;
    // Anticlockwise, with a lip on each face that reaches past the boards there.
    struct Outline {
        static constexpr std::size_t MostCornersOfAFace = 6;
        std::array<Point, 2 * MostCornersOfAFace> corners;
        std::size_t count = 0;

        void Add(Point corner) { corners.at(count++) = corner; }
        std::span<const Point> Corners() const { return std::span(corners).first(count); }
    };
    Outline SillOutline() const;
    void BuildSurround(const Surround& boards, Face face) const;

    const OpeningStyleRec& style_;
    Point size_;
    Emitter out_;
};

// In the middle of the outside face. One that is not shown has the look of the leaf or sash.
void BuildInsertionMarker(const OpeningStyleRec& style, const OpeningFrame& frame, const Emitter& out);

}  // namespace zk
