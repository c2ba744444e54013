// The style library menu: loads a style into the dimension settings, saves them as a style, and deletes styles.
#include "base/files/file_errors.h"
#include "base/scoped.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "dims/styles/messages.h"
#include "dims/styles/style_library.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/messages.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

constexpr int NamesPerPage = 15;
// The page keys lie behind the 15 name keys, so a full page leaves them free.
constexpr int PreviousPageKey = 16;
constexpr int NextPageKey = 17;

KeyLabel NameCaption(const std::string& name) { return {.caption = name, .hint = name}; }

void ShowFileError(const Error& error, const FilePath& file) { WrtFileError(FileCodeOf(error, file), file); }

// Runs as a chain of steps: Prompt asks what step_ names, and the handler of the answer sets step_
// for the next question. A handler that leaves step_ alone has the same question asked again,
// which is how unknown names and failed deletions are dealt with. The steps share blocks_, the
// library as last read or saved, and name_, the name under which to save.
class DimStylesState final : public Command {
    enum class Step { Open, Menu, Choose, SaveName, NoLibrary, Overwrite, Description };
    // The values index the prompts in AskName, so both must keep the same order.
    enum class Purpose { Load, Delete, LoadHoldingBar };

    Next Prompt() override {
        switch (step_) {
        case Step::Open: return OpenLibrary();
        case Step::Menu: return AskAction();
        case Step::Choose: return AskName();
        case Step::SaveName: return AskSaveName();
        case Step::NoLibrary: return AskCreate();
        case Step::Overwrite: return AskOverwrite();
        case Step::Description: return AskDescription();
        }
        return Next::Return();
    }

    Next OpenLibrary() {
        // Only tests whether the library can be read; the blocks are not kept, since Choose and
        // AskSaveName read them when needed.
        auto read = ReadStyleLibrary(file_);
        if (!read) {
            ShowFileError(read.error(), file_);
            return Next::Return();
        }
        // The outer result has succeeded here; an empty inner value means that there is no file
        // yet.
        if (!*read) {
            step_ = Step::NoLibrary;
            return Prompt();
        }
        step_ = Step::Menu;
        ShowCurrentStyle();
        return Prompt();
    }

    Next AskAction() {
        Menu menu(lbl::DimStyleLibrary);
        menu.Act(Key::F1, lbl::LoadDimStyle, [this] { Choose(Purpose::Load); });
        // Nothing is read here: AskSaveName does so if blocks_ is empty, and Save reads again
        // before it writes.
        menu.Act(Key::F2, lbl::SaveDimStyle, [this] {
            page_ = 0;
            step_ = Step::SaveName;
        });
        menu.Act(Key::F3, lbl::DeleteDimStyle, [this] { Choose(Purpose::Delete); });
        menu.Act(Key::F4, lbl::LoadDimStyleBarStill, [this] { Choose(Purpose::LoadHoldingBar); });
        return AskKey(menu.Exit(), msg::ChooseStyleAction);
    }

    void Choose(Purpose purpose) {
        // After a failed read the step stays at the menu, with the error shown.
        if (!ReadBlocks()) return;
        purpose_ = purpose;
        page_ = 0;
        step_ = Step::Choose;
    }

    // False, and the error said, when the library cannot be read.
    bool ReadBlocks() {
        auto read = ReadStyleLibrary(file_);
        if (!read) {
            ShowFileError(read.error(), file_);
            return false;
        }
        // A library that has vanished counts as an empty one. After a failed read, by contrast,
        // blocks_ keeps its former content.
        blocks_ = read->value_or(std::vector<StyleBlock>{});
        return true;
    }

    Menu NameKeys(Label title) {
        Menu menu(title);
        const std::vector<std::string> names = StyleNames(blocks_);
        const int count = static_cast<int>(names.size());
        // With 16 names, page 0 puts 15 on F1 to F15 and offers the next page, as 15 < 16. Page 1
        // puts the last name on F1 and offers only the previous page.
        for (int n = 0; n < NamesPerPage && page_ * NamesPerPage + n < count; ++n) {
            const std::string& name = names[static_cast<std::size_t>(page_ * NamesPerPage + n)];
            // The handler holds its own copy of the name, because the list of names ends with this
            // method.
            menu.Act(FunctionKey(n + 1), NameCaption(name), [this, name] { return Named(name); });
        }
        if (page_ > 0) menu.Act(FunctionKey(PreviousPageKey), lbl::PreviousPage, [this] { --page_; });
        if ((page_ + 1) * NamesPerPage < count) menu.Act(FunctionKey(NextPageKey), lbl::NextPage, [this] { ++page_; });
        return menu;
    }

    // A name from a key or typed, for the step that asked.
    std::optional<Next> Named(const std::string& name) {
        // Name keys are built for two steps only, so a step other than SaveName means Choose.
        if (step_ == Step::SaveName) {
            TakeSaveName(name);
        } else {
            TakeChosen(name);
        }
        return std::nullopt;
    }

    Next AskName() {
        static constexpr Msg prompts[] = {msg::TypeStyleToLoad, msg::TypeStyleToDelete,
                                          msg::TypeStyleToLoadWithBarStill};
        Menu menu = NameKeys(lbl::DimStyleLibrary);
        menu.Exit([this] {
            // Undoes the 0 that loading with LoadHoldingBar sets, going back to the mode found
            // when the command began.
            Vars().input.coordinateMode = savedCoordinateMode_;
            step_ = Step::Menu;
        });
        return AskString(menu, prompts[static_cast<int>(purpose_)], {.maxLength = StyleNameLength},
                         [this](const std::string& typed) { TakeChosen(typed); });
    }

    // Acts on the name according to purpose_. A name that is not found leaves the step at Choose,
    // so another can be given.
    void TakeChosen(const std::string& name) {
        const StyleBlock* style = FindStyle(blocks_, name);
        if (!style) {
            wrterr(name + GetMsg(msg::StyleNotFoundStart) + FromUtf8(file_.filename().native()) +
                   GetMsg(msg::StyleNotFoundEnd));
            return;
        }
        switch (purpose_) {
        case Purpose::LoadHoldingBar: Vars().input.coordinateMode = 0; [[fallthrough]];
        case Purpose::Load:
            TakeStyle(Vars(), *style);
            ShowCurrentStyle();
            step_ = Step::Menu;
            return;
        case Purpose::Delete:
            // WithoutStyle works on a copy of blocks_, so the style pointer stays good for the
            // report and a failed write changes nothing in memory.
            if (const Result<> written = WriteStyleLibrary(file_, WithoutStyle(blocks_, name)); !written) {
                ShowFileError(written.error(), file_);
                return;
            }
            // Must come before ReadBlocks, which replaces the blocks that style points into.
            WrtReport(GetMsg(msg::StyleDeleted) + style->Key());
            ReadBlocks();
            // The page shown may be gone: deleting one of 16 names while on the second page leaves
            // 15, which fit on the first.
            page_ = 0;
            return;
        }
    }

    Next AskSaveName() {
        // Reads only when nothing is held yet. A failed read leads back to the menu, as without
        // the blocks an existing style of that name would go unnoticed.
        if (blocks_.empty() && !ReadBlocks()) {
            step_ = Step::Menu;
            return Prompt();
        }
        Menu menu = NameKeys(lbl::SaveDimStyle);
        menu.Back(step_, Step::Menu);
        return AskString(menu, msg::TypeStyleToSave, {.maxLength = StyleNameLength},
                         [this](const std::string& typed) { TakeSaveName(typed); });
    }

    void TakeSaveName(const std::string& typed) {
        // Brings the name to the form in which it is stored, so " iso " becomes "ISO". A blank one
        // is passed over and the question comes again.
        const std::string name = UpperCase(Trim(typed));
        if (name.empty()) return;
        name_ = name;
        step_ = FindStyle(blocks_, name) ? Step::Overwrite : Step::Description;
    }

    Next AskOverwrite() {
        wrterr(GetMsg(msg::StyleExistsStart) + name_ + GetMsg(msg::StyleExistsEnd));
        return AskAnswer(msg::ReplaceStyle, [this](bool yes) {
            if (yes) {
                // The style keeps the description that it had.
                const StyleBlock* old = FindStyle(blocks_, name_);
                // The choice between a stored line and a temporary yields a copy. Save needs that,
                // because it reads blocks_ anew and a reference into the old blocks would no
                // longer hold.
                Save(old && old->lines.size() > 1 ? old->lines[1] : std::string());
                step_ = Step::Menu;
            } else {
                step_ = Step::SaveName;
            }
        });
    }

    Next AskDescription() {
        // Offers the description of the current style as the starting text. The limit of 60 lies
        // below the 80 characters that a block keeps, so StyleOfSettings does not shorten what is
        // typed here.
        return AskText(msg::TypeStyleDescription, Vars().dims.styleDescription, DescriptionLength,
                       [this](const std::string& description) {
                           Save(description);
                           step_ = Step::Menu;
                       });
    }

    void Save(const std::string& description) {
        // Starts from the library as it now stands on disk, so that changes made there since the
        // last read are not overwritten by an older copy.
        if (!ReadBlocks()) return;
        const auto blocks = WithStyle(blocks_, StyleOfSettings(Vars(), name_, description));
        if (!blocks) {
            wrterri(msg::LibraryFull);
            return;
        }
        if (const Result<> written = WriteStyleLibrary(file_, *blocks); !written) {
            ShowFileError(written.error(), file_);
            return;
        }
        // The description and blocks_ change only once the write has succeeded, so a full library
        // or a failed write leaves both describing the state before. The saved style then counts
        // as the current one.
        Vars().dims.styleDescription = description;
        blocks_ = *blocks;
        WrtReport(GetMsg(msg::StyleSaved) + name_);
    }

    Next AskCreate() {
        wrterri(msg::NoDimStyleLibrary);
        return AskAnswer(msg::CreateDimStyleLibrary, [this](bool yes) -> std::optional<Next> {
            if (!yes) return Next::Return();
            // An empty list of blocks gives an empty text, so the new library starts as an empty
            // file.
            if (const Result<> written = WriteStyleLibrary(file_, {}); !written) {
                ShowFileError(written.error(), file_);
                return Next::Return();
            }
            wrterri(msg::StyleLibraryCreated);
            step_ = Step::Menu;
            return std::nullopt;
        });
    }

    void ShowCurrentStyle() const {
        const std::string& description = Vars().dims.styleDescription;
        // The current style is known by its description alone, so a style without one is reported
        // as none.
        if (description.empty()) {
            WrtReport(msg::NoCurrentStyle);
        } else {
            WrtReport(GetMsg(msg::CurrentStyleIs) + description);
        }
    }

    static TDrawingVars& Vars() { return CurrentVars(); }

    static constexpr int DescriptionLength = 60;

    const FilePath file_ = DimStyleLibraryFile();
    // Must stand before coordinateMode_, which is initialised from it; members are set up in the
    // order of their declaration.
    const int savedCoordinateMode_ = Vars().input.coordinateMode;
    const Override<int> coordinateMode_{Vars().input.coordinateMode, savedCoordinateMode_};
    Step step_ = Step::Open;
    Purpose purpose_ = Purpose::Load;
    std::vector<StyleBlock> blocks_;
    int page_ = 0;
    std::string name_;
};

}  // namespace

void RegisterDimStyles() { RegisterState<DimStylesState>(StateId::DimStyles); }

}  // namespace zk
