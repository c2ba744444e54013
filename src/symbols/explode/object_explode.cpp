/*
 * Copies what objects generate onto new plan and 3D layers and leaves the objects in place.
 * ExplodeSelected() goes through the addresses once: symbol references are handed to
 * ExplodeSymbolReference(), while other objects are walked once for each part that
 * PartsToExplode() grants. The target layers come from an ExplodeLayers that lives for one call,
 * so objects of one layer share their targets within a run, and a later run takes the next free
 * number.
 */
#include "symbols/explode/object_explode.h"

#include <fmt/format.h>

#include "base/text/code_page.h"

#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_walk.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/vars/drawing_vars.h"
#include "symbols/explode/symbol_explode.h"

namespace zk {

namespace {

// The highest number tried for a layer name, which fits the two digits of its suffix.
constexpr int MostExplodeLayers = 99;

}  // namespace

// Looks in the drawing and also among the names made in this run, the latter without regard to
// case.
bool ExplodeLayers::NameTaken(const std::string& name) const {
    if (FindLayerByName(drawing_, name)) return true;
    for (const auto& [key, made] : made_) {
        if (EqualNoCase(made.second, name)) return true;
    }
    return false;
}

// The key joins the part and the source layer, so one source layer has at most two targets in a
// run. A layer is remembered only after its name is stored; after a failure the next object tries
// again.
std::optional<lgl_addr> ExplodeLayers::FindOrMakeExplodeLayer(const TEntityRec& ent, bool plan) {
    const std::pair key{plan, ent.layer};
    if (const auto found = made_.find(key); found != made_.end()) return found->second.first;
    const std::optional<TLayerRec> source = DbGetLayer(drawing_, ent.layer);
    if (!source) return std::nullopt;
    const std::string base = GetFullLayerName(*source) + (plan ? "_2d" : "_3d");
    std::string name;
    // Takes the first free number: with "Walls_2d_01" already in the drawing, the plan part of
    // "Walls" goes to "Walls_2d_02".
    for (int n = 1; n <= MostExplodeLayers; ++n) {
        name = fmt::format("{}_{:02d}", base, n);
        if (!NameTaken(name)) break;
    }
    // The new layer starts as a copy of the source layer's record and then gets its own place in
    // the chain and its own name.
    std::optional<TLayerRec> layer = DbCopyLayerRec(drawing_, *source);
    if (!layer) return std::nullopt;
    DbLinkLayerLast(*layer, EndsOf(drawing_, LayerChain::OfDrawing));
    if (!StoreLayerName(*layer, name)) return std::nullopt;
    made_[key] = {layer->addr, name};
    return layer->addr;
}

// Asking for 3D alone from an object that has only a plan gives {plan, no 3D}, so the object is
// not silently left out. An entity without a live object gives neither part.
ObjectParts PartsToExplode(const TEntityRec& object, ObjectParts asked) {
    const TZKEntityObj* live = ObjectOf(object);
    if (!live) return {false, false};
    return {.plan = (asked.plan && live->Has2D()) || (asked.in3d && !live->Has3D()),
            .in3d = asked.in3d && live->Has3D()};
}

namespace {

// What an object generates goes onto the target layer as plain entities, except what it never prints.
void ExplodeCopyCallback(TLayerRec& target, TEntityRec& generated) {
    if (generated.noPrint) return;
    (void)DbCopyEntity(target, generated);
}

}  // namespace

int ExplodeSelected(const std::vector<lgl_addr>& entities, ObjectParts asked) {
    Drawing& drawing = CurrentDrawing();
    StopGroupOnLayer(drawing, drawing.Vars().layers.current);
    ExplodeLayers layers(drawing);
    DrawPipe pipe = pipe_initplain(drawing);
    int exploded = 0;
    for (lgl_addr address : entities) {
        std::optional<TEntityRec> ent = DbGetEntity(drawing, address);
        if (!ent) continue;
        // References do not use the numbered layers: byViewLayers lets the symbol code choose a
        // layer for each entity. The reference stays, as the objects do.
        if (ent->kind == EntityKind::SymbolRef) {
            ++exploded;
            (void)ExplodeSymbolReference(*ent, {.byViewLayers = true,
                                                .plan = asked.plan,
                                                .in3d = asked.in3d,
                                                .keepAttributeTags = drawing.Vars().explode.keepAttributeTags,
                                                .deleteReference = false});
            continue;
        }
        const ObjectParts parts = PartsToExplode(*ent, asked);
        if (!parts.plan && !parts.in3d) continue;
        ++exploded;
        // Plan and 3D are separate walks, each with its own representation and its own target
        // layer.
        for (const bool plan : {true, false}) {
            if (!(plan ? parts.plan : parts.in3d)) continue;
            const std::optional<lgl_addr> target = layers.FindOrMakeExplodeLayer(*ent, plan);
            if (!target) continue;
            // All copies of one walk are added through this record, which is written back once the
            // walk has ended. Without that write the stored layer would not know of them.
            TLayerRec home = GetLayerChecked(drawing, *target);
            const Matrix identity;
            ForEachWithTransform(
                *ent, pipe, plan ? Representation::OnlyPlan : Representation::Only3d, identity,
                [&](TEntityRec& generated, const TWalkContext&) { ExplodeCopyCallback(home, generated); });
            DbPutLayer(home);
            // Ends the group after each object, so that the next one copied onto the same layer
            // does not join it.
            StopGroupOnLayer(drawing, *target);
        }
    }
    StopGroupOnLayer(drawing, drawing.Vars().layers.current);
    return exploded;
}

}  // namespace zk
