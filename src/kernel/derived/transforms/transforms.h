// Moving, turning, enlarging and mapping entities. These change the caller's record, which the caller writes back;
// its vertices, voids and attributes they change in the store at once.
#pragma once

#include "kernel/records/entity.h"

namespace zk {

// Whether a hatch goes along, as far as the entity's `hatchFollows` allows.
enum class Hatch : bool { Stays, Follows };

void MoveEntity(TEntityRec& ent, Point by, Hatch hatch = Hatch::Follows);

// In plan.
void RotateEntity(TEntityRec& ent, Point centre, double angle, Hatch hatch = Hatch::Follows);

// Radii and text sizes take the x factor; the sizes of dimensions, arrowheads and hatches the mean of x and y.
void EnlargeEntity(TEntityRec& ent, Point centre, Point factors, Hatch hatch = Hatch::Follows);

inline void ent_move(TEntityRec& ent, Point by) { MoveEntity(ent, by); }
inline void ent_rotate(TEntityRec& ent, Point centre, double angle) { RotateEntity(ent, centre, angle); }
inline void ent_enlarge(TEntityRec& ent, Point centre, Point factors) { EnlargeEntity(ent, centre, factors); }

// The kinds that any matrix leaves whole. The others need TransformEntityByKind.
constexpr bool EntKindTranOk(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Marker, Line3d) || (kind >= SymbolRef && kind <= RevSurface && kind != AttribText) ||
           (kind >= Spreadsheet && kind <= LastObject);
}

struct TransformOptions {
    bool writeBack = false;
    bool clipBoundary = true;  // these two concern symbol references and xrefs
    bool placement = true;
    bool attributes = true;  // the visible ones
    Hatch hatch = Hatch::Follows;
};

// For those kinds and for objects; of any other it changes no geometry.
void TransformEntity(TEntityRec& ent, const Matrix& matrix, TransformOptions options = {});

inline void ent_tran(TEntityRec& ent, const Matrix& matrix, TransformOptions options = {}) {
    TransformEntity(ent, matrix, options);
}
constexpr bool ent_tranok(EntityKind kind) { return EntKindTranOk(kind); }

struct ByKindOptions {
    bool keepReadable = false;  // texts are turned so that they read from the left
    bool layOutTexts = false;   // a text is placed anew; otherwise a mirror shows it in mirror writing
    bool reversed = false;      // given to solids and references, with `keepReadable`
    bool followers = true;      // the hatch and the visible attributes go along
};

// For every kind, voids included. What is drawn in plan stays upright, and a circle stays a circle.
void TransformEntityByKind(TEntityRec& ent, const Matrix& matrix, ByKindOptions options = {});

struct MatrixParts {
    Point origin;
    Point scales;
    double angle = 0;  // in plan; 0 for a tilted matrix
};

// The translation, the scale along each axis, and the turn in plan of a placement matrix.
MatrixParts MatrixScaleRotation(const Matrix& matrix);

// Scales, turns about x, y and z, then moves. A scale of 0 counts as 1.
void SetEntityMatrixFromParts(TEntityRec& ent, Point scales, Point angles, Point origin);

constexpr bool EntKindHasBaseHeight(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, SymbolRef, XRef, Arc3d, Cylinder, Cone, Torus, Dome, TruncatedCone);
}

constexpr bool EntKindIsSolid(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Cylinder, Cone, Torus, Dome, TruncatedCone, RevSurface);
}

// Whether it has sizes that can follow the drawing scale.
bool EntHasScaledSizes(const TEntityRec& ent);

}  // namespace zk
