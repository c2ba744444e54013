/*
 * Works out which style values and elevations an entity has, finds the opposite face of a wall
 * drawn as lines, and makes the style of a wall, door or window current. GetIdentifyTraits chooses
 * by entity kind: simple kinds carry their elevations in the record, walls, doors and windows get
 * them from their object, and kinds without an object fall back on their extents. Whatever needs
 * the object goes through WithObject, which returns the record together with the pointer.
 * AdoptArchStyle builds on ArchStyleName and writes the name into the drawing's variables.
 */
#include "edit2d/identify/identify_traits.h"

#include <cmath>

#include "arch/openings/opening.h"
#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "edit2d/identify/messages.h"
#include "engine/status/status_line.h"
#include "geometry/plan/distance.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/objects/entity_object.h"
#include "kernel/model/objects/object_storage.h"
#include "kernel/model/polylines/arrow.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int FirstWinLineType = 1, LastWinLineType = 27;

// Both bounds count: 1 and 27 pass, 0 and 28 do not.
bool HasOwnWinLineType(const TEntityRec& ent) {
    return ent.penStyle >= FirstWinLineType && ent.penStyle <= LastWinLineType;
}

// heightZ receives the top as an absolute z, not a difference: a box from 100 to 350 gives 100 and
// 350. Without extents both fields keep what they held, which is 0 for the callers here.
void FromExtents(const TEntityRec& ent, IdentifyTraits& traits) {
    if (const auto box = ent_extent(ent)) traits.baseZ = box->min.z, traits.heightZ = box->max.z;
}

// An object's record may come without its object; a copy of the stored one serves then.
template <class Object>
std::optional<TEntityRec> WithObject(const TEntityRec& ent, Object*& object) {
    TEntityRec copy = ent;
    if (!EntHasObject(copy)) CreateObjectForEntity(copy);
    // The cast gives null for an object of another class than the caller asked for, and the caller
    // then gets no record.
    object = dynamic_cast<Object*>(ObjectOf(copy));
    if (!object) return std::nullopt;
    // The pointer was obtained through this copy, so callers keep the returned record while they
    // use it.
    return copy;
}

void ObjectElevations(const TEntityRec& ent, IdentifyTraits& traits) {
    // None stays for object kinds other than these three, and for a record whose object cannot be
    // had.
    traits.heightKind = HeightKind::None;
    if (ent.kind == EntityKind::Wall) {
        TZKWalls* wall = nullptr;
        if (const auto held = WithObject(ent, wall)) {
            traits.heightKind = HeightKind::LowestHighest;
            traits.baseZ = wall->GetBaseZ();
            // A wall stores its height relative to its base, so 100 and 2700 give a top of 2800;
            // an opening reports its top directly.
            traits.heightZ = traits.baseZ + wall->Height();
        }
    } else if (ent.kind == EntityKind::Door || ent.kind == EntityKind::Window) {
        TZKArchOpening* opening = nullptr;
        if (const auto held = WithObject(ent, opening)) {
            traits.heightKind = HeightKind::LowestHighest;
            traits.baseZ = opening->BottomZ();
            traits.heightZ = opening->TopZ();
        }
    }
}

}  // namespace

IdentifyTraits GetIdentifyTraits(const TEntityRec& ent) {
    using enum EntityKind;
    IdentifyTraits t{.hasSpacing = true, .hasWeight = true, .hasOvershoot = true};
    t.hasWinLineType = HasOwnWinLineType(ent);
    // Leaves hasWinLineType alone, so the cases without one clear it themselves. It also
    // overwrites both elevations, so FromExtents has to come after it.
    const auto set = [&t](bool spacing, bool weight, bool overshoot, HeightKind height, double base, double top) {
        t.hasSpacing = spacing, t.hasWeight = weight, t.hasOvershoot = overshoot;
        t.heightKind = height, t.baseZ = base, t.heightZ = top;
    };
    switch (ent.kind) {
    case Line:
    case Line3d: set(true, true, true, HeightKind::BaseAndHeight, ent.line.from.z, ent.line.to.z); break;
    case Circle:
    case Arc: set(true, true, false, HeightKind::BaseAndHeight, ent.arc.baseZ, ent.arc.heightZ); break;
    case Bezier:
    case BSpline: set(false, false, false, HeightKind::BaseAndHeight, ent.curve.baseZ, ent.curve.heightZ); break;
    case Marker:
        set(false, false, false, HeightKind::Base, ent.marker.position.z, 0);
        t.hasWinLineType = false;
        break;
    case Ellipse: set(true, true, false, HeightKind::BaseAndHeight, ent.ellipse.baseZ, ent.ellipse.heightZ); break;
    case Text:
    case AttribText: set(false, false, false, HeightKind::Base, ent.text.baseZ, ent.text.heightZ); break;
    case Dimension: set(true, true, true, HeightKind::Base, ent.dim.pt1.z, ent.dim.pt1.z); break;
    case SymbolRef:
        set(false, false, false, HeightKind::SymbolScales, 0, 0);
        t.hasWinLineType = false;
        FromExtents(ent, t);
        break;
    case XRef:
        set(true, false, false, HeightKind::ReferenceScales, 0, 0);
        t.hasWinLineType = false;
        FromExtents(ent, t);
        break;
    case Polyline:
        // An arrow shows its base only, whatever its matrix; the matrix still decides below where
        // the elevations come from.
        if (FindArrowAttrib(ent)) {
            t.heightKind = HeightKind::Base;
        } else {
            // Under a matrix other than the default one the stored elevations no longer tell the
            // real z, so the extents are used.
            t.heightKind = ent.matrix == Matrix{} ? HeightKind::BaseAndHeight : HeightKind::LowestHighest;
        }
        if (ent.matrix == Matrix{}) {
            t.baseZ = ent.polyline.baseZ, t.heightZ = ent.polyline.heightZ;
        } else {
            FromExtents(ent, t);
        }
        break;
    default:
        if (IsObjectEntityKind(ent.kind)) {
            t.hasWinLineType = ent.kind == Wall && HasOwnWinLineType(ent);
            ObjectElevations(ent, t);
        } else {
            t.heightKind = HeightKind::LowestHighest;
            FromExtents(ent, t);
        }
    }
    return t;
}

std::optional<WallLinePartner> FindWallLinePartner(const TEntityRec& ent) {
    if (ent.group.kind != GroupWords::LinkedWall) return std::nullopt;
    const auto first = ent_group(ent);
    if (!first) return std::nullopt;
    TModeRec group = mode_init(*ent.drawing);
    ModeSetGroup(group, *first);
    for (const TEntityRec& member : Entities(group)) {
        if (member.addr == ent.addr || member.group.kind != GroupWords::LinkedWall) continue;
        // The signs must be opposite: -1 pairs with 2, but 1 does not pair with 2, and a side of 0
        // pairs with nothing.
        if (!((member.group.side < 0 && ent.group.side > 0) || (member.group.side > 0 && ent.group.side < 0))) continue;
        WallLinePartner partner{.colour = member.colour, .weight = member.weight};
        if (IsLineKind(member.kind) && IsLineKind(ent.kind)) {
            // The distance comes back squared, hence the root: 40000 gives a width of 200.
            partner.width = std::sqrt(dis_from_line(member.line.from, member.line.to, ent.line.from));
        } else if (IsArcKind(member.kind) && IsArcKind(ent.kind)) {
            partner.width = std::abs(member.arc.radius - ent.arc.radius);
        }
        partner.differs = member.colour != ent.colour || member.weight != ent.weight;
        return partner;
    }
    return std::nullopt;
}

std::string ArchStyleName(const TEntityRec& ent) {
    if (!IsArchObjectKind(ent.kind)) return {};
    TZKEntityObj* object = nullptr;
    const auto held = WithObject(ent, object);
    return held ? object->GetStyleName() : std::string();
}

void AdoptArchStyle(const TEntityRec& ent, Quiet quiet) {
    if (!IsArchObjectKind(ent.kind)) return;
    const std::string name = ArchStyleName(ent);
    TDrawingVars& vars = ent.drawing->Vars();
    switch (ent.kind) {
    case EntityKind::Wall: vars.walls.style = name; break;
    case EntityKind::Door: vars.doors.style = name; break;
    // Only windows get here, because the test at the top has turned other kinds away.
    default: vars.windows.style = name; break;
    }
    if (quiet == Quiet::No) {
        const Msg said = ent.kind == EntityKind::Wall   ? msg::WallStyleTakenIs
                         : ent.kind == EntityKind::Door ? msg::DoorStyleTakenIs
                                                        : msg::WindowStyleTakenIs;
        WrtReport(GetMsg(said) + name);
    }
    // Runs in quiet mode too. The cast relies on TypeList and EntityKind having the same values
    // for these three kinds.
    UpdateTypesToolbar(static_cast<TypeList>(ent.kind));
}

}  // namespace zk
