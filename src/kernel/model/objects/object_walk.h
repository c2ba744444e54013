// The one walk over what an object generates. Drawing, picking, 3D output, export and conversion differ only in the
// action that they hand to it.
#pragma once

#include "base/function_ref.h"
#include "kernel/model/colors/entity_materials.h"
#include "kernel/model/pipe/draw_mode.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/records/entity.h"
#include "kernel/records/layer.h"

namespace zk {

enum class WalkMode {
    Drawing = 0,  // the only one that meets cut-outs
    Default = 1,
    Conversion = 2,  // symbols stay references, and the texts of walls are left out
};

// Set for a walk that renders. Each entity then comes with a material, in the numbers of the object's drawing.
struct MaterialPass {
    const MaterialsByColour* byColour = nullptr;  // for entities without one; otherwise they take their layer's
};

// A choice that every walk makes for itself: it has no value until one is given.
class WalkChoice {
public:
    constexpr WalkChoice(bool chosen) : chosen_(chosen) {}  // NOLINT(google-explicit-constructor): given as a bool
    constexpr operator bool() const { return chosen_; }     // NOLINT(google-explicit-constructor)

private:
    bool chosen_;
};

struct TWalkContext {
    const TEntityRec& owner;
    DrawPipe& pipe;
    Matrix matrix = {};  // an action finds the object's placement applied before it
    WalkMode mode = WalkMode::Default;
    // Which representation is walked; under a tilted matrix, always the 3D one. A walk of the 3D, or of every part,
    // has the object build its 3D representation if it has not yet.
    WalkChoice in3d;
    DrawMode drawMode = DrawMode::Draw;
    bool regenerateText = false;  // text objects generate their entities anew
    std::optional<MaterialPass> materials = {};
    bool everyPart = false;  // the plan and the 3D parts alike, for a walk that only looks
    // The private layer, as it stands, while the walk hands on the entities that lie on it.
    const TLayerRec* generatedLayer = nullptr;
    // The record that the walk lends a look has the head, as handed on, of the one that it lent the look before it.
    bool headAsLast = false;
};

// The record is the action's to change. It belongs to the private drawing, or to the owner's when it is a symbol's.
using WalkAction = FunctionRef<void(TEntityRec& generated, const TWalkContext&)>;

// An action that only looks at each record, which the walk then lends it rather than copies.
using WalkLook = FunctionRef<void(const TEntityRec& generated, const TWalkContext&)>;

// Has the object generate its entities if it has not yet. Does nothing for a record without an object.
void WalkGeometry(TWalkContext context, WalkAction action);

// Has the object generate its entities if it has not yet, as the walk of its extents would. A build that was asked
// for this way, or after TZKEntityObj::WantBox, measures what it adds as it goes, and the object keeps the box in its
// private layer (PrivateLayer::extents) until they change. An object that has only its plan built is built again
// unless it keeps its box, and its 3D representation is measured, not built.
void GenerateGeometry(const TEntityRec& ent);
// Builds the object for the plan, unmeasured, as a walk of the layers would, but on a thread beside the walk's and with
// the class's build given, which adds only lines and markers that its layer keeps beside it, to the layer that the
// walk's thread made for it (PrivateLayer::MakeLayer), whose record is given: nothing of the private drawing is read
// or written. The walk notes the texture's origin as it takes the object (TZKEntityObj::AwaitBuildApart), since a
// build for the plan gives none of what it adds.
void BuildApart(TZKEntityObj& object, const TLayerRec& layer, FunctionRef<void()> build);

// What GenerateGeometry does for an object whose generated entities a move retired, where they follow it with the box
// that they kept: of its record, it reads the attributes alone. False, with nothing built, where that does not hold.
bool FollowMeasured(TZKEntityObj& object, const TEntityRec& owner);

// As WalkGeometry walks the 3D representation, but of what stands while the object has built its plan alone: that is
// what its plan and its 3D share. Builds nothing; false, walking nothing, for an object that has built more or less.
bool WalkSharedWithPlan(const TEntityRec& ent, DrawPipe& pipe, const Matrix& matrix, WalkAction action);

// The walk that draws or erases, in the representation that the pipe's view shows. The object notes which it was.
void DrawObject(const TEntityRec& ent, DrawPipe& pipe, DrawMode mode, const Matrix& matrix, WalkLook draw);

// The walk of DrawObject for a plan, on a thread beside the drawing's, of an object that has built its plan: it reads
// only the object and what it keeps of its parts beside its private layer (PrivateLayer::IsStored), and never the
// store, the symbols or the layers, so that the look is told of no private layer (TWalkContext::generatedLayer). What
// the parts take from their owner's record but the weight is not known here either: each is handed on without its
// owner's keepReadable, fixedText and clipExempt, for a look at lines and markers that needs none of them. False, as
// soon as it meets a part that it cannot hand on so (one stored in the private drawing, a symbol's reference, one that
// takes its owner's weight), or where DrawObject would build the object or walk its 3D. While it runs, nothing may
// change the object or what it generated.
bool WalkPlanApart(TZKEntityObj& object, DrawPipe& pipe, const Matrix& matrix, WalkLook look);
// What DrawObject does, on the drawing's thread, for an object whose parts WalkPlanApart handed on: all but walking
// them, with the private layer's record as the caller read it (PrivateLayer::Record). False, having done nothing, where
// DrawObject would build it or walk its 3D.
bool DrawObjectWalkedApart(const TEntityRec& ent, DrawPipe& pipe, DrawMode mode, const Matrix& matrix,
                           std::optional<TLayerRec> privateLayer);

// Both is for a walk that only looks; the other two are conversions.
void ForEachWithTransform(const TEntityRec& ent, DrawPipe& pipe, Representation part, const Matrix& matrix,
                          WalkAction action);

}  // namespace zk
