/*
 * Listens to key and mouse events of the whole application and passes those of the main window to
 * the running command. Filter first turns away events meant for other windows, then sends a key
 * along one of two ways, depending on whether the input field is visible. A shortcut override
 * comes before its key press and decides whether the menus or this class get the key. Returning
 * true uses an event up; false lets it go on to its target.
 */
#include "mainwindow/keys/keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolBar>

#include "base/settings/preferences.h"
#include "engine/cursor/cursor.h"
#include "engine/cursor/rubber_band.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/status/input_field.h"
#include "fileio/opening.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/keys/key_translation.h"
#include "mainwindow/line_windows.h"
#include "mainwindow/workspace.h"
#include "platform/desktop.h"
#include "plot/setup/drawing_setup.h"
#include "widgets/application_events.h"

namespace zk {
namespace {

// OnShortcutOverride must claim this combination and the next before OnKeyPress can act on them.
// Both are compared whole, so a further modifier makes a different key.
constexpr QKeyCombination NewDrawingKey = Qt::ALT | Qt::Key_N;
// Forgets the printer and the page layout that the drawing keeps.
constexpr QKeyCombination ClearPrinterKey = Qt::CTRL | Qt::SHIFT | Qt::Key_C;

bool WaitsForCharacter() { return CurrentMachine().CurState() == StateId::GetChar; }
bool IsTypingText() { return CurrentDrawing().Vars().session.typingText; }

// The character that a key types, in the case that the command wants.
Key TypedKeyOf(const QKeyEvent& event) {
    const Key key = TranslateTypedKey(event.keyCombination(), event.text());
    const std::optional<char> typed = PrintableOf(key);
    // Without all three conditions the case stays as typed; a key with no printable character
    // passes unchanged.
    if (!typed || !KeyMacro().caseConversion || !WaitsForCharacter() || !IsTypingText()) return key;
    return KeyOf(TranslateInputChar(*typed, Prefs().capsLock));
}

// Enter stands for a click, so it needs a cursor; except where a character is asked for.
bool IsUsable(Key key) { return key != Key::None && (key != Key::Enter || Cursor().shown || WaitsForCharacter()); }

bool Send(Key key) {
    if (!IsUsable(key)) return false;
    // Cleared before the key is sent, so that whatever the abort sets off already finds the flag
    // off.
    if (key == Key::Abort) KeyMacro().promptKeysFromBuffer = false;
    SendMenuKey(key);
    return true;
}

}  // namespace

// The callback holds `this`, so the object must stay at its address while the subscription lasts.
Keyboard::Keyboard(Workspace& workspace, MessageLine& prompts)
    : workspace_(workspace),
      prompts_(prompts),
      listening_(ListenToApplicationEvents({QEvent::ShortcutOverride, QEvent::KeyPress, QEvent::KeyRelease,
                                            QEvent::MouseButtonPress, QEvent::MouseButtonDblClick},
                                           [this](QObject* target, QEvent* event) { return Filter(target, event); })) {}

bool Keyboard::Filter(QObject* target, QEvent* event) {
    const QEvent::Type type = event->type();
    // Qt sends a double click in place of the second of two quick presses, so both types count as
    // a press.
    const bool isPress = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    if (!IsMeantForCommand(target)) return false;
    if (isPress) return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && OnMiddleButton();

    // Only the three key events get this far. Another event type added to the constructor's list
    // needs its own branch above, or this cast is wrong.
    auto& key = *static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) return OnShortcutOverride(key);
    // Stands before the test for a release, because letting go of Shift or Ctrl must redraw the
    // cursor too.
    if (key.key() == Qt::Key_Shift || key.key() == Qt::Key_Control) {
        // Later, when the desktop's record of the held keys has caught up.
        if (IsDistanceDragMode(CurrentDrawing())) workspace_.RedrawCursorSoon();
        return false;
    }
    if (type == QEvent::KeyRelease) return false;
    return ShownInputField().visible ? OnKeyPressInField(key) : OnKeyPress(key);
}

bool Keyboard::IsMeantForCommand(const QObject* target) const {
    const auto* widget = qobject_cast<const QWidget*>(target);
    if (!widget || !workspace_.activeDrawingExists()) return false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return false;
    // A floating toolbar is a window of its own, so comparing with the main window would miss it.
    return widget->window() == workspace_.window() || qobject_cast<QToolBar*>(widget->window());
}

// Accepting it keeps the key from the menus.
bool Keyboard::OnShortcutOverride(QKeyEvent& event) const {
    const QKeyCombination pressed = event.keyCombination();
    const bool ours = ShownInputField().visible || IsTypingText() || pressed == NewDrawingKey ||
                      pressed == ClearPrinterKey || TranslateCommandKey(pressed) != Key::None;
    event.setAccepted(ours);
    // True even for a key left to the menus, so the focused widget has no say in it.
    return true;
}

bool Keyboard::OnKeyPress(const QKeyEvent& event) {
    if (event.keyCombination() == NewDrawingKey) {
        OpenDrawingDialog(OpenIntent::New);
        return true;
    }
    // Must come before the translation, which would make Ctrl+Shift+C the control character 3.
    if (event.keyCombination() == ClearPrinterKey) {
        ClearDrawingPrinterSettings(CurrentDrawing());
        return true;
    }
    const Key command = TranslateCommandKey(event.keyCombination());
    return Send(command != Key::None ? command : TypedKeyOf(event));
}

bool Keyboard::OnKeyPressInField(const QKeyEvent& event) {
    // Key::None makes Send answer false, and the key is then treated as typing.
    if (Send(TranslateFunctionKey(event.keyCombination()))) return true;

    const Key typed = TypedKeyOf(event);
    if (typed == Key::Enter) {
        SubmitInputField(FromQString(prompts_.Field().text()));
        return true;
    }
    // It closes the field, and what was typed there is dropped.
    if (typed == Key::Escape) {
        FeedDrawInput(Key::Escape, InputKind::Code);
        return true;
    }
    const std::optional<char> printable = PrintableOf(typed);
    // Carries the converted character into the field; keys without one, such as the arrows, keep
    // their own text.
    QKeyEvent converted(QEvent::KeyPress, event.key(), event.modifiers(),
                        printable ? ToQString({&*printable, 1}) : event.text());
    prompts_.Field().setFocus();
    // Calling event() directly goes past the application's event filters, so the converted key
    // does not come back to Filter.
    static_cast<QObject&>(prompts_.Field()).event(&converted);
    return true;
}

bool Keyboard::OnMiddleButton() {
    // The middle button stands for Enter while a character is awaited; at other times the click
    // goes on to its target.
    if (!WaitsForCharacter()) return false;
    if (ShownInputField().visible) {
        SubmitInputField(FromQString(prompts_.Field().text()));
    } else {
        FeedDrawInput(Key::Enter, InputKind::Code);
    }
    return true;
}

}  // namespace zk
