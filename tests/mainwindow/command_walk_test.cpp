// Every pull-down item, button of the shipped toolbars and tool code reaches the command that it names, or is
// disabled and says in words that the command is not there.
#include <gmock/gmock.h>

#include <QMenu>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "commands/command_table.h"
#include "driver/driver.h"
#include "engine/input/feed.h"
#include "engine/machine/machine.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "mainwindow/toolbars/user_toolbar.h"

namespace zk::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr const char* RawDispatcherText = "There is no state corresponding";

// The states that run while it lives.
class StatesThatRan {
public:
    StatesThatRan()
        : subscription_(OnMachine().stateRan.Listen([this](Drawing&, StateId id) { ran_.push_back(id); })) {}

    bool Has(StateId id) const { return std::ranges::find(ran_, id) != ran_.end(); }

private:
    std::vector<StateId> ran_;
    Subscription subscription_;
};

// Some prompts take every key, Ctrl+C among them.
void BackToRoot(Driver& app) {
    CurrentMachine().AbortToRoot();
    app.Settle();
}

std::string NotAvailableWords() { return GetMsg(msg::NotAvailable); }

// Sends the code as the item, button or key would, and checks what became of it.
void ExpectReachedOrRefused(Driver& app, CommandCode code, const std::function<void()>& send) {
    SCOPED_TRACE(CodeOf(code));
    BackToRoot(app);
    // The projections are as a new drawing has them, so that a view that an earlier item set up is set up again.
    CurrentDrawing().Vars().views.notSetUp = SavedViewVars{}.notSetUp;
    wrterr("");
    const StatesThatRan ran;
    send();
    app.Settle();
    const std::string said = app.ErrorLine();
    EXPECT_THAT(said, Not(HasSubstr(RawDispatcherText)));
    if (CheckCommand(code).available) {
        const std::optional<StateId> starts = CommandStart(code);
        if (starts) {
            EXPECT_TRUE(ran.Has(*starts)) << static_cast<int>(*starts);
        }
        // A state that this version does not build is registered all the same, and says so once it is reached.
        if (said.starts_with(NotAvailableWords())) {
            const std::vector<StateId> needs = CommandStates(code);
            EXPECT_TRUE(!needs.empty() && ran.Has(needs.back())) << said;
            EXPECT_GT(said.size(), NotAvailableWords().size() + 2);
        }
    } else {
        EXPECT_THAT(said, StartsWith(NotAvailableWords()));
        EXPECT_GT(said.size(), NotAvailableWords().size() + 2);
    }
    BackToRoot(app);
}

void ExpectSaysNotAvailable(const QAction& action, const QString& hint) {
    EXPECT_FALSE(action.isEnabled());
    EXPECT_THAT(FromQString(hint), StartsWith(NotAvailableWords()));
    EXPECT_GT(hint.size(), std::ssize(NotAvailableWords()) + 2);
}

void GatherCodeItems(const QList<QAction*>& actions, std::vector<QAction*>& items) {
    for (QAction* action : actions) {
        if (QMenu* menu = action->menu()) {
            Q_EMIT menu->aboutToShow();
            GatherCodeItems(menu->actions(), items);
        } else if (action->data().isValid()) {
            items.push_back(action);
        }
    }
}

TEST(CommandWalk, EveryPullDownItemReachesItsCommandOrSaysItIsNotThere) {
    Driver app;
    app.Line({0, 0}, {120, 0});
    std::vector<QAction*> items;
    for (QAction* top : app.Window().Menus().actions()) {
        if (top->isVisible()) GatherCodeItems(top->menu()->actions(), items);
    }
    ASSERT_GT(items.size(), 100u);
    int reached = 0, refused = 0;
    for (QAction* item : items) {
        SCOPED_TRACE(item->objectName().toStdString());
        const CommandCode code{item->data().toInt()};
        if (!CheckCommand(code).available) {
            ExpectSaysNotAvailable(*item, item->statusTip());
            ++refused;
        } else if (item->isEnabled()) {
            ExpectReachedOrRefused(app, code, [item] { item->trigger(); });
            ++reached;
        }
    }
    EXPECT_GT(reached, 50);
    EXPECT_GT(refused, 0);

    // Those that the program cannot do at all keep their places, and say so too.
    for (const char* name : {"mExporto2c"}) {
        const QAction& item = *app.Window().Menus().FindMenuItem(name);
        ExpectSaysNotAvailable(item, item.statusTip());
    }
}

TEST(CommandWalk, EveryButtonOfTheShippedToolbarsReachesItsCommandOrSaysItIsNotThere) {
    Driver app;
    auto& toolbar = *app.Window().findChild<TUserDefinedToolbar*>("TBIconA");
    int buttons = 0;
    for (const char* file : {"Draw", "Edit", "Walls"}) {
        SCOPED_TRACE(file);
        toolbar.ChangeToolbarFile(file);
        ASSERT_EQ(toolbar.CurrentToolbarFile(), file);
        std::vector<QAction*> shown;
        for (QAction* action : toolbar.actions()) {
            if (!action->isSeparator()) shown.push_back(action);
            if (action->menu()) std::ranges::copy(action->menu()->actions(), std::back_inserter(shown));
        }
        for (QAction* button : shown) {
            const int tag = button->data().toInt();
            if (button->isSeparator() || tag < 0 || tag >= std::ssize(toolbar.Commands())) continue;
            const ToolbarCommand& command = toolbar.Commands()[static_cast<std::size_t>(tag)];
            if (command.letter == 'E') continue;
            ASSERT_EQ(command.letter, 'L');
            const CommandCode code = ToolOf(std::stoi(command.text));
            SCOPED_TRACE(button->toolTip().toStdString());
            ++buttons;
            if (!CheckCommand(code).available) {
                ExpectSaysNotAvailable(*button, button->toolTip());
                continue;
            }
            EXPECT_TRUE(button->isEnabled());
            ExpectReachedOrRefused(app, code, [&toolbar, tag] { toolbar.Click(tag); });
        }
    }
    EXPECT_GT(buttons, 40);
}

// Those that act by themselves, dialogs among them, are not run here; the tests of their features do.
TEST(CommandWalk, EveryToolThatStartsACommandReachesItOrSaysItIsNotThere) {
    Driver app;
    int walked = 0;
    for (const CommandCode code : ToolCommands().Codes()) {
        if (CommandStates(code).empty() && CheckCommand(code).available) continue;
        ExpectReachedOrRefused(app, code, [code] { PostCommand(code); });
        ++walked;
    }
    EXPECT_GT(walked, 100);
}

}  // namespace
}  // namespace zk::test
