/*
 * Draws the sample as a text entity that is never added to the drawing. The text is measured at
 * size 1, a scale is chosen that fits it to the picture, and the window for painting is derived
 * from that scale.
 */
#include "text/fonts/font_preview.h"

#include <algorithm>

#include "display/dispatch/draw_ent.h"
#include "display/output/picture_sink.h"
#include "display/screen.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/vars/drawing_vars.h"
#include "text/previews/preview_pipe.h"

namespace zk {
namespace {

constexpr double UsedWidth = 0.9;
constexpr double LeftMargin = 6;      // pixels
constexpr double BaseFromFoot = 0.2;  // of the height
constexpr int BoldWeight = 3;
constexpr double ItalicSlant = 0.2618;

}  // namespace

std::unique_ptr<ImageCanvas> DrawFontPreview(int width, int height, const FontSample& sample) {
    Drawing& drawing = CurrentDrawing();
    auto canvas = std::make_unique<ImageCanvas>(width, height, ScreenBackground());
    // The canvas is returned empty but for its background, so callers get a picture even without
    // the font.
    if (sample.kind != FontKind::TrueType && !FontIndexByNameLoaded(sample.font, sample.kind).loaded) return canvas;

    TEntityRec ent = InitEntity(EntityKind::Text);
    ent.colour = drawing.Vars().style.colour;
    ent.weight = sample.bold ? BoldWeight : 1;
    TextPart& text = ent.text;
    text.fontName = sample.font;
    text.trueType = sample.kind == FontKind::TrueType;
    text.fontSlot = FontIndexByName(sample.font, sample.kind);
    text.ttf = sample.trueType;
    text.size = 1;
    text.slant = sample.italic ? ItalicSlant : 0;
    text.content.string = sample.text;

    // The sample is laid out at size 1 and the picture scaled to fit it.
    const TextCorners box = txt_corners(ent);
    // The lower bound keeps an empty sample from dividing by zero.
    const double textWidth = std::max(box.baseEnd.x - box.baseStart.x, 1e-3);
    // Pixels per unit, the tighter fit winning: a text 5 wide in 200 by 50 gives 36 by width and
    // 45 by height, so 36. The window then starts at -6/36, about -0.17.
    const double pixels = std::min(width * UsedWidth / textWidth, height * UsedWidth / 1.0);
    const Point origin{-LeftMargin / pixels, -height * BaseFromFoot / pixels};
    const Box window{origin, origin + Point{width / pixels, height / pixels}};
    PaintPreview(*canvas, window, [&](DrawPipe& pipe) {
        draw_ent({pipe, DrawMode::Draw, Matrix{}, UnstyledSink()}, ent);
    });
    return canvas;
}

}  // namespace zk
