/*
 * Draws a sample of a line type or hatch pattern into a new canvas. DrawHatchPreview fits a world
 * box to the canvas and passes both to one of two samplers, which look up the definition and send
 * temporary line entities through PaintPreview. A line type is referred to by its slot in the
 * drawing's table, so one that is not there is lent a slot while the sample is drawn; a pattern's
 * lines go straight to the hatching. If no definition is found, the picture stays plain background
 * and the caption empty.
 */
#include "text/previews/pattern_preview.h"

#include "text/previews/preview_pipe.h"

#include "base/settings/program_ini.h"
#include "base/text/numbers.h"
#include "display/dispatch/draw_ent.h"
#include "display/output/picture_sink.h"
#include "display/screen.h"
#include "kernel/model/hatches/pattern_files.h"
#include "kernel/model/hatching/engine.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

// The sample's own coordinates: a square of 1000 across the width, with the middle of the height at 500.
constexpr double WorldWidth = 999;
constexpr double Middle = 500;
constexpr double LineStart = 1, LineEnd = 998;
constexpr double CustomSpacing = 500, BuiltInSpacing = 384;

// The width spans 999 units and the height follows the picture's proportions, so a unit is equally
// long both ways. At 200 by 100, half is 249.75 and y runs from 250.25 to 749.75. The width must
// not be zero.
Box WorldOf(int width, int height) {
    const double half = WorldWidth * height / width / 2;
    return {{0, Middle - half}, {WorldWidth, Middle + half}};
}

// The definition to show, in a slot of the drawing's table that is freed again afterwards if it was taken for this.
class BorrowedLineType : Pinned {
public:
    explicit BorrowedLineType(const PreviewRequest& request) {
        Drawing& drawing = CurrentDrawing();
        LineTypeTable& table = LineTypes(drawing);
        if (!request.fromLibrary) slot_ = FindLineTypeByName(drawing, request.name);
        std::optional<line_desc> desc;
        if (!slot_) {
            desc = ReadLineTypeFile(request.name);
            // A library request skips the lookup above, so the file is read even when the drawing
            // has a line type of that name.
            if (!desc) return;
        } else if (request.endCorrection && table.IsCustomSlot(*slot_)) {
            // Works on a copy, so the edited end correction does not reach the drawing's own
            // entry.
            desc = *table.Find(*slot_);
        }
        // The drawing's own slot serves as it is; borrowed_ stays false, so the destructor leaves
        // it alone.
        if (!desc) return;
        if (request.endCorrection) desc->endCorrection = *request.endCorrection;
        // Replaces the slot found by name with that of the copy, so the destructor frees the copy
        // and not the original. If the table gives no slot, the sample is not drawn.
        slot_ = table.Add(*std::move(desc));
        borrowed_ = slot_.has_value();
    }
    // Asks for the current drawing again, so it must still be the one the slot was added to.
    ~BorrowedLineType() {
        if (borrowed_) LineTypes(CurrentDrawing()).Free(*slot_);
    }
    std::optional<int> Slot() const { return slot_; }

private:
    std::optional<int> slot_;
    bool borrowed_ = false;
};

bool DrawLineTypeSample(ImageCanvas& canvas, const Box& world, const PreviewRequest& request) {
    // Has to live until PaintPreview returns, because the line names its type by slot number.
    const BorrowedLineType lineType(request);
    if (!lineType.Slot()) return false;
    TEntityRec line = InitEntity(EntityKind::Line);
    line.colour = CurrentDrawing().Vars().style.colour;
    line.lineType = *lineType.Slot();
    line.spacing = *lineType.Slot() >= FirstCustomLineType ? CustomSpacing : BuiltInSpacing;
    line.line = {{LineStart, Middle}, {LineEnd, Middle}};
    PaintPreview(canvas, world, [&](DrawPipe& pipe) {
        pipe.lineTypesOn = true;
        draw_ent({pipe, DrawMode::Draw, Matrix{}, StyledSink()}, line);
    });
    return true;
}

struct PatternToShow {
    std::vector<THatchLineRec> lines;
    HatchDefaults defaults;
};

// The drawing's pattern comes first unless the library is asked for; a name that the drawing lacks
// falls through to the library file.
std::optional<PatternToShow> FindPattern(const PreviewRequest& request) {
    Drawing& drawing = CurrentDrawing();
    if (!request.fromLibrary) {
        if (const auto pattern = FindHatchPattern(drawing, request.name))
            return PatternToShow{HatchPatternLines(*pattern), pattern->defaults};
    }
    auto file = ReadHatchPatternFile(HatchPatternLibrary().FileOf(request.name));
    if (!file) return std::nullopt;
    return PatternToShow{std::move(file->lines), file->defaults};
}

bool DrawPatternSample(ImageCanvas& canvas, const Box& world, int width, const PreviewRequest& request,
                       std::string& caption) {
    std::optional<PatternToShow> pattern = FindPattern(request);
    if (!pattern) return false;
    const TDrawingVars& vars = CurrentDrawing().Vars();
    bool scaleToView = Read_Ini_Bool("HatchPatterns", "Scale to View", true);
    if (request.patternValues) {
        pattern->defaults = *request.patternValues;
        // Edited values are shown at their own display scale, whatever the setting says.
        scaleToView = false;
    }
    const double factor = scaleToView
                              ? vars.view.zoom
                              : ListedZoom(vars.lists.scales, pattern->defaults.displayScale).value_or(vars.view.zoom);
    // The last factor is the number of world units to a pixel, which keeps the pattern about
    // equally large in pixels at different picture widths. With a pattern scale of 2, a factor of
    // 1 and 250 pixels, the result is 2 * 1 * 4 = 8.
    const double scale = pattern->defaults.scale * factor * (WorldWidth + 1) / width;

    HatchBoundary boundary;
    const std::array<Point, 4> square{
        Point{LineStart, LineStart}, {LineEnd, LineStart}, {LineEnd, LineEnd}, {LineStart, LineEnd}};
    boundary.AddLoop(square);
    const int colour = vars.style.colour;
    // Each pattern line is hatched by a call of its own, so an interruption has to be remembered
    // here to stop the remaining ones. What was drawn until then still counts as a sample.
    bool stopped = false;
    PaintPreview(canvas, world, [&](DrawPipe& pipe) {
        for (const THatchLineRec& line : pattern->lines) {
            if (stopped) break;
            const HatchEnd end =
                HatchWithinBoundary(boundary, {&line, 1}, {.placement = {.scale = scale}}, [&](Point from, Point to) {
                    TEntityRec seg = InitEntity(EntityKind::Line);
                    seg.colour = colour;
                    seg.line = {from, to};
                    draw_ent({pipe, DrawMode::Draw, Matrix{}, UnstyledSink()}, seg);
                });
            stopped = end == HatchEnd::Interrupted || end == HatchEnd::EndKey;
        }
    });
    // Names the pattern's own scale, without the view and pixel factors used for drawing.
    caption = request.name + " @ " + cvrllst(pattern->defaults.scale);
    return true;
}

}  // namespace

PreviewPicture DrawHatchPreview(int width, int height, const PreviewRequest& request) {
    // At least one pixel each way, so the caller gets a canvas even for an empty size. The return
    // below then comes before WorldOf divides by the width.
    PreviewPicture preview{
        .picture = std::make_unique<ImageCanvas>(std::max(width, 1), std::max(height, 1), ScreenBackground())};
    if (width < 1 || height < 1) return preview;
    const Box world = WorldOf(width, height);
    if (request.kind == PreviewKind::LineType) {
        preview.drawn = DrawLineTypeSample(*preview.picture, world, request);
        preview.caption = request.name;
    } else {
        preview.drawn = DrawPatternSample(*preview.picture, world, width, request, preview.caption);
    }
    // The line type's caption was set before the outcome was known.
    if (!preview.drawn) preview.caption.clear();
    return preview;
}

}  // namespace zk
