/*
 * Draws a text by adjusting a copy of it for scale and angle, laying out its box, and then
 * choosing between a frame, the letters or nothing. Letters go out as strokes of a vector font or
 * as painted TrueType outlines, each starting where the one before left the pen. Both kinds of
 * string end early once the pipe is stopped. The preview and cursor functions share the same
 * lettering pen, and the preview uses the same string functions.
 */
#include "display/annotation/text_drawer.h"

#include "base/settings/preferences.h"
#include "display/annotation/painting.h"
#include "display/output/picture_output.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/fonts/vector_font.h"
#include "kernel/model/texts/glyphs.h"
#include "kernel/model/texts/plot_sized.h"
#include "kernel/model/texts/readable.h"
#include "kernel/model/texts/text_box.h"
#include "kernel/model/views/view_limits.h"

namespace zk {
namespace {

// Letters and their frames are never dashed, and do not overshoot.
PenStyle LetteringPen(const DrawPipe& pipe, const TEntityRec& ent) {
    const PenStyle pen = pipe_penstyle(pipe, ent);
    return {.colour = pen.colour, .weight = pen.weight, .tag = pen.tag, .material = pen.material};
}

// The input is looked at after characters 5, 10, 15 and so on, so a string of four gets no look.
// DrawVectorString also sizes its batches by this number.
constexpr std::size_t CharsPerPoll = 5;

// Calls `draw` for each character with the pen that the one before it left, until the user breaks off.
Point ForEachChar(DrawPipe& pipe, std::string_view string, Point pen, FunctionRef<Point(char, Point)> draw) {
    for (std::size_t i = 0; i < string.size() && !pipe.Stopped(); ++i) {
        pen = draw(string[i], pen);
        if ((i + 1) % CharsPerPoll == 0) pipe.KeepGoing();
    }
    return pen;
}

// On paper a weight is the same character several times, each a little further up and along.
Point DrawVectorString(Stylus out, const TextPart& text, std::string_view string, Point start) {
    DrawPipe& pipe = out.pipe;
    // A weight of 0 counts as 1, so at least one copy of each character is drawn.
    const int weight = pipe.lineWeightsOn ? std::max(out.pen.weight, 1) : 1;
    const bool repeated = (pipe.plotOutput || pipe.weightAsStrokes) && !pipe.clipboardOutput;
    const bool widened = pipe.clipboardOutput && pipe.widthFromWeight;
    // A weight of 3 gives a width of 2 * 3 - 1 = 5, and a weight of 1 stays at 1.
    const Override penWidth(pipe.clipboardPenWidth, widened ? 2 * weight - 1 : pipe.clipboardPenWidth);
    // The repeats make up the weight by themselves; left in the pen, it would count twice.
    if (repeated) out.pen.weight = 1;
    const std::size_t repeats = repeated ? static_cast<std::size_t>(weight) : 1;

    // The offset is divided by the matrix's scale so that it comes out the same after the matrix:
    // at a scale of 2, an offset of 0.1 becomes 0.05 here and 0.1 again on the output. Fuzz keeps
    // a matrix that flattens everything from causing a division by zero.
    const double enlargement = std::max(mat_scalefactor(out.matrix, Measured::InPlan), Fuzz);
    const Point step = sincos(pipe.strokeOffset / enlargement, text.angle + Pi / 4);
    const CharSetup setup(CharStyleOf(text, pipe.textScale));
    // Every character comes from the one slot, whose font is looked up once.
    const VectorFont* font = GetVectorFontData(text.fontSlot);
    // The characters between two looks at the input go down the pipe together, each as its glyph, which the font
    // keeps, with a placement for each repeat. Their room is made once, so that the glyphs' spans stay in place.
    std::vector<Matrix> placements;
    // With a weight of 3 a full batch needs 5 * 3 = 15 placements. Any change that lets a batch
    // hold more must enlarge this room as well, or the spans would point into freed memory.
    placements.reserve(CharsPerPoll * repeats);
    std::vector<PlacedGlyph> glyphs;
    glyphs.reserve(CharsPerPoll);
    const auto putGlyphs = [&] {
        // The glyphs refer to the placements, so they go out before either is cleared. Clearing
        // keeps the reserved room for the next batch.
        out.Characters(glyphs);
        glyphs.clear();
        placements.clear();
    };
    Point pen = start;
    for (std::size_t i = 0; i < string.size() && !pipe.Stopped(); ++i) {
        const char code = string[i];
        const Glyph& glyph = font ? font->GlyphOf(code) : VectorGlyph(text.fontSlot, code);
        const std::size_t first = placements.size();
        for (std::size_t repeat = 0; repeat < repeats; ++repeat) {
            placements.push_back(setup.Placement(code, pen + step * static_cast<double>(repeat)));
        }
        glyphs.push_back({glyph.strokes, std::span(placements).subspan(first)});
        // Advances from the unshifted pen, so that the weight does not lengthen the string.
        pen = setup.Advance(code, glyph, pen);
        if ((i + 1) % CharsPerPoll != 0) continue;
        putGlyphs();
        pipe.KeepGoing();
    }
    // Sends what is left of the last batch, also after a stop. It is empty when the length is a
    // multiple of five.
    putGlyphs();
    return pen;
}

Point DrawTTFString(Stylus out, const TEntityRec& ent, const TrueTypeSetup& setup, std::string_view string,
                    Point start) {
    TTFProperties paint = GetEntityTTFProps(ent);
    // A highlighted text takes the highlight pen's colour for both edge and fill.
    if (out.pipe.highlightStyle) paint.outlineColour = paint.fillColour = out.pen.colour;
    // PaintContours edges an area in the pen's colour, so without an outline the edge takes the
    // fill's colour and does not stand out.
    out.pen.colour = paint.outline ? paint.outlineColour : paint.fillColour;
    out.pen.weight = 1;
    const std::optional<int> fill = paint.filled ? std::optional(int{paint.fillColour}) : std::nullopt;

    return ForEachChar(out.pipe, string, start, [&](char code, Point pen) {
        PaintContours(out, setup.Outline(code, pen), fill);
        return setup.Advance(code, pen);
    });
}

void DrawRules(const Stylus& out, const TextPart& text, const TextCorners& box) {
    // A quarter of the text's size, at right angles to its direction: for a size of 2 the rules
    // lie 0.5 below the base and 0.5 above the top.
    const Point clearance = sincos(text.size / 4, text.angle + HalfPi);
    if (text.content.underline) out.Line(box.baseStart - clearance, box.baseEnd - clearance);
    if (text.content.overline) out.Line(box.topEnd + clearance, box.topStart + clearance);
}

void DrawTextFrame(Stylus out, const TextCorners& box) {
    const DrawPipe& pipe = out.pipe;
    if (pipe.plotOutput) return;
    // A box colour of 0 leaves the text's own colour, and a highlight wins over both.
    if (pipe.textBoxColour != 0 && !pipe.highlightStyle) out.pen.colour = pipe.textBoxColour;
    DrawRing(out, box.Ring());
    if (pipe.frameDiagonals >= 1) out.Line(box.baseStart, box.topEnd);
    if (pipe.frameDiagonals >= 2) out.Line(box.baseEnd, box.topStart);
}

bool TooSmallToRead(const DrawPipe& pipe, const TextPart& text, const Matrix& xform) {
    // The size may be negative, so its absolute value counts. A size of 2.5 under a scale of 2 is
    // 5 high; with a limit of 4 pixels of size 1 it is still drawn as letters.
    const double height = std::abs(text.size) * mat_scalefactor(xform, Measured::InPlan);
    return !pipe.plotOutput && height < pipe.textGreekPixels * pipe.view.pixelSize;
}

bool OnHiddenLayer(const DrawPipe& pipe, const TEntityRec& ent) {
    return pipe.nestDepth > 0 && pipe.testSymbolLayers &&
           !EntLayerShown(ViewerOf(ent), ent, SeenThrough(pipe.view.projection));
}

// Underline and overline go with the letters of either kind of font, as the text objects' runs ask for them.
void DrawCharacters(const Stylus& out, const TEntityRec& ent, std::string_view shown, const TextCorners& box) {
    if (!ent.text.trueType) {
        DrawVectorString(out, ent.text, shown, box.baseStart);
    } else if (OnHiddenLayer(out.pipe, ent)) {
        // Leaves out the underline and overline too, whereas a font that cannot be prepared leaves
        // out only the letters.
        return;
    } else if (const auto setup = TrueTypeSetup::PrepareTTFText(ent)) {
        DrawTTFString(out, ent, *setup, shown, box.baseStart);
    }
    if (ent.kind == EntityKind::Text && !shown.empty()) DrawRules(out, ent.text, box);
}

}  // namespace

void DrawTextEntity(const DrawContext& context, const TEntityRec& stored) {
    DrawPipe& pipe = context.pipe;
    const Override inText(pipe.inText, true);
    const Override transformed(pipe.xformDepth, pipe.xformDepth + 1);

    // The plot scale and the angle are changed below, so the work is done on a copy.
    TEntityRec ent = stored;
    // Most texts lie in the plan as they are, for which the product is the identity again, to the bit.
    Matrix matrix =
        IsIdentityBits(ent.matrix) && IsIdentityBits(context.matrix) ? Matrix{} : ent.matrix * context.matrix;
    ApplyPlotScaleToEnt(ViewerOf(ent), ent, ScaleFor(pipe));
    // Takes off in advance the turn that the matrix will add: a text at 30 degrees under a
    // rotation of 90 is set to -60 and shows at 30 again.
    if (ent.fixedText) ent.text.angle -= mat_rotangle(matrix);

    const std::string shown = ShownText(ent, pipe.plotOutput ? TextPurpose::Plot : TextPurpose::Screen);
    const TextCorners box = LayOutText(ent, shown);
    const PenStyle pen = LetteringPen(pipe, ent);
    // Marked before the readable flip changes the matrix, so the cross stays at the insertion
    // point.
    if (Prefs().drawTextInsertionPoint) {
        context.sink.AddMark(pipe, AtZ(ent.text.position, ent.text.baseZ), MarkStyle::Cross, matrix, pen, context.mode);
    }
    if (ent.keepReadable && !ent.fixedText) {
        // The mean of two opposite corners is the middle of the box. As the left factor the flip
        // acts first, turning the text in place before the rest of the matrix moves it.
        matrix = ReadableFlip(pnt_mean(box.baseStart, box.topEnd), ent.text.angle, matrix) * matrix;
    }

    // Made only now because it carries the matrix, which the flip may have changed.
    const Stylus out(context.Under(matrix), pen, *ent.drawing);
    PictureOutput* picture = VisiblePicture(pipe);
    // What is too small at this zoom may be readable at another, so a kept text is not turned into
    // a frame for its size.
    const bool keptForOtherZooms = picture && picture->KeepsEntity();
    if (picture) picture->AddTextBox(pipe, box.Ring(), matrix);

    if (pipe.textsAsFrames || (!keptForOtherZooms && TooSmallToRead(pipe, ent.text, matrix))) {
        if (!shown.empty()) DrawTextFrame(out, box);
    } else if (pipe.PassesColour(ent.colour) && !(picture && picture->SettlesForTextBox(pen.colour))) {
        if (picture && !shown.empty()) picture->AddTextRun(pipe, shown, box.Ring(), matrix);
        DrawCharacters(out, ent, shown, box);
    }
}

Point DrawPreviewChar(const DrawContext& context, const TEntityRec& lettering, char code, Point pen) {
    DrawPipe& pipe = context.pipe;
    const Override transformed(pipe.xformDepth, pipe.xformDepth + 1);
    const Stylus out(context, LetteringPen(pipe, lettering), *lettering.drawing);
    if (!lettering.text.trueType) return DrawVectorString(out, lettering.text, {&code, 1}, pen);

    const std::optional<TrueTypeSetup> setup = TrueTypeSetup::PrepareTTFText(lettering);
    // A font that cannot be prepared draws nothing and leaves the pen where it was.
    if (!setup) return pen;
    return code == '\n' ? setup->TTFLineFeed(pen, pipe.textScale)
                        : DrawTTFString(out, lettering, *setup, {&code, 1}, pen);
}

void DrawTextCursorMark(const DrawContext& context, const TEntityRec& lettering, Point cursor) {
    constexpr double TickHeight = 0.1;  // of the cell
    constexpr int CrossArmPixels = 3;
    const TextPart& text = lettering.text;
    // The mark is drawn in drag mode, whatever the mode of the context.
    const Stylus out(context.In(DrawMode::Drag), LetteringPen(context.pipe, lettering), *lettering.drawing);

    const double width = txt_strwidth(" ", text.fontSlot, 1, text.aspect, text.size);
    const TextCorners cell = text_box(cursor, {width, text.size, text.angle, text.slant, text.flags});
    DrawRing(out, cell.Ring());
    // A line parallel to the base, a tenth of the way up the cell, shows which side is the bottom.
    out.Line(Lerp(cell.baseStart, cell.topStart, TickHeight), Lerp(cell.baseEnd, cell.topEnd, TickHeight));

    // Given in pixels, so the cross keeps its size at every zoom: with pixels of 0.5 each arm is
    // 1.5 long.
    const double arm = CrossArmPixels * context.pipe.view.pixelSize;
    for (const Point axis : {UnitX, UnitY}) out.Line(cursor - axis * arm, cursor + axis * arm);
}

}  // namespace zk
