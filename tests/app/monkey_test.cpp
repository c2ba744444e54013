// A monkey at the keyboard and the mouse. It finds commands through the function keys that are showing, the items of
// the pull-down menus and the command codes and tools that toolbars and key files send, so it needs no list of them;
// and it runs small macros and a macro library, which alone reach the questions that macros put to the user and the
// states of libraries. It turns the 3D viewer, which takes no keys of the panel, and works the shading settings'
// dialog. It opens the dialogs that change the drawing or the program's settings, from their menus or, for the style
// editors of doors and windows, the keys of the commands that place them, and now and then readies changes for
// whatever dialog a function key opens: a few changes to what the dialog offers, and then OK or Cancel.
// ZANDRIK_MONKEY_SEED and ZANDRIK_MONKEY_STEPS send it on other and longer walks. ZANDRIK_MONKEY_TRACE prints each line
// before it is done, for a walk that never comes back to print its script. ZANDRIK_MONKEY_UNSEEN prints, after the
// walk, the registered states that it never ran. ZANDRIK_MONKEY_REPLAY names the script of a failed walk, which it
// walks again with its macros, checking the store after each line, and then undoes everything;
// ZANDRIK_MONKEY_REPLAY_LINES stops it after a line, and ZANDRIK_MONKEY_CHECK=end checks the store only at the end.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <QMenu>
#include <QMenuBar>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <random>
#include <set>
#include <sstream>

#include "app/macro_file.h"
#include "base/settings/paths.h"
#include "base/text/label_files.h"
#include "commands/command_table.h"
#include "commands/root/messages.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/script.h"
#include "engine/input/command_code.h"
#include "engine/keys.h"
#include "engine/machine/machine.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/status/input_field.h"
#include "kernel/journal/journal.h"
#include "kernel/model/lights/drawing_lights.h"
#include "kernel/model/search/search.h"
#include "kernel/records/events.h"
#include "kernel/support/store_checker.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/run/macro_session.h"
#include "mainwindow/main_window.h"
#include "mainwindow/menus/menu_bar.h"
#include "platform/timer.h"
#include "symbols/templates/template_pane.h"
#include "view3d/shade/messages.h"
#include "view3d/shade/shading_settings.h"
#include "view3d/ui/object_viewer.h"
#include "view3d/unbuilt/unbuilt_states.h"

namespace zk::test {
namespace {

// The comments of a script that say which macro runs next.
constexpr std::string_view AMacroAsking = "# a macro of the monkey's, asking through service ";
constexpr std::string_view TheLibraryIn = "# the monkey's macro library, in its state ";
// The comment after which the drawing that it names is as undoing everything must bring it back.
constexpr std::string_view TheWalkBeginsIn = "# the walk begins in ";

constexpr std::string_view Drawings[] = {"first.qaf", "second.qaf"};
constexpr std::string_view Keys[] = {"Enter", "Escape", "Space", "Tab",    "Shift+Tab", "Insert", "Home",
                                     "Left",  "Up",     "PgUp",  "PgDown", "Backspace", "Delete", "Ctrl+-"};
constexpr std::string_view Texts[] = {"0",   "1",       "3",    "12",   "-2",   "45",
                                      "2.6", "0.0.1/2", "=2*3", "=1/0", "1e30", "name"};

// Menus whose items open, save, close or leave drawings, or reach outside the program: the walk keeps to its two
// drawings, which it undoes to their start at the end.
constexpr std::string_view MenusLeftAlone[] = {"mFile", "mStartFile", "mHelp", "mCommonHelp"};

// Each offered item of the pull-down menus that does something, by its name, outside the menus left alone.
void CollectItems(const QList<QAction*>& actions, std::vector<std::string>& names) {
    for (QAction* action : actions) {
        const std::string name = action->objectName().toStdString();
        if (action->isSeparator() || name.empty() || !action->isEnabled() || !action->isVisible()) continue;
        if (std::ranges::find(MenusLeftAlone, name) != std::end(MenusLeftAlone)) continue;
        if (action->menu()) {
            CollectItems(action->menu()->actions(), names);
        } else {
            names.push_back(name);
        }
    }
}

// The menu items that open a dialog whose changes reach the drawing or the program's settings: the wall styles, the
// layers, the referenced drawings, the materials, the rendering settings and the preferences.
constexpr std::string_view DialogItems[] = {"mWallstyle",         "mLayers",     "mXrefMgr", "mMaterialAssign",
                                            "mRenderPreferences", "mPrefOptions"};

// The letter macro of Q quits, as the Quit key does, which the walk leaves alone.
constexpr CommandCode QuitLetter{CodeOf(cmd::FirstLetter) + 'Q' - 1};

// The codes that toolbars and key files may send and that the program can carry out, but for those that save the
// drawing or quit, and but for those that only repeat another: the letter macros of what is not a capital letter, and
// the tools by their second number.
std::vector<int> OfferedCodes() {
    std::vector<CommandCode> codes = QuickCommands().Codes();
    std::ranges::copy(ToolCommands().Codes(), std::back_inserter(codes));
    const auto repeats = [](CommandCode code) {
        const int number = CodeOf(code);
        const int letter = number - CodeOf(cmd::FirstLetter) + 1;  // the character that the code plays
        return (code >= cmd::FirstLetter && code <= cmd::LastLetter && (letter < 'A' || letter > 'Z')) ||
               (number >= CodeOf(cmd::PostedTool) && number <= CodeOf(cmd::PostedToolLast)) ||
               (number >= CodeOf(CommandCode::FirstTool) && number <= CodeOf(cmd::ToolByCodeLast) &&
                !ToolCommands().Has(code));
    };
    std::set<int> offered;
    for (const CommandCode code : codes) {
        const bool leaves = code == cmd::Save || code == QuitLetter;
        if (!leaves && !repeats(code) && CheckCommand(code).available) offered.insert(CodeOf(code));
    }
    return {offered.begin(), offered.end()};
}

// The services by which a macro asks the user, each with the arguments that it pops: V a variable, I an integer, B a
// boolean, R a real, E an entity address, S a string argument.
struct MacroService {
    Code op;
    std::string_view pops;
};

const MacroService MacroServices[] = {
    {Op(96), "VV"},
    {Op(92), "V"},
    {Op(93), "V"},
    {Op(95), "V"},
    {Op(172), "V"},
    {Op(214), "VVS"},
    {Op(222, 10), "VVI"},
    {Op(222, 11), "V"},
    {Op(119), "V"},
    {Op(94), "V"},
    {Op(215), "V"},
    {Op(174), "IV"},
    {Op(169), "I"},
    {Op(222, 20), "BVVVV"},
    {Op(222, 28), "VV"},
    {Op(222, 29), "VIVII"},
    {Op(222, 30), "VV"},
    {Op(222, 31), "VV"},
    {Op(222, 32), "VV"},
    {Op(223, 8), "BBVVVV"},
    {Op(165), "I"},
    {Op(223, 12), "VV"},
    {Op(223, 13), "VVV"},
    {Op(222, 45), "BVVIV"},
    {Op(167), "BVVVVVVVVVV"},
    {Op(222, 58), "VV"},
    {Op(164), "I"},
    {Op(222, 150), "BBVEV"},
    {Op(222, 161), "VVVVVVS"},
    {Op(222, 177), "BBVE"},
    {Op(222, 178), "VE"},
    {Op(222, 179), "E"},
    {Op(222, 188), "RBBV"},
    {Op(222, 187), "BIVV"},
    {Op(222, 198), "BVBVVEIRRVRRVV"},
    {Op(222, 210), "VVVVVBBIS"},
    {Op(222, 216), "VVVVS"},
    {Op(224, 69), ""},
    {Op(222, 231), "BVV"},
    {Op(226), "VVV"},
    {Op(222, 249), "BBVE"},
    {Op(222, 251), "BBIIVEV"},
    {Op(230), "VVS"},
    {Op(222, 253), "VVVVVBBIS"},
    {Op(223, 133), "SSIIVVII"},
    {Op(223, 134), "SBRVVVVVV"},
};

// The commands that a macro starts by the sub-codes of 224, which reach some that no menu offers; they follow the
// services above in the numbers that the walk gives its macros.
constexpr int MacroCommandCount = 107;
constexpr std::size_t MacroCount = std::size(MacroServices) + MacroCommandCount;

MacroService MacroAt(std::size_t which) {
    if (which < std::size(MacroServices)) return MacroServices[which];
    return {Op(224, static_cast<int>(which - std::size(MacroServices))), ""};
}

// A macro that pushes zeros, empty strings and fresh variables for the service's arguments, asks, and ends.
std::string ServiceMacro(const MacroService& service) {
    constexpr MacroAddr VariablesAt = 0x10000;  // each variable gets 1 KiB of zeros
    constexpr MacroAddr VariableSize = 0x400;
    Code code;
    MacroAddr variable = VariablesAt;
    for (auto kind = service.pops.rbegin(); kind != service.pops.rend(); ++kind) {
        switch (*kind) {
        case 'V': code = code + Addr(variable += VariableSize); break;
        case 'I': code = code + Int(0); break;
        case 'B': code = code + Byte(0); break;
        case 'R': code = code + Real(1); break;
        case 'E': code = code + Addr(0xFFFFFFFF); break;
        case 'S': code = code + StringArg(variable += VariableSize, 80); break;
        }
    }
    return MacroFile(code + service.op + End());
}

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : fallback;
}

class Monkey : public testing::TestWithParam<int> {
protected:
    // Through the script verbs, so that what is printed on a failure does just the same in zdrive.
    void Do(const std::string& line) {
        script += line + '\n';
        if (std::getenv("ZANDRIK_MONKEY_TRACE")) {
            fmt::print(stderr, "{}\n", line);
            std::fflush(stderr);
        }
        std::istringstream in(line);
        std::ostringstream printed;
        if (const auto done = RunScript(app, in, printed); !done) throw std::runtime_error(done.error().text);
    }

    // Undo cannot go back beyond a clear of the journal, as a purge or a fast apply of the layers makes: what the
    // drawing holds then is its new start.
    void TakeNewStart(Drawing& drawing) {
        const auto started = start.find(drawing.Path().filename().string());
        if (started != start.end()) started->second = Dump(drawing);
    }

    int Below(std::size_t limit) { return static_cast<int>(random() % limit); }
    std::string_view OneOf(std::span<const std::string_view> choices) { return choices[Below(choices.size())]; }

    // On a coarse grid, so that clicks often meet what earlier clicks have drawn.
    std::string Somewhere() { return fmt::format("{} {}", 24 * (1 + Below(8)), 24 * (1 + Below(6))); }

    // A few changes to the next dialog, by a seed of their own, and then OK or, now and then, Cancel.
    std::string DialogChanges() {
        const int count = 1 + Below(5);
        const std::string changes = fmt::format("dialog change {} by {}", count, random());
        return Below(3) == 0 ? changes + " | cancel" : changes;
    }

    // Now and then with changes readied for a dialog, which the key may open: the style editors open so.
    void PressAFunctionKey() {
        std::vector<int> shown;
        for (int key = 1; key <= FunctionKeyCount; ++key) {
            if (!app.Caption(key).empty() && app.Caption(key) != LblGetText(lbl::Quit)) shown.push_back(key);
        }
        if (shown.empty()) return;
        const int key = shown[Below(shown.size())];
        const bool readied = Below(8) == 0;
        if (readied) Do(DialogChanges());
        Do(fmt::format("key {}F{}", key > FunctionKeysPerRow ? "Shift+" : "", (key - 1) % FunctionKeysPerRow + 1));
        if (readied) Do("forget");
    }

    // One of the dialogs that change the drawing or the settings, from its menu, or the style editor of doors or
    // windows from the key of the command that places them; a macro that waits keeps them closed.
    void WorkADialog() {
        Abort();
        app.Window().Menus().RefreshItems();
        std::vector<std::string> offered;
        CollectItems(app.Window().Menus().actions(), offered);
        std::erase_if(offered, [](const std::string& item) {
            return std::ranges::find(DialogItems, item) == std::end(DialogItems);
        });
        const std::size_t chosen = Below(offered.size() + 2);
        if (chosen < offered.size()) {
            Do(DialogChanges());
            Do("menu " + offered[chosen]);
        } else {
            Do(fmt::format("code {}", CodeOf(chosen == offered.size() ? tool::DoorObject : tool::WindowObject)));
            Do(DialogChanges());
            Do("key Shift+F3");
        }
        Do("forget");
        // Where the dialog left it, before later steps can hide a fault of its own.
        EXPECT_TRUE(IsSound(CurrentDrawing())) << "after the dialog of line " << std::ranges::count(script, '\n');
        if (chosen >= offered.size()) Abort();
    }

    void ChooseAMenuItem() {
        app.Window().Menus().RefreshItems();
        std::vector<std::string> names;
        CollectItems(app.Window().Menus().actions(), names);
        if (!names.empty()) Do("menu " + names[Below(names.size())]);
    }

    void SendACode() {
        static const std::vector<int> codes = OfferedCodes();
        if (!codes.empty()) Do(fmt::format("code {}", codes[Below(codes.size())]));
    }

    // By the tool that runs a macro or a macro library, as a toolbar button does, from a point prompt: the keys that
    // run one differ from menu to menu, and a question for a value takes no tool. It gets a few answers and is then
    // aborted, since the walk's other verbs would only answer its question too. The script that repeats the walk says
    // what ran, since zdrive cannot make it.
    void RunMacroFile(const FilePath& file, const std::string& what) {
        Abort();
        Do(what);
        Do("file " + file.string());
        Do(fmt::format("code {}", CodeOf(tool::RunMacro)));
        Do("forget");  // when no macro ran, as on a locked layer
        const std::function<void()> answers[] = {
            [&] { PressAFunctionKey(); },
            [&] { Do("pick " + Somewhere()); },
            [&] { Do(fmt::format("type {}", OneOf(Texts))); },
            [&] { Do(fmt::format("key {}", OneOf(Keys))); },
        };
        for (int answer = Below(4); answer > 0; --answer) answers[Below(std::size(answers))]();
        Abort();
    }

    // In the walk's own profile, so that walks side by side cannot run each other's macros.
    FilePath WriteServiceMacro(std::size_t service) {
        const FilePath name("monkey.zmc");
        std::ofstream(app.PathOf(name), std::ios::binary) << ServiceMacro(MacroAt(service));
        return name;
    }

    void RunAMacro() {
        const std::size_t which = Below(2) == 0 ? Below(std::size(MacroServices)) : Below(MacroCount);
        RunMacroFile(WriteServiceMacro(which), fmt::format("{}{}", AMacroAsking, which));
    }

    // The library's first state starts the one that is named to it.
    static void NameLibraryState(int state) {
        setenv("ZANDRIK_MONKEY_LIBRARY_STATE", std::to_string(state).c_str(), true);
    }

    // Now and then it names the program's state that saves the view's image for a library, which takes no record.
    void RunTheLibrary() {
        constexpr int First = static_cast<int>(StateId::FirstLibraryState);
        const int count = static_cast<int>(StateId::LastLibraryState) - First;
        const int pick = Below(count + 1);
        const int state = pick < count ? First + 1 + pick : static_cast<int>(StateId::LibrarySaveImage);
        NameLibraryState(state);
        RunMacroFile(FilePath(MONKEY_MACRO_LIBRARY), fmt::format("{}{}", TheLibraryIn, state));
    }

    // Walks a script that a failed walk printed, making its macros again from the comments that name them, and says
    // after which line the store was first unsound, and after which it was sound again. It stops after the line that
    // ZANDRIK_MONKEY_REPLAY_LINES names, if any, and then undoes everything, as the walk does at its end, so that
    // halving the lines finds the first that undo cannot take back. With ZANDRIK_MONKEY_CHECK=end the store is checked
    // only then, which makes a replay of a long walk take minutes fewer.
    void Replay(std::istream& lines) {
        const int last = Setting("ZANDRIK_MONKEY_REPLAY_LINES", std::numeric_limits<int>::max());
        const char* check = std::getenv("ZANDRIK_MONKEY_CHECK");
        const bool checkEachLine = !check || std::string_view(check) != "end";
        bool sound = true;
        int number = 0;
        for (std::string line; number < last && std::getline(lines, line);) {
            ++number;
            if (line.starts_with(AMacroAsking)) WriteServiceMacro(std::stoul(line.substr(AMacroAsking.size())));
            if (line.starts_with(TheLibraryIn)) NameLibraryState(std::stoi(line.substr(TheLibraryIn.size())));
            if (line.starts_with("file ") && line.ends_with("monkey.zmc")) line = "file monkey.zmc";
            Do(line);
            if (line.starts_with(TheWalkBeginsIn)) start[line.substr(TheWalkBeginsIn.size())] = Dump();
            Drawing* drawing = FindCurrentDrawing();
            if (!drawing || !checkEachLine) continue;
            const std::vector<std::string> faults = StoreFaults(*drawing);
            if (faults.empty() == sound) continue;
            sound = faults.empty();
            fmt::print("monkey: after line {}, {}: {}\n", number, line, sound ? "sound again" : faults.front());
        }
        // A script cut after a file or an answer would give it to the first dialog of the undoing.
        Do("forget");
        UndoEverything();
    }

    // True when the step was offered.
    bool Walk(bool back) {
        const TZKUndoBuf& journal = CurrentDrawing().Journal();
        const bool offered = (back ? journal.GetUndoItem() : journal.GetRedoItem()).enabled;
        if (offered) Do(back ? "menu mEditUndo" : "menu mEditRedo");
        return offered;
    }

    // A macro that waits for an answer takes the File menu's command for one, as the program's own keys do; and the
    // macro key runs the last macro again.
    void SwitchTo(std::string_view drawing) {
        Drawing* current = FindCurrentDrawing();
        if (current && current->Get<MacroSession>().MacroIsActive()) Abort();
        Do(fmt::format("open {}", drawing));
    }

    // Ctrl+C aborts only at a point prompt, so other questions are first left or answered; and while a typed value
    // is open, Ctrl+C is the field's, which keeps the drawing from walking its undo steps as well.
    // False when the command could not be left.
    bool Abort() {
        const auto atPointPrompt = [] {
            return CurrentMachine().CurState() == StateId::GetPoint && !ShownInputField().visible;
        };
        const auto anyCaption = [&] {
            for (int key = 1; key <= FunctionKeyCount; ++key) {
                if (!app.Caption(key).empty()) return true;
            }
            return false;
        };
        // A macro's question for a layer asks again until a layer is chosen, whatever key ends it: after ten tries
        // of the last key, the others are pressed by turns with it.
        for (int tries = 0; !atPointPrompt() && tries < 50; ++tries) {
            if (!app.Caption(FunctionKeyCount).empty() && (tries < 10 || tries % 2 == 0)) {
                Do("key Shift+F10");
            } else if (anyCaption()) {
                PressAFunctionKey();
            } else if (tries % 2 == 0) {
                Do("key Escape");  // a question for a key, or a typed value, that shows no keys
            } else {
                Do("key Enter");  // a macro's question for a text, which only Enter ends
            }
        }
        const bool left = atPointPrompt();
        Do("key Ctrl+C");
        return left;
    }

    // The furniture that is shipped with its template, which opens the states of the template's menu and its cells.
    void OpenTheTemplate() {
        const FilePath file = GetPathDir(PathEntry::Templates) / "Furniture.ztm";
        Do("file " + std::filesystem::relative(file, app.PathOf("")).string());
        Do(fmt::format("code {}", CodeOf(tool::Template)));
        Do("forget");
        Abort();
    }

    void ClickATemplateCell() {
        const TemplatePane& pane = TemplatePaneOf();
        if (pane.shown) Do(fmt::format("cell {}", Below(std::max(pane.divisionsX, 1) * std::max(pane.divisionsY, 1))));
    }

    // The File menu is left alone but for its models and its batch plot: the drawing goes out as a 3DS model, which
    // comes back in at the unit of the walk's next key, or the batch plot window runs over the walk's drawing.
    void UseTheFileMenuWithin() {
        Abort();
        if (Below(3) == 0) {
            Do("menu mBatchPlot");
            Do("forget");
            return;
        }
        const FilePath model("monkey.3ds");
        Do("file " + model.string());
        Do("menu mExport3ds");
        Do("forget");
        Do("file " + model.string());
        Do(fmt::format("code {}", CodeOf(cmd::Import3ds)));
        Do("forget");
    }

    // The 3D viewer over the whole drawing, opened as its toolbar button does, and then turned, moved, zoomed and
    // closed.
    void UseTheViewer() {
        if (!ObjectViewerShown()) return Do(fmt::format("code {}", CodeOf(cmd::ShowInViewer)));
        constexpr std::string_view Buttons[] = {"Top", "Front", "Side", "Isometric", "Fit", "Close"};
        const auto pixels = [&] { return Below(401) - 200; };
        switch (Below(6)) {
        case 0: return Do(fmt::format("viewer orbit {} {}", pixels(), pixels()));
        case 1: return Do(fmt::format("viewer pan {} {}", pixels(), pixels()));
        case 2: return Do(fmt::format("viewer wheel {}", Below(11) - 5));
        case 3: return Do("viewer fit");
        case 4: return Do(fmt::format("viewer key {}", Below(2) == 0 ? "Home" : "Escape"));
        default: return Do(fmt::format("viewer press {}", OneOf(Buttons)));
        }
    }

    // The shading settings' dialog from the shading menu, which a macro that waits keeps closed, with a lamp added, or
    // the chosen one changed or taken away, and what holds for all lamps changed: only what is enabled can be worked.
    void WorkTheShadingSettings() {
        Abort();
        const std::size_t lamps = ReadShadingSettings(CurrentDrawing()).lights.lights.size();
        std::vector<std::string> steps;
        if (lamps < MaxDrawingLights && Below(2) == 0) steps.emplace_back("Add");
        if (lamps > 0 || !steps.empty()) {
            const std::string lampSteps[] = {
                "On",
                fmt::format("Kind={}", Below(2) == 0 ? "From a point" : "Distant, like the sun"),
                fmt::format("X={}", OneOf(Texts)),
                fmt::format("Z={}", OneOf(Texts)),
                fmt::format("Intensity={}", Below(120)),
                "Remove"};
            for (int step = Below(3); step >= 0; --step) steps.push_back(lampSteps[Below(std::size(lampSteps))]);
        }
        const std::string allSteps[] = {"Draw the edges", "Show the lamps in the drawing",
                                        "Show the background picture", fmt::format("Ambient light={}", Below(120))};
        steps.push_back(allSteps[Below(std::size(allSteps))]);
        // A step after Remove may find no lamp chosen.
        if (const auto removed = std::ranges::find(steps, "Remove"); removed != steps.end())
            steps.erase(removed + 1, steps.end());
        Do(fmt::format("dialog {}", fmt::join(steps, " | ")));
        Do(fmt::format("code {}", CodeOf(cmd::ShadingSettings)));
        const std::string key = LblGetText(lbl::ShadingSettingsKey);
        for (int shown = 1; shown <= FunctionKeyCount; ++shown) {
            if (app.Caption(shown) == key) Do("press " + key);
        }
        Do("forget");
    }

    // As the timer would, which waits while a typed value is under way.
    void Autosave() {
        if (!ShownInputField().visible) Do("autosave");
    }

    void Act() {
        const std::pair<int, std::function<void()>> habits[] = {
            {29, [&] { PressAFunctionKey(); }},
            {3, [&] { ChooseAMenuItem(); }},
            {3, [&] { SendACode(); }},
            {1, [&] { RunAMacro(); }},
            {1, [&] { RunTheLibrary(); }},
            {20, [&] { Do("pick " + Somewhere()); }},
            {1, [&] { UseTheFileMenuWithin(); }},
            {1, [&] { ClickATemplateCell(); }},
            {1, [&] { Autosave(); }},
            {1, [&] { UseTheViewer(); }},
            {1, [&] { WorkTheShadingSettings(); }},
            {2, [&] { WorkADialog(); }},
            {3, [&] { Do("snap " + Somewhere()); }},
            {4, [&] { Do("move " + Somewhere()); }},
            {8, [&] { Do(fmt::format("type {}", OneOf(Texts))); }},
            {6, [&] { Do(fmt::format("key {}", OneOf(Keys))); }},
            {5, [&] { Do(fmt::format("key {:c}", 'a' + Below(26))); }},
            {3, [&] { Abort(); }},
            {4, [&] { Walk(true); }},
            {2, [&] { Walk(false); }},
            {1, [&] { SwitchTo(OneOf(Drawings)); }},
        };
        int percent = Below(100);
        for (const auto& [share, habit] : habits) {
            if ((percent -= share) < 0) return habit();
        }
    }

    // What an architect's drawing holds beside lines, so that clicks meet it and the commands that change it find
    // something to change: a room's name, two symbols of the template and a saved view. Each ends at the point prompt,
    // so that the next begins at the root. Walls, doors and dimensions are left to the walk: settings that are no step
    // of the journal, such as the walls' point numbers or the units of a dimension's text, draw them again, so that
    // undo could not bring back their extents as they began.
    void Furnish() {
        const auto code = [](CommandCode tool) { return fmt::format("code {}", CodeOf(tool)); };
        const std::vector<std::vector<std::string>> parts = {
            {code(tool::Text), "pick 48 120", "type Hall", "key Shift+F10"},
            {code(tool::GotoView), "press Add View", "type Entrance"},
        };
        for (const std::vector<std::string>& part : parts) {
            for (const std::string& line : part) Do(line);
            Abort();
        }
        // The template's pane takes a side of the view, where clicks fall into its cells.
        OpenTheTemplate();
        for (const char* line : {"cell 1", "pick 48 72", "pick 120 96"}) Do(line);
        Abort();
    }

    // Opened again at the end, so that undo cannot go back beyond it.
    void DrawStart(std::string_view drawing) {
        Do(fmt::format("new {}", drawing));
        for (int i = 0; i < 12; ++i) Do("pick " + Somewhere());
        Do("key Shift+F10");
        Furnish();
        for (const char* line : {"save", "close"}) Do(line);
        SwitchTo(drawing);
        OpenTheTemplate();
    }

    static std::vector<std::string> Dump(Drawing& drawing) {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : Entities(drawing)) lines.push_back(DumpEntity(ent));
        return lines;
    }
    static std::vector<std::string> Dump() { return Dump(CurrentDrawing()); }

    void Play() {
        // The desktop's clipboard outlives a walk, and the walk pastes what an earlier one copied: the script puts it
        // back, so that a failed walk walks the same again alone.
        for (const std::string& line : ClipboardLines()) Do(line);
        for (const std::string_view drawing : Drawings) {
            DrawStart(drawing);
            Do(fmt::format("{}{}", TheWalkBeginsIn, drawing));
            start[std::string(drawing)] = Dump();
        }
        const int steps = Setting("ZANDRIK_MONKEY_STEPS", 400);
        for (int step = 0; step < steps; ++step) Act();
        if (std::getenv("ZANDRIK_MONKEY_UNSEEN")) PrintUnseen();
        UndoEverything();
    }

    // Each drawing, undone as far as undo goes, is as the walk found it.
    void UndoEverything() {
        for (const auto& [drawing, found] : start) {
            SwitchTo(drawing);
            EXPECT_TRUE(Abort()) << "The walk could not leave its command in " << drawing << ":\n" << app.Status();
            EXPECT_TRUE(IsSound(CurrentDrawing()));
            // Each step takes a stop point of the journal, so there are fewer steps than records.
            for (int steps = CurrentDrawing().Journal().Count(); steps > 0 && Walk(true); --steps) {
            }
            EXPECT_FALSE(CurrentDrawing().Journal().GetUndoItem().enabled) << app.Status();
            EXPECT_TRUE(IsSound(CurrentDrawing()));
            EXPECT_EQ(Dump(), found) << drawing;
        }
    }

    // The registered states that the walk never ran, with their count and the count of those it did; but for those
    // that only say that they are not available.
    void PrintUnseen() const {
        std::vector<int> unseen;
        for (int id = -100; id < 20'000; ++id) {
            const StateId state{id};
            if (HasState(state) && !IsUnbuiltState(state) && !ran.contains(state)) unseen.push_back(id);
        }
        fmt::print("monkey: ran {} states, never {}: {}\n", ran.size(), unseen.size(), fmt::join(unseen, " "));
    }

    Driver app{{.newDrawing = false}};
    // What each drawing held when the walk began, or when it last gave up the undo steps before.
    std::map<std::string, std::vector<std::string>> start;
    const Subscription clears = Events().undoCleared.Listen([this](Drawing& drawing) { TakeNewStart(drawing); });
    // The timers go by the clock, so the walk's speed would decide where they come in, and a walk could not be
    // repeated: an autosave at an interval that the walk has set, above all. The walk autosaves as a habit instead.
    const TimerHold timersOff;
    std::set<StateId> ran;
    const Subscription watch = OnMachine().stateRan.Listen([this](Drawing&, StateId id) { ran.insert(id); });
    std::mt19937 random{static_cast<unsigned>(GetParam() + Setting("ZANDRIK_MONKEY_SEED", 0))};
    std::string script;
};

TEST_P(Monkey, BreaksNothingAndCanUndoItAll) {
    const auto folder = std::filesystem::current_path();
    const Finally leaveProfile([&] { std::filesystem::current_path(folder); });
    std::filesystem::current_path(app.PathOf(""));

    if (const char* replayed = std::getenv("ZANDRIK_MONKEY_REPLAY")) {
        if (GetParam() != 0) GTEST_SKIP();
        std::ifstream lines(std::filesystem::path(folder) / replayed);
        ASSERT_TRUE(lines) << replayed;
        EXPECT_NO_THROW(Replay(lines));
        return;
    }
    EXPECT_NO_THROW(Play());
    fmt::print("monkey: seed {}, {} events\n", GetParam() + Setting("ZANDRIK_MONKEY_SEED", 0),
               std::ranges::count(script, '\n'));
    if (HasFailure()) fmt::print("To repeat this in an empty folder, give zdrive:\n{}", script);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 8));

}  // namespace
}  // namespace zk::test
