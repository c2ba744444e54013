// Making symbols one after another for the template in use: a name, the entities and a base point for each; the
// symbol is filed as the template's next entry with an attribute for each of its fields, and written to its file.
// While the browser stands in for the template, the symbols go to the browser's folder and no template changes.
#include <optional>

#include "base/files/file.h"
#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/settings/messages.h"
#include "base/settings/paths.h"
#include "base/settings/preferences.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "engine/cursor/cursor.h"
#include "engine/input/feed.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "engine/selection/highlight.h"
#include "engine/selection/messages.h"
#include "engine/status/coordinates.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/search/search.h"
#include "kernel/model/selection/sets.h"
#include "kernel/model/symbols/messages.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/vars/current_vars.h"
#include "symbols/attributes/ui/fields_dialog.h"
#include "symbols/create/create_symbol.h"
#include "symbols/hooks.h"
#include "symbols/messages.h"
#include "symbols/states.h"
#include "symbols/templates/messages.h"
#include "symbols/templates/template_display.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"
#include "symbols/templates/template_pane.h"
#include "symbols/templates/template_symbols.h"
#include "widgets/messages.h"

namespace zk {
namespace {

using enum Key;

constexpr SelectionSet Held = SelectionSet::Scratch;

TDrawingVars& Vars() { return CurrentDrawing().Vars(); }

// The folder for new symbols of a template: the symbols folder, or the template's own folder below it.
FilePath TemplateSymbolFolder() {
    FilePath folder = GetPathDir(PathEntry::Symbols, CreateFolder::Yes);
    if (Vars().templates.useSubFolder && !Vars().templates.symbolFolder.empty()) {
        folder /= Vars().templates.symbolFolder;
    }
    return folder / "";
}

bool SameFolder(const FilePath& a, const FilePath& b) {
    return (a / "").lexically_normal() == (b / "").lexically_normal();
}

// Whether a file like `like` may be made beside it. Only a refusal counts: any other failure is found out later, when
// the file itself is written.
bool MayWriteBeside(const FilePath& like) {
    FilePath trial = like;
    trial.replace_extension(GetMsg(msg::TrialFileExtension));
    FilePath made;
    {
        const Result<File> file = File::Open(trial, File::Mode::CreateNew);
        if (!file) {
            const std::error_code cause = file.error().cause;
            return cause != std::errc::permission_denied && cause != std::errc::read_only_file_system;
        }
        made = file->Name();
    }
    (void)RemoveFile(made);
    return true;
}

void SetCaption(int entry, const std::string& caption) {
    if (entry < 0) return;
    std::vector<std::string>& captions = TemplatePaneOf().captions;
    if (captions.size() <= static_cast<std::size_t>(entry)) captions.resize(static_cast<std::size_t>(entry) + 1);
    captions[static_cast<std::size_t>(entry)] = caption;
}

// The value of the symbol's first text attribute that is not blank, else its name.
std::string CaptionOf(const TSymbolRec& symbol) {
    for (const TAttribRec& attribute : Attributes(symbol)) {
        if (attribute.kind != AttribKind::Text) continue;
        const std::string_view value = Trim(attribute.text.str());
        if (!value.empty()) return std::string(value);
    }
    return symbol.name.str();
}

class TemplateSymbolState final : public Command {
public:
    TemplateSymbolState() : browserMode_(TemplatePaneOf().browserMode) {
        ssClear(Held);
        if (browserMode_) {
            keepSubFolder_.emplace(Vars().templates.useSubFolder, Vars().templates.useSubFolder);
            folder_ = FilePath(Vars().browser.folder) / "";
            step_ = Step::Name;
        } else {
            folder_ = TemplateSymbolFolder();
            step_ = Step::CheckFolder;
        }
        start_ = folder_;
    }

private:
    // The numbers of the steps are those that macros and the journal of a session know.
    enum class Step { Name = 1, Select = 2, BasePoint = 3, CheckFolder = 9, MakeFolder = 10, GoUp = 11 };

    Next Prompt() override {
        switch (step_) {
        case Step::Name: return AskName();
        case Step::Select: return AskEntities();
        case Step::BasePoint: return AskBasePoint();
        case Step::CheckFolder:
            // Outside the browser the symbols are filed into the drawing's template, which must be there to be read
            // before their entities are taken into them.
            if (!ReadTemplateFile(FilePath(Vars().templates.path))) {
                wrterri(msg::NoTemplateForSymbols);
                return Next::Return();
            }
            step_ = CheckSymbolFolder(folder_) == FolderCheck::Exists ? Step::Name : Step::MakeFolder;
            return Prompt();
        case Step::MakeFolder:
        case Step::GoUp: return AskToMakeFolder();
        }
        return Next::Return();
    }

    // Name and file

    Next AskName() {
        ssClear(SelectionSet::Highlight);
        // A refused name keeps its reason on the error line while the name is asked again.
        if (!std::exchange(refused_, false)) WrtReport(GetMsg(msg::NewSymbolsGoTo) + FromUtf8(folder_.native()) + ".");
        Menu(lbl::TemplateSymbols).Exit().Show();
        FileNameInFolderArgs question{.use = FileUse::Save,
                                      .folder = folder_,
                                      .filter = GetMsg(msg::SymbolExtension),
                                      .title = msg::NewSymbolFileTitle};
        question.name = FilePath(strinc(Vars().templates.lastSymbolName));
        return Ask(StateId::GetFileNamePreset, std::move(question),
                   [this](const FileNameInFolderArgs& answer) -> std::optional<Next> {
                       if (!answer.name) return Next::Return();
                       return TakeName(*answer.name, answer.folder);
                   });
    }

    std::optional<Next> TakeName(FilePath file, const FilePath& chosenFolder) {
        if (!file.has_extension()) file.replace_extension(GetMsg(msg::SymbolExtension));
        if (!named_) previousName_ = Vars().templates.lastSymbolName;
        named_ = true;
        Vars().templates.lastSymbolName = file.stem().string();

        bool writable = MayWriteBeside(file);
        if (!browserMode_ && !SameFolder(chosenFolder, folder_)) {
            Vars().templates.useSubFolder = false;
            SetPathDir(chosenFolder, PathEntry::Symbols);
            folder_ = chosenFolder / "";
        }
        if (!browserMode_) writable = writable && MayWriteBeside(FilePath(Vars().templates.path));
        if (!writable) {
            noAccessShown_.emplace(Cursor().coordDisplayOn, false);
            ShowCoordText(GetMsg(msg::NoWriteAccess));
            return std::nullopt;
        }
        if (FileExists(file)) {
            wrterr(GetMsg(msg::TheFile) + FromUtf8(file.native()) + GetMsg(msg::IsThereAlready));
            refused_ = true;
            return browserMode_ ? std::optional(Next::Return()) : std::nullopt;
        }
        file_ = file;
        name_ = file.stem().string();
        step_ = Step::Select;
        return std::nullopt;
    }

    // The folder

    Next AskToMakeFolder() {
        const std::string question =
            GetMsg(msg::FolderIsMissing) + FromUtf8(folder_.native()) + GetMsg(msg::AskMakeFolder);
        return AskAnswer(question, [this](bool yes) {
            if (step_ == Step::MakeFolder) return yes ? MakeSubFolder() : GiveUpSubFolder();
            yes ? MakeFolder() : GoUp();
        });
    }

    void MakeSubFolder() {
        if (!EnsureFolder(folder_)) return FallBack();
        Vars().templates.useSubFolder = true;
        step_ = Step::Name;
    }

    void GiveUpSubFolder() {
        UseStartingFolder();
        step_ = CheckSymbolFolder(folder_) == FolderCheck::Exists ? Step::Name : Step::GoUp;
        RefreshErrLine(CurrentDrawing());
    }

    void MakeFolder() {
        if (!EnsureFolder(folder_)) return FallBack();
        step_ = Step::Name;
    }

    void GoUp() {
        folder_ = FolderAbove(folder_);
        SetPathDir(folder_, PathEntry::Symbols);
        step_ = CheckSymbolFolder(folder_) == FolderCheck::Exists ? Step::Name : Step::GoUp;
    }

    // A folder that cannot be made gives way to the symbols folder, and that to the one that the command began in.
    void FallBack() {
        const FilePath symbols = GetPathDir(PathEntry::Symbols) / "";
        if (!SameFolder(symbols, folder_)) {
            folder_ = symbols;
            step_ = CheckSymbolFolder(folder_) == FolderCheck::Exists ? Step::Name : Step::GoUp;
            return;
        }
        UseStartingFolder();
        step_ = EnsureFolder(folder_) ? Step::Name : Step::GoUp;
    }

    void UseStartingFolder() {
        SetPathDir(start_, PathEntry::Symbols);
        Vars().templates.useSubFolder = false;
        folder_ = start_;
    }

    // The entities

    Next AskEntities() {
        noAccessShown_.reset();
        SymbolVars& symbols = Vars().symbols;
        bool& multi = Vars().edit.multi;
        const bool empty = ssLength(Held) == 0;
        Menu keys = Menu(lbl::TemplateSymbols)
                        .Toggle(ShiftF1, lbl::MaterialFromLayer, symbols.materialFromLayer, msg::MaterialFromLayerOn,
                                msg::MaterialFromLayerOff)
                        .Act(
                            ShiftF3, lbl::KeepSources,
                            [&symbols] { ToggleWithMsg(symbols.keepSources, msg::KeepSourcesOn, msg::KeepSourcesOff); },
                            SwitchLook(!symbols.keepSources));
        if (empty) {
            keys.On(ShiftF8, [] { wrterri(msg::NothingSelectedForSymbol); });
        } else {
            keys.Act(ShiftF8, lbl::MakeSymbolNow, [this] { step_ = Step::BasePoint; });
        }
        keys.Act(
                ShiftF9, lbl::Multi,
                [&multi] {
                    if (ssLength(Held) == 0) ToggleWithMsg(multi, msg::MultiOn, msg::MultiOff);
                },
                SwitchLook(multi))
            .Exit([this] { return Cancel(); });
        if (!empty && !multi) wrterri(msg::SymbolHasEntities);
        return AskSelection(keys, empty ? msg::SelectNewContent : msg::SelectMoreContent,
                            [this](const Selection& selection) { return Gather(selection); });
    }

    std::optional<Next> Gather(const Selection& selection) {
        int counted = 0;
        int changed = 0;
        ForEachSelected(selection, [&](TEntityRec& ent) {
            if (ent.kind == EntityKind::SymbolRef && SymbolNamesMatch(ent.symbolRef.name.str(), name_)) {
                wrterri(msg::SelfReferenceLeftOut);
                return;
            }
            if (ent.tag == UnreportedTag) return;
            ++counted;
            const bool held = ssMember(Held, ent);
            if (!held && SelWantsEntity(held, Shift{zk::ShiftDown()})) {
                if (!ssAdd(Held, ent)) return;
                highlight_.Add(ent.addr);
                ++changed;
            } else if (held && ssDel(Held, ent)) {
                highlight_.Remove(ent.addr);
                ++changed;
            }
        });
        if (changed != counted) {
            wrterri(msg::NotCompleted);
            return Next::Return();
        }
        const int total = ssLength(Held);
        if (Vars().edit.multi) {
            WrtCountMsgPair(changed, total);
        } else if (total > 0) {
            WrtCountMsg(total);
            step_ = Step::BasePoint;
        }
        return std::nullopt;
    }

    Next Cancel() { return Next::Return(); }

    // The base point

    Next AskBasePoint() {
        const Menu keys = Menu(lbl::TemplateSymbols).Exit([this]() -> std::optional<Next> {
            if (Vars().edit.multi) {
                step_ = Step::Select;
                return std::nullopt;
            }
            ReleaseHeld();
            if (browserMode_) return Next::Return();
            RestoreName();
            step_ = Step::Name;
            return std::nullopt;
        });
        return AskPoint(keys, msg::ClickNewBasePoint, [this](Point base) -> std::optional<Next> {
            if (TemplatePaneOf().pick) {
                wrterri(msg::NotInTemplate);
                return std::nullopt;
            }
            return Create(base);
        });
    }

    // Making and filing the symbol

    Next Create(Point base) {
        highlight_.Clear();
        TModeRec content = mode_init();
        mode_ss(content, Held);
        const SymbolVars& symbols = Vars().symbols;
        CreateSymbolArgs args{.mode = content,
                              .basePoint = base,
                              .name = name_,
                              .options = {.deleteSources = !symbols.keepSources, .recordDraw = !symbols.keepSources}};
        return Ask(StateId::CreateSymbol, std::move(args), [this](CreateSymbolArgs& made) -> std::optional<Next> {
            ssClear(Held);
            if (!made.symbol) return Next::Return();
            named_ = false;
            return File(*made.symbol);
        });
    }

    // The symbol is whole on the disk before the template names it, so that a template never names a file that is
    // not there, whatever stops the work between the two.
    std::optional<Next> File(TSymbolRec symbol) {
        entry_ = -1;
        if (!browserMode_) {
            const Result<TemplateFile> file = ReadTemplateFile(FilePath(Vars().templates.path));
            if (!file) return RefuseTemplate();
            entry_ = static_cast<int>(file->entries.size());
            SetCaption(entry_, symbol.name.str());
        }
        if (!WriteSymbol(symbol)) {
            if (browserMode_) return Next::Return();
            // The template is left as it was, and the next symbol is asked for.
            std::vector<std::string>& captions = TemplatePaneOf().captions;
            if (captions.size() > static_cast<std::size_t>(entry_)) captions.resize(static_cast<std::size_t>(entry_));
            step_ = Step::Name;
            return std::nullopt;
        }
        if (browserMode_) {
            RefreshBrowser();
            return Next::Return();
        }
        const FilePath templateFile(Vars().templates.path);
        const Result<int> entry = AppendSymbolToTemplate(templateFile, file_, GetPathDir(PathEntry::Symbols));
        if (!entry) return RefuseTemplate();
        entry_ = *entry;
        return Ask(StateId::DrawTemplateCell, DrawCellArgs{.symbol = symbol.addr, .cell = entry_},
                   [this, symbol](DrawCellArgs&) mutable { return Finish(symbol); });
    }

    Next RefuseTemplate() {
        wrterr(GetMsg(msg::CannotCreateFile) + FromUtf8(Vars().templates.path));
        return Next::Return();
    }

    // With the template's fields, as the user fills them in. False, and said, when the file cannot be written.
    bool WriteSymbol(TSymbolRec& symbol) {
        AddFields(symbol);
        bool written = WriteSymbolFile(symbol, file_) == WriteOutcome::Written;
        DropSymbolFileCache(file_);
        if (written && EditSymbolFields(symbol)) {
            written = WriteSymbolFile(symbol, file_) == WriteOutcome::Written;
            DropSymbolFileCache(file_);
        }
        if (!written) wrterr(GetMsg(msg::CannotCreateFile) + FromUtf8(file_.native()));
        return written;
    }

    std::optional<Next> Finish(TSymbolRec& symbol) {
        SetCaption(entry_, CaptionOf(symbol));
        TemplateChanged(CurrentDrawing());
        step_ = Step::Name;
        return std::nullopt;
    }

    // The template's fields, each an attribute of the symbol, as one step to undo.
    void AddFields(TSymbolRec& symbol) {
        const Result<TemplateFile> file = ReadTemplateFile(FilePath(Vars().templates.path));
        TemplateFieldReader reader(file ? *file : TemplateFile{});
        Transaction fields(CurrentDrawing());
        while (const std::optional<TemplateField> field = reader.NextTemplateField()) {
            if (const auto caption = AddTemplateAttribute(*field, symbol, reader.Counter(), entry_)) {
                SetCaption(entry_, *caption);
            }
        }
        fields.Commit();
    }

    void ReleaseHeld() {
        highlight_.Clear();
        ssClear(Held);
    }

    void RestoreName() {
        if (!std::exchange(named_, false)) return;
        Vars().templates.lastSymbolName = previousName_;
    }

    const bool browserMode_;
    Step step_ = Step::Name;
    FilePath folder_;
    FilePath start_;  // the folder when the command began
    FilePath file_;
    std::string name_;
    std::string previousName_;
    bool named_ = false;
    bool refused_ = false;  // the drawing's last name is one that no symbol was made of yet
    int entry_ = -1;        // of the new symbol in the template; none in browser mode

    Highlight highlight_;
    std::optional<Override<bool>> keepSubFolder_;
    std::optional<Override<bool>> noAccessShown_;
    Finally<std::function<void()>> end_{[this] {
        ssClear(Held);
        ssClear(SelectionSet::Highlight);
        RestoreName();
    }};
};

}  // namespace

void RegisterTemplateSymbol() { RegisterState<TemplateSymbolState>(StateId::TemplateSymbol); }

}  // namespace zk
