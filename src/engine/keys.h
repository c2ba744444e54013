// Key codes. Keys, menu items and toolbar buttons all reach a command as one of these.
#pragma once

#include <optional>

namespace zk {

// A typed character is its own Windows-1252 code. Codes without a name here are quick commands.
enum class Key : int {
    AcceptTyped = -10,  // a click while the input field is open
    None = 0,
    EmptyEnter = 1,  // Enter in an empty input field
    Pause = 2,       // ends a key macro
    Abort = 3,       // Ctrl+C
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    ShiftTab = 271,
    // clang-format off
    F1 = 315, F2, F3, F4, F5, F6, F7, F8, F9, F10,
    Home = 327, Up = 328, PageUp = 329, Left = 331, Right = 333, End = 335, Down = 336, PageDown = 337,
    Insert = 338, Delete = 339,
    ShiftF1 = 340, ShiftF2, ShiftF3, ShiftF4, ShiftF5, ShiftF6, ShiftF7, ShiftF8, ShiftF9, ShiftF10,
    ShiftUp = 356, ShiftDown, ShiftLeft, ShiftRight,
    // clang-format on
    ParallelView = 384,
    Snap = 513,
    ToggleOrtho = 515,
    EraseLastEntity = 520,
    RestoreErased = 522,
    ToggleOvershoot = 537,
    SelectionSets = 5000,
    Ignored = 6100,  // wakes a prompt for a text without ending it
    PostedCommand = 6198,
    WheelBackward = 6600,
    WheelForward = 6601,
    Refresh = 1234567,  // means nothing, so the waiting state prompts again
};

constexpr int CodeOf(Key key) { return static_cast<int>(key); }

constexpr Key KeyOf(char typed) { return Key{static_cast<unsigned char>(typed)}; }

constexpr std::optional<char> PrintableOf(Key key) {
    if (CodeOf(key) < ' ' || CodeOf(key) > 255) return std::nullopt;
    return static_cast<char>(key);
}

// The function keys are numbered from 1: F1 to F10, then Shift+F1 to Shift+F10.
inline constexpr int FunctionKeyCount = 20;
inline constexpr int FunctionKeysPerRow = 10;

constexpr Key FunctionKey(int number) {
    const bool shifted = number > FunctionKeysPerRow;
    return Key{CodeOf(shifted ? Key::ShiftF1 : Key::F1) + (number - 1) % FunctionKeysPerRow};
}

// The number of a function key; nothing for any other.
constexpr std::optional<int> FnKeyConv(Key key) {
    if (key >= Key::F1 && key <= Key::F10) return CodeOf(key) - CodeOf(Key::F1) + 1;
    if (key >= Key::ShiftF1 && key <= Key::ShiftF10) return CodeOf(key) - CodeOf(Key::ShiftF1) + 1 + FunctionKeysPerRow;
    return std::nullopt;
}

}  // namespace zk
