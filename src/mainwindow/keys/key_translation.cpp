/*
 * Turns a pressed key and its modifiers into a Key by way of constant tables, and typed text into
 * a character of the code page. TranslateCommandKey asks TranslateFunctionKey first and goes on to
 * the Alt keys or the remaining table when that gives Key::None. TranslateTypedKey stands apart,
 * for keys that these leave over, and TranslateInputChar settles the case of one character.
 * Nothing is kept between calls.
 */
#include "mainwindow/keys/key_translation.h"

#include <QLocale>

#include "base/text/code_page.h"
#include "engine/input/command_code.h"

namespace zk {
namespace {

struct KeyRow {
    Qt::Key pressed;
    Key plain, withShift, withCtrl;  // Ctrl goes before Shift
};

constexpr Key BackElevation = KeyOf(cmd::BackView), LeftElevation = KeyOf(cmd::LeftView),
              RightElevation = KeyOf(cmd::RightView), ReportLayer = KeyOf(cmd::ShowLayer);
constexpr Key ZoomToExtents = KeyOf(cmd::ZoomExtents), ShowPreviousView = KeyOf(cmd::PreviousViewShow),
              LeavePreviousView = KeyOf(cmd::PreviousViewBack);
constexpr Key CtrlF12{6053};  // a code that nothing carries out, for a macro to read

// Qt reports Shift+Tab as Key_Backtab, so that key gives ShiftTab whether or not Shift is reported
// with it.
constexpr KeyRow PagingKeys[] = {
    {Qt::Key_Tab, Key::Tab, Key::ShiftTab, Key::None},
    {Qt::Key_Backtab, Key::ShiftTab, Key::ShiftTab, Key::None},
    {Qt::Key_PageUp, Key::PageUp, Key::PageUp, BackElevation},
    {Qt::Key_PageDown, Key::PageDown, Key::PageDown, Key::None},
};

// Minus has a code with Ctrl alone; its Key::None otherwise lets the plain key go on to be typed.
constexpr KeyRow OtherKeys[] = {
    {Qt::Key_End, Key::End, Key::End, Key::End},
    {Qt::Key_Home, Key::Home, Key::Home, Key::Home},
    {Qt::Key_Left, Key::Left, Key::ShiftLeft, ShowPreviousView},
    {Qt::Key_Up, Key::Up, Key::ShiftUp, Key::Up},
    {Qt::Key_Right, Key::Right, Key::ShiftRight, LeavePreviousView},
    {Qt::Key_Down, Key::Down, Key::ShiftDown, Key::Down},
    {Qt::Key_Insert, Key::Insert, Key::Insert, Key::Insert},
    {Qt::Key_Delete, Key::Delete, Key::Delete, Key::Delete},
    {Qt::Key_F11, LeftElevation, LeftElevation, ReportLayer},
    {Qt::Key_F12, RightElevation, RightElevation, CtrlF12},
    {Qt::Key_Minus, Key::None, Key::None, ZoomToExtents},
};

// With Alt, each of these runs of keys counts up from a code.
struct AltRow {
    Qt::Key first, last;
    // The code of `first`; a later key adds its distance from it, so Alt+C gives 1000 + 65 + 2 =
    // 1067.
    int firstCode;
};

// N is left out of the letters, so Alt+N gives Key::None here; Keyboard handles that combination
// itself.
constexpr AltRow AltKeys[] = {
    {Qt::Key_1, Qt::Key_9, 376},         {Qt::Key_0, Qt::Key_0, 385},       {Qt::Key_Minus, Qt::Key_Minus, 386},
    {Qt::Key_Equal, Qt::Key_Equal, 387}, {Qt::Key_Plus, Qt::Key_Plus, 387}, {Qt::Key_A, Qt::Key_M, 1000 + 'A'},
    {Qt::Key_O, Qt::Key_Z, 1000 + 'O'},
};

bool Holds(QKeyCombination pressed, Qt::KeyboardModifier modifier) { return pressed.keyboardModifiers() & modifier; }

// Ctrl+Alt counts as Ctrl, so it is looked up in the Ctrl column and not among the Alt keys.
bool IsAltKey(QKeyCombination pressed) {
    return Holds(pressed, Qt::AltModifier) && !Holds(pressed, Qt::ControlModifier);
}

Key CodeIn(const KeyRow& row, QKeyCombination pressed) {
    if (Holds(pressed, Qt::ControlModifier)) return row.withCtrl;
    return Holds(pressed, Qt::ShiftModifier) ? row.withShift : row.plain;
}

Key Find(std::span<const KeyRow> rows, QKeyCombination pressed) {
    const auto row = std::ranges::find(rows, pressed.key(), &KeyRow::pressed);
    return row == rows.end() ? Key::None : CodeIn(*row, pressed);
}

Key TranslateAltKey(Qt::Key key) {
    for (const AltRow& row : AltKeys) {
        if (key >= row.first && key <= row.last) return Key{row.firstCode + (key - row.first)};
    }
    return Key::None;
}

}  // namespace

Key TranslateFunctionKey(QKeyCombination pressed) {
    const Qt::Key key = pressed.key();
    if (IsAltKey(pressed) && key != Qt::Key_F10) return Key::None;  // Alt+F4 and Alt+Tab are the desktop's
    if (key < Qt::Key_F1 || key > Qt::Key_F10) return Find(PagingKeys, pressed);
    const int number = key - Qt::Key_F1 + 1;
    // Shift+F3 asks for FunctionKey(3 + FunctionKeysPerRow); Ctrl with F1 to F10 gives nothing.
    return CodeIn({key, FunctionKey(number), FunctionKey(number + FunctionKeysPerRow), Key::None}, pressed);
}

Key TranslateCommandKey(QKeyCombination pressed) {
    if (const Key code = TranslateFunctionKey(pressed); code != Key::None) return code;
    return IsAltKey(pressed) ? TranslateAltKey(pressed.key()) : Find(OtherKeys, pressed);
}

Key TranslateTypedKey(QKeyCombination pressed, const QString& text) {
    const Qt::Key key = pressed.key();
    if (Holds(pressed, Qt::AltModifier) || key == Qt::Key_Tab) return Key::None;
    if (Holds(pressed, Qt::ControlModifier)) {
        // Worked out from the key and not from its text: Ctrl+C gives 3, Ctrl+Z gives 26.
        return key >= Qt::Key_A && key <= Qt::Key_Z ? Key{key - Qt::Key_A + 1} : Key::None;
    }
    const std::optional<char> typed = text.size() == 1 ? FromUnicode(text[0].unicode()) : std::nullopt;
    return typed ? KeyOf(*typed) : Key::None;
}

char TranslateInputChar(char typed, bool capsLock) {
    constexpr unsigned char LastPlainCode = 128;
    // Where char is signed, codes above 127 are negative, and without the cast they would never
    // pass this test.
    if (static_cast<unsigned char>(typed) > LastPlainCode && QLocale::system().language() == QLocale::English) {
        return typed;
    }
    // With caps lock on, 'A' becomes 'a' and 'a' becomes 'A'; with it off, both become 'A'.
    return capsLock && UpCaseChar(typed) == typed ? LowCaseChar(typed) : UpCaseChar(typed);
}

}  // namespace zk
