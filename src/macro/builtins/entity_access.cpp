/*
 * Runs the macro built-ins that work on entities, search modes and selection sets. A built-in pops
 * its arguments from the top of the stack down, so the last one the macro pushed comes first,
 * calls the kernel on the current drawing, and stores changed records back or pushes a result.
 * Entity and mode variables are copies in macro memory: a change made by the kernel reaches the
 * macro only when the record is put back. A walk depends on this, as its position travels in the
 * mode variable from one call to the next.
 */
#include "macro/builtins/entity_access.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "base/clock.h"
#include "base/scoped.h"
#include "base/settings/program_ini.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "kernel/model/dimensions/new_dimension.h"
#include "kernel/model/entities/copy.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/extents/entity_extents.h"
#include "kernel/model/extents/window_tests.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/switches.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

constexpr int SetCount = 16;
// Highest entity kind accepted from a macro; a number is checked against it before the cast to
// EntityKind.
constexpr int LastKind = static_cast<int>(EntityKind::LastObject);
constexpr std::size_t AttributeNameLength = 12;
constexpr std::size_t DimensionTextLength = 80;

// A set number from a macro, or none after the stop that says why.
std::optional<SelectionSet> PopSet(MacroMachine& m) {
    // The number is off the stack even when it is refused. Callers then return at once, so a
    // built-in that normally pushes a result pushes none after this stop.
    const int number = m.Stack().PopInt();
    if (number < 0 || number >= SetCount) {
        m.MacroError(msg::MacroNoSuchSet);
        return std::nullopt;
    }
    return SelectionSet{number};
}

// A change of a mode variable: read, changed, written back.
template <class Fn>
void ChangeMode(MacroMachine& m, Fn change) {
    // The variable's address is popped here, so a caller must first pop whatever lies above it on
    // the stack. The record is written back even when the change did nothing.
    ModeVar var = PopMode(m);
    change(var.mode);
    PutBack(m, var);
}

// A change of an entity variable: read, changed, written back.
template <class Fn>
void ChangeEntity(MacroMachine& m, Fn change) {
    EntityVar var = PopEntity(m);
    change(var.ent);
    PutBack(m, var);
}

void FreshMode(MacroMachine& m, TModeRec mode) {
    // Both kinds of fresh mode start with the unlocked filter; a macro that wants locked entities
    // has to ask with MacroModeLocked afterwards.
    mode_lyrlocked(mode, LockFilter::Unlocked);
    MacroPutMode(m.Memory(), m.Stack().PopAddr(), mode);
}

}  // namespace

EntityAccessSettings& MacroEntityAccessSettings() {
    static EntityAccessSettings settings;
    return settings;
}

void ReadEntityAccessSettings() { MacroEntityAccessSettings().oldEntNear = Read_Ini_Bool("ZKAL", "OldEntNear", true); }

void MacroIsNil(MacroMachine& m) { m.Stack().PushBool(!m.Stack().PopEntAddr()); }

void MacroSetNil(MacroMachine& m) { m.Memory().PutEntAddr(m.Stack().PopAddr(), lgl_addr{}); }

// Takes a packed address apart: the low 16 bits go to the page variable and the high 16 bits to
// the offset variable. 0x00120034 gives page 52 and offset 18. A half of 0x8000 or more is stored
// as a negative number, so 0xFFFF reads as -1.
void MacroSplitAddress(MacroMachine& m) {
    const MacroAddr page = m.Stack().PopAddr();
    const MacroAddr offset = m.Stack().PopAddr();
    const MacroAddr packed = m.Stack().PopAddr();
    m.Memory().PutInt(page, static_cast<std::int16_t>(packed & 0xFFFFu));
    m.Memory().PutInt(offset, static_cast<std::int16_t>(packed >> 16));
}

void MacroJoinAddress(MacroMachine& m) {
    const std::int16_t page = m.Stack().PopInt();
    const std::int16_t offset = m.Stack().PopInt();
    // No arithmetic is needed: the two words are pushed back in swapped order, offset on top, and
    // together they form the address on the stack.
    m.Stack().PushInt(page);
    m.Stack().PushInt(offset);
}

void MacroModeInit(MacroMachine& m) { FreshMode(m, mode_init()); }

void MacroModeInit1(MacroMachine& m) { FreshMode(m, mode_init1()); }

// A number outside OneLayer to AllLayers leaves the mode as it was.
void MacroModeLayers(MacroMachine& m) {
    const int kind = m.Stack().PopInt();
    ChangeMode(m, [kind](TModeRec& mode) {
        // Only the scans that need no further argument can be chosen here.
        if (kind >= static_cast<int>(Scan::OneLayer) && kind <= static_cast<int>(Scan::AllLayers)) {
            mode_lyr(mode, Scan{kind});
        }
    });
}

void MacroModeLocked(MacroMachine& m) {
    const bool locked = m.Stack().PopBool();
    ChangeMode(m,
               [locked](TModeRec& mode) { mode_lyrlocked(mode, locked ? LockFilter::Locked : LockFilter::Unlocked); });
}

void MacroModeStop(MacroMachine& m) {
    ChangeMode(m, [](TModeRec& mode) { mode_stp(mode); });
}

void MacroModeOneLayer(MacroMachine& m) {
    const lgl_addr layer = m.Stack().PopEntAddr();
    ChangeMode(m, [layer](TModeRec& mode) { mode_1lyr(mode, layer); });
}

void MacroModeBox(MacroMachine& m) {
    // The corners come off in reverse, the second one first and y before x. Both get z 0.
    const double y2 = m.Stack().PopReal();
    const double x2 = m.Stack().PopReal();
    const double y1 = m.Stack().PopReal();
    const double x1 = m.Stack().PopReal();
    ChangeMode(m, [&](TModeRec& mode) { mode_box_pt(mode, {x1, y1, 0}, {x2, y2, 0}); });
}

void MacroModeFence(MacroMachine& m) {
    const int count = m.Stack().PopInt();
    const MacroPolygon polygon = MacroGetPoly(m.Memory(), m.Stack().PopAddr());
    // The mode is popped before the count is checked, so the stack is left the same whether or not
    // the count is good. On a bad count the mode variable is not written.
    ModeVar var = PopMode(m);
    if (count < 1 || count > static_cast<int>(polygon.size())) {
        m.MacroError(msg::MacroPolygonCount);
        return;
    }
    // Only the first count points form the fence; the rest of the macro's polygon is ignored.
    mode_fence(var.mode, std::span(polygon).first(static_cast<std::size_t>(count)));
    PutBack(m, var);
}

void MacroModeKind(MacroMachine& m) {
    const int kind = m.Stack().PopInt();
    ChangeMode(m, [kind](TModeRec& mode) {
        // A kind outside 0 to LastKind sets no filter and leaves the mode unchanged.
        if (kind >= 0 && kind <= LastKind) mode_enttype(mode, static_cast<EntityKind>(kind));
    });
}

void MacroModeChain(MacroMachine& m) {
    const EntityVar ent = PopEntity(m);
    ChangeMode(m, [&](TModeRec& mode) { ModeSetChain(mode, ent.ent.addr); });
}

void MacroModeGroup(MacroMachine& m) {
    EntityVar ent = PopEntity(m);
    ChangeMode(m, [&](TModeRec& mode) { ModeSetGroup(mode, ent.ent); });
    // ModeSetGroup works on the entity record itself, unlike MacroModeChain, which passes just the
    // address; the entity variable is therefore stored again too.
    PutBack(m, ent);
}

void MacroModeSymbol(MacroMachine& m) {
    const TSymbolRec symbol = MacroGetSym(m.Memory(), m.Stack().PopAddr(), CurrentDrawing());
    // A symbol is searched as a chain that starts at the first entity of its list.
    ChangeMode(m, [&](TModeRec& mode) { ModeSetChain(mode, symbol.entities.first); });
}

void MacroModeSet(MacroMachine& m) {
    const auto set = PopSet(m);
    if (!set) return;
    ChangeMode(m, [set](TModeRec& mode) {
        mode_ss(mode, *set);
        // Choosing a set also resets the lock filter, so a filter set earlier with MacroModeLocked
        // is lost and must be set after this call.
        mode_lyrlocked(mode, LockFilter::Unlocked);
    });
}

void MacroModeAttribute(MacroMachine& m) {
    std::string name = ReadString(m, PopStringArgument(m));
    // A longer name is cut to 12 characters before it becomes the filter.
    name.resize(std::min(name.size(), AttributeNameLength));
    ChangeMode(m, [&](TModeRec& mode) { mode_atr(mode, name); });
}

void MacroModeIgnore(MacroMachine& m) {
    ChangeMode(m, [](TModeRec& mode) { mode_ignore(mode); });
}

void MacroEntFirst(MacroMachine& m) {
    ModeVar var = PopMode(m);
    const lgl_addr first = ent_first(var.mode);
    // The search leaves its position in the mode; without this write MacroEntNext would start from
    // a stale one.
    PutBack(m, var);
    m.Stack().PushEntAddr(first);
}

void MacroEntNext(MacroMachine& m) {
    ModeVar var = PopMode(m);
    const EntityVar ent = PopEntity(m);
    // The step needs both records: the entity to go on from and the mode that holds the filters
    // and the position.
    const lgl_addr next = ent_next(ent.ent, var.mode);
    PutBack(m, var);
    m.Stack().PushEntAddr(next);
}

void MacroEntGet(MacroMachine& m) {
    const lgl_addr address = m.Stack().PopEntAddr();
    const MacroAddr variable = m.Stack().PopAddr();
    // A nil address is not looked up and counts as not found. The variable is then overwritten
    // with a blank entity of kind 0 and false is pushed, so the macro must test the result before
    // using the record.
    const auto ent = address ? ent_get(address) : std::nullopt;
    MacroPutEnt(m.Memory(), variable, ent ? *ent : InitEntity(EntityKind{0}));
    m.Stack().PushBool(ent.has_value());
}

void MacroEntDraw(MacroMachine& m) {
    const DrawMode mode = DrawModeFromMacro(m.Stack().PopInt());
    ChangeEntity(m, [mode](TEntityRec& ent) { ent_draw_dl(ent, mode); });
}

void MacroEntInit(MacroMachine& m) {
    const int kind = m.Stack().PopInt();
    const MacroAddr variable = m.Stack().PopAddr();
    MacroPutEnt(m.Memory(), variable,
                InitEntity(kind >= 0 && kind <= LastKind ? static_cast<EntityKind>(kind) : EntityKind{0}));
}

void MacroEntCopy(MacroMachine& m) {
    const bool options = m.Stack().PopBool();
    const bool currentLayer = m.Stack().PopBool();
    const MacroAddr copyVariable = m.Stack().PopAddr();
    EntityVar source = PopEntity(m);
    const auto copy = ent_copy(source.ent, currentLayer ? CopyTo::CurrentLayer : CopyTo::OwnLayer,
                               CopyOptions{.selectionSets = options});
    if (!copy) {
        // Neither variable has been written at this point, so a failed copy leaves both as they
        // were.
        m.MacroError(msg::MacroCopyFailed);
        return;
    }
    MacroPutEnt(m.Memory(), copyVariable, *copy);
    // The source is read again from the drawing, so its variable gets the record as stored after
    // the copy. It is written last: if the macro names one variable for both, that variable ends
    // up holding the source.
    source.ent = GetEntityOrFail(source.ent.addr);
    PutBack(m, source);
}

void MacroEntDel(MacroMachine& m) {
    ChangeEntity(m, [](TEntityRec& ent) { ent_del(ent); });
}

void MacroEntUpdate(MacroMachine& m) {
    ChangeEntity(m, [](TEntityRec& ent) { ent_update(ent); });
}

void MacroEntUpdateLocked(MacroMachine& m) {
    ChangeEntity(m, [](TEntityRec& ent) {
        // A named local, so that the override lasts through ent_update; it ends with the lambda,
        // before the variable is written back.
        const Override unlocked(Switches().lockOverride, true);
        ent_update(ent);
    });
}

void MacroEntNear(MacroMachine& m) {
    const bool report = m.Stack().PopBool();
    ModeVar var = PopMode(m);
    const double y = m.Stack().PopReal();
    const double x = m.Stack().PopReal();
    const MacroAddr variable = m.Stack().PopAddr();
    // The search runs on a copy, so that the scan can be widened for this call without losing the
    // macro's own choice. With oldEntNear on, a OneLayer mode searches as LayersOn; other scans
    // are left alone.
    TModeRec search = var.mode;
    if (MacroEntityAccessSettings().oldEntNear && search.scan == Scan::OneLayer) {
        search.scan = Scan::LayersOn;
    }
    // The macro gives only x and y; z is the drawing's current base height.
    const Point at{x, y, CurrentDrawing().Vars().z.base};
    const auto found = ent_near_pnt(at, search, report ? ReportMiss::Yes : ReportMiss::No);
    m.Stack().PushBool(found.has_value());
    if (found) {
        MacroPutEnt(m.Memory(), variable, *found);
    } else {
        // On a miss the whole entity variable is filled with zero bytes, so no earlier find
        // remains in it. This differs from MacroEntGet, which stores an initialised entity.
        const std::array<std::byte, MacroEntitySize> zeros{};
        m.Memory().MacroPut(zeros.data(), variable, zeros.size());
    }
    // The walk's position is the search's; the scan is the macro's own.
    search.scan = var.mode.scan;
    // The scan has to be restored before this move, because the move overwrites the record that
    // still held it.
    var.mode = std::move(search);
    PutBack(m, var);
}

void MacroStopGroup(MacroMachine&) { StopGroupOnLayer(CurrentDrawing().Vars().layers.current); }

void MacroEntExtent(MacroMachine& m) {
    const MacroAddr high = m.Stack().PopAddr();
    const MacroAddr low = m.Stack().PopAddr();
    // An entity without an extent gives the corners of a default Box, and no error tells the macro
    // so.
    const Box box = ent_extent(PopEntity(m).ent).value_or(Box{});
    MacroPutPnt(m.Memory(), low, box.min);
    MacroPutPnt(m.Memory(), high, box.max);
}

void MacroEntSetUnused(MacroMachine& m) {
    const bool unused = m.Stack().PopBool();
    ChangeEntity(m, [unused](TEntityRec& ent) { ent_setunused(ent, unused); });
}

void MacroEntRelink(MacroMachine& m) {
    // The entity to move is on top and its anchor beneath, the reverse of the order in which
    // ent_relink takes them. Both records are stored again afterwards.
    EntityVar moved = PopEntity(m);
    EntityVar anchor = PopEntity(m);
    ent_relink(anchor.ent, moved.ent);
    PutBack(m, anchor);
    PutBack(m, moved);
}

void MacroCalcText(MacroMachine& m) {
    const int source = m.Stack().PopInt();
    // A number outside Text to Report is taken as Text.
    const bool known = source >= static_cast<int>(TextSource::Text) && source <= static_cast<int>(TextSource::Report);
    ChangeEntity(m, [&](TEntityRec& ent) { calctext(ent, known ? TextSource{source} : TextSource::Text); });
}

void MacroDimensionText(MacroMachine& m) {
    const MacroAddr dest = m.Stack().PopAddr();
    TEntityRec ent = PopEntity(m).ent;
    // Both arguments are already popped, so the stack is right here too; the destination string
    // keeps its old text.
    if (ent.kind != EntityKind::Dimension) return;
    std::string text = ComputeLinearDimensionValue(ent).text;
    // This built-in receives a bare address without bounds, so the fixed limit of 80 characters
    // stands in for a capacity and the macro's string must have room for that many.
    text.resize(std::min(text.size(), DimensionTextLength));
    m.Memory().PutStr(dest, text);
}

void MacroCalcDimension(MacroMachine& m) {
    const Point p3 = PopPoint(m);
    const Point p2 = PopPoint(m);
    const Point p1 = PopPoint(m);
    ChangeEntity(m, [&](TEntityRec& ent) {
        // Only the dimension part is taken from the computed entity; the address and other fields
        // of the macro's record stay its own.
        ent.dim = calcdim(p1, p2, p3).dim;
        DrawEntNoArrows(ent);
    });
}

void MacroEntInCircle(MacroMachine& m) {
    const double radius = m.Stack().PopReal();
    const Point centre = PopPoint(m);
    m.Stack().PushBool(ent_incirc(PopEntity(m).ent, Circle{centre, radius}));
}

void MacroHilite(MacroMachine& m) {
    const bool redraw = m.Stack().PopBool();
    const bool keepInSet = m.Stack().PopBool();
    EntityVar var = PopEntity(m);
    // The on/off flag lies beneath the entity's address, so it can be popped only after PopEntity.
    const bool on = m.Stack().PopBool();
    hi_lite(on, var.ent, {.keepInSet = keepInSet, .redraw = redraw});
    PutBack(m, var);
}

void MacroUnhiliteAll(MacroMachine& m) {
    const bool redraw = m.Stack().PopBool();
    const bool keepInSet = m.Stack().PopBool();
    unhilite_all(CurrentDrawing(), {.keepInSet = keepInSet, .redraw = redraw, .recorded = false});
}

void MacroSetClear(MacroMachine& m) {
    if (const auto set = PopSet(m)) ssClear(*set);
}

void MacroSetAdd(MacroMachine& m) {
    EntityVar var = PopEntity(m);
    const auto set = PopSet(m);
    if (!set) return;
    // A refusal stops the macro and leaves the entity variable unwritten.
    if (!ssAdd(*set, var.ent)) {
        m.MacroError(msg::MacroSetRefused);
        return;
    }
    // With the bits it has now, so that a test of membership through the variable says yes.
    PutBack(m, var);
}

void MacroSetDel(MacroMachine& m) {
    EntityVar var = PopEntity(m);
    const auto set = PopSet(m);
    if (!set) return;
    // Tells the macro what ssDel answered. With a bad set number the function has already
    // returned, with neither a result nor a write.
    m.Stack().PushBool(ssDel(*set, var.ent));
    PutBack(m, var);
}

void MacroSetMember(MacroMachine& m) {
    const EntityVar var = PopEntity(m);
    const auto set = PopSet(m);
    if (set) m.Stack().PushBool(ssMember(*set, var.ent));
}

void MacroSetLength(MacroMachine& m) {
    if (const auto set = PopSet(m)) m.Stack().PushInt(static_cast<std::int16_t>(ssLength(*set)));
}

void MacroSetDelAll(MacroMachine& m) {
    ChangeEntity(m, [](TEntityRec& ent) { ssDelAll(ent); });
}

void MacroEntGroup(MacroMachine& m) {
    ChangeEntity(m, [](TEntityRec& ent) {
        // An entity for which ent_group finds nothing stays as it is. Otherwise the variable now
        // stands for the entity that was found, not the one passed in.
        if (const auto first = ent_group(ent)) ent = *first;
    });
}

void MacroGetSetName(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    const int set = m.Stack().PopInt();
    // Names have their own limit, NamedSetCount, because the number indexes the names array;
    // PopSet checks against SetCount and would not guard that index.
    if (set < 0 || set >= NamedSetCount) {
        m.MacroError(msg::MacroSetNameUnreadable);
        return;
    }
    std::string name = CurrentDrawing().Vars().sets.names[static_cast<std::size_t>(set)];
    name.resize(std::min<std::size_t>(name.size(), SetNameLength));
    // Drops the padding blanks. "WALLS" followed by blanks has its last other character at index
    // 4, so erasing starts at 5. For a name of blanks only, the search gives npos, npos + 1 wraps
    // to 0, and the name comes out empty.
    name.erase(name.find_last_not_of(' ') + 1);
    WriteString(m, dest, name);
}

void MacroSetSetName(MacroMachine& m) {
    std::string name = ReadString(m, PopStringArgument(m));
    const int set = m.Stack().PopInt();
    if (set < 0 || set >= NamedSetCount) {
        m.MacroError(msg::MacroSetNameUnwritable);
        return;
    }
    // Names are kept at a fixed length: a shorter one is padded with blanks, which MacroGetSetName
    // strips again, and a longer one is cut.
    name.resize(SetNameLength, ' ');
    CurrentDrawing().Vars().sets.names[static_cast<std::size_t>(set)] = name;
}

void MacroReadClock(MacroMachine& m) {
    m.Stack().PopAddr();  // the seventh variable keeps what the macro gave it
    const ClockParts now = GetClockParts();
    // The order follows the stack: the address for the seconds is popped first and the one for the
    // year last, so the macro pushes the year's variable first. Reordering this list would put
    // values in the wrong variables.
    for (const int part : {now.time.second, now.time.minute, now.time.hour, now.day, now.month, now.year}) {
        m.Memory().PutInt(m.Stack().PopAddr(), static_cast<std::int16_t>(part));
    }
}

}  // namespace zk
