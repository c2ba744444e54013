// One table for a step of a command: what its function keys say, and what they do.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/menu/action.h"
#include "engine/menu/function_keys.h"

namespace zk {

// A later row for the same key replaces the earlier one. Variables that rows refer to must outlive the question.
class Menu {
public:
    Menu() = default;  // leaves the title as it is
    explicit Menu(Label title) : title_(title) {}

    Menu& Act(Key key, Label label, Action<> action, KeyLook look = KeyLook::Normal);
    // For captions that are not labels: layer names, distances.
    Menu& Act(Key key, KeyLabel label, Action<> action);

    // Runs another command, after which this one prompts again. While nothing serves it, the key is greyed.
    Menu& Start(Key key, Label label, StateId state);
    // The key of the row before is greyed while nothing serves the state that its action starts.
    Menu& Needs(StateId state);

    Menu& Toggle(Key key, Label label, bool& setting);
    Menu& Toggle(Key key, Label label, bool& setting, Msg nowOn, Msg nowOff);

    // One of several keys that each give a setting its value. The one in force shows as on.
    template <class T>
    Menu& Choice(Key key, Label label, T& setting, T value) {
        const auto choose = [&setting, value] { setting = value; };
        return Act(key, label, choose, SwitchLook(setting == value));
    }

    // The last key ends the command, takes it to an earlier step, or does something else of that sort.
    Menu& Exit(Action<> action = Next::Return);
    template <class Step>
    Menu& Back(Step& step, Step to) {
        return Exit([&step, to] { step = to; });
    }

    // A key without a caption, and all keys that have no row.
    Menu& On(Key key, Action<> action);
    Menu& Otherwise(Action<Key> action);

    std::vector<Key> Keys() const;
    // The key whose row starts the state, by Start or Needs; none when no row does.
    std::optional<Key> KeyStarting(StateId state) const;
    void Show() const;
    std::optional<Next> Handle(Key key) const;

private:
    struct Row {
        Key key;
        KeyLabel label;
        Action<> action;
        std::optional<StateId> starts;
    };

    std::optional<Label> title_;
    std::vector<Row> rows_;
    Action<Key> otherwise_;
};

}  // namespace zk
