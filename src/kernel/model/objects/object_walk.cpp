#include "kernel/model/objects/object_walk.h"

#include <cstdint>
#include <optional>
#include <utility>

#include "base/prefetch.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/materials/materials.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/walk_hooks.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/layer_storage.h"
#include "kernel/model/switches.h"
#include "kernel/model/views/view_limits.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// The layer that the objects lie on, which the walks of the objects of one layer ask for one after another. While no
// hold lives and the store stands still, its blocks hold what the last read gave.
class OwnerLayerRead {
public:
    // Holds until the next read.
    const std::optional<TLayerRec>& Read(Drawing& drawing, lgl_addr address) {
        if (LayersHeld(drawing)) {
            whileHeld_ = DbGetLayer(drawing, address);
            return whileHeld_;
        }
        const TDrawingStore& store = drawing.Store();
        const ReadAt now{store.Serial(), store.Changes(), address};
        if (!last_ || last_->at != now) last_ = Last{now, DbGetLayer(drawing, address)};
        return last_->layer;
    }

private:
    struct ReadAt {
        std::uint64_t store;  // its serial
        std::uint64_t changes;
        lgl_addr address;
        bool operator==(const ReadAt&) const = default;
    };
    struct Last {
        ReadAt at;
        std::optional<TLayerRec> layer;
    };
    std::optional<Last> last_;
    std::optional<TLayerRec> whileHeld_;
};

// The owner's layer, or the current one while it has none. Each is copied once, into the record returned.
std::optional<TLayerRec> OwnerLayerOrCurrent(Drawing& drawing, lgl_addr owners) {
    OwnerLayerRead& layers = drawing.Get<OwnerLayerRead>();
    if (const std::optional<TLayerRec>& layer = layers.Read(drawing, owners)) return layer;
    return layers.Read(drawing, drawing.Vars().layers.current);
}

// Written only when it changes: a walk that writes would leave every page of the generated entities to be written
// back, each time the picture is drawn.
void LendLayerLook(Drawing& drawing, const std::optional<TLayerRec>& ownerLayer, TLayerRec& privateLayer) {
    if (!ownerLayer) return;
    const auto material = TranslateMaterialIndex(drawing, *privateLayer.drawing, ownerLayer->material);
    if (privateLayer.colour == ownerLayer->colour && privateLayer.material == material) return;
    privateLayer.colour = ownerLayer->colour;
    privateLayer.material = material;
    DbPutLayerNoUndo(privateLayer);
}

// Hands the generated entities of one object to an action.
class Walker {
public:
    Walker(TWalkContext& context, WalkAction action, const WalkLook* look = nullptr)
        : context_(context),
          action_(action),
          look_(look),
          lends_(look && !context.materials),
          owner_(context.owner),
          drawing_(*owner_.drawing),
          layer_(OwnerLayerOrCurrent(drawing_, owner_.layer)),
          inObject_(context.pipe.inObject, true),
          clip_(context.pipe.view.clip.on, context.pipe.view.clip.on && !owner_.clipExempt) {}

    // For a walk beside the drawing's thread (WalkPlanApart), which reads neither the store nor the symbols: the
    // owner's layer is not looked up, the private layer is left as it is, and a part that only the store or the
    // symbols give, or that takes its owner's weight, ends the walk as failed.
    struct Apart {};
    Walker(TWalkContext& context, const WalkLook& look, Apart)
        : context_(context),
          action_(look),
          look_(&look),
          lends_(true),
          apart_(true),
          owner_(context.owner),
          drawing_(*owner_.drawing),
          inObject_(context.pipe.inObject, true),
          clip_(context.pipe.view.clip.on, context.pipe.view.clip.on && !owner_.clipExempt) {}

    bool Failed() const { return failed_; }

    // The walk's own copy of the private layer's record, which it may change; none for a walk apart.
    void Walk(const PrivateLayer& geometry, TLayerRec* privateLayer) {
        if (privateLayer) LendLayerLook(drawing_, layer_, *privateLayer);
        const Override lying(context_.generatedLayer, privateLayer);
        // The same for every part.
        const std::optional<Representation> passedOver = PassedOver();
        // Each record is read over the last one read: most are lines, and a line after a line is read by what a line
        // stores alone.
        for (std::size_t index = 0; index < geometry.Count(); ++index) {
            if (context_.pipe.Stopped() || failed_) return;
            // Most are of one representation, and a walk passes over the other about as often: unread.
            if (geometry.PartOf(index) == passedOver) continue;
            if (!ReadOver(geometry, index)) return;
            HandOn();
        }
    }

    // One generated entity, by its place among the object's, as the walk would hand it on.
    void Visit(const PrivateLayer& geometry, std::size_t index) {
        if (ReadOver(geometry, index)) HandOn();
    }

    // The action gets a copy, which is its to change.
    void Take(const TEntityRec& read) {
        if (!IsTaken(read)) return;
        TEntityRec& handed = handed_.emplace(read);
        Inherit(handed);
        handed.kind == EntityKind::SymbolRef ? ExpandSymbolReference(handed) : Hand(handed);
    }

private:
    void HandOn() {
        const bool lent = lends_ && read_.kind != EntityKind::SymbolRef;
        if (apart_ && !lent) {
            failed_ = true;
            return;
        }
        lent ? Lend() : Take(read_);
    }

    // A record that the action only looks at, as Take would hand it on, needs no copy: only a symbol's reference is
    // expanded, and only a walk with materials changes more than what Inherit changes, which changes only the head and
    // gives the same head again. So a record read by its part alone over one that was lent has the head that Inherit
    // would give it, and is taken or not as that one was.
    void Lend() {
        const bool headAsLast = partRead_ && lentHead_;
        if (!headAsLast) {
            taken_ = IsTaken(read_);
            if (taken_) Inherit(read_);
            lentHead_ = true;
            // Only the owner's record, which a walk apart does not read, tells the weight that the part takes.
            if (apart_ && taken_ && read_.weight == 0) failed_ = true;
        }
        if (!taken_ || failed_) return;
        const Override told(context_.headAsLast, headAsLast);
        (*look_)(read_, context_);
    }

    // What `read_` holds, which the geometry can read the next one after.
    struct Held {
        const PrivateLayer* geometry = nullptr;
        std::uint32_t generation = 0;
        std::size_t index = 0;
    };

    bool ReadOver(const PrivateLayer& geometry, std::size_t index) {
        if (apart_ && geometry.IsStored(index)) {
            failed_ = true;
            return false;
        }
        const bool after = held_.geometry == &geometry && held_.generation == geometry.Generation();
        partRead_ = after && geometry.ReadPartAfter(held_.index, index, read_);
        if (!partRead_) lentHead_ = false;
        const bool read = partRead_ || geometry.Read(index, read_);
        held_ = read ? Held{&geometry, geometry.Generation(), index} : Held{};
        return read;
    }

    // The representation that the walk passes over, if any.
    std::optional<Representation> PassedOver() const {
        if (context_.everyPart) return std::nullopt;
        return context_.in3d ? Representation::OnlyPlan : Representation::Only3d;
    }

    bool IsTaken(const TEntityRec& ent) const {
        if (ent.objectPart == PassedOver()) return false;
        const bool wallText = owner_.kind == EntityKind::Wall && ent.kind == EntityKind::Text;
        return !wallText || context_.mode != WalkMode::Conversion;
    }

    void Inherit(TEntityRec& ent) const {
        if (context_.materials) ent.matrix *= owner_.matrix;
        if (ent.weight == 0) ent.weight = owner_.weight;
        ent.keepReadable = owner_.keepReadable;
        ent.fixedText = owner_.fixedText;
        ent.clipExempt = ent.clipExempt || owner_.clipExempt;
        ent.objectPart = Representation::Both;
    }

    void ResolveMaterial(TEntityRec& ent, const MaterialPass& pass) const {
        if (ent.material != NoMaterial) {
            ent.material = TranslateMaterialIndex(*ent.drawing, drawing_, ent.material);
        } else if (pass.byColour) {
            if (ent.colour >= 0 && ent.colour < std::ssize(*pass.byColour)) ent.material = (*pass.byColour)[ent.colour];
        } else if (layer_) {
            ent.colour = layer_->colour;
            ent.material = layer_->material;
        }
    }

    void Hand(TEntityRec& ent) {
        if (context_.materials) ResolveMaterial(ent, *context_.materials);
        action_(ent, context_);
    }

    void ExpandSymbolReference(TEntityRec& reference) {
        const std::string_view name = reference.symbolRef.name;
        if (context_.mode == WalkMode::Conversion) {
            if (const lgl_addr own = ObjectWalkFloorHooks().ownSymbol(drawing_, name)) {
                HandAsReference(reference, own);
                return;
            }
        }
        const Override matrix(context_.matrix, reference.matrix * context_.matrix);
        const Seen seen = context_.in3d ? Seen::In3d : Seen::InPlan;
        ObjectWalkFloorHooks().visitSymbol(drawing_, name, [&](TEntityRec& ent) {
            if (LayerVisibleInView(drawing_, ent, seen)) Hand(ent);
        });
    }

    // A reference means something only in the drawing that holds its symbol, so it is stored there for the call.
    void HandAsReference(TEntityRec& reference, lgl_addr symbol) {
        if (!layer_) return;
        reference.symbolRef.symbol = symbol;
        std::optional<TEntityRec> copy = LooseCopy(reference, *layer_);
        if (!copy) return;
        TEntityRec handed = *copy;
        action_(handed, context_);
        const Unrecorded pause(drawing_);
        ReleaseEntityStorage(*copy);
    }

    std::optional<TEntityRec> LooseCopy(const TEntityRec& ent, TLayerRec home) const {
        const Unrecorded pause(drawing_);
        const Override unlocked(Switches().lockOverride, true);
        return DbCopyEntity(home, ent, {.add = {.widenExtents = false, .link = false}});
    }

    TWalkContext& context_;
    WalkAction action_;
    const WalkLook* look_;  // set where the action only looks, and then the same as `action_`
    const bool lends_;      // what is read, but for a symbol's reference, to the look
    const bool apart_ = false;
    bool failed_ = false;  // a walk apart met a part that it cannot hand on
    const TEntityRec& owner_;
    Drawing& drawing_;
    std::optional<TLayerRec> layer_;  // the owner's, or the current one while it has none
    Override<bool> inObject_;
    Override<bool> clip_;
    TEntityRec read_;
    Held held_;
    bool partRead_ = false;  // `read_` was read by its part alone
    // Where the action only looks: `read_` has the head that the last Lend left it, and the record was taken or not.
    bool lentHead_ = false;
    bool taken_ = false;
    // Made at the first Take: a walk that only lends its reads, as drawing does, never needs it.
    std::optional<TEntityRec> handed_;
};

// What some text objects generate depends on the scale, or on the matrix that they are drawn under.
bool NeedsNewText(const TWalkContext& context) {
    const TEntityRec& owner = context.owner;
    const bool variable = owner.plotSized || owner.keepReadable || owner.fixedText;
    return IsTextObjectKind(owner.kind) && (context.regenerateText || (variable && context.mode == WalkMode::Drawing));
}

DrawPipe MeasuringPipe(Drawing& drawing) {
    DrawPipe pipe = pipe_initview(drawing);
    pipe.arcExtremes = true;
    return pipe;
}

// The walk that the extents take to measure an object: both representations, under its placement alone.
struct MeasuringWalk : Pinned {
    MeasuringWalk(const TZKEntityObj& object, const TEntityRec& owner)
        : pipe(MeasuringPipe(*owner.drawing)),
          nesting(pipe.nestDepth, pipe.nestDepth + 1),
          transforms(pipe.xformDepth, pipe.xformDepth + 1),
          context{.owner = owner, .pipe = pipe, .mode = WalkMode::Default, .in3d = false, .everyPart = true} {
        context.matrix = object.Placement() * context.matrix;
    }

    DrawPipe pipe;
    Override<int> nesting;
    Override<int> transforms;
    TWalkContext context;
};

// Measures each entity that a build adds as that walk would hand it on, once it is whole: when the next is added, and
// the last when the build ends. The object then keeps the box under the placement that it was built with.
class BuildMeasure final : public BuildWatch, Pinned {
public:
    BuildMeasure(TZKEntityObj& object, const TEntityRec& owner)
        : object_(object), walk_(object, owner), walker_(walk_.context, widen_, &look_) {
        object_.SetBuildWatch(this);
    }
    ~BuildMeasure() { object_.SetBuildWatch(nullptr); }

    void Added(std::size_t generated) override {
        MeasureLast();
        last_ = generated;
    }

    void Whole(const TEntityRec& generated) override {
        MeasureLast();
        walker_.Take(generated);
    }

    void WholeWithin(const Box& box) override {
        MeasureLast();
        box_.Grow(box);
    }

    void LeftOut(const TEntityRec& generated) override {
        MeasureLast();
        const Box before = std::exchange(box_, {});
        walker_.Take(generated);
        PrivateLayer& geometry = object_.Geometry();
        geometry.leftOut = geometry.leftOut.value_or(Box{});
        geometry.leftOut->Grow(box_);
        box_.Grow(before);
    }

    void Restart() override {
        last_.reset();
        box_ = {};
    }

    // Whatever is added after this leaves the object to be measured by a walk again. What entities that followed a
    // move left out went along with them.
    void Keep() {
        MeasureLast();
        PrivateLayer& geometry = object_.Geometry();
        if (!geometry.IsValid()) return;
        if (geometry.Lacks3d() && geometry.leftOut) box_.Grow(*geometry.leftOut);
        geometry.extents = {object_.Placement(), box_};
    }

private:
    void MeasureLast() {
        if (last_) walker_.Visit(object_.Geometry(), *std::exchange(last_, std::nullopt));
    }

    // The walker's action. The walker keeps only a reference to it, so it lives as long as the walker.
    struct Widen {
        BuildMeasure& measure;
        void operator()(const TEntityRec& part, const TWalkContext& at) const {
            ObjectWalkFloorHooks().widen(measure.box_, measure.walk_.pipe, part, at.matrix);
        }
    };

    TZKEntityObj& object_;
    MeasuringWalk walk_;
    Widen widen_{*this};
    // Widening only looks, so the walker lends it what it reads rather than a copy.
    WalkLook look_{widen_};
    Walker walker_;
    std::optional<std::size_t> last_;
    Box box_;
};

// A build that nothing will measure leaves the box alone, and a cut-out shows only where a drawing walks it, so it has
// no box of its own to keep.
bool MeasuredAsBuilt(TZKEntityObj& object, const TEntityRec& owner) {
    return object.TakeBoxWanted() && ObjectWalkFloorHooks().widen && owner.kind != EntityKind::CutOut;
}

void NoteTextureOrigin(TZKEntityObj& object, const TEntityRec& owner) {
    const auto origin = AtrFindInChain(owner, TextureOriginAttribute);
    object.Geometry().textureOrigin = origin ? std::optional(origin->point) : std::nullopt;
}

void Build(TZKEntityObj& object, TWalkContext& context, BuiltParts parts) {
    NoteTextureOrigin(object, context.owner);
    const PrivateLayer::Building building(object.Geometry());
    // A measure is some kilobytes, which an empty optional of one would still have cleared on every build.
    if (MeasuredAsBuilt(object, context.owner)) {
        BuildMeasure measure(object, context.owner);
        object.Regenerate(context, parts);
        measure.Keep();
    } else {
        object.Regenerate(context, parts);
    }
    if (context.drawMode == DrawMode::Drag) context.drawMode = DrawMode::Draw;
}

BuiltParts PartsWalked(const TWalkContext& context) {
    return context.in3d || context.everyPart ? BuiltParts::PlanAnd3d : BuiltParts::Plan;
}

// What a build for the plan that nothing measured kept, measured as the build would have measured it as it added each,
// with the box that it gave of what it left out and the pieces that it left to be walked: the box that a measured build
// keeps, without building again. False, with nothing measured, where the object no longer holds those pieces.
bool MeasureKept(TZKEntityObj& object, const TEntityRec& owner) {
    BuildMeasure measure(object, owner);
    if (!object.MeasureLeftOut()) return false;
    for (std::size_t index = 0; index < object.Geometry().Count(); ++index) measure.Added(index);
    measure.Keep();
    object.Geometry().measuredAsKept = true;
    return true;
}

void BuildMeasured(TZKEntityObj& object, const TEntityRec& owner, BuiltParts parts) {
    MeasuringWalk walk(object, owner);
    object.WantBox();
    Build(object, walk.context, parts);
}

// A build that a thread made apart is taken as the walk's own, where it gave the parts that the walk wants.
void Generate(TZKEntityObj& object, TWalkContext& context) {
    const bool builtApart = object.AwaitBuildApart(context.owner);
    if (NeedsNewText(context)) object.ClearGeometry(Clearing::ThisObject);
    const BuiltParts parts = PartsWalked(context);
    if (parts == BuiltParts::PlanAnd3d) object.Show3d();
    if (builtApart && object.HasCurrentGeometry(parts)) {
        NoteTextureOrigin(object, context.owner);
        if (context.drawMode == DrawMode::Drag) context.drawMode = DrawMode::Draw;
        return;
    }
    if (!object.HasCurrentGeometry(parts)) Build(object, context, parts);
}

}  // namespace

void BuildApart(TZKEntityObj& object, const TLayerRec& layer, FunctionRef<void()> build) {
    const PrivateLayer::Building building(object.Geometry(), layer);
    object.Regenerate(BuiltParts::Plan, build);
}

// What a measured build does where it follows a move with the box that was kept, without the walk that it measures
// with: the same entities and the same box, for a fraction of the cost.
bool FollowMeasured(TZKEntityObj& object, const TEntityRec& owner) {
    if (!ObjectWalkFloorHooks().widen || !object.HasRetiredGeometry()) return false;
    NoteTextureOrigin(object, owner);
    const PrivateLayer::Building building(object.Geometry());
    return object.FollowWithBox();
}

// A box needs no 3D representation: a build for the plan measures what it leaves out. One that has its 3D keeps it, and
// one that has its plan alone, with the box of all that it left out, is measured as it stands.
void GenerateGeometry(const TEntityRec& ent) {
    TZKEntityObj* object = ObjectOf(ent);
    if (!object || ent.kind == EntityKind::CutOut) return;
    if (object->AwaitBuildApart(ent)) NoteTextureOrigin(*object, ent);
    const PrivateLayer& geometry = object->Geometry();
    const bool measured = geometry.extents && geometry.extents->Under(object->Placement());
    if (object->HasCurrentGeometry(BuiltParts::PlanAnd3d)) return;
    if (object->HasCurrentGeometry(BuiltParts::Plan) && measured) return;
    if (object->KeepsBoxOfLeftOut() && ObjectWalkFloorHooks().widen && MeasureKept(*object, ent)) return;
    if (FollowMeasured(*object, ent)) return;
    const bool with3d = geometry.IsValid() && !geometry.Lacks3d();
    BuildMeasured(*object, ent, with3d ? BuiltParts::PlanAnd3d : BuiltParts::Plan);
}

namespace {

void WalkGenerated(TWalkContext context, WalkAction action, const WalkLook* look) {
    TZKEntityObj* object = ObjectOf(context.owner);
    // A walk of the drawing meets each object long after it was made, out of the caches: what a build and the walk of
    // its entities read of it is asked for at once, rather than line by line as they come to it.
    if (object) PrefetchBytes(object, sizeof(TZKEntityObj));
    if (!object || (context.owner.kind == EntityKind::CutOut && context.mode != WalkMode::Drawing)) return;

    const Override nesting(context.pipe.nestDepth, context.pipe.nestDepth + 1);
    const Override transforms(context.pipe.xformDepth, context.pipe.xformDepth + 1);
    context.in3d = context.in3d || mat_tilted(context.matrix);
    context.matrix = object->Placement() * context.matrix;

    Generate(*object, context);
    if (auto layer = object->Geometry().Record()) Walker(context, action, look).Walk(object->Geometry(), &*layer);
}

}  // namespace

void WalkGeometry(TWalkContext context, WalkAction action) { WalkGenerated(context, action, nullptr); }

// A walk of the 3D passes over what only the plan shows, and what only the 3D shows was left out. A plan whose box was
// measured as it was kept is built again as the measure would have built it, which keeps those faces.
bool WalkSharedWithPlan(const TEntityRec& ent, DrawPipe& pipe, const Matrix& matrix, WalkAction action) {
    TZKEntityObj* object = ObjectOf(ent);
    if (!object || ent.kind == EntityKind::CutOut) return false;
    if (object->AwaitBuildApart(ent)) NoteTextureOrigin(*object, ent);
    if (!object->HasCurrentGeometry(BuiltParts::Plan) || !object->Geometry().Lacks3d()) return false;
    if (object->Geometry().measuredAsKept) BuildMeasured(*object, ent, BuiltParts::Plan);

    TWalkContext context{.owner = ent, .pipe = pipe, .matrix = object->Placement() * matrix, .in3d = true};
    const Override nesting(pipe.nestDepth, pipe.nestDepth + 1);
    const Override transforms(pipe.xformDepth, pipe.xformDepth + 1);
    if (auto layer = object->Geometry().Record()) Walker(context, action).Walk(object->Geometry(), &*layer);
    return true;
}

namespace {

void NoteDrawn(const TEntityRec& ent, const DrawPipe& pipe, DrawMode mode) {
    // A plot, a copy for the clipboard or a drag leaves the picture on the screen as it was.
    const bool onScreen = pipe.visibleOutput && !pipe.plotOutput && !pipe.clipboardOutput && pipe.dragMode == 0;
    TZKEntityObj* object = onScreen ? ObjectOf(ent) : nullptr;
    if (object && mode == DrawMode::Erase) object->SetRebuildState(RebuildState::Pending);
    if (object && mode == DrawMode::Draw) object->SetRebuildState(RebuildState::Drawn);
}

}  // namespace

void DrawObject(const TEntityRec& ent, DrawPipe& pipe, DrawMode mode, const Matrix& matrix, WalkLook draw) {
    WalkGenerated({ent, pipe, matrix, WalkMode::Drawing, !pipe.view.IsPlan(), mode}, WalkAction(draw), &draw);
    NoteDrawn(ent, pipe, mode);
}

bool WalkPlanApart(TZKEntityObj& object, DrawPipe& pipe, const Matrix& matrix, WalkLook look) {
    if (!pipe.view.IsPlan() || mat_tilted(matrix) || IsTextObjectKind(object.Kind()) ||
        object.Kind() == EntityKind::CutOut || !object.HasCurrentGeometry(BuiltParts::Plan)) {
        return false;
    }
    TEntityRec owner;
    owner.kind = object.Kind();
    owner.addr = object.EntityAddr();
    owner.drawing = object.Owner();
    TWalkContext context{
        .owner = owner, .pipe = pipe, .matrix = object.Placement() * matrix, .mode = WalkMode::Drawing, .in3d = false};
    const Override nesting(pipe.nestDepth, pipe.nestDepth + 1);
    const Override transforms(pipe.xformDepth, pipe.xformDepth + 1);
    Walker walker(context, look, Walker::Apart{});
    walker.Walk(object.Geometry(), nullptr);
    return !walker.Failed();
}

bool DrawObjectWalkedApart(const TEntityRec& ent, DrawPipe& pipe, DrawMode mode, const Matrix& matrix,
                           std::optional<TLayerRec> privateLayer) {
    TZKEntityObj* object = ObjectOf(ent);
    if (!object || ent.kind == EntityKind::CutOut || !pipe.view.IsPlan() || mat_tilted(matrix)) return false;
    const TWalkContext context{.owner = ent, .pipe = pipe, .matrix = matrix, .mode = WalkMode::Drawing, .in3d = false};
    if (NeedsNewText(context) || !object->HasCurrentGeometry(BuiltParts::Plan)) return false;
    if (privateLayer) LendLayerLook(*ent.drawing, OwnerLayerOrCurrent(*ent.drawing, ent.layer), *privateLayer);
    NoteDrawn(ent, pipe, mode);
    return true;
}

void ForEachWithTransform(const TEntityRec& ent, DrawPipe& pipe, Representation part, const Matrix& matrix,
                          WalkAction action) {
    const WalkMode mode = part == Representation::Both ? WalkMode::Default : WalkMode::Conversion;
    WalkGeometry({.owner = ent,
                  .pipe = pipe,
                  .matrix = matrix,
                  .mode = mode,
                  .in3d = part == Representation::Only3d,
                  .everyPart = part == Representation::Both},
                 action);
}

}  // namespace zk
