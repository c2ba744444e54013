/*
 * Reads and changes numbered settings for a running macro by way of a small byte buffer. A number
 * is looked up in one of two tables, which give its kind and the address of its field, and
 * Transfer converts between that field and the macro's narrower form. Both instructions start with
 * FetchSysVar, which loads the present value; a read then pushes the buffer's bytes, and a write
 * pops new bytes over them and transfers back. Layer settings pass through a copy of the current
 * layer's record, which has to be put back, while the others are changed in place.
 */
#include "macro/sysvars/system_variables.h"
#include "macro/records/unaligned.h"

#include <cstring>
#include <optional>
#include <span>
#include <type_traits>

#include "engine/cursor/rubber_band.h"
#include "kernel/model/layers/layers.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/machine/macro_machine.h"
#include "macro/memory/macro_memory.h"
#include "macro/messages.h"
#include "macro/records/macro_values.h"

namespace zk {
namespace {

// The C++ type that a field of each kind must have, for the checks in VAR and LAYER. ThreeState
// and None have no specialization, so a row of either kind does not compile through the macros and
// is written out by hand.
template <SysVarKind kind>
struct ProgramType;
template <>
struct ProgramType<SysVarKind::Integer> {
    using type = int;
};
template <>
struct ProgramType<SysVarKind::Real> {
    using type = double;
};
template <>
struct ProgramType<SysVarKind::Boolean> {
    using type = bool;
};
template <>
struct ProgramType<SysVarKind::Address> {
    using type = lgl_addr;
};
template <>
struct ProgramType<SysVarKind::Point> {
    using type = Point;
};

// The field is found by a function rather than a stored address, because it depends on the drawing
// passed in at the call. It is null for a kind that moves no bytes, so test it before calling.
struct SysVarRow {
    int number;
    SysVarKind kind;
    void* (*field)(Drawing& drawing);
};

// Rows of this type are indexed by number, not searched: a row's place in the table must equal its
// number.
struct LayerRow {
    int number;
    SysVarKind kind;
    void* (*field)(TLayerRec& layer);
};

// The void pointer loses the field's type and Transfer casts it back by kind alone, so the exact
// type is checked here, where a wrong kind stops the build.
#define VAR(number, kind, name)                                                                          \
    SysVarRow {                                                                                          \
        number, SysVarKind::kind, [](Drawing& d) -> void* {                                              \
            static_assert(std::is_same_v<decltype(d.Vars().name), ProgramType<SysVarKind::kind>::type>); \
            return &d.Vars().name;                                                                       \
        }                                                                                                \
    }
// Only the size is compared here, so the kind must be chosen with care: any 8-byte field would
// pass as Real, yet Transfer will treat it as a double.
#define LAYER(number, kind, name)                                                         \
    LayerRow {                                                                            \
        number, SysVarKind::kind, [](TLayerRec& l) -> void* {                             \
            static_assert(sizeof(l.name) == sizeof(ProgramType<SysVarKind::kind>::type)); \
            return &l.name;                                                               \
        }                                                                                 \
    }

// The current layer's grid, in x and y.
constexpr LayerRow LayerRows[] = {
    LAYER(0, Integer, lock),
    LAYER(1, Real, grid.snapSpacing.x),
    LAYER(2, Real, grid.snapSpacing.y),
    LAYER(3, Real, grid.firstSpacing.x),
    LAYER(4, Real, grid.firstSpacing.y),
    LAYER(5, Real, grid.secondSpacing.x),
    LAYER(6, Real, grid.secondSpacing.y),
    LAYER(7, Real, gridOrigin.x),
    LAYER(8, Real, gridOrigin.y),
    LAYER(9, Boolean, grid.snapOn),
    LAYER(10, Boolean, grid.firstShown),
    LAYER(11, Boolean, grid.secondShown),
    LAYER(12, Integer, grid.angleDivisions),
    LAYER(13, Real, grid.angle),
};

// 73 and 100 name the same setting, and so do 74 and 101.
constexpr SysVarRow Rows[] = {
    VAR(14, Real, snap.offset),
    {15, SysVarKind::Boolean, [](Drawing& d) -> void* { return &Rubber(d).line; }},
    {16, SysVarKind::Boolean, [](Drawing& d) -> void* { return &Rubber(d).box; }},
    VAR(17, Integer, areas.decimalPlaces),
    VAR(18, Integer, layers.menuPosition),
    VAR(19, Integer, input.angleDivisions),
    VAR(20, Real, textSearch.size),
    VAR(21, Real, display.globalOvershoot),
    VAR(22, Integer, input.coordinateMode),
    VAR(23, Integer, cursor.size),
    VAR(24, Boolean, areas.acres),
    VAR(25, Real, display.divisionFactor),
    VAR(26, Boolean, areas.fixedDecimals),
    VAR(27, Real, view.originX),
    VAR(28, Real, view.originY),
    VAR(29, Real, view.zoom),
    VAR(30, Real, view.panStep),
    VAR(31, Real, perspective.eyeHeight),
    VAR(32, Real, perspective.targetHeight),
    VAR(33, Real, perspective.coneAngle),
    VAR(34, Real, perspective.distance),
    VAR(35, Real, z.base),
    VAR(36, Real, z.height),
    VAR(37, Integer, grid.dotColour),
    VAR(38, Boolean, areas.pickOutline),
    VAR(39, Boolean, layers.redrawOnSwitch),
    VAR(40, Integer, grid.crossColour),
    VAR(41, Integer, grid.crossSize),
    VAR(42, Boolean, layers.menuMaskOn),
    VAR(43, Boolean, z.byLayer),
    VAR(44, Integer, grid.minSpacing),
    VAR(45, Integer, selection.aperture),
    VAR(46, Integer, display.smallTextPixels),
    VAR(47, Integer, display.smallTextColour),
    VAR(48, Integer, display.smallSymbolPixels),
    VAR(49, Boolean, input.ortho),
    VAR(50, Integer, view.scaleIndex),
    VAR(51, Real, perspective.scale),
    VAR(52, Boolean, input.orthoAfterFirstPoint),
    VAR(53, Boolean, input.followGridAngle),
    VAR(54, Integer, hide.tilesX),
    VAR(55, Real, walk.step),
    VAR(56, Integer, hide.tilesY),
    VAR(57, Boolean, input.fixedOrigin),
    VAR(58, Boolean, input.markPoints),
    VAR(59, Real, walk.turnAngle),
    VAR(60, Real, walk.shift),
    VAR(61, Real, walk.tiltAngle),
    VAR(62, Boolean, input.markReferencePoints),
    VAR(63, Integer, viewer.backgroundColour),
    VAR(64, Boolean, input.dynamicDrag),
    VAR(65, Boolean, cursor.fullScreen),
    VAR(66, Boolean, cursor.axisLetters),
    VAR(67, Boolean, cursor.northArrow),
    VAR(68, Boolean, cursor.hideOnSymbolDrag),
    VAR(69, Real, walk.dragScale),
    VAR(70, Real, oblique.angle),
    VAR(71, Real, oblique.ratio),
    VAR(72, Real, viewMarker.x),
    VAR(73, Integer, snap.divisions),
    VAR(74, Integer, geometry.divisions),
    VAR(75, Real, viewMarker.y),
    VAR(76, Real, viewMarker.radius),
    VAR(77, Real, hide.tolerance),
    VAR(78, Real, viewer.smoothDistance),
    VAR(79, Boolean, cursor.hideTextPreview),
    VAR(80, Address, layers.current),
    VAR(81, Integer, viewer.lights),
    VAR(82, Integer, arrows.weight),
    VAR(83, Boolean, snap.nearest),
    VAR(84, Real, viewer.smoothAngle),
    VAR(85, Real, viewer.groundPlaneHeight),
    VAR(86, Integer, text.weight),
    VAR(87, Real, viewer.groundPlaneEnlargement),
    VAR(88, Real, text.size),
    {89, SysVarKind::ThreeState, [](Drawing& d) -> void* { return &d.Vars().curves.polylineInput; }},
    VAR(90, Boolean, snap.endPoint),
    VAR(92, Real, text.angle),
    VAR(93, Real, text.slant),
    VAR(94, Boolean, snap.midPoint),
    VAR(95, Real, text.aspect),
    VAR(96, Integer, arrows.colour),
    VAR(97, Integer, doors.swingColour),
    VAR(98, Integer, polygons.sides),
    VAR(99, Real, text.lineFactor),
    VAR(100, Integer, snap.divisions),
    VAR(101, Integer, geometry.divisions),
    VAR(102, Boolean, snap.centre),
    VAR(103, Boolean, snap.quadrant),
    VAR(104, Boolean, snap.intersection),
    VAR(105, Boolean, snap.bisector),
    VAR(106, Boolean, snap.perpendicular),
    VAR(107, Boolean, snap.tangent),
    VAR(108, Boolean, snap.quick),
    VAR(109, Integer, curves.polylineEditKey),
    VAR(110, Integer, edit.dragLimit),
    VAR(113, Boolean, snap.divisionPoints),
    VAR(114, Real, hatch.scale),
    VAR(115, Integer, model.divisions),
    VAR(116, Real, hatch.angle),
    VAR(117, Real, arrows.size),
    VAR(118, Integer, model.secondDivisions),
    VAR(119, Integer, model.minDivisions),
    VAR(120, Integer, model.arcMethod),
    VAR(121, Boolean, snap.extension),
    VAR(122, Boolean, snap.offsetPoints),
    VAR(123, Boolean, snap.allLayers),
    VAR(124, Real, dims.angle),
    VAR(125, Real, walls.width),
    VAR(126, Real, walls.outerLeaf),
    VAR(127, Boolean, snap.insideView),
    VAR(128, Integer, slabs.inclineMethod),
    VAR(129, Boolean, snap.construction),
    VAR(130, Boolean, snap.constructionDrawn),
    VAR(131, Boolean, snap.hatch),
    VAR(132, Boolean, snap.controlPoints),
    VAR(133, Boolean, snap.insertionOnly),
    VAR(134, Integer, surfaces.meshDivisions),
    VAR(135, Integer, surfaces.secondMeshDivisions),
    VAR(136, Boolean, grid.originOnAllLayers),
    VAR(137, Boolean, selection.allLayers),
    VAR(138, Boolean, selection.crossing),
    VAR(139, Real, walls.innerLeaf),
    VAR(140, Boolean, selection.alignToAngle),
    VAR(141, Boolean, selection.controlPoints),
    VAR(142, Address, layers.erased),
    VAR(143, Address, views.perspectiveSetup),
    VAR(144, Integer, surfaces.curveDivisions),
    VAR(145, Boolean, sets.append),
    VAR(146, Address, viewer.lastView),
    VAR(147, Boolean, textSearch.byContents),
    VAR(148, Boolean, textSearch.matchCase),
    VAR(149, Boolean, textSearch.byFont),
    VAR(150, Integer, edit3d.rotateAxis),
    VAR(151, Integer, plot.scaleIndex),
    VAR(152, Boolean, textSearch.bySize),
    VAR(153, Real, walls.cavity),
    VAR(154, Real, openings.jambWidth),
    VAR(155, Real, doors.swingAngle),
    VAR(156, Boolean, display.text),
    VAR(157, Boolean, display.dimensions),
    VAR(158, Integer, plot.penWidth),
    VAR(159, Boolean, display.dimensionPoints),
    VAR(160, Integer, plot.sheetKind),
    VAR(161, Boolean, display.hatches),
    VAR(162, Real, doors.leafThickness),
    VAR(163, Real, doors.height),
    VAR(164, Integer, plot.zoomPercent),
    VAR(165, Integer, plot.columns),
    VAR(166, Boolean, display.hatchOvershoot),
    VAR(167, Integer, plot.rows),
    VAR(168, Boolean, display.weights),
    VAR(169, Boolean, display.lineTypes),
    VAR(170, Boolean, display.fills),
    VAR(171, Boolean, display.images),
    VAR(172, Boolean, display.attributes),
    VAR(174, Integer, plot.currentSheet),
    VAR(175, Real, windows.frameDepth),
    VAR(176, Boolean, display.insertionPoints),
    VAR(177, Real, windows.nearSill),
    VAR(178, Integer, plot.detailCount),
    VAR(179, Integer, project.department),
    VAR(180, Boolean, display.centreMarks),
    VAR(181, Boolean, display.lights),
    VAR(182, Integer, project.phase),
    VAR(183, Integer, project.billing),
    VAR(184, Boolean, display.curvePoints),
    VAR(185, Boolean, display.meshNets),
    VAR(186, Boolean, display.meshPoints),
    VAR(187, Real, windows.farSill),
    VAR(188, Point, input.origin),
    VAR(189, Boolean, display.slabPoints),
    VAR(190, Boolean, display.overshoot),
    VAR(191, Point, view.clipMin),
    VAR(192, Point, view.clipMax),
    VAR(193, Integer, project.service),
    {173, SysVarKind::None, nullptr},
};

#undef VAR
#undef LAYER

// Since 1 and 2 both read as true, a macro that reads a setting of 1 and writes the same value
// back leaves it at 2.
constexpr int ThreeStateOn = 2;

// Converts one value, into the field when toProgram is true and into the buffer otherwise. The
// field must really have the type that the kind stands for, as nothing can check it here. Just the
// leading bytes that the kind needs are touched; the rest of the buffer stays as it was.
void Transfer(SysVarKind kind, void* field, SysVarBuffer& buffer, bool toProgram) {
    std::byte* macro = buffer.data();
    switch (kind) {
    case SysVarKind::Integer: {
        auto& value = *static_cast<std::int32_t*>(field);
        if (toProgram) {
            // The 16 bits are sign-extended, so the bytes FF FF become -1 and not 65535.
            value = LoadAt<std::int16_t>(macro);
        } else {
            // Keeps the low 16 bits only: a setting of 40000 reaches the macro as -25536.
            StoreAt(macro, static_cast<std::int16_t>(value));
        }
        return;
    }
    case SysVarKind::Real: {
        auto& value = *static_cast<double*>(field);
        if (toProgram) {
            // A single holds about seven digits, so a macro's 0.1 is stored as roughly
            // 0.1000000015. Even writing back a value just read can change the setting slightly.
            value = LoadAt<float>(macro);
        } else {
            StoreAt(macro, NarrowOrZero(value));
        }
        return;
    }
    case SysVarKind::Boolean: {
        auto& value = *static_cast<std::uint8_t*>(field);
        if (toProgram) {
            // Only the lowest bit counts, so 3 stores 1 and 2 stores 0. The mask also matters
            // because the field is a bool, which may hold nothing but 0 or 1.
            value = LoadAt<std::uint8_t>(macro) & 1;
        } else {
            StoreAt(macro, value);
        }
        return;
    }
    case SysVarKind::Address: {
        auto& value = *static_cast<lgl_addr*>(field);
        if (toProgram) {
            value = UnpackAddress(LoadAt<std::uint32_t>(macro));
        } else {
            StoreAt(macro, PackAddress(value));
        }
        return;
    }
    case SysVarKind::Point: {
        auto& value = *static_cast<Point*>(field);
        if (toProgram) {
            // The widest kind: three singles of 4 bytes fill the 12-byte buffer exactly, so a
            // wider kind would need a larger SysVarBuffer.
            value = SinglePntToPnt(LoadAt<SinglePoint>(macro));
        } else {
            StoreAt(macro, PntToSinglePnt(value));
        }
        return;
    }
    case SysVarKind::ThreeState: {
        auto& value = *static_cast<std::uint8_t*>(field);
        if (toProgram) {
            // Tests the lowest bit, as for a boolean: a macro that passes 2 itself turns the
            // setting off, while 1 stores 2.
            value = (LoadAt<std::uint8_t>(macro) & 1) != 0 ? ThreeStateOn : 0;
        } else {
            StoreAt(macro, static_cast<std::uint8_t>(value != 0));
        }
        return;
    }
    case SysVarKind::None: return;
    }
}

// Searches row by row, since the numbers have gaps (91, 111 and 112 are undefined) and 173 stands
// last, so a number is no index into the table. The pointer stays valid, as the table is constant;
// it is null for an unknown number.
const SysVarRow* RowOf(int number) {
    for (const SysVarRow& row : Rows) {
        if (row.number == number) return &row;
    }
    return nullptr;
}

}  // namespace

std::optional<SysVarKind> SysVarKindOf(int number) {
    // Both bounds protect the index into LayerRows. A negative number falls through to the search,
    // which finds no row for it.
    if (number >= 0 && number <= LastLayerSysVar) return LayerRows[number].kind;
    const SysVarRow* row = RowOf(number);
    // Number 173 yields the kind None, which is not the same as no kind at all: it is defined but
    // has no value.
    return row ? std::optional(row->kind) : std::nullopt;
}

// These sizes must agree with what Transfer loads and stores for each kind; change the two
// together.
std::size_t SysVarSize(SysVarKind kind) {
    switch (kind) {
    case SysVarKind::Integer: return 2;
    case SysVarKind::Real:
    case SysVarKind::Address: return 4;
    case SysVarKind::Boolean:
    case SysVarKind::ThreeState: return 1;
    case SysVarKind::Point: return 12;
    case SysVarKind::None: return 0;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

// For a layer number this changes only the record passed in, so after a transfer to the program
// the caller has to store that record itself. Other numbers act on the drawing at once, and the
// layer is ignored.
bool SysVarTransfer(int number, SysVarBuffer& buffer, TLayerRec& layer, bool toProgram, Drawing& drawing) {
    if (number >= 0 && number <= LastLayerSysVar) {
        const LayerRow& row = LayerRows[number];
        Transfer(row.kind, row.field(layer), buffer, toProgram);
        return true;
    }
    const SysVarRow* row = RowOf(number);
    if (!row) {
        return false;
    }
    // A row without a field still counts as defined: the result is true and the buffer is left
    // alone.
    if (row->field) {
        Transfer(row->kind, row->field(drawing), buffer, toProgram);
    }
    return true;
}

namespace {

// The variable that an instruction names, with its value in the buffer.
struct NamedSysVar {
    // The byte count comes from the instruction and is not compared with the kind's own size. As
    // the buffer starts out zeroed, a boolean read with size 2 gives its value followed by a 0
    // byte.
    std::uint16_t size;
    std::int16_t number;
    TLayerRec layer;
    SysVarBuffer buffer{};
};

// Nothing, after the error, for a variable that there is not or a size beyond the buffer: that would reach what lies
// past it.
std::optional<NamedSysVar> FetchSysVar(MacroMachine& m, Drawing& drawing) {
    // Members in braces are initialized in order, so the size is fetched from the instruction
    // before the number. Swapping the two would misread every such instruction.
    NamedSysVar named{
        .size = m.Fetch<std::uint16_t>(), .number = m.Fetch<std::int16_t>(), .layer = CurrentLayerRec(drawing)};
    // The value is loaded even when the instruction is about to overwrite it. That proves the
    // number exists before anything is popped, and keeps the present bytes wherever the macro
    // supplies fewer than the kind has.
    if (named.size > named.buffer.size() || !SysVarTransfer(named.number, named.buffer, named.layer, false, drawing)) {
        m.MacroError(msg::MacroUnknownVariable);
        return std::nullopt;
    }
    return named;
}

}  // namespace

// Pushes from the first byte to the last, so the value's last byte ends up on top of the stack.
void SysVarGet(MacroMachine& m) {
    const std::optional<NamedSysVar> named = FetchSysVar(m, CurrentDrawing());
    if (!named) return;
    for (std::size_t i = 0; i < named->size; ++i) {
        m.Stack().PushByte(std::to_integer<std::uint8_t>(named->buffer[i]));
    }
}

void SysVarSet(MacroMachine& m) {
    Drawing& drawing = CurrentDrawing();
    std::optional<NamedSysVar> named = FetchSysVar(m, drawing);
    if (!named) return;
    // Pops from the last byte down to the first, the reverse of the order in SysVarGet. With size
    // 4 the index runs 3, 2, 1, 0; the test comes before the decrement takes effect, so size 0
    // pops nothing and the unsigned index is never used after wrapping.
    for (std::size_t i = named->size; i-- > 0;) {
        named->buffer[i] = std::byte{m.Stack().PopByte()};
    }
    // The result needs no test, because FetchSysVar has already found this number.
    SysVarTransfer(named->number, named->buffer, named->layer, true, drawing);
    // Numbers 0 to 13 have so far changed only the copy in named, and without this call the new
    // value would be lost.
    if (named->number <= LastLayerSysVar && named->number >= 0) {
        lyr_put(named->layer);
    }
    // Sent last, so that whoever listens finds the new value in place. It goes out after every
    // completed write, even one that leaves the setting as it was.
    Events().settingsChanged(drawing);
}

}  // namespace zk
