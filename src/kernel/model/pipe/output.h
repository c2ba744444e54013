// The two ends of a pipe. A drawer hands an entity's segments and marks to a sink, in the entity's own coordinates.
// The sink that makes pictures transforms, clips and dashes them, and emits the strokes to an output target.
#pragma once

#include <span>

#include "geometry/matrix.h"
#include "geometry/shapes.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/records/plan_parts.h"
#include "kernel/records/style.h"

namespace zk {

class Drawing;
struct DrawPipe;

using PenStyle = TEntityStyleRec;

// A character of a run of text: its glyph's strokes, in font units, at each of its placements.
struct PlacedGlyph {
    std::span<const Segment> strokes;
    std::span<const Matrix> placements;
};

class PipeSink {
public:
    virtual ~PipeSink() = default;

    // The pen's line type is a number in the table of `drawing`.
    virtual void AddSegment(DrawPipe& pipe, Point from, Point to, const Matrix& xform, const PenStyle& pen,
                            DrawMode mode, Drawing& drawing) = 0;

    // A run of segments with one pen, as the letters of a text come: a sink that can spare the work that each would
    // repeat takes them at once.
    virtual void AddSegments(DrawPipe& pipe, std::span<const Segment> segments, const Matrix& xform,
                             const PenStyle& pen, DrawMode mode, Drawing& drawing) {
        for (const Segment& segment : segments) AddSegment(pipe, segment.from, segment.to, xform, pen, mode, drawing);
    }

    // The strokes of one glyph, in font units, at each of its placements: a matrix from the glyph to the entity's
    // coordinates for each, as the repeats of a weight need. A sink that takes the glyph straight to the view folds
    // each placement with what follows it, which is one transform a character rather than several a point.
    virtual void AddGlyph(DrawPipe& pipe, std::span<const Segment> strokes, std::span<const Matrix> placements,
                          const Matrix& xform, const PenStyle& pen, DrawMode mode, Drawing& drawing);
    // The characters of a run with one pen, in order, each as AddGlyph takes it: a sink that takes them straight to
    // the view works out once what they share.
    virtual void AddGlyphs(DrawPipe& pipe, std::span<const PlacedGlyph> glyphs, const Matrix& xform,
                           const PenStyle& pen, DrawMode mode, Drawing& drawing) {
        for (const PlacedGlyph& glyph : glyphs)
            AddGlyph(pipe, glyph.strokes, glyph.placements, xform, pen, mode, drawing);
    }

    // Marks are dropped unless a sink wants them.
    virtual void AddMark(DrawPipe&, Point /*at*/, MarkStyle, const Matrix& /*xform*/, const PenStyle&, DrawMode) {}
};

// For running a drawer for its side effects alone.
class NullSink final : public PipeSink {
public:
    void AddSegment(DrawPipe&, Point, Point, const Matrix&, const PenStyle&, DrawMode, Drawing&) override {}
};

// A finished segment, in the coordinates of the view.
struct Stroke {
    Point from;
    Point to;
    DrawMode mode = DrawMode::Draw;
    int width = 1;  // pixels
    int colour = 1;

    bool operator==(const Stroke&) const = default;
};

// The screen, a plot, a picture or an exporter.
class OutputTarget {
public:
    virtual ~OutputTarget() = default;

    virtual void AddStroke(const Stroke& stroke) = 0;

    // In their order, as one call each would add them.
    virtual void AddStrokes(std::span<const Stroke> strokes) {
        for (const Stroke& stroke : strokes) AddStroke(stroke);
    }
};

// A drawing's slot: where the strokes of its new pipes go. Draw somewhere else by putting an Override on it.
struct DefaultOutput {
    OutputTarget* target = nullptr;
};

}  // namespace zk
