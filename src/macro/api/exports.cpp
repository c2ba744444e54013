// The thunks behind the header's entries: each converts its arguments, calls the program's own service and converts
// the result back. A thunk lets no exception through to the library: it writes the fault on the error line and ends
// the run.
#include "macro/api/exports.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <exception>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "display/regenerate.h"
#include "engine/machine/state_id.h"
#include "fileio/documents.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "geometry/space/transforms.h"
#include "geometry/space/vectors.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/prefetch.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/current_view.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/api/api_records.h"
#include "macro/api/messages.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/shortcuts.h"
#include "macro/library/library_run.h"
#include "macro/library/macro_library.h"

namespace zk::api {

// The entries that are built, by the header's names.
namespace thunks {

// The zk:: is needed here: the bare name would find this thunk first and call itself without end.
// The std:: in tan is there for the same reason. Where a thunk shares its name with the service it
// calls, keep the qualifier.
void SetLocalSize(std::int32_t bytes) { zk::SetLocalSize(bytes); }

// Points, lines and matrices.
void order(double a, double b, double* low, double* high) {
    *low = std::min(a, b);
    *high = std::max(a, b);
}
// These four take their points by value and write the result last, so the result may be the same
// variable that one of the arguments was read from.
void addpnt(ZkPoint p1, ZkPoint p2, ZkPoint* result) { *result = ToC(FromC(p1) + FromC(p2)); }
void subpnt(ZkPoint p1, ZkPoint p2, ZkPoint* result) { *result = ToC(FromC(p1) - FromC(p2)); }
void mulpnt(ZkPoint p, double factor, ZkPoint* result) { *result = ToC(FromC(p) * factor); }
void meanpnt(ZkPoint p1, ZkPoint p2, ZkPoint* result) { *result = ToC((FromC(p1) + FromC(p2)) * 0.5); }
// A nonzero switch asks for the crossing of the two segments, zero for that of the lines through
// them. The segments keep the z that intr_segs gives; the crossing of lines is put at z 0.
ZkBool intr_linlin(ZkPoint p1, ZkPoint p2, ZkPoint p3, ZkPoint p4, ZkPoint* result, ZkBool segments) {
    // Used by the lines alone, as the limit that intr_lines_tol takes; the segments pass 0 as
    // their last argument.
    constexpr double Determinant = 1e-24;
    const auto at = segments ? intr_segs(FromC(p1), FromC(p2), FromC(p3), FromC(p4), 0)
                             : intr_lines_tol(FromC(p1), FromC(p2), FromC(p3), FromC(p4), Determinant);
    // Without a crossing the caller's result is not written, so a library has to test the answer
    // before it reads the point.
    if (!at) return 0;
    *result = ToC(segments ? *at : AtZ(*at, 0));
    return 1;
}
// The sign of the cross product is dropped, so the side to which the points turn does not matter.
// The comparison is strict: with a tolerance of 0, even a product of exactly 0 answers false,
// since 0 < 0 does not hold.
ZkBool pntscolinear(ZkPoint p1, ZkPoint p2, ZkPoint p3, double tolerance) {
    return Bool(std::abs(crossz(FromC(p1), FromC(p2), FromC(p3))) < tolerance);
}
// The header gives the distance before the angle and pnt_polar takes the angle first. Both are
// doubles, so the compiler would not notice if they were swapped. The result keeps the z of the
// starting point.
void polar(ZkPoint p, double distance, double angle, ZkPoint* result) {
    *result = ToC(AtZ(pnt_polar(FromC(p), angle, distance), p.z));
}
// dist2sq gives the square of the distance, hence the root. The lengths in space have entries of
// their own, distance3 and linelen3.
double distance(ZkPoint p1, ZkPoint p2) { return std::sqrt(dist2sq(FromC(p1), FromC(p2))); }
// Replaces the matrix without reading it, so the caller's may be uninitialised. catenlrel reads
// the matrix first and adds the scaling to it, so that one needs a matrix already set, by setident
// or one of the set entries.
void setenlrel(ZkMatrix* matrix, double sx, double sy, double sz, ZkPoint centre) {
    *matrix = ToC(setscale_about(FromC(centre), {sx, sy, sz}));
}
void catenlrel(ZkMatrix* matrix, double sx, double sy, double sz, ZkPoint centre) {
    *matrix = ToC(catscale_about(FromC(*matrix), FromC(centre), {sx, sy, sz}));
}
// An axis other than 0, 1 and 2 turns about z, as the program's own rotations do.
Axis AxisOf(std::int32_t axis) { return axis == 0 ? Axis::X : axis == 1 ? Axis::Y : Axis::Z; }
// As with the scalings, the set form starts afresh and the cat form builds on what the matrix
// holds. Axis numbers go through AxisOf, so 0 is x, 1 is y, and 2 or a stray 7 is z.
void setrotrel(ZkMatrix* matrix, double angle, std::int32_t axis, ZkPoint centre) {
    *matrix = ToC(setrot_about(FromC(centre), AxisOf(axis), angle));
}
void catrotrel(ZkMatrix* matrix, double angle, std::int32_t axis, ZkPoint centre) {
    *matrix = ToC(catrot_about(FromC(*matrix), FromC(centre), AxisOf(axis), angle));
}
// The answer runs the other way from most entries here: 0 is success and 1 is failure. On failure
// the determinant is set to 0 and the inverse is left as the caller had it.
ZkBool invert(const ZkMatrix* source, ZkMatrix* inverse, double* determinant) {
    const auto found = matinverse(FromC(*source));
    if (!found) {
        *determinant = 0;
        return 1;  // singular, as the header says
    }
    *inverse = ToC(found->matrix);
    *determinant = found->determinant;
    return 0;
}
void xformpt(ZkPoint p, const ZkMatrix* matrix, ZkPoint* result) { *result = ToC(xform_pnt(FromC(p), FromC(*matrix))); }

// Relies on a default-built Matrix being the identity.
void setident(ZkMatrix* matrix) { *matrix = ToC(Matrix{}); }
// Widens the box of min and max to take the point.
void minmax_xyz(ZkPoint* min, ZkPoint* max, ZkPoint p) {
    *min = {std::min(min->x, p.x), std::min(min->y, p.y), std::min(min->z, p.z)};
    *max = {std::max(max->x, p.x), std::max(max->y, p.y), std::max(max->z, p.z)};
}
double degrees(double radians) { return radians * 180 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180; }
double tan(double angle) { return std::tan(angle); }
double distance3(ZkPoint p1, ZkPoint p2) { return zk::distance3(FromC(p1), FromC(p2)); }
double linelen3(ZkPoint p1, ZkPoint p2) { return zk::linelen3(FromC(p1), FromC(p2)); }

// Addresses.
void setnil(ZkAddr* address) { *address = ToC(lgl_addr{}); }
// The test is the address's own conversion to bool, turned round.
ZkBool isnil(ZkAddr address) { return Bool(!FromC(address)); }
// Two nil addresses count as equal even when their fields differ, which is why the plain
// comparison is not enough. A nil and a real address still come out as different unless the
// comparison itself finds them equal.
ZkBool eq_lgl_addr(ZkAddr a, ZkAddr b) { return Bool(FromC(a) == FromC(b) || (!FromC(a) && !FromC(b))); }

// Search modes.
void mode_init(ZkModeRec* mode) {
    // Overwrites the whole record, so it has to come before the other mode entries: a filter set
    // earlier would be lost. The entries below each change one part of a record that is already
    // set up.
    Guard([&] { *mode = ToC(zk::mode_init()); });
}
void mode_init1(ZkModeRec* mode) {
    Guard([&] { *mode = ToC(zk::mode_init1()); });
}
void mode_lyr(ZkModeRec* mode, std::int32_t scan) {
    Guard([&] {
        // A number outside the Scan values leaves the mode unchanged. The test takes AllLayers as
        // the last of them, so a value added after it in the enum would be refused here until this
        // line is changed.
        if (scan < 0 || scan > static_cast<int>(Scan::AllLayers)) return;
        zk::mode_lyr(*ModeIn(mode), static_cast<Scan>(scan));
    });
}
void mode_1lyr(ZkModeRec* mode, ZkAddr layer) {
    Guard([&] { zk::mode_1lyr(*ModeIn(mode), FromC(layer)); });
}
void mode_ss(ZkModeRec* mode, std::int32_t set) {
    Guard([&] { zk::mode_ss(*ModeIn(mode), SelectionSet{set}); });
}
void mode_enttype(ZkModeRec* mode, std::int32_t kind) {
    Guard([&] {
        // Kinds must fit in 0 to 255. Any other number is ignored and the filter stays as it was,
        // whereas ent_init turns such a number into EntityKind::None.
        if (kind < 0 || kind > std::numeric_limits<std::uint8_t>::max()) return;
        zk::mode_enttype(*ModeIn(mode), static_cast<EntityKind>(kind));
    });
}
// Writes the C record directly, with the enum's number in it, so there is nothing to convert. The
// record must therefore use the same numbers as LockFilter. mode_stp and mode_ignore set their
// switches in the same direct way.
void mode_lyrlocked(ZkModeRec* mode, ZkBool locked) {
    mode->locks = static_cast<std::int32_t>(locked ? LockFilter::Locked : LockFilter::Unlocked);
}
void mode_stp(ZkModeRec* mode) { mode->stopAtEnd = 1; }
void mode_ignore(ZkModeRec* mode) { mode->skipUnused = 1; }
void mode_box_pt(ZkModeRec* mode, ZkPoint corner1, ZkPoint corner2) {
    Guard([&] { zk::mode_box_pt(*ModeIn(mode), FromC(corner1), FromC(corner2)); });
}
// The flat form of mode_box_pt: the caller gives only x and y, and both corners take the base z of
// the current drawing at the time of this call. Changing the base later does not move the box.
void mode_box(ZkModeRec* mode, double x1, double y1, double x2, double y2) {
    Guard([&] {
        const double z = CurrentDrawing().Vars().z.base;
        zk::mode_box_pt(*ModeIn(mode), {x1, y1, z}, {x2, y2, z});
    });
}
// The polygon is both input and output: its points define the fence, and the vertices that the
// search keeps are written back over them.
void mode_fence(ZkModeRec* mode, ZkPoint* polygon, std::int32_t count) {
    Guard([&] {
        // An empty polygon or one longer than ZK_FENCE_POINTS is refused with a message, before
        // the array is read. The mode and the polygon both stay as they were.
        if (count < 1 || count > ZK_FENCE_POINTS) {
            wrterri(msg::LibraryPolygonCount);
            return;
        }
        std::vector<Point> fence(static_cast<std::size_t>(count));
        std::transform(polygon, polygon + count, fence.begin(), [](ZkPoint p) { return FromC(p); });
        // Named, unlike the temporaries in the neighbouring entries, because the converted mode is
        // needed twice: to set the fence and then to read its vertices back.
        ModeIn in(mode);
        zk::mode_fence(*in, fence);
        // The number of points written is the number of vertices in the fence, not the caller's
        // count, so the array needs room for all that the fence holds.
        std::ranges::transform((*in).fence->vertices, polygon, [](Point p) { return ToC(p); });
    });
}

// Entities.
void ent_first(ZkAddr* address, ZkModeRec* mode) {
    *address = ToC(lgl_addr{});
    // The address is made nil before the search, so that a fault inside Guard leaves a nil and not
    // an old address; a library's loop then ends instead of walking on from a stale place.
    Guard([&] { *address = ToC(zk::ent_first(*ModeIn(mode))); });
}
void ent_next(ZkAddr* address, const ZkEntityRec* ent, ZkModeRec* mode) {
    *address = ToC(lgl_addr{});
    // The step starts from the record that the caller passes in, not from an address that is read
    // again. The record must be one that was filled for the entity just visited, as ent_get does.
    Guard([&] { *address = ToC(zk::ent_next(FromC(*ent), *ModeIn(mode))); });
}
// The _C forms of the walk differ only in the order of their arguments, with the address last.
// They forward to the entries above, so a change there reaches both.
void ent_first_C(ZkModeRec* mode, ZkAddr* address) { ent_first(address, mode); }
void ent_next_C(const ZkEntityRec* ent, ZkModeRec* mode, ZkAddr* address) { ent_next(address, ent, mode); }
ZkBool ent_get(ZkEntityRec* ent, ZkAddr address, ZkBool loadObject) {
    return Guard([&] {
        Drawing& drawing = CurrentDrawing();
        // The switch decides whether the entity's object is loaded along with its record; a
        // library that only looks at the record can pass 0 and spare that work.
        const auto found = DbGetEntity(drawing, FromC(address), loadObject ? ObjectLoad::Cached : ObjectLoad::None);
        // With no entity at the address the caller's record is left alone and the answer is 0.
        if (!found) return ZkBool{0};
        // A library reads a layer's entities one after the other, each far from the last: the processor is asked for
        // the blocks of the next while this one is handed over and the walk steps on, rather than for each of them in
        // turn once the read of the next has begun.
        PrefetchEntity(drawing.Store(), found->next);
        *ent = ToC(*found);
        return ZkBool{1};
    });
}
void ent_init(ZkEntityRec* ent, std::int32_t kind) {
    Guard([&] {
        // The cast is made only for numbers from 0 to 255; all others give a record of kind None,
        // so the caller's record is filled in either case.
        const bool known = kind >= 0 && kind <= std::numeric_limits<std::uint8_t>::max();
        *ent = ToC(InitEntity(known ? static_cast<EntityKind>(kind) : EntityKind::None));
    });
}
ZkBool ent_add(ZkEntityRec* ent) {
    return Guard([&] {
        // The program works on a converted copy. It goes back to the caller whether or not the
        // entity was added, so that whatever zk::ent_add changed in the record is seen by the
        // library; the answer alone tells if it worked.
        TEntityRec record = FromC(*ent);
        const bool added = zk::ent_add(record);
        *ent = ToC(record);
        return Bool(added);
    });
}
// Draws or erases the entity on the screen, and in the display list: 1 draws, 0 erases.
void ent_draw(const ZkEntityRec* ent, std::int32_t drawMode) {
    Guard([&] { ent_draw_dl(FromC(*ent), DrawMode{drawMode}); });
}
// The same round trip through a copy as in ent_add, but the entry returns nothing, so the outcome
// of the update is dropped on purpose and the library sees just the record as it came back.
void ent_update(ZkEntityRec* ent) {
    Guard([&] {
        TEntityRec record = FromC(*ent);
        (void)zk::ent_update(record);
        *ent = ToC(record);
    });
}
// The record is written back after the deletion too, so the caller goes on with the state that
// zk::ent_del left in it and not with the one from before.
void ent_del(ZkEntityRec* ent) {
    Guard([&] {
        TEntityRec record = FromC(*ent);
        (void)zk::ent_del(record);
        *ent = ToC(record);
    });
}
// The mode comes by value, so the search cannot change the caller's. The point gets the drawing's
// base z, and the report switch decides whether a miss is told to the user. The caller's record is
// written only on a hit.
ZkBool ent_near(ZkEntityRec* ent, double x, double y, ZkModeRec mode, ZkBool report) {
    return Guard([&] {
        const Point at{x, y, CurrentDrawing().Vars().z.base};
        const auto found = ent_near_pnt(at, FromC(mode), report ? ReportMiss::Yes : ReportMiss::No);
        if (!found) return ZkBool{0};
        *ent = ToC(*found);
        return ZkBool{1};
    });
}

// Layers.
std::optional<TLayerRec> LayerAt(ZkAddr address) {
    const lgl_addr at = FromC(address);
    // The store is asked first, so that a nil or stray address gives no layer instead of a read.
    // Callers take that as off, unlocked, without a name, or nothing to do. This function has no
    // Guard of its own and is called from inside theirs.
    if (!CurrentDrawing().Store().IsValidAddr(at)) return std::nullopt;
    return zk::DbGetLayer(CurrentDrawing(), at);
}
// An address without a layer gives an empty name, the same as a layer that has none.
std::string LayerName(ZkAddr layer) {
    const auto found = LayerAt(layer);
    return found ? GetFullLayerName(*found) : std::string();
}
void getlyrcurr(ZkAddr* layer) {
    *layer = ToC(lgl_addr{});
    Guard([&] { *layer = ToC(CurrentDrawing().Vars().layers.current); });
}
void getlyrname(ZkAddr layer, ZkShortString* name, std::int32_t maxLength) {
    // Element 0 of a short string is its length, so this empties the name. If the lookup fails,
    // the caller has a valid empty string and not what was in the buffer before.
    name[0] = 0;
    Guard([&] { Out(name, maxLength, LayerName(layer)); });
}
void getLongLayerName(ZkAddr layer, ZkShortString* name, std::int32_t maxLength) { getlyrname(layer, name, maxLength); }
ZkBool lyr_find(const ZkShortString* name, ZkAddr* layer) {
    return Guard([&] {
        // The address is written in either case: nil when there is no such layer, in step with the
        // answer 0.
        const lgl_addr found = DbFindLayer(CurrentDrawing(), In(name));
        *layer = ToC(found);
        return Bool(static_cast<bool>(found));
    });
}
void lyr_first(ZkAddr* layer) {
    *layer = ToC(lgl_addr{});
    // The start of the walk over the layers: lyr_first, then lyr_next from each address until
    // lyr_nil answers true.
    Guard([&] { *layer = ToC(LyrFirstAddr()); });
}
void lyr_next(ZkAddr* next, ZkAddr layer) {
    *next = ToC(lgl_addr{});
    Guard([&] {
        // After the last layer the link itself ends the walk; for an address that is no layer the
        // nil set above does.
        if (const auto found = LayerAt(layer)) *next = ToC(found->next);
    });
}
ZkBool lyr_ison(ZkAddr layer) {
    return Guard([&] {
        const auto found = LayerAt(layer);
        return Bool(found && found->on);
    });
}
ZkBool lyr_nil(ZkAddr layer) { return isnil(layer); }
ZkBool lyr_islocked(ZkAddr layer) {
    return Guard([&] {
        const auto found = LayerAt(layer);
        // Every state but Unlocked counts as locked, so a further state in LayerLock would be
        // reported as locked without a change here.
        return Bool(found && found->lock != LayerLock::Unlocked);
    });
}
void lyr_lock(ZkAddr layer, ZkBool lock) {
    Guard([&] {
        // LayerAt returns a copy of the record. The change takes effect in the drawing only
        // through the lyr_put at the end; the same holds for lyr_seton.
        auto found = LayerAt(layer);
        if (!found) return;
        found->lock = lock ? LayerLock::Locked : LayerLock::Unlocked;
        zk::lyr_put(*found);
    });
}
void lyr_set(ZkAddr layer) {
    Guard([&] {
        // An address that the store does not accept leaves the current layer as it is, without a
        // message.
        if (CurrentDrawing().Store().IsValidAddr(FromC(layer))) SetCurrentLayer(FromC(layer));
    });
}
// The current layer is never switched off. Drawing shows or erases its entities at once.
void lyr_seton(ZkAddr layer, ZkBool on, ZkBool draw) {
    Guard([&] {
        auto found = LayerAt(layer);
        // A layer already in the wanted state is neither stored nor drawn again. The library's
        // switch may be any nonzero number, so it is brought to a true bool before it is compared;
        // 2 compared directly with true would count as different.
        if (!found || found->on == (on != 0)) return;
        Drawing& drawing = CurrentDrawing();
        // Refused in silence: the entry has no result, so a library that must know can ask
        // lyr_ison afterwards.
        if (!on && found->addr == drawing.Vars().layers.current) return;
        found->on = on != 0;
        // Stored before the draw switch is looked at, so the layer changes its state even when the
        // screen is left for a later redraw.
        zk::lyr_put(*found);
        if (!draw) return;
        // A fresh search, confined to this one layer. No mode of the library's is involved, so its
        // filters do not affect which entities are shown or erased.
        TModeRec search = zk::mode_init();
        zk::mode_1lyr(search, found->addr);
        DrawPipe pipe = pipe_init(drawing);
        (void)DrawModeEntities(pipe, search, on ? DrawMode::Draw : DrawMode::Erase);
    });
}
void lyr_extents(ZkAddr layer, ZkPoint* min, ZkPoint* max) {
    Guard([&] {
        // Reads the extents kept in the layer's record and does not measure the entities. For an
        // address that is no layer both points stay as the caller had them, so set them beforehand
        // if that can happen.
        const auto found = LayerAt(layer);
        if (!found) return;
        *min = ToC(found->minPnt);
        *max = ToC(found->maxPnt);
    });
}
ZkBool lyr_get(ZkAddr address, ZkLayerRec* layer) {
    return Guard([&] {
        // Together with lyr_put this makes the round trip for a library that changes a layer's
        // fields: read the record, alter it, put it back. A missing layer answers 0 and leaves the
        // caller's record alone.
        const auto found = zk::DbGetLayer(CurrentDrawing(), FromC(address));
        if (!found) return ZkBool{0};
        *layer = Copy<ZkLayerRec>(*found);
        return ZkBool{1};
    });
}
// A new layer at the end of the chain, named, with the current layer's settings, on and unlocked. False when the
// drawing holds as many layers as it may, or is full.
bool CreateNamedLayer(const std::string& name) {
    auto created = CreateLayer();
    if (!created) return false;
    TLayerRec& layer = *created;
    // The copy comes first. The lines below then set the new layer on and unlocked whatever the
    // current layer's state is; in the other order the copied settings could undo them.
    CopyLayerSettings(CurrentLayerRec(), layer);
    layer.on = true;
    layer.lock = LayerLock::Unlocked;
    (void)StoreLayerName(layer, name);
    // Last, once the name and the switches are in the record, since what is put is the record as
    // it stands at this point.
    zk::lyr_put(layer);
    return true;
}
// The second argument has no effect; it is there because the header's type of the entry has it.
// The C form below differs only in how the name is read.
ZkBool lyr_create(const ZkShortString* name, std::int32_t /*unused*/) {
    return Guard([&] { return Bool(CreateNamedLayer(In(name))); });
}
ZkBool lyr_create_C(const char* name, std::int32_t /*unused*/) {
    return Guard([&] { return Bool(CreateNamedLayer(InC(name))); });
}
// A layer record of its own, linked into no chain: 1 when it was made.
std::int32_t lyr_init(ZkAddr* layer) {
    *layer = ToC(lgl_addr{});
    // Unlike lyr_create this gives no name, copies no settings and does not join the chain, so a
    // walk with lyr_first and lyr_next does not come upon the new layer.
    return Guard([&] {
        const auto made = NewLayer();
        if (!made) return 0;
        *layer = ToC(made->addr);
        return 1;
    });
}
// Its attributes and storage go; its entities as the settings say.
void lyr_term(ZkAddr layer) {
    Guard([&] {
        // No layer at the address means nothing to do. The outcome of the deletion is dropped, as
        // the entry has no result.
        if (auto found = LayerAt(layer)) (void)DeleteLayer(*found);
    });
}
// The layer leaves the chain with its entities; the current layer stays, for new entities need one.
void lyr_del(ZkAddr layer) {
    Guard([&] {
        // The record is read first so that a bad address stops here, and its own addr is used for
        // the comparison with the current layer and for the removal.
        const auto found = LayerAt(layer);
        if (found && found->addr != CurrentDrawing().Vars().layers.current) (void)lyr_remove(found->addr);
    });
}
void lyr_put(const ZkLayerRec* layer) {
    // Nothing of the record is checked here: the caller's whole record is converted and put, so it
    // should come from lyr_get and not be built up by hand.
    Guard([&] { zk::lyr_put(Copy<TLayerRec>(*layer)); });
}
std::int32_t numlayer() {
    return Guard([] { return static_cast<std::int32_t>(zk::numlayer()); });
}
void setlayername(ZkAddr layer, const ZkShortString* name) {
    Guard([&] { (void)StoreLayerNameAt(CurrentDrawing(), FromC(layer), In(name)); });
}
// No length comes with a C buffer, so the cut that OutC makes is the only bound, and the caller
// must provide that much room. This applies to all the _C entries that give text back.
void getlyrname_C(ZkAddr layer, char* name) {
    name[0] = '\0';
    Guard([&] { OutC(name, LayerName(layer)); });
}
// Turns the C string into a short one and calls lyr_find, so that both forms search in the same
// way and agree on the result.
ZkBool lyr_find_C(const char* name, ZkAddr* layer) {
    const std::string text = InC(name);
    // Element 0 holds the length, which leaves 255 for the characters. The array starts out
    // zeroed, so it is an empty string until Out fills it.
    std::array<ZkShortString, 256> shortName{};
    Out(shortName.data(), LongestText, text);
    return lyr_find(shortName.data(), layer);
}
void lyr_first_C(ZkAddr* layer) { lyr_first(layer); }
void lyr_next_C(ZkAddr layer, ZkAddr* next) { lyr_next(next, layer); }
void getlyrcurr_C(ZkAddr* layer) { getlyrcurr(layer); }
void setlayername_C(ZkAddr layer, const char* name) {
    Guard([&] { (void)StoreLayerNameAt(CurrentDrawing(), FromC(layer), InC(name)); });
}

// Short strings. Each reads its input before it writes, so one buffer may be both.
std::int32_t strlen(const ZkShortString* text) { return text[0]; }
// A count of -1 compares the whole strings, any other count only that many leading characters.
// "WALL" and "WALLS" are equal for a count of 4, but differ for 5 and for -1, because the shorter
// one is not padded.
ZkBool strComp(const ZkShortString* s1, const ZkShortString* s2, std::int32_t count) {
    const std::string a = In(s1);
    const std::string b = In(s2);
    if (count == -1) return Bool(a == b);
    // 0 and the negative counts below -1 are taken as 1, so at least the first character is
    // compared. substr stops at the end of a short string, so a count that is too large does no
    // harm.
    const auto n = static_cast<std::size_t>(std::max(count, 1));
    return Bool(a.substr(0, n) == b.substr(0, n));
}
void strDel(ZkShortString* text, std::int32_t maxLength, std::int32_t index, std::int32_t count) {
    std::string t = In(text);
    // The index starts at 1. An index outside the text or a count below 1 deletes nothing, and the
    // text is written back unchanged. The check is needed because erase throws when the position
    // is beyond the end.
    if (index >= 1 && static_cast<std::size_t>(index) <= t.size() && count > 0) {
        // A count that runs past the end deletes as far as the end. In "ABCDE", index 2 with count
        // 3 leaves "AE", and with count 99 leaves "A".
        t.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
    }
    Out(text, maxLength, t);
}
void strIns(ZkShortString* text, std::int32_t maxLength, const ZkShortString* sub, std::int32_t index) {
    std::string t = In(text);
    const std::string inserted = In(sub);
    // The index is brought into the range from 1 to one past the last character, so an insertion
    // always has a place. For "ABC", 0 becomes 1 and inserts in front; 9 becomes 4 and appends.
    const auto at =
        static_cast<std::size_t>(std::clamp<std::int32_t>(index, 1, static_cast<std::int32_t>(t.size()) + 1));
    t.insert(at - 1, inserted);
    // The limit applies to the joined text, so characters of the original can be cut from the end
    // when the insertion makes it too long.
    Out(text, maxLength, t);
}
std::int32_t strpos(const ZkShortString* sub, const ZkShortString* text, std::int32_t start) {
    const std::string needle = In(sub);
    const std::string t = In(text);
    // An empty needle answers 0, where std::string::find would report a match at the start
    // position. A start outside the text answers 0 as well, so an empty text has no match at all.
    if (needle.empty() || start < 1 || static_cast<std::size_t>(start) > t.size()) return 0;
    const std::size_t at = t.find(needle, static_cast<std::size_t>(start - 1));
    // Positions start at 1, which frees 0 to mean not found. Looking for "BC" in "ABCABC" from 3,
    // find begins at offset 2 and hits offset 4, and the answer is 5.
    return at == std::string::npos ? 0 : static_cast<std::int32_t>(at + 1);
}
// There is no neutral setting: 0 turns the text to lower case, it does not leave it alone.
void strupcase(ZkShortString* text, std::int32_t maxLength, ZkBool upper) {
    Out(text, maxLength, StrApplyCase(In(text), upper ? CaseRule::Upper : CaseRule::Lower));
}
void strpad(ZkShortString* text, std::int32_t maxLength, std::int32_t length, char character) {
    // A negative length is raised to 0 before the cast; cast as it is, it would become an enormous
    // unsigned number. maxLength is the room in the buffer and length the width to pad to, two
    // integers side by side that are easy to mix up.
    Out(text, maxLength, zk::strpad(In(text), static_cast<std::size_t>(std::max(length, 0)), character));
}
void strcat(ZkShortString* text, std::int32_t maxLength, const ZkShortString* other) {
    Out(text, maxLength, In(text) + In(other));
}
// Reads from one buffer and writes to another, where the other string entries mostly change their
// first argument in place. The start and the count go to zk::strsub as they are.
void strsub(const ZkShortString* text, std::int32_t start, std::int32_t count, ZkShortString* out,
            std::int32_t maxLength) {
    Out(out, maxLength, std::string(zk::strsub(In(text), start, count)));
}
void strinc(ZkShortString* text, std::int32_t maxLength) { Out(text, maxLength, zk::strinc(In(text))); }
void getZKALVersion(ZkShortString* text, std::int32_t maxLength) { Out(text, maxLength, "VERSION 4.0.2"); }

// The drawing.
void dwgname(ZkShortString* text) {
    // The entry has no length argument, so the limit is LongestText, and the caller's buffer must
    // be able to hold a short string of that length.
    Guard([&] { Out(text, LongestText, GetDrawingName()); });
}
// Cut like every other C string that the program writes, so that a long name cannot run past the caller's buffer.
void dwgname_C(char* text) {
    text[0] = '\0';
    Guard([&] { OutC(text, GetDrawingName()); });
}
double zbase() {
    return Guard([] { return CurrentDrawing().Vars().z.base; });
}
double zhite() {
    return Guard([] { return CurrentDrawing().Vars().z.height; });
}
std::int32_t getlinecolor() {
    return Guard([] { return static_cast<std::int32_t>(CurrentDrawing().Vars().style.colour); });
}
void setlinecolor(std::int32_t colour) {
    // Changes the variable of the current drawing and nothing else: no entity is recoloured and
    // nothing is redrawn here.
    Guard([&] { CurrentDrawing().Vars().style.colour = colour; });
}

// The names of the user's selection sets.
std::string SetName(std::int32_t set) {
    // Sets are numbered from 0 to NamedSetCount - 1. Any other number reads as an empty name here
    // and is ignored by StoreSetName, which keeps the index inside the array. Neither has a Guard;
    // the four entries below supply it.
    if (set < 0 || set >= NamedSetCount) return {};
    return CurrentDrawing().Vars().sets.names[static_cast<std::size_t>(set)];
}
void StoreSetName(std::int32_t set, std::string_view name) {
    if (set < 0 || set >= NamedSetCount) return;
    // Longer names are cut to SetNameLength, and shorter ones are kept whole, since substr stops
    // at the end. The copy into a std::string is needed because the view points into the caller's
    // temporary.
    CurrentDrawing().Vars().sets.names[static_cast<std::size_t>(set)] = std::string(name.substr(0, SetNameLength));
}
void ssGetName(std::int32_t set, ZkShortString* name, std::int32_t maxLength) {
    name[0] = 0;
    Guard([&] { Out(name, maxLength, SetName(set)); });
}
void ssSetName(std::int32_t set, const ZkShortString* name) {
    Guard([&] { StoreSetName(set, In(name)); });
}
void ssGetName_C(std::int32_t set, char* name) {
    name[0] = '\0';
    Guard([&] { OutC(name, SetName(set)); });
}
void ssSetName_C(std::int32_t set, const char* name) {
    Guard([&] { StoreSetName(set, InC(name)); });
}

// Messages and the program's settings file.
void GetInfoText_C(std::int32_t message, char* text) {
    text[0] = '\0';
    // The message is looked up by its number alone, with nothing given to fill in.
    Guard([&] { OutC(text, GetMsg(Msg{message, {}})); });
}
void GetZdrkwinIniFileName_C(char* text) {
    text[0] = '\0';
    Guard([&] { OutC(text, GetZdrkwinIniFileName().string()); });
}
void Read_Ini_String_C(const char* section, const char* key, const char* fallback, char* text) {
    // Done before the other arguments are read, so text must not share its buffer with the
    // section, the key or the fallback: that argument would be read as empty.
    text[0] = '\0';
    Guard([&] { OutC(text, Read_Ini_String(InC(section), InC(key), InC(fallback))); });
}
void Write_Ini_String_C(const char* section, const char* key, const char* value) {
    Guard([&] { Write_Ini_String(InC(section), InC(key), InC(value)); });
}
ZkBool Read_Ini_Bool_C(const char* section, const char* key, ZkBool fallback) {
    // The library's switch may be any nonzero number; the comparison makes it a true bool on the
    // way in, and Bool turns the answer into the library's type on the way out.
    return Guard([&] { return Bool(Read_Ini_Bool(InC(section), InC(key), fallback != 0)); });
}
void Write_Ini_Bool_C(const char* section, const char* key, ZkBool value) {
    Guard([&] { Write_Ini_Bool(InC(section), InC(key), value != 0); });
}
std::int32_t Read_Ini_Integer_C(const char* section, const char* key, std::int32_t fallback) {
    return Guard([&] { return static_cast<std::int32_t>(Read_Ini_Integer(InC(section), InC(key), fallback)); });
}
void Write_Ini_Integer_C(const char* section, const char* key, std::int32_t value) {
    Guard([&] { Write_Ini_Integer(InC(section), InC(key), value); });
}
double Read_Ini_aFloat_C(const char* section, const char* key, double fallback) {
    return Guard([&] { return Read_Ini_aFloat(InC(section), InC(key), fallback); });
}
void Write_Ini_aFloat_C(const char* section, const char* key, double value) {
    Guard([&] { Write_Ini_aFloat(InC(section), InC(key), value); });
}

// The two lines.
void wrtmsg_C(const char* text, ZkBool now) {
    // A null text is taken as empty, for a std::string cannot be built from a null pointer. Longer
    // texts are cut at 255 characters. The switch chooses between repainting at once and leaving
    // it for later; wrterr_C does the same for the error line.
    Guard([&] { wrtmsg(std::string(text ? text : "").substr(0, 255), now ? Repaint::Now : Repaint::Later); });
}
void wrterr_C(const char* text, ZkBool now) {
    Guard([&] { wrterr(std::string(text ? text : "").substr(0, 255), now ? Repaint::Now : Repaint::Later); });
}

// The state entries: each writes the number of its state into the caller's result, which Main then answers. The
// polygon and slab entries also choose what the 3D tool makes.
constexpr StateId FileMenu{564};  // the file menu, which is not built yet; the machine says so when it is started

// One list for all entries that only name a state, expanded once below with two macros.
// PLAIN_ENTRY_ takes a full expression, which lets FileMenu stand among the StateId names;
// BLOCK_ENTRY_ takes the bare name and adds the flag, 0 for polygons and 1 for slabs. Several
// entries may share a state, as menuGotoview and menuGotoView3d do.
#define ZK_PLAIN_ENTRIES_(PLAIN_ENTRY_, BLOCK_ENTRY_)       \
    PLAIN_ENTRY_(menuDirectry, FileMenu)                    \
    PLAIN_ENTRY_(menuArrayRect, StateId::ArrayRectangular)  \
    PLAIN_ENTRY_(menuArrayCirc, StateId::ArrayCircular)     \
    PLAIN_ENTRY_(menuToscale, StateId::ToScale)             \
    PLAIN_ENTRY_(menuGotoview, StateId::GotoView3d)         \
    PLAIN_ENTRY_(menuWindowin, StateId::WindowIn)           \
    PLAIN_ENTRY_(menuFillets, StateId::Fillet)              \
    PLAIN_ENTRY_(menuChamfer, StateId::Chamfer)             \
    PLAIN_ENTRY_(menu2LnTrim, StateId::TwoLineTrim)         \
    PLAIN_ENTRY_(menu1LnTrim, StateId::OneLineTrim)         \
    PLAIN_ENTRY_(menuWeldLine, StateId::WeldLine)           \
    PLAIN_ENTRY_(menuTintsct, StateId::TIntersection)       \
    PLAIN_ENTRY_(menuLintsct, StateId::LIntersection)       \
    PLAIN_ENTRY_(menuDmension, StateId::Dimension)          \
    PLAIN_ENTRY_(menuDisplay, StateId::Display)             \
    PLAIN_ENTRY_(menuMeasures, StateId::Measures)           \
    PLAIN_ENTRY_(menuSettings, StateId::Settings)           \
    PLAIN_ENTRY_(menuLinkline, StateId::LinkLines)          \
    PLAIN_ENTRY_(menuErase, StateId::Erase)                 \
    PLAIN_ENTRY_(menuTemplate, StateId::Template)           \
    PLAIN_ENTRY_(menuChange, StateId::Change)               \
    PLAIN_ENTRY_(menuStretch, StateId::Stretch)             \
    PLAIN_ENTRY_(menuTangents, StateId::Tangents)           \
    PLAIN_ENTRY_(menuHatch, StateId::Hatch)                 \
    PLAIN_ENTRY_(menuPlotter, StateId::Plotter)             \
    PLAIN_ENTRY_(menuGeom, StateId::Geometry)               \
    PLAIN_ENTRY_(menuFreehand, StateId::Freehand)           \
    PLAIN_ENTRY_(menuLinetype, StateId::LineType)           \
    PLAIN_ENTRY_(menumove, StateId::Move)                   \
    PLAIN_ENTRY_(menuCopy, StateId::Copy)                   \
    PLAIN_ENTRY_(menuGrids, StateId::Grids)                 \
    PLAIN_ENTRY_(menuObjsnap, StateId::ObjectSnap)          \
    PLAIN_ENTRY_(menuRotate, StateId::Rotate)               \
    PLAIN_ENTRY_(menuEnlarge, StateId::Enlarge)             \
    PLAIN_ENTRY_(menuMirror, StateId::Mirror)               \
    PLAIN_ENTRY_(menuLayers, StateId::Layers)               \
    PLAIN_ENTRY_(menuGoodies, StateId::Architect)           \
    PLAIN_ENTRY_(menuIdentify, StateId::Identify)           \
    PLAIN_ENTRY_(menuPolygons, StateId::Polygons)           \
    PLAIN_ENTRY_(menuCleanup, StateId::Cleanup)             \
    PLAIN_ENTRY_(menuViewer, StateId::Viewer)               \
    PLAIN_ENTRY_(menuSetPersp, StateId::SetPerspective)     \
    PLAIN_ENTRY_(menuControls, StateId::ViewControls)       \
    PLAIN_ENTRY_(menuEditPlane, StateId::EditPlane)         \
    PLAIN_ENTRY_(menuPlaneSnap, StateId::PlaneSnap)         \
    PLAIN_ENTRY_(menuVoids, StateId::Voids)                 \
    PLAIN_ENTRY_(menuEdit3d, StateId::Edit3d)               \
    PLAIN_ENTRY_(menuSetObliq, StateId::SetOblique)         \
    PLAIN_ENTRY_(menuGotoView3d, StateId::GotoView3d)       \
    PLAIN_ENTRY_(menuClipCube, StateId::ClipCube)           \
    PLAIN_ENTRY_(menuElevation, StateId::Elevation)         \
    PLAIN_ENTRY_(menuErase3d, StateId::Erase3d)             \
    PLAIN_ENTRY_(menuMove3d, StateId::Move3d)               \
    PLAIN_ENTRY_(menuCopy3d, StateId::Copy3d)               \
    PLAIN_ENTRY_(menuRotate3d, StateId::Rotate3d)           \
    PLAIN_ENTRY_(menuEnlarge3d, StateId::Enlarge3d)         \
    PLAIN_ENTRY_(menuChange3d, StateId::Change3d)           \
    PLAIN_ENTRY_(menuExplode3d, StateId::Explode3d)         \
    PLAIN_ENTRY_(menuHide, StateId::Hide)                   \
    PLAIN_ENTRY_(menuSettings3d, StateId::Settings3d)       \
    PLAIN_ENTRY_(menuEntity3d, StateId::Entity3d)           \
    PLAIN_ENTRY_(menuStretch3d, StateId::Stretch3d)         \
    PLAIN_ENTRY_(menuPartial, StateId::Partial3d)           \
    PLAIN_ENTRY_(menu3dLine, StateId::Line3d)               \
    PLAIN_ENTRY_(menuBlocks, StateId::Blocks)               \
    PLAIN_ENTRY_(menuCylnHori, StateId::CylinderHorizontal) \
    PLAIN_ENTRY_(menuCylnVert, StateId::CylinderVertical)   \
    PLAIN_ENTRY_(menuCone, StateId::Cone)                   \
    PLAIN_ENTRY_(menuTruncCone, StateId::TruncatedCone)     \
    PLAIN_ENTRY_(menuTorus, StateId::Torus)                 \
    PLAIN_ENTRY_(menuDome, StateId::Dome)                   \
    PLAIN_ENTRY_(menuMeshSurf, StateId::MeshSurface)        \
    PLAIN_ENTRY_(menuMarker, StateId::Marker)               \
    PLAIN_ENTRY_(menuRevSurf, StateId::RevolvedSurface)     \
    PLAIN_ENTRY_(menuSlab, StateId::Slab)                   \
    PLAIN_ENTRY_(menuWalkThru, StateId::WalkThrough)        \
    PLAIN_ENTRY_(menuPolygon, StateId::Polygon3d)           \
    PLAIN_ENTRY_(menuEllipse, StateId::Ellipse)             \
    PLAIN_ENTRY_(menuCutWall, StateId::CutWall)             \
    PLAIN_ENTRY_(menuWindows, StateId::Windows)             \
    PLAIN_ENTRY_(menuDoorSwng, StateId::DoorSwing)          \
    PLAIN_ENTRY_(menuDivide, StateId::Divide)               \
    PLAIN_ENTRY_(menuIntrsect, StateId::Intersect)          \
    PLAIN_ENTRY_(callDimLin, StateId::DimLinear)            \
    PLAIN_ENTRY_(callDimAng, StateId::DimAngular)           \
    PLAIN_ENTRY_(callDimDia, StateId::DimDiameter)          \
    PLAIN_ENTRY_(callDimRad, StateId::DimRadius)            \
    PLAIN_ENTRY_(callDimXplode, StateId::ExplodeDim)        \
    PLAIN_ENTRY_(menuZandrik3, StateId::Edit3d)             \
    BLOCK_ENTRY_(menuPolyHori, PolyHorizontal, 0)           \
    BLOCK_ENTRY_(menuSlabHori, PolyHorizontal, 1)           \
    BLOCK_ENTRY_(menuPolyRect, PolyRectangular, 0)          \
    BLOCK_ENTRY_(menuSlabRect, PolyRectangular, 1)          \
    BLOCK_ENTRY_(menuPolyVert, PolyVertical, 0)             \
    BLOCK_ENTRY_(menuSlabVert, PolyVertical, 1)             \
    BLOCK_ENTRY_(menuPolyIncl, PolyInclined, 0)             \
    BLOCK_ENTRY_(menuSlabIncl, PolyInclined, 1)

#define ZK_PLAIN_ENTRY_(name, state) \
    void name(std::int32_t* next) { *next = static_cast<std::int32_t>(state); }
// The next state is written first and outside the Guard, so the caller's result is set even if
// choosing the block mode fails. The state is the same for a polygon and its slab; only the flag
// tells them apart.
#define ZK_BLOCK_ENTRY_(name, state, flag)                 \
    void name(std::int32_t* next) {                        \
        *next = static_cast<std::int32_t>(StateId::state); \
        Guard([] { set_blockmode(flag); });                \
    }
// This line defines the functions. A name added to the list also needs its row in the header's
// ZK_API_EXPORTS, or no library can find it.
ZK_PLAIN_ENTRIES_(ZK_PLAIN_ENTRY_, ZK_BLOCK_ENTRY_)
#undef ZK_PLAIN_ENTRY_
#undef ZK_BLOCK_ENTRY_
#undef ZK_PLAIN_ENTRIES_

// Input: each entry fills the library's record, and hands it to the state that it names.
template <class Record>
void Ask(StateId state, Record* record, std::int32_t* next) {
    *next = static_cast<std::int32_t>(state);
    // What is handed over is a pointer to the library's record, and the state does its work after
    // this entry has returned. The record, and the variables that its pointers lead to, must
    // therefore outlive the call. The state goes along with it so that the record is tied to the
    // question it was filled for.
    SetPendingRecord(state, record);
}
// The form without a prompt: it clears both fields, so that nothing from an earlier getpointp with
// the same record carries over.
void getpoint(ZkGetPointRec* record, std::int32_t* next) {
    record->prompt = 0;
    record->flag = 0;
    Ask(StateId::GetPoint, record, next);
}
void getpointp(std::int32_t message, ZkBool option, ZkGetPointRec* record, std::int32_t* next) {
    record->prompt = message;
    record->flag = option;
    Ask(StateId::GetPoint, record, next);
}
// The short form of callGetint, with a length of 5 and both the message and the flag 0. The record
// keeps the pointer to the result, so the answer arrives there later; it is not ready when this
// returns.
void getint(std::int32_t* result, ZkGetIntRec* record, std::int32_t* next) {
    constexpr std::int32_t Digits = 5;
    *record = {result, Digits, 0, 0};
    Ask(StateId::GetInteger, record, next);
}
// The plain form of callGetDis, with message and flag 0. Assigning the whole record clears what an
// earlier question left in it.
void getdis(double* result, ZkGetRealRec* record, std::int32_t* next) {
    *record = {result, 0, 0};
    Ask(StateId::GetDistance, record, next);
}
void getang(double* result, ZkGetRealRec* record, std::int32_t* next) {
    *record = {result, 0, 0};
    Ask(StateId::GetAngle, record, next);
}
// The same questions with a prompt of the library's choosing.
void callGetDis(std::int32_t message, double* value, std::uint8_t flag, ZkGetRealRec* record, std::int32_t* next) {
    *record = {value, message, flag};
    Ask(StateId::GetDistance, record, next);
}
void callGetang(std::int32_t message, double* value, std::uint8_t flag, ZkGetRealRec* record, std::int32_t* next) {
    *record = {value, message, flag};
    Ask(StateId::GetAngle, record, next);
}
// The record's order is value, length, message, flag, which is not the order of the arguments.
// Three of the arguments are plain integers or convert to one, so check the order when either side
// changes.
void callGetint(std::int32_t message, std::int32_t* value, std::int32_t maxLength, std::uint8_t flag,
                ZkGetIntRec* record, std::int32_t* next) {
    *record = {value, maxLength, message, flag};
    Ask(StateId::GetInteger, record, next);
}
// Takes no flag, unlike the distance, angle and integer questions; the last field is always 0.
void callGetclr(std::int32_t message, std::int32_t* value, ZkGetColourRec* record, std::int32_t* next) {
    *record = {value, message, 0};
    Ask(StateId::GetColour, record, next);
}
void getclr(std::int32_t* result, ZkGetColourRec* record, std::int32_t* next) {
    *record = {result, 0, 0};
    Ask(StateId::GetColour, record, next);
}
// Has no question state of its own: it names the state that draws lines and walls, with a cleared
// record.
void getesc(ZkGetEscRec* record, std::int32_t* next) {
    *record = {0, 0};
    Ask(StateId::DrawLinesWalls, record, next);
}
// From here to getarc the entries set no field: the library fills the record before the call, and
// what it holds goes to the state as it is.
void getlyr(ZkGetLayerRec* record, std::int32_t* next) { Ask(StateId::LibraryGetLayer, record, next); }
void shade(ZkShadeRec* record, std::int32_t* next) { Ask(StateId::LibraryShade, record, next); }
void hide(ZkHideRec* record, std::int32_t* next) { Ask(StateId::HideSelection, record, next); }
void getpoly(ZkGetPolyRec* record, std::int32_t* next) { Ask(StateId::LibraryGetPolygon, record, next); }
void cutout(ZkCutOutRec* record, std::int32_t* next) { Ask(StateId::LibraryCutOut, record, next); }
void getarc(ZkGetArcRec* record, std::int32_t* next) { Ask(StateId::LibraryGetArc, record, next); }
// The curve tools. A circle has no outline to close.
void menuCurves(std::int32_t* next, ZkCurveRec* record, std::uint8_t option, ZkBool* covered, ZkBool* closed) {
    *record = {option, covered, closed, 0};
    // The record carries the pointers to the caller's switches and not their values, so the state
    // can reach the library's own variables. The value is 0, as this entry takes none.
    Ask(StateId::Curves, record, next);
}
// As menuCurves, with a value from the caller and a state for each tool. The macro spares five
// functions that would differ only in name and state.
#define ZK_ARC_ENTRY_(name, state)                                                                          \
    void name(std::int32_t* next, ZkCurveRec* record, std::uint8_t option, ZkBool* covered, ZkBool* closed, \
              std::int32_t value) {                                                                         \
        *record = {option, covered, closed, value};                                                         \
        Ask(StateId::state, record, next);                                                                  \
    }
// With no switch for closing, the field is null, so code that works on a curve record must not
// follow closed for the circles.
#define ZK_CIRCLE_ENTRY_(name, state)                                                                             \
    void name(std::int32_t* next, ZkCurveRec* record, std::uint8_t option, ZkBool* covered, std::int32_t value) { \
        *record = {option, covered, nullptr, value};                                                              \
        Ask(StateId::state, record, next);                                                                        \
    }
ZK_ARC_ENTRY_(menuArc2pt, Arc2Point)
ZK_ARC_ENTRY_(menuArc3pt, Arc3Point)
ZK_ARC_ENTRY_(menuArcCentAng, ArcCentreAngle)
ZK_ARC_ENTRY_(menuArcCentArc, ArcCentreArc)
ZK_ARC_ENTRY_(menuArcCentChrd, ArcCentreChord)
ZK_CIRCLE_ENTRY_(menuCrcRad, CircleRadius)
ZK_CIRCLE_ENTRY_(menuCrcDia, CircleDiameter)
ZK_CIRCLE_ENTRY_(menuCrc3pt, Circle3Point)
#undef ZK_ARC_ENTRY_
#undef ZK_CIRCLE_ENTRY_
// The record's value is left as the library had it.
void menuArcTan(std::int32_t* next, ZkCurveRec* record, std::uint8_t option, ZkBool* covered, ZkBool* closed) {
    // The fields are set one by one because assigning a whole record, as the other curve entries
    // do, would also overwrite the value.
    record->option = option;
    record->covered = covered;
    record->closed = closed;
    Ask(StateId::ArcTangent, record, next);
}
// The two values are cleared, for this tool takes only an option; menuMovedrag is the entry that
// fills them.
void menuText(std::uint8_t option, ZkOptionRec* record, std::int32_t* next) {
    *record = {option, 0, 0};
    Ask(StateId::Text, record, next);
}
void callBezbsp(std::uint8_t option, ZkOptionRec* record, std::int32_t* next) {
    *record = {option, 0, 0};
    Ask(StateId::SplineInput, record, next);
}
void menuMovedrag(std::uint8_t option, std::int32_t value1, std::int32_t value2, ZkOptionRec* record,
                  std::int32_t* next) {
    *record = {option, value1, value2};
    Ask(StateId::MoveDrag, record, next);
}
// No record goes with this state, so it is only named and Ask is not used.
void menuSaveImage(std::int32_t* next) { *next = static_cast<std::int32_t>(StateId::LibrarySaveImage); }
// The point in space takes its input style from the drawing, whatever the option.
void getpoint3(std::uint8_t /*option*/, ZkGetPoint3Rec* record, std::int32_t* next) {
    Ask(StateId::GetPoint3d, record, next);
}
void view_getcurr(ZkViewRec* view) {
    // Gives the library a copy: changing the record afterwards does not change the current view.
    Guard([&] { *view = Copy<ZkViewRec>(zk::view_getcurr()); });
}
// Uses the same record type as getlyr but another state, which also ends on a key.
void fgetlyr(ZkGetLayerRec* record, std::int32_t* next) { Ask(StateId::LibraryGetLayerOrKey, record, next); }

}  // namespace thunks

namespace {

#define ZK_NAME_ROW_(result, name, arguments) #name,
#define ZK_PENDING_NAME_ROW_(name) #name,
// The names stand in a table of their own, ahead of the rows, because the rows of the entries not
// built need IndexOf at compile time. Both tables come from the same list, so an index means the
// same entry in each.
constexpr std::string_view Names[] = {ZK_API_EXPORTS(ZK_NAME_ROW_, ZK_PENDING_NAME_ROW_)};
#undef ZK_NAME_ROW_
#undef ZK_PENDING_NAME_ROW_

// Runs only in the compiler. Reaching the throw is not allowed in a constant expression, so a name
// that is not in the list stops the build instead of failing at run time.
consteval std::size_t IndexOf(std::string_view name) {
    for (std::size_t i = 0; i < std::size(Names); ++i) {
        if (Names[i] == name) return i;
    }
    throw "not an exported name";
}

// An entry whose service is not built: it says so, answers 0 and ends the run.
template <std::size_t Index>
int NotBuilt() {
    // Each entry gets its own instance, because the function is called without anything that says
    // which entry was meant. The index is the template argument since a string literal cannot be
    // one; it leads back to the name for the message.
    NotAvailable(Names[Index]);
    RequestLibraryStop();
    return 0;
}

// The entry is never null: when built is false it points to an instance of NotBuilt, so the flag
// is the only way to tell the two kinds apart.
struct Row {
    std::string_view name;
    void* entry;
    bool built;
};

// The casts check each thunk against the header's type of its entry.
#define ZK_BUILT_ROW_(result, name, arguments) \
    Row{#name, reinterpret_cast<void*>(static_cast<zk_##name##_fn>(&thunks::name)), true},
// static_cast does not convert one function type to another, so this compiles only while the
// header's type of a pending entry matches NotBuilt. reinterpret_cast alone would hide a mismatch.
#define ZK_PENDING_ROW_(name) \
    Row{#name, reinterpret_cast<void*>(static_cast<zk_##name##_fn>(&NotBuilt<IndexOf(#name)>)), false},
const Row Rows[] = {ZK_API_EXPORTS(ZK_BUILT_ROW_, ZK_PENDING_ROW_)};
#undef ZK_BUILT_ROW_
#undef ZK_PENDING_ROW_

// Compares the counts only; that the order agrees follows from both tables being made from the
// same list.
static_assert(std::size(Rows) == std::size(Names));

// Sorted by name, for the search.
const std::vector<const Row*>& ByName() {
    // Built at the first lookup and kept for the rest of the run. The pointers stay valid because
    // Rows is a fixed array, and sorting pointers leaves Rows in the header's order, which
    // ExportName counts by.
    static const std::vector<const Row*> rows = [] {
        std::vector<const Row*> sorted;
        for (const Row& row : Rows) sorted.push_back(&row);
        std::ranges::sort(sorted, {}, &Row::name);
        return sorted;
    }();
    return rows;
}

const Row* FindRow(std::string_view name) {
    const auto& rows = ByName();
    const auto at = std::ranges::lower_bound(rows, name, {}, &Row::name);
    // lower_bound gives the first name that is not less than the one sought, which for an unknown
    // name is its neighbour or the end. Both tests are needed, and the end must be checked before
    // the pointer is followed. The match is exact, including case.
    return at != rows.end() && (*at)->name == name ? *at : nullptr;
}

// The function that libraries receive in the host table. The null test belongs here, since
// FindExport makes a string_view of the name and that cannot be done from a null pointer.
void* Find(const char* name) { return name ? FindExport(name) : nullptr; }

}  // namespace

// All that a library is given: the version, the size of the table and the lookup. It reaches every
// entry by name through Find. The table is static, so a library may keep its address.
const ZkHostTable& HostTable() {
    static const ZkHostTable table{ZK_API_VERSION, sizeof(ZkHostTable), &Find};
    return table;
}

void* FindExport(const char* name) {
    const Row* row = FindRow(name);
    // Null means that the name is unknown. An entry that is not built yet still has an address, so
    // a library that asks for it gets a pointer, and the run ends only if it is called.
    return row ? row->entry : nullptr;
}

std::size_t ExportCount() { return std::size(Rows); }
// The index must be below ExportCount and is not checked. It follows the order of the header's
// list, not the sorted one.
std::string_view ExportName(std::size_t index) { return Rows[index].name; }
bool ExportBuilt(std::string_view name) {
    const Row* row = FindRow(name);
    // False both for an unknown name and for an entry that is not built; FindExport tells the two
    // apart, as it gives null only for the first.
    return row && row->built;
}

}  // namespace zk::api
