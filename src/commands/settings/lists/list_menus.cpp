// The menus that edit a drawing's lists of scales, angles, distances and numbers.
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "commands/settings/drawing/messages.h"
#include "commands/settings/lists/messages.h"
#include "commands/settings/states.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "kernel/model/lists/list_files.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"

namespace zk {
namespace {

// One row of wording for each kind of list, so that a single state class can serve four menus. The
// rows of Texts are filled by position, so a member added or moved here must be added or moved in
// each row too.
struct ListTexts {
    Label title;
    Msg menu, value, toChange, toDelete, filter, save, load;
};

// In the order of ListKind.
constexpr ListTexts Texts[] = {
    {lbl::ScaleList, msg::EditScales, msg::ScaleValuePrompt, msg::ScaleToChange, msg::ScaleToDelete,
     msg::ScaleListFilter, msg::SaveScales, msg::LoadScales},
    {lbl::AngleList, msg::EditAngles, msg::ListedAnglePrompt, msg::AngleToChange, msg::AngleToDelete,
     msg::AngleListFilter, msg::SaveAngles, msg::LoadAngles},
    {lbl::DistanceList, msg::EditDistances, msg::ListedDistancePrompt, msg::DistanceToChange, msg::DistanceToDelete,
     msg::DistanceListFilter, msg::SaveDistances, msg::LoadDistances},
    {lbl::NumberList, msg::EditNumbers, msg::ListedNumberPrompt, msg::NumberToChange, msg::NumberToDelete,
     msg::NumberListFilter, msg::SaveNumbers, msg::LoadNumbers},
};

// Looked up afresh on each call and never kept, so that a callback that runs after a prompt edits
// the lists of the drawing that is current by then.
ListVars& Lists() { return CurrentDrawing().Vars().lists; }

// Shows the error text of a failed result and gives false; a success passes silently as true. The
// callbacks that end with it ignore the value, as nothing is left for them to do.
bool Reported(const Result<>& outcome) {
    if (!outcome) wrterr(outcome.error().text);
    return static_cast<bool>(outcome);
}

class EditListState final : public Command {
public:
    // The kind is used unchecked as an index, so ListKind has to count from 0 in the order of the
    // rows: 2 gives the texts of the distances.
    explicit EditListState(ListKind kind) : kind_(kind), texts_(Texts[static_cast<int>(kind)]) {}

private:
    Next Prompt() override {
        Menu keys(texts_.title);
        keys.Act(Key::F1, lbl::ShowList, [this] { return ShowEntries(); })
            .Act(Key::F2, lbl::Add, [this] { return Add(); })
            .Act(Key::F3, lbl::ChangeInList,
                 [this] { return AskEntry(texts_.toChange, [this](int number) { return Change(number); }); })
            .Act(Key::F4, lbl::DeleteFromList,
                 [this] { return AskEntry(texts_.toDelete, [this](int number) { Delete(number); }); })
            .Act(Key::F6, lbl::SaveList, [this] { return AskFile(FileUse::Save); })
            .Act(Key::F7, lbl::LoadList, [this] { return AskFile(FileUse::Open); })
            .Exit();
        return AskKey(keys, texts_.menu);
    }

    // Scales have names and lie in a structure of their own, while the other three kinds are plain
    // lists of values. The methods below therefore test this before they call Values().
    bool OfScales() const { return kind_ == ListKind::Scales; }
    ValueList& Values() const { return ValuesOf(Lists(), kind_); }

    // Entries are numbered from 1 as on the keys but stored from 0, so number 3 reads entries[2].
    // Angles and distances are written in the units of the drawing.
    std::string Caption(int number) const {
        if (OfScales()) return Lists().scales.entries[number - 1].name;
        const double value = Values().entries[number - 1];
        const UnitVars& units = CurrentDrawing().Vars().units;
        if (kind_ == ListKind::Angles) return cvangst(value, units);
        return kind_ == ListKind::Distances ? cvdisst(value, units.distance) : cvrllst(value);
    }

    // Makes one key per entry, with its number bound into a copy of the action. The captions are
    // those of the moment of the call, so the menu is built anew for each question. An empty list
    // adds no entry keys.
    Menu EntryKeys(const Action<int>& choose) const {
        Menu keys;
        for (int number = 1; number <= (OfScales() ? Lists().scales.count : Values().count); ++number) {
            keys.Act(FunctionKey(number), KeyLabel{Caption(number)}, [choose, number] { return choose(number); });
        }
        return keys.Exit({});
    }

    // The entries are only drawn here and not asked for, which is why an empty action will do.
    Next ShowEntries() const {
        EntryKeys({}).Show();
        wrtmsgi(msg::AnyKeyAfterList);
        return AskChar({});
    }

    // A key that belongs to no entry asks the same question again. The prompt and the action are
    // captured by copy, as they are needed after this call has returned.
    Next AskEntry(Msg prompt, Action<int> then) const {
        return AskKey(EntryKeys(then).Otherwise([=, this](Key) { return AskEntry(prompt, then); }), prompt);
    }

    std::optional<Next> Add() const {
        // Room is checked before the question, so that nobody types a value for a full list. What
        // the later call to add reports is shown as well.
        if (!Reported(CheckRoom(Lists(), kind_))) return std::nullopt;
        if (!OfScales()) return AskValue(0, [this](double value) { Reported(AddValue(Lists(), kind_, value)); });
        return AskScaleEntry(
            {}, 0, [](const std::string& name, double scale) { Reported(AddScale(CurrentDrawing(), name, scale)); });
    }

    Next Change(int number) const {
        if (!OfScales()) {
            return AskValue(Values().entries[number - 1],
                            [this, number](double value) { ChangeValue(Values(), number, value); });
        }
        // The name and the value are taken out before the question, and the callback keeps only
        // the number, so no reference into the list is held while the user types.
        const ScaleEntry& old = Lists().scales.entries[number - 1];
        return AskScaleEntry(TrimRight(old.name), ScaleOfEntry(old), [number](const std::string& name, double scale) {
            Reported(ChangeScale(CurrentDrawing(), number, name, scale));
        });
    }

    void Delete(int number) const {
        OfScales() ? DeleteScale(CurrentDrawing(), number) : DeleteValue(Values(), number);
    }

    Next AskValue(double offered, Action<double> then) const {
        // Scales have no branch of their own and are asked for as plain real numbers, so a scale
        // of 1/50 is 0.02.
        if (kind_ == ListKind::Angles) return AskTurn(texts_.value, offered, then);
        if (kind_ == ListKind::Distances) return AskDistance(texts_.value, offered, then);
        return AskReal(texts_.value, offered, then);
    }

    Next AskScaleEntry(std::string_view oldName, double oldScale, Action<const std::string&, double> then) const {
        const StringArgs offer{std::string(oldName), ScaleNameLength};
        // The name is asked first and copied into the second question; the action runs only once
        // both have been answered, so leaving at the value stores nothing.
        return AskString(Menu().Exit({}), msg::ScaleNamePrompt, offer, [=, this](std::string name) {
            return AskValue(oldScale, [=](double scale) { return then(name, scale); });
        });
    }

    Next AskFile(FileUse use) const {
        const bool saving = use == FileUse::Save;
        // The folder chosen is not kept as the folder of the program's defaults, where each new drawing finds the
        // lists that it starts with and a start finds the files that it checks: kept, a list saved elsewhere would
        // leave the program unable to start.
        FileNameArgs question{use, PathEntry::Defaults, texts_.filter, saving ? texts_.save : texts_.load};
        question.rememberFolder = false;
        return AskFileName(question, [this, saving](const FilePath& name) {
            // Where the chosen function gives false, the report is left out, so the user never
            // reads that a failed file was saved or loaded.
            if (!(saving ? SaveListFile : LoadListFile)(CurrentDrawing(), kind_, name)) return;
            WrtReport(GetMsg(msg::ListFileIs) + FromUtf8(name.string()) +
                      GetMsg(saving ? msg::ListFileSaved : msg::ListFileLoaded));
        });
    }

    const ListKind kind_;
    // Refers to a row of the constant table, which outlives the state.
    const ListTexts& texts_;
};

class ListMenuState final : public Command {
    Next Prompt() override {
        Menu keys(lbl::ValueLists);
        // The menu follows the table: row 0 goes on function key 1 and row 3 on key 4. All four
        // open the same state id and differ only in the kind passed along.
        for (int kind = 0; kind < std::ssize(Texts); ++kind) {
            keys.Act(FunctionKey(kind + 1), Texts[kind].title,
                     [kind] { return Ask(StateId::ScaleList, ListKind{kind}); });
        }
        return AskKey(keys.Exit(), msg::ChooseList);
    }
};

}  // namespace

void RegisterListMenus() {
    RegisterState<ListMenuState>(StateId::ValueLists);
    // The second type is that of the argument that the list menu passes with Ask, and it has to
    // match the constructor of EditListState.
    RegisterState<EditListState, ListKind>(StateId::ScaleList);
}

}  // namespace zk
