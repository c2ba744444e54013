// Looking into symbol references, xrefs and objects.
#pragma once

#include "base/function_ref.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"

namespace zk {

// What a visitor answers.
enum class Visit : bool { GoOn, Stop };

// The matrix leads out of the coordinates of whatever holds the entity.
using EntityVisitor = FunctionRef<Visit(const TEntityRec&, const Matrix&)>;

// A walk for points keeps to the clip boundaries of xrefs. One for polygons keeps to the limits of a symbol's layers,
// and hands down to the contents that their holder is reversed.
enum class WalkFor : bool { Points, Polygons };

// Visits the entity and then, depth first, all that it shows, with the pipe set for each. Objects show their 3D form.
// The walk goes no deeper than MaxNesting, and never into a symbol or drawing that it is already in.
void WalkWithContents(DrawPipe& pipe, const TEntityRec& ent, const Matrix& matrix, EntityVisitor visit,
                      WalkFor purpose = WalkFor::Points);

// The matrix of a symbol reference, which follows the plot scale unless the reference is inside another symbol.
enum class InSymbol : bool { No, Yes };
Matrix SymbolPlacement(Drawing& viewer, const TEntityRec& reference, InSymbol inSymbol);

// An entity of a symbol as one reference shows it: an attribute text takes that reference's value.
void BindToReference(TEntityRec& ent, const TEntityRec& reference);

// A line that plain hatching left, while the pipe shows no hatches.
inline bool IsHiddenHatchLine(const DrawPipe& pipe, const TEntityRec& ent) {
    return ent.kind == EntityKind::Line && ent.tag == HatchLineTag && !pipe.fillsOn;
}

}  // namespace zk
