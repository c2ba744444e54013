// Pictures a selection for the clipboard: a first pass through the drawing pipe measures what it draws, a second
// draws it into a metafile of that size, one unit of the view to a hundredth of a millimetre, and at most 32000 of
// them to a side.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "display/output/picture_output.h"
#include "kernel/model/search/mode.h"
#include "symbols/clipboard/clip_settings.h"
#include "symbols/clipboard/emf_writer.h"

namespace zk {

// The finished picture: the metafile, and what it draws for those who paint it in other formats.
struct ClipPicture {
    int width = 0, height = 0;  // in hundredths of a millimetre, margins included
    std::vector<std::byte> metafile;
    std::vector<MetafileMark> marks;
    bool bitmap = false;  // a raster copy is wanted too
};

class MetafileClip final : public PictureOutput {
public:
    static constexpr int MostUnits = 32000;

    // Nothing when nothing of the selection can be seen.
    std::optional<ClipPicture> RenderSelectionSet(const TModeRec& selection, const ClipboardSettings& settings);

    void SetMeasureMode(bool on);
    void ResetScale();
    void ExtendBox(Point p);
    // While measuring, widens the box and gives (0, 0).
    MetafilePoint MapPoint(Point p);
    // White paper keeps white only where asked to.
    Rgb MapColour(int colour, bool keepWhite) const;
    // A line is never white on paper; a fill may be. Without colour, lines are black and fills white.
    Rgb ClipPenColour(int colour) const { return MapColour(colour, false); }
    Rgb ClipFillColour(int colour) const { return MapColour(colour, true); }
    // `weight` is the pipe's pen width, which the pen width factor widens.
    void DrawSegment(Point from, Point to, int weight, int colour);
    void DrawSelection(const TModeRec& selection);
    // The metafile of the drawing pass; none between passes.
    EmfWriter* GetHandle() { return writer_ ? &*writer_ : nullptr; }

    void AddStroke(const Stroke& stroke) override { DrawSegment(stroke.from, stroke.to, stroke.width, stroke.colour); }
    // Solid fills and the backgrounds of patterns, in the fill's colour; images are left out.
    void AddArea(FilledArea area, DrawMode mode) override;

private:
    std::optional<ClipPicture> FinishToClipboard();

    int margin_ = 0;
    double scale_ = 1;
    std::optional<EmfWriter> writer_;
    int width_ = 0, height_ = 0;
    bool drawn_ = false;
    ClipboardSettings settings_;
    bool measuring_ = true;
    bool secondPass_ = false;
    Point lower_{-1, -1, -1}, upper_{1, 1, 1};
    bool extentsSet_ = false;
};

}  // namespace zk
