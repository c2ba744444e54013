/*
 * Places texts anew under a matrix so that none comes out in mirror writing. Each of the three
 * public functions reads the placement, maps its points, size and angle, and corrects the anchor
 * with the help of the transformed text box before storing the result. They differ in what gives
 * way: the justification changes where the text must stay readable, and the insertion point where
 * it may end upside down. The box has to be taken from the entity while it still holds the old
 * placement.
 */
#include "kernel/derived/transforms/text_transforms.h"

#include "geometry/space/matrix_analysis.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/followers.h"

namespace zk {
namespace {

TextCorners CornersOf(const TEntityRec& ent) {
    const PlacedText* object = TextObjectOf(ent);
    return object ? object->GetTextCorners() : txt_corners(ent);
}

// The same box for a text that has been turned by half a turn.
TextCorners HalfTurned(const TextCorners& box) { return {box.topEnd, box.topStart, box.baseEnd, box.baseStart}; }

// The point of the box at which a justification anchors the text.
Point AnchorIn(const TextCorners& box, HorizontalAlign horizontal, VerticalAlign vertical) {
    // For a box 10 wide and 2 high with its base start at (0, 0), Right and Middle give (10, 1).
    // Horizontal values other than Left and Right anchor halfway along.
    const double along = horizontal == HorizontalAlign::Left ? 0 : horizontal == HorizontalAlign::Right ? 1 : 0.5;
    const double up = vertical >= VerticalAlign::Top ? 1 : vertical == VerticalAlign::Middle ? 0.5 : 0;
    return Lerp(Lerp(box.baseStart, box.baseEnd, along), Lerp(box.topStart, box.topEnd, along), up);
}

HorizontalAlign Opposite(HorizontalAlign align) {
    using enum HorizontalAlign;
    return align == Left ? Right : align == Right ? Left : align;
}

VerticalAlign Opposite(VerticalAlign align) {
    using enum VerticalAlign;
    // Everything up to Bottom becomes Top, so two applications give Bottom and not necessarily the
    // value begun with.
    return align <= Bottom ? Top : align == Top ? Bottom : align;
}

bool RunsBetweenPoints(TTextFlags flags) {
    return flags.horizontal == HorizontalAlign::Aligned || flags.horizontal == HorizontalAlign::Fit;
}

// Whether the matrix turns a direction by about a right angle or more.
bool Reverses(const Matrix& matrix, double direction) {
    constexpr double Slack = radians(5);
    // The remainder brings the difference into half a turn either way. Mirroring across a vertical
    // line turns direction 0 to 180 degrees, which counts, and leaves 90 at 90, which doesn't. The
    // slack lets a difference of 85 degrees count already.
    return std::abs(std::remainder(TransformAngle(direction, matrix) - direction, TwoPi)) >= HalfPi - Slack;
}

// With its base line as the matrix lays it.
TextPlacement Mapped(TextPlacement text, const Matrix& matrix) {
    text.position = xform_pnt(text.position, matrix);
    text.second = xform_pnt(text.second, matrix);
    text.size *= mat_avgscale(matrix);
    text.angle = WrapAngle(TransformAngle(text.angle, matrix));
    MapElevations(text, matrix);
    return text;
}

void TurnByHalf(TextPlacement& text) { text.angle = WrapAngle(text.angle + Pi); }

// `box` is the mirrored one, in which the text runs from the end to the start.
void Reanchor(TextPlacement& text, const TextCorners& box, bool baseReversed, bool sideReversed) {
    TTextFlags& flags = text.flags;
    if (RunsBetweenPoints(flags)) {
        if (!baseReversed && !sideReversed) return;
        text.position = box.baseEnd;
        text.second = box.baseStart;
    } else if (flags.horizontal <= HorizontalAlign::Fit && flags.vertical <= VerticalAlign::Top) {
        if (baseReversed) flags.horizontal = Opposite(flags.horizontal);
        if (sideReversed) flags.vertical = Opposite(flags.vertical);
        // The flags already hold the new justification, while the box still runs backwards, hence
        // the opposite side. A left text from 0 to 10 mirrored at x = 0 becomes right-justified,
        // and its anchor is the box's base start, still at 0.
        text.position = AnchorIn(box, Opposite(flags.horizontal), flags.vertical);
    }
}

}  // namespace

void TransformTextEntity(TEntityRec& ent, const Matrix& matrix) {
    const auto old = GetTextPlacement(ent);
    if (!old) return;
    TextPlacement text = Mapped(*old, matrix);
    if (HasFixedAngle(ent)) {
        text.angle = 0;
        return SetTextPlacement(ent, text);
    }

    const TextCorners before = CornersOf(ent);
    TextCorners box = before.Transformed(matrix);
    // A mirrored base line points backwards, so the text is first turned to run the other way. If
    // that leaves it upside down, the turn is undone and the box's corners are renamed instead.
    TurnByHalf(text);
    if (ang_upsidedown(text.angle)) {
        TurnByHalf(text);
        box = HalfTurned(box);
    }
    Reanchor(text, box, Reverses(matrix, old->angle), Reverses(matrix, angle(before.baseStart, before.topStart)));
    SetTextPlacement(ent, text);
}

void TransformTextKeepReadable(TEntityRec& ent, const Matrix& matrix) {
    if (HasFixedAngle(ent)) {
        ent.text.angle = WrapAngle(ent.text.angle - mat_rotangle(matrix));
        return;
    }
    const auto old = GetTextPlacement(ent);
    if (!old) return;
    TextPlacement text = Mapped(*old, matrix);
    if (ang_upsidedown(text.angle)) {
        const TextCorners box = CornersOf(ent).Transformed(matrix);
        TTextFlags& flags = text.flags;
        if (RunsBetweenPoints(flags)) {
            text.position = box.baseEnd;
            text.second = box.baseStart;
        } else if (flags.horizontal <= HorizontalAlign::Right) {
            // The old flags are needed here and are changed only below. A left text turned by 180
            // degrees about its insertion point keeps that point and becomes right- and
            // top-justified, filling the same box.
            text.position = AnchorIn(box, flags.horizontal, flags.vertical);
        }
        TurnByHalf(text);
        flags.horizontal = Opposite(flags.horizontal);
        flags.vertical = Opposite(flags.vertical);
    }
    SetTextPlacement(ent, text);
}

void TransformTextFreely(TEntityRec& ent, const Matrix& matrix) {
    const auto old = GetTextPlacement(ent);
    if (!old) return;
    TextPlacement text = Mapped(*old, matrix);
    if (mat_mirrors(matrix)) {
        TurnByHalf(text);
        const TextCorners box = CornersOf(ent).Transformed(matrix);
        if (RunsBetweenPoints(text.flags)) {
            text.position = box.baseEnd;
            // The justification stays, so the insertion point goes to the other end: a left text
            // from 0 to 10 mirrored at x = 0 now starts at -10. Centred texts need only the mapped
            // point.
            text.second = box.baseStart;
        } else if (Opposite(text.flags.horizontal) != text.flags.horizontal) {
            text.position = AnchorIn(box, Opposite(text.flags.horizontal), text.flags.vertical);
        }
    }
    SetTextPlacement(ent, text);
}

}  // namespace zk
