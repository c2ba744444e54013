// Puts lines, marks and areas, given in the coordinates of a view, on a canvas.
#pragma once

#include <array>
#include <mutex>
#include <span>
#include <vector>

#include "base/in_place_row.h"
#include "display/list/vertices.h"
#include "display/output/line_patterns.h"
#include "display/output/picture_output.h"
#include "platform/canvas/dash_carry.h"

namespace zk {

struct PaintStyle {
    Rgb background;
    RasterOp op = RasterOp::Copy;  // with Xor, lines show their colour against the background, and cancel out in pairs
    bool marksAsDots = false;      // for miniatures
};

inline constexpr int MaxPenWidth = 4096;

// The background for erasing, and otherwise the colour as the screen shows it; but black for white on white.
Rgb ColourForMode(DrawMode mode, int colour, Rgb background);

class Painter {
public:
    Painter(Canvas& canvas, const DeviceMapping& mapping, PaintStyle style);
    // One in the state of `other`, on another canvas, which paints there what `other` would. Where several paint at
    // once, `imagesInTurn` is held while each paints the image of an area: images come from caches that one thread at a
    // time may read.
    Painter(const Painter& other, Canvas& canvas, std::mutex* imagesInTurn = nullptr);

    void Reset(const DeviceMapping& mapping, PaintStyle style);
    const DeviceMapping& Mapping() const { return mapping_; }

    // What lies within it needs no clipping: the window with a wide margin, which the canvas deals with.
    const PlanBox& SafeArea() const { return safeArea_; }

    // Without a pattern, the line is solid. After a change to the palette, reset the painter.
    void UsePen(DrawMode mode, int colour, int width, const LinePattern* pattern = nullptr) {
        if (const PenChoice choice{mode, colour, width, pattern}; choice != choice_) ChangePen(choice);
    }

    // A line inks both of its ends, and one without length is a dot. A dashed one that starts where one of the last
    // few ended goes on with its dashes, until the pen changes or the dashes restart.
    void DrawSegment(Segment segment);
    // What follows is dashed afresh: each entity is dashed alike, whatever was drawn before it.
    void RestartDashes() { dashes_.Restart(); }
    void DrawMark(MarkStyle style, Point at);

    // A polyline that is known to lie in the safe area, and any polyline.
    template <class Real>
    void DrawSafeRun(std::span<const Vertex<Real>> run) {
        if (run.size() == 2) return DrawLine(mapping_.PixelAt(run[0]), mapping_.PixelAt(run[1]));
        if (thinAndSolid_ && pen_.op == RasterOp::Copy) return DrawThinCopiedRun(run);
        for (const Point p : run) Continue(p);
        FinishRun();
    }
    void DrawSafeSegment(Point from, Point to) { DrawLine(mapping_.PixelAt(from), mapping_.PixelAt(to)); }
    // Lines in pixels with a thin solid pen of the colour, each with both of its ends.
    void DrawThinLines(DrawMode mode, int colour, std::span<const ThinLine> lines) {
        UsePen(mode, colour, 1);
        canvas_.DrawThinLines(lines, pen_.colour, pen_.op);
    }
    template <class Real>
    void DrawRun(std::span<const Vertex<Real>> run) {
        for (std::size_t i = 1; i < run.size(); ++i) ContinueClipped({run[i - 1], run[i]});
        FinishRun();
    }

    // Only drawing and erasing show an area.
    enum class Images : bool { Replaced, Shown };
    void Fill(const FilledArea& area, DrawMode mode, Images images = Images::Shown);

private:
    struct PenChoice {
        DrawMode mode;
        int colour;
        int width;
        const LinePattern* pattern;

        bool operator==(const PenChoice&) const = default;
    };

    void ChangePen(const PenChoice& choice);
    // With a thin solid pen that copies, a polyline inks what its segments, each with both of its ends, ink: the
    // vertex that two share is inked twice alike. So they go to the canvas as thin lines, a few dozen at a time.
    template <class Real>
    void DrawThinCopiedRun(std::span<const Vertex<Real>> run) {
        InPlaceRow<ThinLine, 64> lines;
        DevicePoint from = run.empty() ? DevicePoint{} : mapping_.PixelAt(run.front());
        if (run.size() == 1) lines.Add({from, from});
        for (std::size_t i = 1; i < run.size(); ++i) {
            const DevicePoint to = mapping_.PixelAt(run[i]);
            lines.Add({from, to});
            from = to;
            if (lines.IsFull()) {
                canvas_.DrawThinLines(lines.Items(), pen_.colour, pen_.op);
                lines.Clear();
            }
        }
        if (!lines.IsEmpty()) canvas_.DrawThinLines(lines.Items(), pen_.colour, pen_.op);
    }
    void Continue(Point p) {
        const DevicePoint pixel = mapping_.PixelAt(p);
        if (run_.empty() || run_.back() != pixel) run_.push_back(pixel);
    }
    void ContinueClipped(Segment segment);
    void FinishRun();
    void DrawLine(DevicePoint from, DevicePoint to) {
        if (thinAndSolid_) return canvas_.DrawThinLine(from, to, pen_.colour, pen_.op);
        DrawWideOrDashedLine(from, to);
    }
    void DrawWideOrDashedLine(DevicePoint from, DevicePoint to);
    void DrawStroke(std::span<const DevicePoint> points);
    bool EndIsInked() const;
    void DrawDot(DevicePoint at);
    std::vector<DeviceContour> ContoursOf(Tgpc_polygon region) const;

    Canvas& canvas_;
    std::mutex* imagesInTurn_ = nullptr;
    DeviceMapping mapping_;
    PaintStyle style_;
    PlanBox safeArea_;
    Pen pen_;
    bool thinAndSolid_ = true;  // of the pen
    std::optional<PenChoice> choice_;
    std::vector<DevicePoint> run_;
    DashCarry dashes_;       // of this pen
    double dashesDone_ = 0;  // how far into its dashes the last stroke ended
};

}  // namespace zk
