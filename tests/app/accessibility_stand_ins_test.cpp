#include "app/accessibility_stand_ins.h"

#include <gmock/gmock.h>

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "support/test_desktop.h"

namespace zk {
namespace {

// Each widget answers a reader as Qt's own interface does, whether it was shown before the reader came or after, and
// one that went before the reader came is forgotten with its stand-in.
TEST(AccessibilityStandIns, GiveWayToTheRealInterfacesWhenAReaderComes) {
    const test::TestDesktop desktop;
    AnswerAccessibilityWithStandIns();
    QWidget window;
    auto* before = new QPushButton("Zoom In", &window);
    auto* gone = new QLabel("Layer", &window);
    window.show();
    delete gone;

    QAccessible::setActive(true);  // as the desktop says when a reader comes
    auto* after = new QCheckBox("Ortho", &window);
    after->show();
    const struct {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    } cases[] = {{before, QAccessible::Button, "Zoom In"}, {after, QAccessible::CheckBox, "Ortho"}};
    for (const auto& [widget, role, name] : cases) {
        const QAccessibleInterface* answer = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(answer, nullptr) << name;
        EXPECT_EQ(answer->role(), role) << name;
        EXPECT_EQ(answer->text(QAccessible::Name), name);
        const QAccessibleInterface* holder = answer->parent();
        EXPECT_TRUE(holder && holder->object() == &window) << name;
    }
    QAccessible::setActive(false);
}

}  // namespace
}  // namespace zk
