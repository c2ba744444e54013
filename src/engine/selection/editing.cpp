#include "engine/selection/editing.h"

#include <vector>

#include "base/scoped.h"
#include "display/picking/pick.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/records/stamps.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

// While a selection is edited, its objects are drawn once all of them have changed: a wall that is drawn where its
// neighbours have not yet followed generates its entities for nothing.
class DeferredShows : Pinned {
public:
    DeferredShows() : outer_(running, this) {}

    ~DeferredShows() {
        for (const lgl_addr address : addresses_) {
            // One that can no longer be read is not drawn, as it would not have been at once.
            try {
                const auto ent = DbGetEntity(CurrentDrawing(), address);
                if (!ent) continue;
                ShowEntity(*ent);
                WidenDrawnObject(*ent);
            } catch (const std::exception&) {
            }
        }
    }

    // Takes an object's entity, to be drawn later; false for any other.
    static bool Defer(const TEntityRec& ent) {
        if (!running || !IsObjectEntityKind(ent.kind)) return false;
        running->addresses_.push_back(ent.addr);
        return true;
    }

private:
    static inline DeferredShows* running = nullptr;
    Override<DeferredShows*> outer_;
    std::vector<lgl_addr> addresses_;
};

}  // namespace

std::optional<TEntityRec> Pick(Point at, std::optional<KindSet> kinds) {
    TModeRec search = mode_init1();
    mode_lyrlocked(search, LockFilter::Unlocked);
    search.kinds = kinds;
    return ent_near_pnt(at, search, ReportMiss::Yes);
}

bool Modify(lgl_addr address, FunctionRef<void(TEntityRec&)> change) {
    TEntityRec ent = GetEntityOrFail(address);
    if (!MayChangeEntity(ent)) return false;

    EraseFromScreen(ent, Redraw{LayerIsOn(ent.layer)});
    change(ent);
    const bool stored = ent_update(ent);
    const TEntityRec shown = stored ? ent : GetEntityOrFail(address);
    if (!DeferredShows::Defer(shown)) ShowEntity(shown);
    return stored;
}

std::vector<lgl_addr> SelectedAddresses(const TModeRec& selection) {
    std::vector<lgl_addr> addresses;
    for (const TEntityRec& ent : Entities(selection)) {
        if (LayerUnlocked(ent.layer)) addresses.push_back(ent.addr);
    }
    return addresses;
}

int ForEachSelected(const TModeRec& selection, FunctionRef<void(TEntityRec&)> visit) {
    const BusyCursor busy;
    const TimeStampUpdate update;
    const ObjectExtentsDeferral deferral(*selection.drawing);
    const DeferredShows shows;
    const std::vector<lgl_addr> addresses = SelectedAddresses(selection);
    for (const lgl_addr address : addresses) {
        TEntityRec ent = GetEntityOrFail(address);
        visit(ent);
    }
    return static_cast<int>(addresses.size());
}

EntityEdit Translation(Point by) {
    return [by](TEntityRec& ent) { MoveEntity(ent, by); };
}

EntityEdit Rotation(Point centre, double angle) {
    return [centre, angle](TEntityRec& ent) {
        ent.keepReadable = ent.drawing->Vars().edit.keepTextReadable;
        RotateEntity(ent, centre, angle);
    };
}

EntityEdit Enlargement(Point centre, Point factors, double spacingFactor) {
    return [=](TEntityRec& ent) {
        EnlargeEntity(ent, centre, factors);
        ent.spacing *= spacingFactor;
    };
}

void ShowEntity(const TEntityRec& ent) { DrawOnScreen(ent, Redraw{LayerIsOn(ent.layer)}); }

}  // namespace zk
