// The template menu, and the commands that define a symbol anew or read it again from its file.
#include <set>

#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/draw_entity.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/current_vars.h"
#include "symbols/create/create_symbol.h"
#include "symbols/files/symbol_file_states.h"
#include "symbols/hooks.h"
#include "symbols/insert/symbol_settings.h"
#include "symbols/messages.h"
#include "symbols/shared_messages.h"
#include "symbols/states.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"
#include "symbols/templates/template_pane.h"

namespace zk {
namespace {

using enum Key;

// Section and key under which the menu keeps its one setting that belongs to the program and not
// to the drawing.
constexpr std::string_view TemplateSection = "TemplateWindow";
constexpr std::string_view ScaleByTemplateKey = "Symbol Scale by Template";

SymbolVars& Settings() { return CurrentDrawing().Vars().symbols; }

// The references to the symbol on unlocked layers that are on, or to every symbol.
std::vector<TEntityRec> ShownReferences(std::optional<std::string_view> name) {
    // Off or locked layers are left out, so their references are neither erased nor drawn again,
    // and a symbol used on such layers alone is missed when all are reloaded.
    TModeRec mode = mode_init();
    mode_lyr(mode, Scan::LayersOn);
    mode_lyrlocked(mode, LockFilter::Unlocked);
    mode_enttype(mode, EntityKind::SymbolRef);
    std::vector<TEntityRec> found;
    for (const TEntityRec& ent : Entities(mode)) {
        if (!name || SymbolNamesMatch(ent.symbolRef.name.str(), *name)) found.push_back(ent);
    }
    return found;
}

// An undo or a redo of the redefinition draws the whole view again, which shows every reference as it then is.
void DrawAll(const std::vector<TEntityRec>& references, DrawMode mode) {
    const Unrecorded quiet(CurrentDrawing());
    for (const TEntityRec& ent : references) ent_draw_dl(ent, mode);
}

// The symbol named by the browser, or by the cell that was clicked. Nothing, with the reason, otherwise.
std::optional<std::string> ChosenInPane() {
    // No point is passed on: the pane itself knows which cell was clicked or which symbol the
    // browser has chosen.
    if (auto name = TemplateSymbolAt({})) return name;
    wrterri(msg::ClickInTemplate);
    return std::nullopt;
}

// Stays in charge while the template is open: the keys start other commands, and the menu is built
// anew when they come back. It opens a template first if none is shown, and ends once the template
// is gone.
class TemplateMenuState final : public Command {
    Next Prompt() override {
        if (!TemplatePaneOf().shown) {
            // The first time round the template is opened and this prompt runs again. If the pane
            // is still not shown then, opening was given up; opened_ is already true and the menu
            // ends instead of asking for ever.
            if (std::exchange(opened_, true)) return Next::Return();
            return Ask(StateId::OpenTemplate, [] { return std::optional<Next>(); });
        }
        // Also set when the pane was open from the start, so that closing it later ends the menu
        // and does not open a template again.
        opened_ = true;
        // Read at each prompt, so the switch shows what is stored.
        scaleByTemplate_ = Read_Ini_Bool(TemplateSection, ScaleByTemplateKey, false);
        // Reading the flag clears it, so a warning is spared once and the prompt after that shows
        // the settings again.
        if (!std::exchange(warned_, false)) ShowSymbolSettings();
        SymbolVars& settings = Settings();
        // Start is handed the state to run. Act is handed a mere function, so Needs names the
        // state that the function starts.
        const Menu keys =
            Menu(lbl::Template)
                .Start(F1, lbl::OpenTemplate, StateId::OpenTemplate)
                .Act(F2, lbl::CloseTemplate, [] { return Ask(StateId::CloseTemplate, Next::Return); })
                .Needs(StateId::CloseTemplate)
                .Start(F3, lbl::TemplateDivisions, StateId::TemplateDivisions)
                .Toggle(F4, lbl::OnPolygon, settings.onPolygon, msg::OnPolygonOn, msg::OnPolygonOff)
                .Start(F5, lbl::TemplateSymbols, StateId::TemplateSymbol)
                .Start(F6, lbl::RemoveTemplateEntry, StateId::RemoveTemplateEntry)
                .Start(F7, lbl::SymbolFields, StateId::PickSymbols)
                .Start(F8, lbl::ReplaceSymbols, StateId::ReplaceSymbols)
                .Start(F9, lbl::RedefineSymbol, StateId::RedefineSymbol)
                .Start(F10, lbl::PurgeSymbols, StateId::PurgeSymbols)
                .Start(ShiftF1, lbl::ReloadSymbol, StateId::ReloadSymbol)
                .Act(
                    ShiftF3, lbl::AutoRotate, [] { return Next::Start(StateId::SymbolRotation); },
                    SwitchLook(settings.autoRotate))
                .Needs(StateId::SymbolRotation)
                .Start(ShiftF4, lbl::SymbolScales, StateId::SymbolScale)
                .Start(ShiftF5, lbl::SymbolHeight, StateId::TemplateOptions)
                .Toggle(ShiftF6, lbl::ExplodeOnInsert, settings.explode, msg::ExplodeOn, msg::ExplodeOff)
                .Start(ShiftF7, lbl::EditSymbolFields, StateId::EditSymbolFields)
                .Start(ShiftF8, lbl::ReportForm, StateId::ReportForm)
                .Act(
                    ShiftF9, lbl::ScaleByTemplate, [this] { FlipScaleByTemplate(); }, SwitchLook(scaleByTemplate_))
                .Exit();
        return AskKey(keys, msg::ChooseTemplateCommand);
    }

    void FlipScaleByTemplate() {
        scaleByTemplate_ = !scaleByTemplate_;
        // Stored at once, as the next prompt reads the value back from there.
        Write_Ini_Bool(TemplateSection, ScaleByTemplateKey, scaleByTemplate_);
        wrterri(scaleByTemplate_ ? msg::ScaleByTemplateOn : msg::ScaleByTemplateOff);
    }

    bool opened_ = false;
    bool scaleByTemplate_ = false;
    // Whether the error line holds a warning: what went wrong in the last command or key is left there, rather than
    // written over with the settings as the menu comes back.
    bool warned_ = false;
    // Declared after warned_, which it writes, so that it is destroyed before it.
    LineObserver warnings_{[this](const LineWrite& write) {
        // The last write to the error line decides: an ordinary message or an empty text takes
        // back an earlier warning.
        if (write.line == TextLine::Error) warned_ = write.tone == Tone::Warning && !write.text.empty();
    }};
};

// Makes a symbol anew of selected entities, writes its file, and shows its references with the new content.
class RedefineSymbolState final : public Command {
public:
    RedefineSymbolState() {
        // Take moves on to the selection, so the question for a cell is not asked when the browser
        // already names the symbol.
        if (TemplatePaneOf().browserMode) Take(CurrentDrawing().Vars().browser.symbol);
    }

private:
    // Cell finds the symbol, Select gathers its new content over any number of selections, and
    // BasePoint asks for the origin and does the work. Going back from BasePoint to Select keeps
    // what has been gathered.
    enum class Step { Cell, Select, BasePoint };

    Next Prompt() override {
        switch (step_) {
        case Step::Cell:
            return AskPoint(Menu(lbl::RedefineSymbol).Exit(), msg::ClickSymbolToRedefine,
                            [this](Point) {
                                // With nothing chosen the step stays the same, and the question is
                                // put again.
                                if (const auto name = ChosenInPane()) Take(*name);
                            },
                            {.forSymbol = true});
        case Step::Select: return AskContent();
        case Step::BasePoint: break;
        }
        return AskPoint(Menu(lbl::RedefineSymbol).Back(step_, Step::Select), msg::ClickNewBasePoint,
                        [this](Point base) -> std::optional<Next> {
                            // The base point has to lie in the drawing; a click in the template is
                            // refused and the question stays open.
                            if (TemplatePaneOf().pick) {
                                wrterri(msg::NotInTemplate);
                                return std::nullopt;
                            }
                            return Redefine(base);
                        });
    }

    // Keeps the name in two forms: file_ as given, for finding and writing the file, and name_
    // without folder and extension, for the drawing. From "doors/single.ext" name_ becomes
    // "single".
    void Take(const std::string& name) {
        file_ = FilePath(name);
        name_ = file_.stem().string();
        // A symbol not yet in the drawing is read from its file first. Should that fail, the
        // command still goes on, as the new content comes from the selection and not from the
        // file.
        if (!FindSymbolByName(CurrentDrawing(), name_)) {
            const auto read = ReadSymbolFile(CurrentDrawing(), file_);
            if (!read && read.error() == SymbolReadError::Unreadable) wrterri(msg::SymbolFileMissing);
        }
        step_ = Step::Select;
    }

    Next AskContent() {
        SymbolVars& settings = Settings();
        Menu keys =
            Menu(lbl::RedefineSymbol)
                .Toggle(ShiftF1, lbl::MaterialFromLayer, settings.materialFromLayer, msg::MaterialFromLayerOn,
                        msg::MaterialFromLayerOff)
                .Act(
                    ShiftF3, lbl::KeepSources,
                    [&settings] { ToggleWithMsg(settings.keepSources, msg::KeepSourcesOn, msg::KeepSourcesOff); },
                    SwitchLook(!settings.keepSources))
                .Exit();
        // Offered once something has been selected, so a symbol is not made of nothing.
        if (!chosen_.empty()) keys.Act(ShiftF8, lbl::MakeSymbolNow, [this] { return Begin(); });
        return AskSelection(keys, chosen_.empty() ? msg::SelectNewContent : msg::SelectMoreContent,
                            [this](const Selection& selection) {
                                for (const TEntityRec& ent : Entities(selection)) {
                                    // Selections may overlap. An entity selected twice is entered
                                    // once, and the order of choosing is kept.
                                    if (std::ranges::find(chosen_, ent.addr) != chosen_.end()) continue;
                                    chosen_.push_back(ent.addr);
                                    highlight_.Add(ent.addr);
                                }
                            });
    }

    std::optional<Next> Begin() {
        // Content holding a reference to this very symbol would nest without end, so it is
        // refused. From the browser the command then ends; otherwise the selection stays open with
        // what was chosen.
        if (WouldContainSymbol(Chosen(), name_)) {
            wrterri(msg::SymbolWouldContainItself);
            return TemplatePaneOf().browserMode ? std::optional(Next::Return()) : std::nullopt;
        }
        step_ = Step::BasePoint;
        return std::nullopt;
    }

    // Fills the shared Scratch set anew from the stored addresses, passing over entities that can
    // no longer be fetched. The result refers to that set and holds no entities, so it is good
    // until Scratch is next changed.
    TModeRec Chosen() const {
        ssClear(SelectionSet::Scratch);
        for (const lgl_addr address : chosen_) {
            if (auto ent = DbGetEntity(CurrentDrawing(), address)) ssAdd(SelectionSet::Scratch, *ent);
        }
        TModeRec mode = mode_init();
        mode_ss(mode, SelectionSet::Scratch);
        return mode;
    }

    // Erases the references while the old content still tells what to erase, makes the symbol,
    // writes its file, and draws the references again. If no symbol could be made, the file is
    // left alone and the references come back as they were.
    Next Redefine(Point base) {
        const auto references = ShownReferences(name_);
        DrawAll(references, DrawMode::Erase);
        const TModeRec content = Chosen();
        // Taken off before the symbol is made, which may delete the highlighted entities.
        highlight_.Clear();
        const auto symbol = CreateSymbolFromEntities(
            content, base, name_,
            {.deleteSources = !Settings().keepSources, .materialFromLayer = Settings().materialFromLayer});
        ssClear(SelectionSet::Scratch);
        if (symbol) {
            // An existing file of the symbol is written over where it was found; otherwise the
            // path is formed from the name given.
            const FilePath target = FindSymbolFile(file_).value_or(SymbolFileName(file_));
            SayHowSymbolFileWent(WriteSymbolFile(*symbol, target), *symbol, target);
            // What was cached from this file is now out of date and would show the former content.
            DropSymbolFileCache(target);
        }
        // The references are looked up again, as making the symbol may have changed the entities
        // read before.
        DrawAll(ShownReferences(name_), DrawMode::Draw);
        RefreshBrowser();
        TemplateChanged(CurrentDrawing());
        return Next::Return();
    }

    Step step_ = Step::Cell;
    FilePath file_;
    std::string name_;
    std::vector<lgl_addr> chosen_;
    Highlight highlight_;
    // Clears the shared set however the command ends, also when the user leaves after Begin has
    // filled it.
    Finally<void (*)()> scratch_{[] { ssClear(SelectionSet::Scratch); }};
};

// Reads a symbol again from its file, or every symbol that the drawing shows.
class ReloadSymbolState final : public Command {
public:
    ReloadSymbolState() {
        // Held for a single use: Prompt takes it out, reloads that symbol without a question and
        // ends.
        if (TemplatePaneOf().browserMode) browserName_ = CurrentDrawing().Vars().browser.symbol;
    }

private:
    Next Prompt() override {
        if (browserName_) {
            const std::string name = *std::exchange(browserName_, std::nullopt);
            if (!Present(name)) return Next::Return();
            Reload(name);
            RefreshBrowser();
            return Next::Return();
        }
        const Menu keys = Menu(lbl::ReloadSymbol).Act(F1, lbl::TakeEveryOne, [] { return AskReloadAll(); }).Exit();
        return AskPoint(keys, msg::ClickSymbolToReload,
                        [](Point) -> std::optional<Next> {
                            const auto name = ChosenInPane();
                            // Without a name, or for a symbol the drawing lacks, the reason has
                            // been reported and the question for a symbol stays open.
                            if (!name || !Present(*name)) return std::nullopt;
                            const std::string question = GetMsg(msg::ReloadSymbol) + FilePath(*name).stem().string() +
                                                         GetMsg(msg::AfterNameInQuestion);
                            // The name is copied into the callback, since the answer comes when
                            // this function has returned.
                            return AskAnswer(question, [name = *name](bool yes) {
                                if (!yes) return;
                                Reload(name);
                                TemplateChanged(CurrentDrawing());
                            });
                        },
                        {.forSymbol = true});
    }

    // Reloading renews a symbol the drawing already has and does not bring in a new one, so a
    // missing definition is reported here before any file is read.
    static bool Present(const std::string& name) {
        if (FindSymbolByName(CurrentDrawing(), FilePath(name).stem().string())) return true;
        wrterr(GetMsg(msg::ThereIsNo) + FilePath(name).stem().string() + GetMsg(msg::NothingToReload));
        return false;
    }

    // Erases with the old definition, reads the file over it and draws with whatever holds then.
    // The drawing is done even if reading fails, or the erased references would stay invisible.
    // The result serves the reload of all symbols, which gathers the failures.
    static bool Reload(const std::string& name) {
        const std::string symbol = FilePath(name).stem().string();
        const auto references = ShownReferences(symbol);
        DrawAll(references, DrawMode::Erase);
        const bool read = static_cast<bool>(ReadSymbolFile(CurrentDrawing(), FilePath(name), symbol, Redefine::Yes));
        DrawAll(ShownReferences(symbol), DrawMode::Draw);
        return read;
    }

    // The symbols that could not be read are named once the template has been drawn again, which reports itself.
    static Next AskReloadAll() {
        return AskAnswer(msg::ReloadAllSymbols, [](bool yes) -> std::optional<Next> {
            if (!yes) return std::nullopt;
            wrtmsgi(msg::ReloadingSymbols);
            // Many references share a symbol, and their names may differ in case. The set reduces
            // them, so "Door" and "DOOR" cause one reload. All names are gathered before the first
            // reload changes anything.
            std::set<std::string, LessNoCase> names;
            for (const TEntityRec& ent : ShownReferences(std::nullopt)) names.insert(ent.symbolRef.name.str());
            std::vector<std::string> unread;
            for (const std::string& name : names) {
                if (!Reload(name)) unread.push_back(name);
            }
            // Holds its own copy of the names, because it may run after the template has been
            // drawn, when the local list is gone.
            const auto tellUnread = [unread] {
                for (const std::string& name : unread) {
                    wrterr(GetMsg(msg::SymbolNotReloaded) + name + GetMsg(msg::EndAfterName));
                }
                return std::optional<Next>();
            };
            // Named earlier, the failures would be written over by the report of the drawing.
            // Without a pane there is nothing to wait for, so they are told at once.
            if (TemplatePaneOf().shown) return Ask(StateId::DrawTemplate, tellUnread);
            return tellUnread();
        });
    }

    std::optional<std::string> browserName_;
};

}  // namespace

// Makes the menu and its two commands known under the ids by which the menu keys start them.
void RegisterTemplateMenu() {
    RegisterState<TemplateMenuState>(StateId::Template);
    RegisterState<RedefineSymbolState>(StateId::RedefineSymbol);
    RegisterState<ReloadSymbolState>(StateId::ReloadSymbol);
}

}  // namespace zk
