// The output target that paints on a canvas: a preview, a pane, the feedback, and as a base the screen itself.
//
//     CanvasOutput output(canvas, DeviceMapping::Between(window, canvas.Bounds()), {.background = white});
//     const Redirection redirection(drawing, output);
#pragma once

#include "display/list/recorder.h"
#include "display/output/painter.h"
#include "display/output/picture_sink.h"
#include "kernel/model/linetypes/line_desc.h"
#include "kernel/records/entity.h"

namespace zk {

// The least width of the entity's strokes, in the pixels of the output. Inline, as the next, since every part of an
// object that is listed asks both.
inline int LineWidthOf(const DrawPipe& pipe, const TEntityRec& ent) {
    using enum EntityKind;
    if (!pipe.lineWeightsOn || ent.weight <= 1 || IsOneOf(ent.kind, Marker, Dimension, SymbolRef, XRef)) return 1;
    return pipe.plotOutput ? PlotPenWidth(pipe, ent.weight) : ent.weight;
}

// Whether its pen draws with a pattern of dashes.
inline bool HasPattern(const DrawPipe& pipe, const TEntityRec& ent) {
    return pipe.highlightStyle || (pipe.lineTypesOn && ent.penStyle != SolidWinLineType);
}

// An entity is gathered first and painted when it ends, so that its pen's dashes run on around corners.
class CanvasOutput : public PictureOutput {
public:
    // Lines are clipped by the canvas alone; confine it where the area is only a part of it.
    CanvasOutput(Canvas& canvas, const DeviceMapping& mapping, PaintStyle style) : painter_(canvas, mapping, style) {}

    // Goes past the open entity. False when none of it is in view.
    bool OutputSegment(const Stroke& stroke);

    void AddStroke(const Stroke& stroke) final;
    void AddStrokes(std::span<const Stroke> strokes) final;
    void BeginEntity(const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing) override;
    void EndEntity() final;
    void DropEntity() final { recorder_.Drop(); }
    bool AddMark(Point at, MarkStyle style, int colour) final;
    void AddArea(FilledArea area, DrawMode mode) final;
    void CloseHatch() final { recorder_.CloseHatch(); }

    // The period in device units of a pen line type whose factor is one inch.
    int lineTypeFactor = 100;

protected:
    virtual Painter& PainterFor(DrawMode) { return painter_; }
    // The recorder holds a whole entity.
    virtual void Finish();

    Painter painter_;
    Recorder recorder_;

private:
    const LinePattern* PatternOf(const DrawPipe& pipe, const TEntityRec& ent);

    TWinLineList patterns_;
};

}  // namespace zk
