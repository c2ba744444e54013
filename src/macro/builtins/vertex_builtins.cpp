/*
 * Carries out the macro operations on vertex chains and voids. Each function pops its operands in
 * the reverse of the order they were pushed, copies records out of macro memory, calls the kernel
 * routine and writes the changed records back or pushes an answer. The order of the pops is thus
 * the calling convention of an operation and cannot be rearranged. The functions keep no state
 * between calls: what lasts is in macro memory and the current drawing. The table at the end ties
 * each operation number to its function.
 */
#include "macro/builtins/vertex_builtins.h"

#include <optional>

#include "geometry/angles.h"
#include "kernel/model/measures/polyline_measures.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/polylines/vertices.h"
#include "kernel/model/polylines/voids.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/records/drawing.h"
#include "kernel/store/db_error.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/entity_layout.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

using M = MacroMachine;

// A vertex copied out of macro memory, with the address it came from. Changes to the copy reach
// the macro only through PutBack.
struct VertexVar {
    MacroAddr address = 0;
    TPolyvertRec vertex;
};
VertexVar PopVertex(M& m) {
    const MacroAddr address = m.Stack().PopAddr();
    return {address, MacroGetVertex(m.Memory(), address, CurrentDrawing())};
}
void PutBack(M& m, const VertexVar& var) { MacroPutVertex(m.Memory(), var.address, var.vertex); }

// The two address variables that hold the ends of a chain: the last on top.
struct ChainVars {
    MacroAddr first = 0;
    MacroAddr last = 0;
    ChainEnds ends;
};
// What is popped are addresses of variables, and the entity addresses are then read through them.
// The ends are copies that a kernel call can move, so an operation that changes the chain has to
// put them back.
ChainVars PopChain(M& m) {
    ChainVars chain;
    chain.last = m.Stack().PopAddr();
    chain.first = m.Stack().PopAddr();
    chain.ends = {m.Memory().GetEntAddr(chain.first), m.Memory().GetEntAddr(chain.last)};
    return chain;
}
void PutBack(M& m, const ChainVars& chain) {
    m.Memory().PutEntAddr(chain.first, chain.ends.first);
    m.Memory().PutEntAddr(chain.last, chain.ends.last);
}

// A void variable: the stored void that it names, read through the void loader, with the macro's fields over it.
EntityVar PopVoid(M& m) {
    const MacroAddr address = m.Stack().PopAddr();
    MacroEntityBytes bytes{};
    m.Memory().MacroGet(bytes.data(), address, bytes.size());
    const lgl_addr stored = m.Memory().GetEntAddr(address + MacroEntityAddressAt);
    const auto loaded = stored ? void_load(CurrentDrawing(), stored) : std::nullopt;
    // With a zero address or a void that cannot be loaded, the macro's fields go over a fresh void
    // entity instead, so the result is a complete record either way.
    TEntityRec hole = loaded ? *loaded : InitEntity(EntityKind::Void);
    MacroToEntity(bytes, hole);
    return {address, hole};
}

// The variable is only written, so what it held before does not matter.
void Init(M& m) { MacroPutVertex(m.Memory(), m.Stack().PopAddr(), polyvert_init()); }

void Add(M& m) {
    ChainVars chain = PopChain(m);
    VertexVar v = PopVertex(m);
    // On a refusal the function leaves before either PutBack, so the macro's vertex and its two
    // chain variables stay as they were.
    if (!polyvert_add(v.vertex, chain.ends)) {
        m.MacroError(msg::MacroVertexRefused);
        return;
    }
    PutBack(m, v);
    PutBack(m, chain);
}

// Takes the same operands as Add, with one entity address between the chain and the vertex. That
// one is passed by value, not through a variable, and so is not written back.
void Insert(M& m) {
    ChainVars chain = PopChain(m);
    const lgl_addr at = m.Stack().PopEntAddr();
    VertexVar v = PopVertex(m);
    if (!polyvert_ins(v.vertex, at, chain.ends)) {
        m.MacroError(msg::MacroVertexRefused);
        return;
    }
    PutBack(m, v);
    PutBack(m, chain);
}

void Get(M& m) {
    m.Stack().PopEntAddr();  // a third address, of no use here
    const lgl_addr first = m.Stack().PopEntAddr();
    const lgl_addr at = m.Stack().PopEntAddr();
    const MacroAddr variable = m.Stack().PopAddr();
    // A zero address counts as no vertex and is not looked up. The variable then keeps its
    // content, and the macro learns of it from the false that is pushed.
    const auto vertex = at ? polyvert_get(at, first) : std::nullopt;
    if (vertex) MacroPutVertex(m.Memory(), variable, *vertex);
    m.Stack().PushBool(vertex.has_value());
}

void Delete(M& m) {
    ChainVars chain = PopChain(m);
    VertexVar v = PopVertex(m);
    // The vertex and both ends are put back whatever the call did to them. Unlike Add and Insert,
    // this operation raises no macro error of its own.
    polyvert_del(v.vertex, chain.ends);
    PutBack(m, v);
    PutBack(m, chain);
}

void Update(M& m) {
    const VertexVar v = PopVertex(m);
    polyvert_update(v.vertex);
    PutBack(m, v);
}

void Copy(M& m) {
    const MacroAddr newLast = m.Stack().PopAddr();
    const MacroAddr newFirst = m.Stack().PopAddr();
    m.Stack().PopAddr();  // the source's last vertex: the chain leads from its first
    const MacroAddr first = m.Stack().PopAddr();
    Drawing& drawing = CurrentDrawing();
    // The current drawing is both source and target, so the copy lands beside the original. If it
    // fails, the two variables for the new ends are not written.
    const auto copy = DbPolyvertCopy(drawing, m.Memory().GetEntAddr(first), drawing);
    if (!copy) {
        m.MacroError(msg::MacroVertexRefused);
        return;
    }
    m.Memory().PutEntAddr(newFirst, copy->first);
    m.Memory().PutEntAddr(newLast, copy->last);
}

void Count(M& m) {
    const lgl_addr first = m.Stack().PopEntAddr();
    // A chain without a first vertex counts as 0. The count is narrowed to 16 bits, the size of
    // integer that goes on the stack here.
    m.Stack().PushInt(static_cast<std::int16_t>(first ? polyvert_count(CurrentDrawing(), first) : 0));
}

void ToEntity(M& m) {
    // Popped in a statement of its own, because C++ does not fix the order in which the arguments
    // of the call below are evaluated, and the vertex lies under this address.
    const MacroAddr ent = m.Stack().PopAddr();
    MacroPutEnt(m.Memory(), ent, polyvert2ent(PopVertex(m).vertex));
}

void FromEntity(M& m) {
    const Turn turn = m.Stack().PopBool() ? Turn::Anticlockwise : Turn::Clockwise;
    const MacroAddr variable = m.Stack().PopAddr();
    const auto vertex = ent2polyvert(PopEntity(m).ent, turn);
    // An entity that yields no vertex leaves a fresh one in the variable, so the macro never goes
    // on with the old content.
    MacroPutVertex(m.Memory(), variable, vertex.value_or(polyvert_init()));
}

void Distance(M& m) {
    // The point lies above the vertex and has to be off the stack before PopVertex runs.
    const Point p = PopPoint(m);
    m.Stack().PushReal(disfrompolyvert(PopVertex(m).vertex, p));
}

void BulgeToArc(M& m) {
    const MacroAddr dir = m.Stack().PopAddr();
    const MacroAddr end = m.Stack().PopAddr();
    const MacroAddr start = m.Stack().PopAddr();
    const MacroAddr radius = m.Stack().PopAddr();
    const MacroAddr centre = m.Stack().PopAddr();
    const double bulge = m.Stack().PopReal();
    const Point p2 = PopPoint(m);
    const Point p1 = PopPoint(m);
    // Written before the early return, so the macro gets a direction for a straight segment too. A
    // bulge of 0 stores 0 and leaves the other four variables alone; a bulge of -0.5 also stores 0
    // but goes on to fill them.
    m.Memory().PutByte(dir, bulge > 0 ? 1 : 0);
    // A straight segment has no arc.
    if (bulge == 0) return;
    const BulgeArc arc = PvertBulgeToArc(p1, p2, bulge);
    // The angles that the macro receives are those fixangs returns, not the raw sweep of the arc.
    const Sweep sweep = fixangs(arc.sweep);
    MacroPutPnt(m.Memory(), centre, arc.circle.centre);
    m.Memory().PutReal(radius, arc.circle.radius);
    m.Memory().PutReal(start, sweep.start);
    m.Memory().PutReal(end, sweep.end);
}

// The three reals come as the end, the radius and the start angle.
void ArcToBulge(M& m) {
    const MacroAddr bulge = m.Stack().PopAddr();
    const MacroAddr q2 = m.Stack().PopAddr();
    const MacroAddr q1 = m.Stack().PopAddr();
    const Turn turn = m.Stack().PopBool() ? Turn::Anticlockwise : Turn::Clockwise;
    const double start = m.Stack().PopReal();
    const double radius = m.Stack().PopReal();
    const double end = m.Stack().PopReal();
    const Point centre = PopPoint(m);
    // The reals are regrouped here: centre and radius make the circle, start and end the sweep.
    // The segment's from point then goes to q1 and its to point to q2.
    const BulgeSegment segment = ArcToPvertBulge({{centre, radius}, {start, end}}, turn);
    MacroPutPnt(m.Memory(), q1, segment.from);
    MacroPutPnt(m.Memory(), q2, segment.to);
    m.Memory().PutReal(bulge, segment.bulge);
}

void Area(M& m) {
    m.Stack().PopEntAddr();  // the last vertex: the chain closes on its own
    const lgl_addr first = m.Stack().PopEntAddr();
    m.Stack().PushReal(first ? pvert_area(Vertices(CurrentDrawing(), first)) : 0);
}

void Perimeter(M& m) {
    // The last vertex is popped only to reach the first one beneath it, as in Area.
    m.Stack().PopEntAddr();
    const lgl_addr first = m.Stack().PopEntAddr();
    m.Stack().PushReal(first ? pvert_perim(Vertices(CurrentDrawing(), first)) : 0);
}

// The area into r, its first moments into b and the centroid into a.
void Centroid(M& m) {
    m.Stack().PopBool();  // two flags that this measure does not need
    m.Stack().PopBool();
    const MacroAddr r = m.Stack().PopAddr();
    const MacroAddr b = m.Stack().PopAddr();
    const MacroAddr a = m.Stack().PopAddr();
    m.Stack().PopEntAddr();
    const lgl_addr first = m.Stack().PopEntAddr();
    // Without a first vertex the moments are default ones, and all three variables are still
    // written.
    const AreaMoments moments = first ? pline_centroid(Vertices(CurrentDrawing(), first)) : AreaMoments{};
    MacroPutPnt(m.Memory(), a, moments.Centroid());
    MacroPutPnt(m.Memory(), b, moments.moments);
    m.Memory().PutReal(r, moments.area);
}

void VoidInit(M& m) {
    const MacroAddr hole = m.Stack().PopAddr();
    const EntityVar owner = PopEntity(m);
    TEntityRec record;
    // The owner is only read: the new record goes to the void's variable, and nothing is put back
    // for the owner.
    void_recinit(owner.ent, record);
    MacroPutEnt(m.Memory(), hole, record);
}

void VoidAdd(M& m) {
    EntityVar hole = PopEntity(m);
    EntityVar owner = PopEntity(m);
    // The answer goes on the stack instead of raising an error, and both records are put back even
    // when it is false.
    m.Stack().PushBool(void_add(owner.ent, hole.ent));
    PutBack(m, hole);
    PutBack(m, owner);
}

void VoidUpdate(M& m) {
    // PopVoid rather than PopEntity, so that what the stored void holds beyond the macro's fields
    // is still in the record passed to the update. The macro's variable is not rewritten.
    EntityVar hole = PopVoid(m);
    void_update(hole.ent);
}

void VoidLoad(M& m) {
    const lgl_addr at = m.Stack().PopEntAddr();
    const MacroAddr variable = m.Stack().PopAddr();
    const auto hole = at ? void_load(CurrentDrawing(), at) : std::nullopt;
    if (hole) MacroPutEnt(m.Memory(), variable, *hole);
    m.Stack().PushBool(hole.has_value());
}

// Takes the same operands as VoidLoad but pushes no answer: a void that cannot be read is a
// database error. RaiseDbError has to leave the function, since the line after it dereferences the
// result.
void VoidLoadOrFail(M& m) {
    const lgl_addr at = m.Stack().PopEntAddr();
    const MacroAddr variable = m.Stack().PopAddr();
    const auto hole = at ? void_load(CurrentDrawing(), at) : std::nullopt;
    if (!hole) RaiseDbError(DbError::VoidUnreadable);
    MacroPutEnt(m.Memory(), variable, *hole);
}

void VoidDelete(M& m) {
    // The void lies above its owner on the stack and is read through the void loader, while the
    // owner is taken as an ordinary entity.
    EntityVar hole = PopVoid(m);
    EntityVar owner = PopEntity(m);
    void_del(owner.ent, hole.ent);
    PutBack(m, hole);
    PutBack(m, owner);
}

void VoidDeleteAll(M& m) {
    EntityVar owner = PopEntity(m);
    void_delall(owner.ent);
    PutBack(m, owner);
}

constexpr OpTable E222 = OpTable::Escape222;

// The number selects the function, so a changed number would send a macro that uses it to another
// operation.
constexpr BuiltinOp Ops[] = {
    {E222, 199, Init},           {E222, 200, Add},        {E222, 213, Insert},        {E222, 201, Get},
    {E222, 202, Delete},         {E222, 203, Update},     {E222, 204, Copy},          {E222, 205, Count},
    {E222, 208, ToEntity},       {E222, 209, FromEntity}, {E222, 214, Distance},      {E222, 206, BulgeToArc},
    {E222, 207, ArcToBulge},     {E222, 225, Area},       {E222, 226, Perimeter},     {E222, 227, Centroid},
    {E222, 96, VoidInit},        {E222, 97, VoidAdd},     {E222, 98, VoidUpdate},     {E222, 99, VoidLoad},
    {E222, 101, VoidLoadOrFail}, {E222, 100, VoidDelete}, {E222, 102, VoidDeleteAll},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const BuiltinOp> MacroVertexOps() { return Ops; }

}  // namespace zk
