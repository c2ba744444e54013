/*
 * Runs the question for a layer as a state of the machine. Prompt asks in one of three modes, and
 * function keys, typed names and clicks all lead to Take, which checks the layer and writes it
 * into the caller's argument record. An answer that yields nothing keeps the question open, and
 * the menu is built afresh from the layers, the mask and the position. The mask belongs to the
 * current drawing, while mode and position are references to values outside the state, so they
 * outlast it. AskLayer wraps all this for commands and turns the finished record into a call of
 * then or exit.
 */
#include "engine/layers/ask_layer.h"

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/picking/pick.h"
#include "engine/command_flags.h"
#include "engine/cursor/cursor.h"
#include "engine/input/feed.h"
#include "engine/input/key_buffer.h"
#include "engine/layers/layer_mask.h"
#include "engine/layers/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "engine/values/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/mode.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/desktop.h"

namespace zk {
namespace {

using Mode = LayerMenuPlace::Mode;
using Outcome = std::optional<Next>;

constexpr int PageLength = 15;

LayerVars& Settings() { return CurrentDrawing().Vars().layers; }

std::vector<TLayerRec> ListedLayers() {
    std::vector<TLayerRec> listed;
    for (const TLayerRec& layer : Layers()) {
        // A mask that is switched off keeps its text, so that Shift+F9 can bring the same one
        // back.
        if (!Settings().menuMaskOn || FitsLayerMask(layer.name, Settings().menuMask)) listed.push_back(layer);
    }
    return listed;
}

// Looks through all layers and not the listed ones, because the mask in force would hide the very
// groups that are wanted.
std::optional<std::string> NeighbouringGroup(Towards towards) {
    std::vector<std::string> names;
    for (const TLayerRec& layer : Layers()) names.emplace_back(layer.name);
    return NextMaskGroup(names, Settings().menuMask, towards);
}

KeyLabel LabelOf(const TLayerRec& layer) {
    const std::string name = GetFullLayerName(layer);
    return {.caption = std::string(Trim(UsesShortLabels() ? std::string_view(layer.name) : name)),
            .hint = name,
            .look = layer.addr == Settings().current ? KeyLook::ActiveLayer : SwitchLook(layer.on),
            .marked = layer.lock != LayerLock::Unlocked};
}

class LayerMenuState : public Command {
public:
    explicit LayerMenuState(TLayerPickArgs& args) : LayerMenuState(args, args.place->position) {}

protected:
    LayerMenuState(TLayerPickArgs& args, int& position) : args_(args), position_(position), mode_(args.place->mode) {
        // The record may still hold an earlier answer, which the caller would take for the new
        // one.
        args_.layer = {};
        args_.key.reset();
        const bool withoutName = Read_Ini_Bool("General", "No Command Line in Layer Menus", false);
        // Ctrl reverses the setting: with the setting off and Ctrl held, or on and Ctrl up, the
        // two differ and the clicking mode is taken. As mode_ refers to the caller's place, the
        // change lasts beyond this question.
        if (mode_ == Mode::KeysAndName && withoutName != HeldModifiers().ctrl) mode_ = Mode::KeysAndEntity;
        // A mask without "?" would fit only names with one exact beginning, so it gives way to the
        // one that fits all.
        if (Settings().menuMask.find('?') == std::string::npos) Settings().menuMask = AnyLayerName;
    }

private:
    Next Prompt() final {
        // Restores the input flag that an earlier pass may have overridden; only AskKeyOrEntity
        // overrides it again.
        takesAllKeys_.reset();
        switch (mode_) {
        case Mode::Entity: return AskEntity();
        case Mode::KeysAndEntity: return AskKeyOrEntity();
        default: return AskKeyOrName();
        }
    }

    Next AskKeyOrName() {
        GetUndoBuf().ForceStopPoint();
        Menu menu = LayerKeys();
        // LayerKeys leaves Shift+F8 free, and the two modes that use it each give the key their
        // own meaning.
        menu.Act(Key::ShiftF8, lbl::Match, [this] { mode_ = Mode::Entity; });
        menu.Otherwise([](Key key) { return RunQuickCommand(key); });
        const Msg ending = Settings().menuMaskOn ? msg::OrTypeLayerNameOrMask : msg::OrTypeLayerName;
        return AskString(menu, Question(ending), {}, [this](const std::string& typed) { return TakeName(typed); });
    }

    Next AskEntity() {
        const auto take = [this](Point p) { return TakeEntityAt(p); };
        return AskPoint(Menu().Back(mode_, Mode::KeysAndName), msg::ClickEntityForLayer, take);
    }

    Next AskKeyOrEntity() {
        Menu menu = LayerKeys();
        menu.Act(Key::ShiftF8, lbl::NewLayerMask, [this] { return AskMask(); });
        // Keys that the menu does not know do nothing here, unless the setting lets them through;
        // Ctrl+C passes in either case.
        menu.Otherwise([this](Key key) { return passesKeys_ || key == Key::Abort ? PassOn(key) : Outcome(); });
        takesAllKeys_.emplace(Flags().inputFlag, false);
        return AskPoint(menu, Question(msg::OrClickOnLayer), [this](Point p) { return TakeEntityAt(p); });
    }

    Next AskMask() {
        const StringArgs offer{Settings().menuMask, AnyLayerName.size()};
        return AskString(Menu().Exit({}), msg::EnterLayerMask, offer, [this](const std::string& typed) {
            // A mask that was accepted yields nothing, so the question goes on with the new list.
            // Only an empty answer, where the caller allows one, ends the state without a layer.
            return !TakeMask(typed) && IsEmptyAnswer(typed) ? Next::Return() : Outcome();
        });
    }

    std::string Question(Msg ending) const {
        // Without promptIsPurpose the prompt is already a whole sentence, and the ending is not
        // added.
        return args_.promptIsPurpose ? GetMsg(msg::ChooseLayerTo) + args_.prompt + GetMsg(ending) : args_.prompt;
    }

    Menu LayerKeys() {
        const std::vector<TLayerRec> listed = ListedLayers();
        const int count = static_cast<int>(listed.size());
        // The list may have become shorter since the position was stored. With 40 layers and
        // position 30, keys 1 to 10 get the 31st to the 40th layer, and keys 11 to 15 get an empty
        // action.
        position_ = std::clamp(position_, 0, count);

        Menu menu;
        for (int key = 1; key <= std::min(PageLength, count - position_); ++key) {
            const TLayerRec& layer = listed[position_ + key - 1];
            // Captures the address by value, because the list is a local that is gone when the key
            // is pressed.
            menu.Act(FunctionKey(key), LabelOf(layer), [this, address = layer.addr] { return Take(address); });
        }
        for (int key = count - position_ + 1; key <= PageLength; ++key) menu.On(FunctionKey(key), {});
        AddPageKeys(menu, Towards::Previous, position_ > 0);
        AddPageKeys(menu, Towards::Next, count > position_ + PageLength);
        menu.Act(Key::ShiftF9, lbl::LayerMaskOn, ToggleMask, SwitchLook(Settings().menuMaskOn));
        // A click during the typed question counts as a pick of an entity, without a change of
        // mode.
        menu.On(Key::AcceptTyped, [this] { return TakeEntityAt(Cursor().raw); });
        return menu.Exit([this] { return EndWith(Key::ShiftF10); });
    }

    // Beyond the last page of a group lies the next group.
    void AddPageKeys(Menu& menu, Towards towards, bool morePages) {
        const bool next = towards == Towards::Next;
        const Key key = next ? Key::ShiftF7 : Key::ShiftF6;
        const Key pageKey = next ? Key::PageDown : Key::PageUp;

        Action<> turn;
        if (morePages) {
            turn = [this, next] { position_ += next ? PageLength : -PageLength; };
            menu.Act(key, next ? lbl::NextPage : lbl::PreviousPage, turn);
        } else if (const auto group = NeighbouringGroup(towards)) {
            // The new group opens at its first page, also when going backwards.
            turn = [this, group] { Settings().menuMask = *group, position_ = 0; };
            menu.Act(key, next ? lbl::NextLayerGroup : lbl::PreviousLayerGroup, turn);
        } else {
            // With neither page nor group left in this direction, the key ends the question and is
            // reported to the caller. The clicking mode ignores it unless Shift is held.
            menu.On(key, [this, key] { return TakesClicks() && !HeldModifiers().shift ? Outcome() : EndWith(key); });
        }
        // In the clicking mode Shift sends the page key on as a quick command instead of turning
        // the menu's page. The action keeps its own copy of turn, which is a local.
        menu.On(pageKey, [=, this] { return TakesClicks() && HeldModifiers().shift ? PassOn(pageKey) : turn(); });
    }

    bool TakesClicks() const { return mode_ == Mode::KeysAndEntity; }
    bool IsEmptyAnswer(std::string_view typed) const { return args_.emptyAllowed && Trim(typed).empty(); }

    static void ToggleMask() {
        Settings().menuMaskOn = !Settings().menuMaskOn;
        ShowLayerMask();
    }

    bool TakeMask(std::string_view typed) {
        const auto mask = LayerMaskFrom(typed);
        if (!mask) return false;
        Settings().menuMask = *mask;
        // The mask that fits every name counts as no filter, so typing "*" switches the filter
        // off.
        Settings().menuMaskOn = *mask != AnyLayerName;
        position_ = 0;
        ShowLayerMask();
        return true;
    }

    // Tries a name first, then an empty answer, and a mask last. Names are compared with all
    // layers, listed or not, and a refused layer does not end the search, as another of the same
    // name may pass.
    Outcome TakeName(std::string_view typed) {
        bool refused = false;
        for (const TLayerRec& layer : Layers()) {
            if (!EqualNoCase(Trim(GetFullLayerName(layer)), Trim(typed))) continue;
            if (auto taken = Take(layer.addr)) return taken;
            refused = true;
        }
        if (IsEmptyAnswer(typed)) return Next::Return();
        // LayerTest was given the complaint, so after such a refusal no mask is tried and no
        // second message follows.
        if ((refused && args_.filter.complaint) || TakeMask(typed)) return std::nullopt;
        wrterri(msg::NoLayerOfThatName);
        Beep();
        return std::nullopt;
    }

    Outcome TakeEntityAt(Point p) {
        TModeRec search = mode_init();
        mode_lyr(search, Scan::AllLayers);
        const auto ent = ent_near_pnt(p, search, ReportMiss::Yes);
        auto taken = ent ? Take(ent->layer) : std::nullopt;
        if (taken) WrtReport(GetMsg(msg::LayerChosen).append(Trim(GetLayerNameAt(CurrentDrawing(), ent->layer))));
        return taken;
    }

    Outcome Take(lgl_addr layer) {
        const auto& [condition, complaint] = args_.filter;
        // The address may come from a key bound when the menu was built, so it is looked up in the
        // store before the filter is applied to it.
        if (!LayerInStore(CurrentDrawing(), layer)) return std::nullopt;
        if (condition && !LayerTest(CurrentDrawing(), layer, *condition, complaint)) return std::nullopt;
        args_.layer = layer;
        return Next::Return();
    }

    // Leaves args_.layer nil, as the constructor set it, by which the caller can tell a key from a
    // chosen layer.
    Next EndWith(Key key) {
        args_.key = key;
        return Next::Return();
    }

    Next PassOn(Key key) {
        // Must come before the quick command, which would otherwise run with the input flag still
        // overridden by this menu.
        takesAllKeys_.reset();
        return RunQuickCommand(key);
    }

    TLayerPickArgs& args_;
    int& position_;
    Mode& mode_;
    const bool passesKeys_ = Read_Ini_Bool("General", "Scroll Keys in Layer Menus", false);
    std::optional<Override<bool>> takesAllKeys_;
    // Lives as long as the state, so a macro's keys behind the comment wait through all prompts of
    // this question and not just the first.
    const MacroComment comment_;
};

class GetLayerState final : public LayerMenuState {
public:
    // PositionFor has to be static, as it runs before the base class is constructed. It chooses
    // the variable that the menu reads and moves while paging.
    explicit GetLayerState(TLayerPickArgs& args) : LayerMenuState(args, PositionFor(args)) {
        if (args.prompt.empty()) args.prompt = GetMsgLineText();
    }

private:
    static int& PositionFor(const TLayerPickArgs& args) {
        const bool remembered = Read_Ini_Bool("General", "Layer Menu Remembers Position", true);
        return remembered ? Settings().menuPosition : args.place->position;
    }
};

}  // namespace

Next AskLayer(LayerMenuPlace& place, Msg purpose, Action<lgl_addr> then, Action<> exit, LayerFilter filter) {
    // The record holds only the address of the place, which must therefore outlive the question.
    const TLayerPickArgs question{
        .place = &place, .prompt = GetMsg(purpose), .promptIsPurpose = true, .filter = filter};
    return Ask(StateId::GetLayer, question, [then, exit](const TLayerPickArgs& answer) {
        if (answer.layer) return then(answer.layer);
        // Shift+F10 is the menu's exit; a return with another key and no layer yields nothing.
        return answer.key == Key::ShiftF10 ? exit() : std::nullopt;
    });
}

void RegisterLayerMenu() {
    RegisterState<LayerMenuState, TLayerPickArgs>(StateId::LayerMenu);
    RegisterState<GetLayerState, TLayerPickArgs>(StateId::GetLayer);
}

}  // namespace zk
