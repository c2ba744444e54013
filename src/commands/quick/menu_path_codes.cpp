#include "base/text/code_page.h"
#include "commands/quick/quick_tables.h"
#include "commands/root/root_menu.h"
#include "engine/command_flags.h"
#include "engine/input/global_keys.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/state_id.h"
#include "engine/prompts/menu_keys.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/aliases/key_sequence.h"

namespace zk {
namespace {

using enum Key;
using Keys = std::vector<Key>;

constexpr Key MessagesOn{201};

bool MayLeaveCommand() { return GlobalEscapeLevel() < EscapeLevel::Blocked; }

Keys Joined(Keys first, const Keys& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Ends the running command, and presses the keys in the root menu before any that are waiting.
void PushMenuKeys(const Keys& keys) {
    if (!MayLeaveCommand()) return;
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) KeyBufferPushFront(*key);
    KeyBufferPushFront(Abort);
}

// Keys from the root to a command of its pages, then those that the command's own menu needs.
Keys KeysBy(StateId menu, const Keys& inMenu) { return Joined(RootKeysTo(menu).value_or(Keys{}), inMenu); }

// The row's keys always reach the command, which the command walk checks.
CodeTable::Row Reaching(CodeTable::Row row) {
    row.startsState = true;
    return row;
}

// Walks from the root into the menu and on with the keys, for a key that does its work inside the menu; there only
// while the menu and the command that the keys reach are registered.
CodeTable::Row Via(CommandCode code, StateId menu, const Keys& inMenu, StateId reaches, Action<> prepare = {}) {
    return Reaching(CodeTable::Row(code, [=] {
                        prepare();
                        PushMenuKeys(KeysBy(menu, inMenu));
                    }).Needs({menu, reaches}));
}

// Walks from the root into the menu, through the pages that the keys turn to, and on with the key of the menu's own
// row for the command, as the menu offers it now. A menu that does not offer it is left showing.
CodeTable::Row Through(CommandCode code, StateId menu, StateId reaches, const Keys& pages = {}, Action<> prepare = {}) {
    return Reaching(CodeTable::Row(code, [=] {
                        if (!MayLeaveCommand()) return;
                        prepare();
                        PushMenuKeys(KeysBy(menu, MenuKeysTo(menu, reaches, pages).value_or(pages)));
                    }).Needs({menu, reaches}));
}

CodeTable::Row To(CommandCode code, StateId menu, Action<> prepare = {}) { return Via(code, menu, {}, menu, prepare); }

// The same command in the 2D menus, from the root, or in the 3D menus.
CodeTable::Row InEither(CommandCode code, StateId in2d, const Keys& in3d) {
    return CodeTable::Row(code,
                          [=] { PushMenuKeys(Flags().menu3D ? KeysBy(StateId::Edit3d, in3d) : KeysBy(in2d, {})); })
        .Needs({in2d});
}

// The second page of the 3D menus.
constexpr Key Page3d = Key::ShiftF10;

CodeTable::Row In3d(CommandCode code, StateId reaches) { return Through(code, StateId::Edit3d, reaches, {Page3d}); }

// The pages of the 3D menus below their first, for a key that does its work in a menu further down.
CodeTable::Row In3d(CommandCode code, const Keys& keys, StateId reaches) {
    return Via(code, StateId::Edit3d, Joined({Page3d}, keys), reaches);
}

// A command of a menu: by the menu's own row for it, or by a key that does its work inside the menu.
struct MenuCommand {
    MenuCommand(StateId reaches) : reaches(reaches) {}  // implicit, so that a table lists states alone
    MenuCommand(Key key, StateId reaches) : key(key), reaches(reaches) {}

    std::optional<Key> key;
    StateId reaches;
};

// Consecutive codes for the commands of one menu.
CodeTable::Rows Items(CommandCode first, StateId menu, const Keys& pages, std::initializer_list<MenuCommand> items,
                      Action<> prepare = {}) {
    CodeTable::Rows rows;
    int code = CodeOf(first);
    for (const MenuCommand& item : items) {
        const CommandCode next{code++};
        rows.push_back(item.key ? Via(next, menu, Joined(pages, {*item.key}), item.reaches, prepare)
                                : Through(next, menu, item.reaches, pages, prepare));
    }
    return rows;
}

void UseLineWalls() { CurrentDrawing().Vars().walls.objects = false; }
void WaitInDimensionMenu() { CurrentDrawing().Vars().dims.automatic.startAtOnce = false; }
void Leave3dMenus() { Flags().menu3D = false; }

void RunLetterMacro(int characterCode) {
    static const Keys sequences[] = {
        {Abort, ShiftF5},                          // A
        {Abort, ShiftF10, F4},                     // B
        {Abort, F10},                              // C
        {Abort, ShiftF10, F8, F1},                 // D
        {Abort, F6},                               // E
        {Abort, F9, F1},                           // F
        {Abort, ShiftF10, F6},                     // G
        {Abort, ShiftF10, F9},                     // H
        {Abort, ShiftF1},                          // I
        {Abort, F9, F5},                           // J
        {Abort, F8},                               // K
        {Abort, ShiftF7},                          // L
        {Abort, F4},                               // M
        {ShiftF6, F1},                             // N
        {Abort, ShiftF10, ShiftF3, F8, ShiftF10},  // O
        {Abort, ShiftF10, ShiftF5},                // P
        {Abort, ShiftF10, ShiftF9},                // Q
        {Abort, ShiftF4},                          // R
        {Abort, F5},                               // S
        {Abort, ShiftF6},                          // T
        {Abort, ShiftF8, ShiftF10},                // U
        {Abort, ShiftF8, ShiftF9},                 // V
        {Abort, F9, F7},                           // W
        {Abort, ShiftF10, F7},                     // X
        {Abort, ShiftF10, ShiftF7},                // Y
        {Abort, ShiftF10, F1},                     // Z
    };
    const char letter = UpCaseChar(static_cast<char>(characterCode));
    if (letter >= 'A' && letter <= 'Z' && MayLeaveCommand()) PlayKeys(sequences[letter - 'A']);
}

}  // namespace

CodeTable::Rows MenuPathCodes() {
    using enum StateId;
    const CodeTable::Rows single{
        {cmd::FirstLetter, cmd::LastLetter, [](int place) { RunLetterMacro(place + 1); }},
        To(cmd::DimensionMenu, Dimension),
        To(cmd::Hatch, StateId::Hatch),
        To(cmd::Menus3d, Edit3d),
        In3d(cmd::Entities3d, {}, Edit3d),
        InEither(cmd::Move, StateId::Move, {F1}),
        InEither(cmd::Copy, StateId::Copy, {F2}),
        InEither(cmd::Rotate, StateId::Rotate, {F3}),
        InEither(cmd::Erase, StateId::Erase, {F7}),
        To(cmd::Grids, StateId::Grids),
        To(cmd::Architect, StateId::Architect),
        InEither(cmd::Layers, StateId::Layers, {ShiftF1}),
        {cmd::RootMenu, [] { PushMenuKeys({}); }},
        {cmd::UtilityMenu,
         [] {
             PushMenuKeys({MessagesOn, ShiftF10});
         }},
        To(cmd::Template, StateId::Template),
        Via(cmd::Menus3dShiftF9, Edit3d, {ShiftF9}, Edit3d),
        Via(cmd::Menus3dShiftF5, Edit3d, {ShiftF5}, Edit3d),
        To(cmd::Macros, RunMacro),
        InEither(cmd::Mirror, StateId::Mirror, {F4}),
        InEither(cmd::Stretch, StateId::Stretch, {F5}),
        InEither(cmd::Enlarge, StateId::Enlarge, {F6}),
        To(cmd::LinkEntities, LinkLines),
        InEither(cmd::Change, StateId::Change, {F8}),
        Through(cmd::PartialErase, StateId::Erase, StateId::PartialErase, {}, Leave3dMenus),
        Via(cmd::Windows, StateId::Architect, {ShiftF8}, StateId::Windows),
        Via(cmd::Doors, StateId::Architect, {ShiftF7}, DoorSwing),
        Via(cmd::CutWall, StateId::Architect, {ShiftF9}, StateId::CutWall),
        Through(cmd::LinearDimension, Dimension, DimLinear),
        To(cmd::LineText, StateId::Text),
        Through(cmd::Leader, StateId::Text, Arrows),
        Through(cmd::ParagraphText, StateId::Text, PlainText),
        Through(cmd::RichText, StateId::Text, StateId::RichText),
        In3d(cmd::Contour, Contour3d),
        In3d(cmd::SlabVoids, {F4, F5}, Voids),
        In3d(cmd::MeshSurface, StateId::MeshSurface),
        To(cmd::Display, StateId::Display),
        To(cmd::Settings2d, Settings),
        In3d(cmd::Settings3d, {Page3d, ShiftF3}, StateId::Settings3d),
    };
    const CodeTable::Rows menus[] = {
        Items(cmd::OneLineTrim, Cleanup, {},
              {StateId::OneLineTrim,
               StateId::TwoLineTrim,
               StateId::FreeTrim,
               WeldLine,
               StateId::TIntersection,
               StateId::LIntersection,
               StateId::XIntersection,
               {F8, StateId::FenceTrim}}),
        Items(cmd::Divide, Geometry, {}, {StateId::Divide, StateId::Intersect, StateId::Offset, StateId::Tangents}),
        Items(cmd::MeasureLine, Measures, {},
              {{F3, Measures},
               {F4, Measures},
               {F5, Measures},
               {F6, Measures},
               {F7, Measures},
               {F8, Measures},
               {F9, Measures},
               {ShiftF1, Measures},
               {ShiftF2, Measures},
               {ShiftF3, Measures},
               {ShiftF5, Area},
               {ShiftF6, StateId::TakeOff}}),
        Items(cmd::TwoLineWalls, StateId::Architect, {},
              {{F2, StateId::Architect}, {F3, StateId::Architect}, {F4, StateId::Architect}}, UseLineWalls),
        Items(cmd::Arc2Point, Curves, {},
              {StateId::Arc2Point,
               StateId::Arc3Point,
               StateId::ArcCentreAngle,
               StateId::ArcCentreChord,
               StateId::ArcEndsRadius,
               StateId::ArcEndsAngle,
               StateId::ArcEndsDirection,
               StateId::ArcTangent,
               StateId::CircleRadius,
               StateId::CircleDiameter,
               StateId::Circle3Point,
               StateId::Bezier,
               StateId::BSpline,
               ArcSolver,
               ArcCentreArc,
               {ShiftF6, GetPolyline},
               StateId::Ellipse}),
        Items(cmd::AngularDimension, Dimension, {}, {DimAngular, DimDiameter, DimRadius}, WaitInDimensionMenu),
        Items(cmd::Arc2Point3d, Edit3d, {Page3d, F6},
              {{F1, Arc3d}, {F2, Arc3d}, {F3, Arc3d}, {F4, Arc3d}, {F5, Arc3d}, {F6, Arc3d}, {F7, Arc3d}}),
        Items(cmd::HorizontalPolygon, Edit3d, {Page3d, F2},
              {{F1, PolyHorizontal},
               {F2, PolyVertical},
               {F3, PolyRectangular},
               {F4, PolyInclined},
               {F8, Edit3d},
               {F5, Voids},
               {F10, Edit3d},
               {F8, StateId::DropMesh}}),
        Items(cmd::RectangularBlock, Edit3d, {Page3d, F3}, {{F1, Blocks}, {F2, Blocks}}),
        Items(cmd::HorizontalSlab, Edit3d, {Page3d, F4},
              {{F1, PolyHorizontal}, {F2, PolyVertical}, {F3, PolyRectangular}, {F4, PolyInclined}}),
        Items(cmd::VerticalCylinder, Edit3d, {Page3d},
              {CylinderVertical, CylinderHorizontal, StateId::Cone, StateId::TruncatedCone, Dome, StateId::Torus,
               StateId::RevolvedSurface}),
    };
    CodeTable::Rows rows = single;
    for (const CodeTable::Rows& menu : menus) rows.insert(rows.end(), menu.begin(), menu.end());
    return rows;
}

}  // namespace zk
