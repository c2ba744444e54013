// What a screen reader sees of painted toolbar buttons: each button is a child of its toolbar, with the name,
// description, role, state, rectangle and actions that the toolkit's tool button gives it.
#pragma once

class QAction;

namespace zk {

class ButtonRun;

// Once for each application; it answers only while a reader listens, so that a start makes no interfaces.
void AnswerAccessibilityForPaintedButtons();

// The run tells a listening reader that its button's state or name changed.
void TellReaderOfButton(ButtonRun& run, const QAction& action);

}  // namespace zk
