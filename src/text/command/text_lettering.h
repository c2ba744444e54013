// What the text commands share: the current lettering as a record, the line that describes it, and the marks that
// follow the cursor while a text is placed.
#pragma once

#include <functional>

#include "engine/command.h"
#include "engine/cursor/drag.h"
#include "engine/selection/messages.h"
#include "kernel/records/entity.h"
#include "text/messages.h"

namespace zk {

// A text of the current settings at a point, with the given justification, that is not stored.
TEntityRec CurrentLettering(Point at, const TTextFlags& flags);

// Where the next line of a text starts, one line feed of its font below the start of this one.
Point TextCursorLineFeed(const TEntityRec& lettering, double lineFactor);

// The settings on the error line: size, angle (when asked for), weight, slant, width and font.
void ShowTextSettings(bool withAngle);
// The values of the lettering that are asked for one at a time.
enum class LetteringValue { Size, Angle, Weight, Slant, Aspect, LineFactor };

// What the questions say where a command words them its own way.
struct LetteringQuestions {
    Msg size = msg::EnterTextSize;
    Msg angle = msg::EnterTextAngle;
    Msg weight = msg::EnterTextWeight;
    Label lineFactorTitle = lbl::SettingsLineFactor;
};

// Asks for one value of the drawing's lettering under its title, and keeps it when it is allowed: a size, a weight and
// a line factor above 0, an aspect that is not about 0. `done` follows either way.
Next AskLetteringValue(LetteringValue value, std::function<void()> done, const LetteringQuestions& questions = {});

// The keys that justify a text along its line (F1 to F3) and across it (F5 to F7), each lit while `flags` has its
// justification; a text on its base line lights the bottom key. `changed` follows each choice.
void AddJustifyKeys(Menu& menu, TTextFlags& flags, const std::function<void()>& changed = {});
// Those, and the keys of a text entity: aligned or fitted between two points (F9, F10), backwards and upside down
// (Shift+F2, Shift+F3).
void AddTextJustifyKeys(Menu& menu, TTextFlags& flags);

// The size on paper, and the drawing scale at which it is meant.
void ShowTextScale();

// The cell of one character at the cursor, as a text of the current settings would stand there.
class TextCursorDrag final : public Drag {
public:
    explicit TextCursorDrag(bool justified) : Drag(DragMode::None), justified_(justified) {}
    void Draw(Point cursor) const override;

private:
    bool justified_;  // with the current justification; otherwise as a left-justified text
};

// Where the next typed character goes, whatever the mouse does.
class TypingCursorDrag final : public Drag {
public:
    explicit TypingCursorDrag(Point at) : Drag(DragMode::None), at_(at) {}
    void Draw(Point cursor) const override;

private:
    Point at_;
};

}  // namespace zk
