/*
 * Keeps a text object's stored records in step with what is done to it: creation, edited content,
 * a new point, a new placement, a copy into another drawing. The point, angle, sizes and width are
 * in the object's own coordinates, and the matrix from Placement() takes them to the drawing's.
 * GetTextPlacement and SetTextPlacement convert between the two, and SetTextPlacement starts from
 * what GetTextPlacement gives. ResetHeader turns objects stored under earlier versions into the
 * present form.
 */
#include "text/objects/text_object.h"

#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/ocs.h"
#include "geometry/space/vectors.h"
#include "kernel/derived/transforms/followers.h"
#include "kernel/model/fonts/font_table.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/materials/materials.h"
#include "kernel/vars/drawing_vars.h"
#include "text/objects/text_object_template.h"
#include "text/rich/content_codes.h"

namespace zk {
namespace {

// The last versions of the stored parameters that had each of these.
constexpr int WithSecondPoint = 1;
// Tested with <=, so an object of version 1 goes through this upgrade as well as the one for its
// second point.
constexpr int WithUnreadablePlacement = 2;
constexpr int WithPlacedPlainText = 3;

}  // namespace

TZKRTFText::TZKRTFText(const ObjectOrigin& origin) : TZKEntityObj(origin) {
    AddStreamObject(parameters_);
    AddStreamObject(lettering_);
    AddStreamObject(content_);
    AddStreamObject(fontName_);
    AddStreamObject(width_);

    // Whether the text is plain follows from the entity's kind, not from the template. Content,
    // font, lettering and width are not set here.
    const TextObjectDefaults& last = TextObjectTemplate();
    Parameters() = {.frame = last.frame,
                    .wrap = last.wrap,
                    .plain = origin.kind == EntityKind::PlainText,
                    .flags = last.flags,
                    .margin = last.margin,
                    .lineFactor = last.lineFactor,
                    .frameFilled = last.frameFilled,
                    .angle = last.angle,
                    .frameStyle = last.frameStyle};
}

bool TZKRTFText::TakeEditedContent(std::string_view edited) {
    // Emptiness is tested before the last paragraph code comes off, so an edit that holds just
    // such a code still counts and gives true.
    if (!edited.empty()) SetContent(WithoutLastParagraphCode(edited));
    return !edited.empty();
}

void TZKRTFText::TakeCurrentSettings() {
    const TextVars& text = Owner().Vars().text;
    const bool plain = Parameters().plain;
    SetFontName(plain ? text.font : DefaultTrueTypeFontName());
    Lettering() = {.size = text.size,
                   .slant = text.slant,
                   .aspect = text.aspect,
                   .weight = text.weight,
                   .fontKind = plain ? text.fontKind : FontKind::TrueType,
                   .trueType = text.trueType};
}

int TZKRTFText::AddPoint(Point point) {
    if (!HasPoint()) return TZKEntityObj::AddPoint(point);
    // The distance along the text's direction, not the straight one. With the insertion point at
    // (0, 0) and angle 0, a point at (-30, 12) gives -30 and so a width of 30.
    const double along = vec_dot(point - Insertion(), sincos(1, Parameters().angle));
    SetWidth(Parameters().wrap ? std::abs(along) : 0);
    return 0;
}

TextPlacement TZKRTFText::GetTextPlacement() const {
    const Point position = ToWorld(Insertion());
    return {.position = position,
            .second = position,
            .flags = Parameters().flags,
            .size = Lettering().size * mat_avgscale(Placement()),
            .angle = TransformAngle(Parameters().angle, Placement()),
            .baseZ = position.z,
            .heightZ = position.z};
}

void TZKRTFText::SetTextPlacement(const TextPlacement& placement) {
    // Read before anything changes, because the angle and the growth below are measured against
    // it.
    const TextPlacement old = GetTextPlacement();
    const std::optional<Matrix> toObject = matinvert(Placement());
    // A matrix without an inverse offers no way back to object coordinates, so the object stays
    // untouched.
    if (!toObject || !HasPoint()) return;

    Points().SetPoint(0, xform_pnt(AtZ(placement.position, placement.baseZ), *toObject));
    Parameters().flags = placement.flags;
    // An unchanged angle is not sent through the matrix and back, which could alter it by
    // rounding.
    if (placement.angle != old.angle) Parameters().angle = WrapAngle(TransformAngle(placement.angle, *toObject));

    // Both sizes are in the drawing's coordinates, so their ratio also holds for the object's own.
    // From 2.5 to 5 it is 2, and size, margin and width double. An old size of 0 gives 1, which
    // avoids the division.
    const double growth = old.size == 0 ? 1 : std::abs(placement.size / old.size);
    Lettering().size *= growth;
    Parameters().margin *= growth;
    width_.value *= growth;
    ClearGeometry(Clearing::Stale);
}

void TZKRTFText::LoadFromEntity(const TEntityRec& ent) {
    TZKEntityObj::LoadFromEntity(ent);
    // Any kind but TrueType counts as Shx from here on.
    if (Lettering().fontKind != FontKind::TrueType) Lettering().fontKind = FontKind::Shx;
}

bool TZKRTFText::Assign(const TZKEntityObj& other) {
    if (!TZKEntityObj::Assign(other)) return false;
    // The frame's style lies inside the parameters, and its line type and material are indexes
    // into the other drawing's tables, so they are translated here.
    TEntityStyleRec& style = Parameters().frameStyle;
    MapLineTypesToDrawing(other.Owner(), Owner(), style);
    style.material = TranslateMaterialIndex(other.Owner(), Owner(), style.material);
    return true;
}

bool TZKRTFText::ResetHeader(TEntityRec& ent) {
    // Has to come before UpgradePlacement, which works on the angle and width that this sets.
    if (StoredVersion() == WithSecondPoint && Points().Count() == 2) UpgradeSecondPoint();
    if (HasPoint()) UpgradePlacement(ent);
    return TZKEntityObj::ResetHeader(ent);
}

void TZKRTFText::UpgradeSecondPoint() {
    const Point second = Points().GetPoint(1);
    // The second point gives both width and direction: from (0, 0) to (30, 40) the width is 50 if
    // the text wraps. AddPoint would not do, since it measures along an angle already known.
    SetWidth(Parameters().wrap ? distance2(Insertion(), second) : 0);
    Parameters().angle = angle(Insertion(), second);
    Parameters().flags.vertical = VerticalAlign::Top;
    Parameters().frameStyle = GetStyle();
    Points().Delete(1);
}

// Moves what the matrix does into the parameters.
void TZKRTFText::UpgradePlacement(TEntityRec& ent) {
    const Matrix matrix = Placement();
    const bool mayBeUnreadable = StoredVersion() <= WithUnreadablePlacement;
    if (mayBeUnreadable && mat_mirrors(matrix)) {
        // The matrix comes off before it is applied as a transform, so that it does not count
        // twice.
        ResetMatrix();
        return TransformTextEntity(ent, matrix);
    }

    // The matrix's rotation and the object's own angle count together: a half turn in the matrix
    // with angle 0 is upside down.
    const bool upsideDown = mayBeUnreadable && ang_upsidedown(mat_rotangle(matrix) + Parameters().angle);
    const bool placedPlainText = StoredVersion() <= WithPlacedPlainText && Parameters().plain;
    if (!upsideDown && !placedPlainText) return;

    const TextFrame frame = CalcTextFrame(matrix);
    if (placedPlainText) SetBaseZ(GetBaseZ() * frame.scales.z - frame.origin.z);
    Points().Transform(matrix);
    Parameters().angle += frame.angle;
    Lettering().size *= mat_avgscale(matrix);
    width_.value *= mat_avgscale(matrix);
    // Point, angle, size and width now hold what the matrix did, so leaving it would apply it
    // again.
    ResetMatrix();
}

}  // namespace zk
