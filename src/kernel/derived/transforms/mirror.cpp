/*
 * Mirrors entities in a line in plan. SetupMirror turns the line into a matrix once, and
 * MirrorEntity then applies that setup to an entity. Geometry goes through TransformEntityByKind,
 * while hatch and visible attributes are mirrored here, the hatch by reflecting points in the line
 * and the attributes by way of temporary texts.
 */
#include "kernel/derived/transforms/mirror.h"

#include <cmath>

#include "geometry/angles.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/derived/transforms/followers.h"
#include "kernel/derived/transforms/text_transforms.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/hatching/definition.h"
#include "kernel/model/texts/attribute_entity.h"

namespace zk {
namespace {

constexpr double MatrixSnap = 1e-6;
constexpr double HatchReach = 100;  // how far along its angle the second point of a hatch lies

Matrix SnappedToAxes(Matrix matrix) {
    for (auto& row : matrix.cell) {
        for (double& entry : row) {
            // Turning by sines and cosines leaves tiny remainders where a zero belongs. Offsets
            // below the limit are cleared too.
            if (std::abs(entry) < MatrixSnap) entry = 0;
        }
    }
    return matrix;
}

// A text that already shows mirrored or upside down is first laid out as it shows, so that it reads forwards after.
void FlattenTextMatrix(TEntityRec& ent) {
    if (mat_isident(ent.matrix)) return;
    const Matrix shown = ent.matrix;
    const auto text = GetTextPlacement(ent);
    if (mat_mirrors(shown)) {
        // The matrix is reset before the text is laid out by it, or it would act twice. A text
        // that reads forwards as shown keeps its matrix.
        ent.matrix = Matrix{};
        TransformTextEntity(ent, shown);
    } else if (text && ang_upsidedown(mat_rotangle(shown) + text->angle)) {
        ent.matrix = Matrix{};
        TransformTextKeepReadable(ent, shown);
    }
}

// The origin goes along only if the hatch says so, but the angle is always taken between two reflected points.
void MirrorHatch(const TEntityRec& ent, const MirrorSetup& setup) {
    auto hatch = ent.hatched ? GetHatchDefinition(ent) : std::nullopt;
    if (!hatch) return;
    // Both points are reflected from the unchanged hatch, before either value is replaced.
    const Point origin = MirrorPointXY(hatch->origin, setup.line);
    const Point along = MirrorPointXY(hatch->origin + sincos(HatchReach, hatch->angle), setup.line);
    if (ent.hatchFollows & HatchFollowsOrigin) hatch->origin = origin;
    if (ent.hatchFollows & HatchFollowsAngle) hatch->angle = angle(origin, along);
    UpdateHatchPlacement(ent, *hatch);
}

void MirrorVisibleAttributes(const TEntityRec& ent, const MirrorSetup& setup) {
    for (TAttribRec attribute : Attributes(ent)) {
        if (!attribute.visible) continue;
        auto text = AttribToTextEntity(*ent.drawing, attribute);
        // The attribute borrows a text's layout, and one that yields no text or no placement is
        // left as it was.
        if (!text) continue;
        TransformTextEntity(*text, setup.matrix);
        const auto placed = GetTextPlacement(*text);
        if (!placed) continue;
        attribute.display.position = placed->position;
        attribute.display.angle = placed->angle;
        attribute.display.slant = text->text.slant;
        atr_update(attribute);
    }
}

}  // namespace

// Moves the line to the origin, turns it onto the x axis, flips y, and undoes the turn and the
// move. For the line through (1, 0) and (1, 1), the point (3, 0) becomes (2, 0), (0, -2), (0, 2),
// (-2, 0) and finally (-1, 0).
MirrorSetup SetupMirror(MirrorLine line, bool keepReadable) {
    const double turn = angle(line.first, line.second);
    Matrix matrix = settran(-line.first);
    matrix = catrotate(matrix, -turn, Axis::Z);
    matrix = catscale(matrix, {1, -1, 1});
    matrix = catrotate(matrix, turn, Axis::Z);
    matrix = cattran(matrix, line.first);
    return {line, SnappedToAxes(matrix), keepReadable};
}

Point MirrorPointXY(Point p, const MirrorLine& line) {
    const Point along = line.first - line.second;
    // The line needs two points that differ in plan, since the length is divided by below.
    const double length = std::hypot(along.x, along.y);
    const Point unit{along.x / length, along.y / length, 0};
    // How far along the line, from its second point, the foot of the perpendicular lies. With the
    // second point at (0, 0) and the first at (4, 0), the point (3, 2) has reach 3, foot (3, 0)
    // and image (3, -2).
    const double reach = (along.x * (p.x - line.second.x) + along.y * (p.y - line.second.y)) / length;
    const Point foot{line.second.x + reach * unit.x, line.second.y + reach * unit.y, p.z};
    return {2 * foot.x - p.x, 2 * foot.y - p.y, p.z};
}

void MirrorEntity(TEntityRec& ent, const MirrorSetup& setup) {
    if (IsTextKind(ent.kind) && setup.keepReadable) FlattenTextMatrix(ent);
    TransformEntityByKind(ent, setup.matrix,
                          {.keepReadable = setup.keepReadable, .layOutTexts = setup.keepReadable, .followers = false});
    ent.keepReadable = setup.keepReadable;
    MirrorHatch(ent, setup);
    MirrorVisibleAttributes(ent, setup);
}

}  // namespace zk
