// What a newcomer meets on a first walk through the guide: the menus lead to the commands that the keys start.
#include <gmock/gmock.h>

#include "base/scoped.h"
#include "driver/driver.h"
#include "driver/matchers.h"
#include "engine/hooks.h"

namespace zk::test {
namespace {

// Create > Polyline starts what Curves > Polyline starts, and draws a polyline.
TEST(NewcomerWalk, PolylineFromTheCreateMenu) {
    Driver app;
    app.Menu("mPolyline");
    EXPECT_EQ(app.MessageLine(), "Click the first point of the polyline.");
    app.Pick({0, 0}).Pick({24, 0}).Pick({24, 12}).Key("Shift+F10").Key("Ctrl+C");
    const std::vector<TEntityRec> drawn = app.Entities();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].kind, EntityKind::Polyline);
}

// The Ctrl of Ctrl+V, still down as the paste begins, mirrors nothing; let go and pressed again, it mirrors.
TEST(NewcomerWalk, TheCtrlOfThePasteShortcutIsNoMirrorSwitch) {
    Driver app;
    app.Line({0, 0}, {24, 0});
    app.Menu("mEditSelect").Press("Area").Pick({-1, -1}).Pick({25, 1}).Menu("mEditCopy");
    Modifiers held{.ctrl = true};
    const Override keys(EngineHooks().heldModifiers, std::function<Modifiers()>([&] { return held; }));
    const auto pasteAt = [&](Inches at, bool letGo) {
        app.Menu("mEditPaste").Move({at.x - 6, at.y});
        if (letGo) {
            held.ctrl = false;
            app.Move({at.x - 3, at.y});
            held.ctrl = true;
        }
        app.Pick(at).Key("Shift+F10");
        const TEntityRec pasted = app.Entities().back();
        EXPECT_EQ(pasted.kind, EntityKind::Line);
        return pasted.line;
    };
    const auto asHeld = pasteAt({100, 100}, false);
    EXPECT_GT(asHeld.to.x - asHeld.from.x, 0) << "not mirrored";
    const auto pressedAgain = pasteAt({200, 100}, true);
    EXPECT_LT(pressedAgain.to.x - pressedAgain.from.x, 0) << "mirrored";
}

}  // namespace
}  // namespace zk::test
