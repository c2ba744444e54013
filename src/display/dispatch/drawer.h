// A drawer reduces the entities of one kind to segments and marks, in their own coordinates, and hands those to a sink.
#pragma once

#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

struct DrawContext {
    DrawPipe& pipe;
    DrawMode mode;
    const Matrix& matrix;  // the view's entity matrix, with those of the enclosing references before it
    PipeSink& sink;

    // The matrix must outlive the result.
    DrawContext Under(const Matrix& other) const { return {pipe, mode, other, sink}; }
    DrawContext In(DrawMode other) const { return {pipe, other, matrix, sink}; }
};

using Drawer = void (*)(const DrawContext&, const TEntityRec&);

// Null for a kind that has none. Objects draw themselves.
Drawer DrawerOf(EntityKind kind);

// A context with the pen of one entity.
struct Stylus : DrawContext {
    PenStyle pen;
    Drawing& drawing;  // whose line types the pen means

    Stylus(const DrawContext& context, const TEntityRec& ent);
    Stylus(const DrawContext& context, const PenStyle& style, Drawing& owner)
        : DrawContext(context), pen(style), drawing(owner) {}

    Stylus Under(const Matrix& other) const { return {DrawContext::Under(other), pen, drawing}; }

    void Line(Point from, Point to) const { sink.AddSegment(pipe, from, to, matrix, pen, mode, drawing); }
    void Lines(std::span<const Segment> segments) const {
        sink.AddSegments(pipe, segments, matrix, pen, mode, drawing);
    }
    // A glyph's strokes, in font units, at each placement: see PipeSink::AddGlyph.
    void Character(std::span<const Segment> strokes, std::span<const Matrix> placements) const {
        sink.AddGlyph(pipe, strokes, placements, matrix, pen, mode, drawing);
    }
    // The characters of a run, in order: see PipeSink::AddGlyphs.
    void Characters(std::span<const PlacedGlyph> glyphs) const {
        sink.AddGlyphs(pipe, glyphs, matrix, pen, mode, drawing);
    }
    void Mark(Point at, MarkStyle style = MarkStyle::Square) const { sink.AddMark(pipe, at, style, matrix, pen, mode); }
};

}  // namespace zk
