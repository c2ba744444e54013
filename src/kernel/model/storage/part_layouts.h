// Where each kind's part lies in the blocks that follow an entity's head. This is the file format.
#pragma once

#include <cstdint>
#include <span>

#include "kernel/records/entity.h"
#include "kernel/store/block_layout.h"

namespace zk::layout {

// Runs of points

void LayoutXyTriples(auto& io, std::span<Point> points) {
    // Three points of 16 bytes lie in a block, at 8, 24 and 40, without their z. Point 3 opens the
    // next block, so 7 points take 3 blocks and an empty run takes none.
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % 3 == 0) io.NextBlock();
        io.At(8 + 16 * (i % 3), Xy(points[i]));
    }
}

// Two whole points of 24 bytes lie in a block, at 8 and 32, with their flags at 56 and 57. Flags
// are either left out or at least as many as the points, since each point's index is used for its
// flag too.
void LayoutPointPairs(auto& io, std::span<Point> points, std::span<bool> flags = {}) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i % 2 == 0) io.NextBlock();
        io.At(8 + 24 * (i % 2), points[i]);
        if (!flags.empty()) io.At(56 + i % 2, flags[i]);
    }
}

// Shapes in plan

void LayoutLine(auto& io, LinePart& line) {
    io.NextBlock();
    io.At(8, line.from, line.to);
}

void LayoutCircle(auto& io, ArcPart& circle) {
    io.NextBlock();
    io.At(8, Xy(circle.centre), circle.radius, circle.baseZ, circle.heightZ);
}

void LayoutArc(auto& io, ArcPart& arc) {
    io.NextBlock();
    io.At(8, Xy(arc.centre), arc.startAngle, arc.endAngle, arc.radius, arc.baseZ, arc.heightZ);
}

void LayoutCurve(auto& io, CurvePart& curve, EntityKind kind) {
    // A Bezier has no order of its own: a write puts zero in the field, and a read drops what it
    // finds there into this local, leaving curve.order alone.
    std::int32_t noOrder = 0;
    std::int32_t& order = kind == EntityKind::BSpline ? curve.order : noOrder;
    io.NextBlock();
    // The count passes through io before Points() is called, so that a read knows how many points
    // follow.
    io.At(8, Count<>(curve.count, MaxCurvePoints), order, curve.baseZ, curve.heightZ);
    LayoutXyTriples(io, curve.Points());
}

void Layout(auto& io, MarkerPart& marker) {
    io.NextBlock();
    io.At(8, marker.position, marker.second, marker.style, marker.size);
}

void Layout(auto& io, EllipsePart& ellipse) {
    io.NextBlock();
    io.At(8, Xy(ellipse.centre), Xy(ellipse.radii), ellipse.startAngle, ellipse.endAngle, ellipse.rotation);
    io.NextBlock();
    io.At(8, ellipse.baseZ, ellipse.heightZ);
}

void Layout(auto& io, PolylinePart& polyline) {
    io.NextBlock();
    io.At(8, polyline.vertices);
    io.BitAt(24, 0, polyline.closed);
    io.BitAt(24, 1, polyline.hasVoids);
    io.BitAt(24, 2, polyline.surface);
    // The spare byte is taken up on reading but left out of a write.
    if constexpr (Reads<decltype(io)>) io.At(25, Byte(polyline.spare));
    io.At(32, polyline.baseZ, polyline.heightZ, polyline.voids);
}

// Texts and dimensions

// The blocks hold 8 characters of a font's name; the whole name is an attribute.
struct FontPrefix {
    // Reading replaces the whole name by the stored characters, so a name of 12 comes back as its
    // first 8 until ReadEntityFontAttribs completes it.
    ShortString<80>& name;

    ShortString<8> Encode() const { return name.view(); }
    void Decode(const ShortString<8>& stored) const { name = stored.view(); }
};

struct TrueTypeFlag {
    bool& trueType;

    FontKind Encode() const { return trueType ? FontKind::TrueType : FontKind::Shx; }
    // Every stored value other than TrueType reads as false.
    void Decode(FontKind stored) const { trueType = stored == FontKind::TrueType; }
};

// Texts of older versions have no flags, and say so with a zero.
void LayoutTextFlags(auto& io, std::size_t position, TTextFlags& flags, bool stored) {
    // When reading, the flags of a text without stored ones are cleared, so that none remain from
    // the record's earlier use.
    if (stored) {
        io.At(position, flags.backwards, flags.upsideDown, flags.horizontal, flags.vertical);
    } else {
        flags = {};
    }
}

// The weight comes by value, so a read cannot change the entity's weight through it.
void LayoutText(auto& io, TextPart& text, std::int32_t weight) {
    auto length = static_cast<std::int32_t>(text.content.string.size());
    // A write stores true and then the flags. A read replaces this with the stored byte before
    // LayoutTextFlags looks at it, so the order of these steps matters.
    bool hasFlags = true;
    io.NextBlock();
    io.At(8, Xy(text.position), text.angle, text.size, text.slant);
    io.At(48, Count<>(length, decltype(text.content.string)::Capacity), Fixed(weight), text.aspect);

    io.NextBlock();
    io.At(8, FontPrefix(text.fontName));
    // The second point is split: its x lies here and its y at 56, behind the flags.
    io.At(24, text.second.x, text.baseZ, text.heightZ, TrueTypeFlag(text.trueType), hasFlags);
    LayoutTextFlags(io, 50, text.flags, hasFlags);
    io.BitAt(54, 3, text.content.underline);
    io.BitAt(54, 4, text.content.overline);
    io.At(56, text.second.y);
    // The characters come last, as a read needs the length from the first block to know how many
    // to take.
    io.Text(text.content.string, length);
}

void LayoutAttribText(auto& io, TextPart& text) {
    AttribField& field = text.field;
    // This is stored in the second block and decides about the flags in the third, so the blocks
    // must be laid out in this order.
    bool hasFlags = true;
    io.NextBlock();
    io.At(8, Xy(text.position), text.baseZ, text.heightZ, text.angle, text.size, text.slant);

    io.NextBlock();
    io.At(8, field.flags, field.valueNumber, text.aspect, field.tag, field.prompt, field.defaultValue);
    io.At(48, FontPrefix(text.fontName));
    io.At(60, TrueTypeFlag(text.trueType), hasFlags);

    io.NextBlock();
    io.At(8, Xy(text.second));
    LayoutTextFlags(io, 24, text.flags, hasFlags);
}

void Layout(auto& io, DimensionPart& dim) {
    io.NextBlock();
    io.At(8, Xy(dim.pt1), Xy(dim.pt2), Xy(dim.pt3), Zeros<8>);
    io.NextBlock();
    io.At(8, Xy(dim.txtpt), dim.dmexo1, dim.dmexo2, dim.dmexe, dim.dmdli, dim.dmang);
    io.NextBlock();
    io.At(8, dim.dmdis, dim.dmangl, dim.dmovr, dim.dmfudge, dim.dmtxtsz, dim.dmarrsz, dim.arratio);
    io.NextBlock();
    io.At(8, dim.dmaspt, dim.dmtang, dim.disbase, dim.dishite, dim.dmslnt, dim.dmrefval, dim.dmunits, dim.txtoff);

    // The font's length and its characters lie in different blocks.
    ShortString<8> font = dim.dimfont.view();
    // On a write this is at most 8, the capacity of the shortened copy. On a read it is
    // overwritten from byte 55, one block before the characters arrive.
    auto fontLength = static_cast<std::uint8_t>(font.size());
    io.NextBlock();
    io.At(8, Xy(dim.frstpt), dim.dimtxtclr, dim.dimticclr, dim.dmtolp, dim.dmtolm);
    io.At(48, dim.dimtol, dim.dimlim, dim.dmnoline1, dim.dmnoline2, dim.dinstd, dim.filledarrow);
    io.At(54, TrueTypeFlag(dim.dmwinfont), fontLength, dim.dmdecimals, Zeros<4>);
    io.NextBlock();
    io.At(8, Count<>(dim.dmldrcnt, MaxLeaderPoints), dim.dmtxtwt, dim.dimtic, dim.dmangmode, dim.dmticwt);
    io.At(32, Padded<8>(font));
    io.At(40, dim.dmleader, dim.dimtih, dim.dimtoh, dim.dimse1, dim.dimse2, dim.dmtxtfix, dim.dmtoggle, dim.dimtad);
    io.At(48, dim.dmaccur, dim.dmunitmark, dim.dmstack, dim.dmshowdec, Zeros<5>);
    // Both halves have been read by now: a length of 5 keeps the first 5 of the stored characters.
    // A write must skip this, or it would cut the record's own longer name to 8.
    if constexpr (Reads<decltype(io)>) dim.dimfont = font.view().substr(0, fontLength);

    // Leader points take blocks only while dmleader is set, whatever the count says. Both fields
    // have been read by this point.
    if (dim.dmleader) LayoutXyTriples(io, dim.LeaderPoints());
}

// References and objects

void Layout(auto& io, SymbolRefPart& reference) {
    io.NextBlock();
    io.At(8, reference.symbol, reference.nameChain, reference.valueBlock);
}

void Layout(auto& io, XRefPart& xref) {
    io.NextBlock();
    io.At(8, xref.space, Zeros<4>, xref.nameChain);
}

// A file may give every object the kind Object, and here the rest of its number.
void LayoutObject(auto& io, ObjectPart& object, EntityKind& kind) {
    // Writes store zero here, since the entity's kind carries the full number.
    std::uint8_t subKind = 0;
    io.NextBlock();
    io.At(8, object.header, subKind, Zeros<7>, object.stamp.second, object.stamp.first);
    // A stored 3 turns Object into the kind numbered three higher. The cap keeps the sum within a
    // byte, and a kind that is already specific stays as it is.
    if (kind == EntityKind::Object) kind = static_cast<EntityKind>(std::min(static_cast<int>(kind) + subKind, 0xFF));
}

// Shapes in space

void LayoutLine3d(auto& io, LinePart& line) {
    io.NextBlock();
    // Both points in plan come before the two heights, unlike LayoutLine, which stores each point
    // whole.
    io.At(8, Xy(line.from), Xy(line.to), line.from.z, line.to.z);
}

void Layout(auto& io, Arc3dPart& arc) {
    io.NextBlock();
    io.At(8, arc.radius, arc.startAngle, arc.endAngle, Byte(arc.divisions), arc.closed);
}

void Layout(auto& io, CylinderPart& cylinder) {
    io.NextBlock();
    io.At(8, cylinder.radius, cylinder.height, cylinder.startAngle, cylinder.endAngle);
    io.At(40, Byte(cylinder.divisions), cylinder.closed);
}

void Layout(auto& io, ConePart& cone) {
    io.NextBlock();
    io.At(8, cone.radius, cone.startAngle, cone.endAngle, cone.apex, Byte(cone.divisions), cone.closed);
}

void Layout(auto& io, TruncatedConePart& cone) {
    io.NextBlock();
    io.At(8, cone.bottomRadius, cone.topRadius, cone.startAngle, cone.endAngle, Byte(cone.divisions), cone.closed);
    io.NextBlock();
    // The top centre lies here twice, at 8 and again at 32.
    io.At(8, cone.topCentre, Fixed(cone.topCentre));
}

void Layout(auto& io, TorusPart& torus) {
    io.NextBlock();
    io.At(8, torus.radius, torus.tubeRadius);
    // Both start angles come before both end angles, so the two directions alternate.
    io.At(24, torus.startAngle, torus.tubeStartAngle, torus.endAngle, torus.tubeEndAngle);
    io.At(56, Byte(torus.divisions), Byte(torus.tubeDivisions), torus.closed);
}

void Layout(auto& io, DomePart& dome) {
    io.NextBlock();
    io.At(8, dome.radius, dome.startAngle, dome.startElevation, dome.endAngle, dome.endElevation);
    io.At(48, Byte(dome.divisions), Byte(dome.elevationDivisions), dome.closed);
}

void Layout(auto& io, RevSurfacePart& surface) {
    io.NextBlock();
    io.At(8, surface.vertices, surface.startAngle, surface.endAngle);
    io.At(40, Byte(surface.divisions), Byte(surface.arcDivisions), Byte(surface.profile));
}

void Layout(auto& io, PolygonPart& polygon) {
    io.NextBlock();
    // The count is a single byte and must be known before Vertices() is called below. A polygon of
    // 5 vertices takes this block and three more, the last half filled.
    io.At(16, Count<std::uint8_t>(polygon.count, MaxPolygonVertices), LowBit(polygon.horizontal), LowBit(polygon.slab));
    io.At(24, polygon.voids.first, polygon.reference, polygon.voids.last);
    LayoutPointPairs(io, polygon.Vertices(), polygon.edgeVisible);
}

void Layout(auto& io, ContourPart& contour) {
    io.NextBlock();
    io.At(8, Count<std::uint8_t>(contour.count, MaxContourPoints), Byte(contour.ends), Byte(contour.divisions));
    io.At(16, contour.stiffness);
    io.NextBlock();
    io.At(8, contour.startTangent, contour.endTangent);
    // The points start a block of their own, after the counts and the tangents, and carry no
    // flags.
    LayoutPointPairs(io, contour.Points());
}

void Layout(auto& io, MeshSurfacePart& mesh) {
    io.NextBlock();
    io.At(8, mesh.uDivisions, mesh.vDivisions);
    // The kind's number is written as a constant, with no field of the record to read it back
    // into.
    io.At(56, Fixed(static_cast<std::int32_t>(EntityKind::MeshSurface)));
    // No count of points is stored: the size of mesh.points alone decides how many blocks follow.
    LayoutPointPairs(io, mesh.points);
}

}  // namespace zk::layout
