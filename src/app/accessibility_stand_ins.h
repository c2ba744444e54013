// Qt asks for a widget's accessible interface as the widget is shown, renamed or enabled, and keeps it, whether or not
// a screen reader listens. Until one does, each widget is given a stand-in that costs a fraction of Qt's own. When a
// reader comes, the stand-ins go, and a widget gets its real interface when it is next asked for.
#pragma once

namespace zk {

// For each application, once it is made.
void AnswerAccessibilityWithStandIns();

}  // namespace zk
