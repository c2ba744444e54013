#include "base/text/code_page.h"
#include "commands/quick/quick_tables.h"
#include "engine/command_flags.h"
#include "engine/input/global_keys.h"
#include "engine/input/key_buffer.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/aliases/key_sequence.h"

namespace zk {
namespace {

using enum Key;
using Keys = std::vector<Key>;

constexpr Key MessagesOn{201};
constexpr int FirstLetterCode = 1001;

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

Action<> FromEdit(const Keys& keys) {
    return [keys] { PushMenuKeys(keys); };
}

Action<> FromUtility(const Keys& keys) { return FromEdit(Joined({ShiftF10}, keys)); }

// From the menu of the 3D entities.
Action<> From3d(const Keys& keys) { return FromEdit(Joined({ShiftF8, ShiftF10}, keys)); }

Action<> InEitherMenu(const Keys& in2d, const Keys& in3d) {
    return [in2d, in3d] { PushMenuKeys(Flags().menu3D ? in3d : in2d); };
}

// Consecutive codes for items of one menu.
CodeTable::Row Items(int first, const Keys& menu, const Keys& items, Action<> prepare = {}) {
    return {first, first + static_cast<int>(items.size()) - 1, [=](int place) {
                prepare();
                PushMenuKeys(Joined(menu, {items[place]}));
            }};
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
    return {
        {FirstLetterCode, 1999, [](int place) { RunLetterMacro(place + 1); }},
        {518, FromUtility({F8})},
        {533, FromUtility({F5})},
        {541, FromEdit({ShiftF8})},
        {542, From3d({})},
        {545, InEitherMenu({F1}, {ShiftF8, F1})},
        {546, InEitherMenu({F2}, {ShiftF8, F2})},
        {547, InEitherMenu({F3}, {ShiftF8, F3})},
        {548, InEitherMenu({F7}, {ShiftF8, F7})},
        {549, FromUtility({ShiftF1})},
        {550, FromEdit({ShiftF3})},
        {551, InEitherMenu({ShiftF10, F3}, {ShiftF8, ShiftF1})},
        {553, FromEdit({})},
        {554, FromEdit({MessagesOn, ShiftF10})},
        {555, FromUtility({F4})},
        {575, FromEdit({ShiftF8, ShiftF9})},
        {576, FromEdit({ShiftF8, ShiftF5})},
        {580, FromEdit({ShiftF9})},
        {582, InEitherMenu({F4}, {ShiftF8, F4})},
        {583, InEitherMenu({F5}, {ShiftF8, F5})},
        {584, InEitherMenu({F6}, {ShiftF8, F6})},
        {610, FromEdit({F8})},
        {612, InEitherMenu({F10}, {ShiftF8, F8})},
        {7005, FromEdit({ShiftF3, ShiftF8})},
        {7006, FromEdit({ShiftF3, ShiftF7})},
        {7008, FromEdit({ShiftF3, ShiftF9})},
        {7030, FromUtility({F8, F1})},
        {7040, FromEdit({ShiftF6})},
        {7041, FromEdit({ShiftF6, ShiftF2})},
        {7042, FromEdit({ShiftF6, ShiftF7})},
        {7043, FromEdit({ShiftF6, ShiftF8})},
        {7059, From3d({ShiftF4})},
        {7093, From3d({F4, F5})},
        {7094, From3d({ShiftF5})},
        {7100, FromUtility({ShiftF2})},
        {7102, FromUtility({F10})},
        {7103, From3d({ShiftF10, ShiftF3})},
        Items(613, {F7}, {F9}, Leave3dMenus),
        Items(585, {F9}, {F4, F5, ShiftF5, F7, F10, ShiftF1, ShiftF2, F8}),
        Items(594, {ShiftF10, F6}, {F1, F2, F3, F4}),
        Items(598, {ShiftF10, F7}, {F3, F4, F5, F6, F7, F8, F9, ShiftF1, ShiftF2, ShiftF3, ShiftF5, ShiftF6}),
        Items(7001, {ShiftF3}, {F2, F3, F4}, UseLineWalls),
        Items(7010, {ShiftF5},
              {F1, F2, F3, F5, F6, F7, F8, F9, ShiftF1, ShiftF2, ShiftF3, ShiftF7, ShiftF8, ShiftF9, F4, ShiftF6,
               ShiftF5}),
        Items(7031, {ShiftF10, F8}, {F2, F3, F4}, WaitInDimensionMenu),
        Items(7050, {ShiftF8, ShiftF10, F6}, {F1, F2, F3, F4, F5, F6, F7}),
        Items(7070, {ShiftF8, ShiftF10, F2}, {F1, F2, F3, F4, F8, F5, F10, F8}),
        Items(7080, {ShiftF8, ShiftF10, F3}, {F1, F2}),
        Items(7082, {ShiftF8, ShiftF10, F4}, {F1, F2, F3, F4}),
        Items(7086, {ShiftF8, ShiftF10}, {F7, F8, F9, F10, ShiftF1, ShiftF2, ShiftF6}),
    };
}

}  // namespace zk
