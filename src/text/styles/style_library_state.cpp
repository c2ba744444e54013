// The text style library command: uses, keeps, deletes and shows named lettering, choosing names from the function
// keys a page at a time or typing them.
#include "text/styles/style_library_state.h"
#include "base/files/file_errors.h"
#include "base/files/file_system.h"
#include "base/files/safe_writer.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/numbers.h"
#include "base/units/angle_text.h"
#include "base/units/distance_text.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/function_keys.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "engine/status/coordinates.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/current_vars.h"
#include "text/messages.h"
#include "text/styles/messages.h"
#include "text/styles/style_library.h"

namespace zk {
namespace {

// Small paper sizes would be rounded away with fewer decimals; a format that already shows more
// keeps its own number.
constexpr int FewestSizeDecimals = 3;

// A reference to the live settings: what ApplyStyleAction assigns through it takes effect at once.
TextVars& Settings() { return CurrentVars().text; }

// The factor of the current scale as the scale list holds it, drawing units to an inch of paper (768 at 1:24), so that
// a library kept by another installation reads the same. A scale that is not in the list counts as full size.
double CurrentScaleFactor() { return ScaleByDrawingScale(CurrentDrawing(), UnitsPerInch); }

// Fills each field, so a style made from it has no missing values. The scale factor is recorded
// even when the size is meant in the drawing; RescaledLibrarySize then ignores it.
LibraryLettering CurrentLettering() {
    const TextVars& text = Settings();
    return {.size = text.size,
            .angle = text.angle,
            .weight = text.weight,
            .slant = text.slant,
            .aspect = text.aspect,
            .spacing = text.lineFactor,
            .font = text.font,
            .onPaper = text.sizeOnPaper,
            .scaleFactor = CurrentScaleFactor()};
}

// Size, angle, weight, slant and width on the error line; with detail, on the coordinate bar instead, and the error
// line gets the spacing, the font and how the size is meant.
void ShowTextSettingsMsg(const LibraryLettering& lettering, bool detail) {
    const UnitFormats& units = CurrentVars().units;
    // A copy, so that raising the decimals does not change the user's own distance format.
    DistanceFormat sizes = units.distance;
    sizes.decimalPlaces = std::max(sizes.decimalPlaces, FewestSizeDecimals);
    const bool onPaper = lettering.onPaper.value_or(false);
    // Missing values are shown with the same defaults that MakeLibraryStyle writes, such as weight
    // 1 and slant 0.
    const std::string line =
        GetMsg(msg::TextSizeIs) + cvdisst(lettering.size.value_or(0), sizes) + GetMsg(msg::WithAngle) +
        FormatAngle(lettering.angle.value_or(0), AngleKind::Absolute, units) + GetMsg(msg::WithWeight) +
        cvintst(lettering.weight.value_or(1)) + GetMsg(msg::WithSlant) + cvangst(lettering.slant.value_or(0), units) +
        GetMsg(msg::WithAspect) + cvrllst(lettering.aspect.value_or(1));
    if (!detail) return WrtReport(line);
    // This text stays on the bar until ShowCoordText is called with an empty one, which leaving
    // the pick menu and ending the command both do.
    ShowCoordText(line);
    WrtReport(GetMsg(msg::WithLineSpacing) + cvrllst(lettering.spacing.value_or(1)) + GetMsg(msg::WithFont) +
              UpperCase(lettering.font.value_or(std::string())) +
              GetMsg(onPaper ? msg::SizeOnPaper : msg::SizeInDrawing));
}

enum class StyleFileState { Readable, Missing, Unreadable };

// The file is read whole whenever it is needed, so none stays open. An unreadable one is reported.
StyleFileState OpenStyleFile() {
    // Only success or failure matters here; the contents are dropped and read again by
    // ReadStyleNames.
    const auto text = ReadFile(StyleFileName());
    if (text) return StyleFileState::Readable;
    // A failed read alone does not tell a missing file from a locked or damaged one. Only the
    // missing one leads to the offer to create a library.
    if (!FileExists(StyleFileName())) return StyleFileState::Missing;
    wrterr(text.error().text);
    return StyleFileState::Unreadable;
}

// Runs as a small step machine: Prompt asks the question that belongs to step_, and the answer's
// action does the work and sets the step for the next Prompt. An action that leaves step_ alone
// therefore has the same question asked again, which is how failed reads and repeated deletes are
// handled.
class TextStyleState final : public Command {
public:
    // The member initializers have already set step_ to Menu, so a readable file needs no step of
    // its own.
    TextStyleState() {
        switch (OpenStyleFile()) {
        case StyleFileState::Readable: ShowTextSettingsMsg(CurrentLettering(), false); break;
        case StyleFileState::Missing: step_ = Step::Missing; break;
        // The error has been reported by OpenStyleFile; the first Prompt then simply returns.
        case StyleFileState::Unreadable: step_ = Step::End; break;
        }
    }

private:
    enum class Step { Menu, Pick, KeepAs, Missing, Overwrite, End };
    enum class StyleAction { Use, Delete, Show };

    Next Prompt() override {
        switch (step_) {
        case Step::Menu: return AskMenu();
        case Step::Pick: return AskPick();
        case Step::KeepAs: return AskKeepAs();
        case Step::Missing:
            wrterri(msg::NoStyleLibrary);
            return AskAnswer(msg::CreateStyleLibrary, [this](bool yes) { return CreateLibrary(yes); });
        case Step::Overwrite:
            wrterr(GetMsg(msg::StyleNameTakenStart) + typed_ + GetMsg(msg::StyleNameTakenEnd));
            return AskAnswer(msg::ReplaceLibraryStyle, [this](bool yes) {
                if (!yes) {
                    // typed_ is kept, so the refused name is offered again for editing.
                    step_ = Step::KeepAs;
                    return;
                }
                SaveStyle(typed_);
                // Goes back to the menu even when saving failed; SaveStyle has reported the reason
                // by then.
                step_ = Step::Menu;
            });
        case Step::End: break;
        }
        return Next::Return();
    }

    // Returning Next::Return ends the command, while an empty result leaves the next question to
    // step_. After a failed write step_ is still Missing, so the offer to create the library comes
    // again.
    std::optional<Next> CreateLibrary(bool yes) {
        if (!yes) return Next::Return();
        // An empty file is a valid library: it parses to no styles.
        if (const auto written = WriteFile(StyleFileName(), {}); !written) {
            wrterr(written.error().text);
            return std::nullopt;
        }
        wrterri(msg::StyleLibraryMade);
        ShowTextSettingsMsg(CurrentLettering(), false);
        current_.clear();
        step_ = Step::Menu;
        return std::nullopt;
    }

    Next AskMenu() {
        const auto choose = [this](Step next, StyleAction action) {
            // The file is read again at each key press, so the lists shown next match what is on
            // disk. If that fails, step_ stays on the menu. The captures are copies because the
            // parameters of choose are gone by the time the key is pressed.
            return [this, next, action] {
                if (!ReadStyleNames()) return;
                action_ = action;
                page_ = 0;
                step_ = next;
            };
        };
        Menu menu(lbl::StyleLibrary);
        menu.Act(Key::F1, lbl::UseLibraryStyle, choose(Step::Pick, StyleAction::Use));
        // Keeping a style does not look at action_, so its present value is just passed through.
        menu.Act(Key::F2, lbl::KeepLibraryStyle, choose(Step::KeepAs, action_));
        menu.Act(Key::F3, lbl::DeleteLibraryStyle, choose(Step::Pick, StyleAction::Delete));
        menu.Act(Key::F4, lbl::ShowLibraryStyle, choose(Step::Pick, StyleAction::Show));
        menu.Exit();
        // Only the keys answer; a click changes nothing.
        return AskPoint(menu, msg::ChooseLibraryAction, [](Point) {});
    }

    bool ReadStyleNames() {
        const auto text = ReadFile(StyleFileName());
        if (!text) {
            wrterr(text.error().text);
            return false;
        }
        // Both lists are replaced together, and only after a good read; a failure leaves the
        // former pair untouched and still matching.
        styles_ = ParseTextStyleLibrary(*text);
        names_ = LibraryStyleNames(styles_);
        return true;
    }

    // The names of the page on keys 1 to 15, and the keys that turn the pages.
    Menu ShowStyleNameLabels(Label title, Action<std::string> chosen) {
        Menu menu(title);
        // page_ is the index of the first name shown, not a page number: 0, 15, 30, 45.
        page_ = std::max(page_, 0);
        const auto first = static_cast<std::size_t>(page_);
        for (std::size_t slot = 0; slot < StylesOnAPage; ++slot) {
            const std::size_t index = first + slot;
            if (index >= names_.size()) break;
            // Each action holds its own copy of the name, because deleting a style rereads the
            // file and replaces names_ while the action is still running.
            menu.Act(FunctionKey(static_cast<int>(slot) + 1), KeyLabel{.caption = names_[index]},
                     [chosen, name = names_[index]] { return chosen(name); });
        }
        constexpr int PageStep = static_cast<int>(StylesOnAPage);
        if (page_ > 0) menu.Act(Key::ShiftF6, lbl::PreviousPage, [this] { page_ -= PageStep; });
        // Offered only if a name follows this page. With 59 names the page from 45 shows 14 and
        // has no next one, since 60 is not below 59.
        if (first + StylesOnAPage < names_.size()) menu.Act(Key::ShiftF7, lbl::NextPage, [this] { page_ += PageStep; });
        return menu;
    }

    struct ActionTexts {
        Label level;
        Msg prompt;
    };
    static ActionTexts StyleActionMessages(StyleAction action) {
        switch (action) {
        case StyleAction::Use: return {lbl::UseLibraryStyle, msg::ChooseStyleToUse};
        case StyleAction::Delete: return {lbl::DeleteLibraryStyle, msg::ChooseStyleToDelete};
        case StyleAction::Show: return {lbl::ShowLibraryStyle, msg::ChooseStyleToShow};
        }
        return {lbl::UseLibraryStyle, msg::ChooseStyleToUse};
    }

    // Using a style goes back to the menu, but Delete and Show leave step_ at Pick, so several
    // styles can be deleted or looked at in a row.
    Next AskPick() {
        const ActionTexts texts = StyleActionMessages(action_);
        Menu menu = ShowStyleNameLabels(texts.level, [this](const std::string& name) {
            current_ = name;
            ApplyStyleAction();
        });
        menu.Exit([this] {
            // Takes away the details that Show may have left on the coordinate bar.
            ShowCoordText({});
            step_ = Step::Menu;
        });
        return AskString(menu, texts.prompt, {.text = current_, .maxLength = int(LibraryNameLength)},
                         [this](std::string typed) {
                             // ApplyStyleAction works on current_, so the typed name must be
                             // stored before the call; an unknown name is undone below, and the
                             // last good one is offered again.
                             const std::string previous = current_;
                             current_ = typed;
                             // Searches all styles and not just the listed names, so the sixtieth
                             // style of a full library, which has no key, can still be typed.
                             if (FindStyle(styles_, typed)) return ApplyStyleAction();
                             wrterr(GetMsg(msg::ThereIsNo) + typed + GetMsg(msg::NoStyleNamedEnd));
                             current_ = previous;
                         });
    }

    void ApplyStyleAction() {
        const auto found = FindStyle(styles_, current_);
        if (!found) return;
        const LibraryStyle& style = styles_[*found];
        const LibraryLettering lettering = ReadStyleRecord(style);
        switch (action_) {
        case StyleAction::Use: {
            TextVars& text = Settings();
            // The size was kept for the scale of that time, so a paper size is converted to the
            // present scale. The other values are copied as they are, and one that is missing
            // leaves its setting alone.
            if (lettering.size) text.size = RescaledLibrarySize(lettering, CurrentScaleFactor());
            if (lettering.angle) text.angle = *lettering.angle;
            if (lettering.weight) text.weight = *lettering.weight;
            if (lettering.slant) text.slant = *lettering.slant;
            if (lettering.aspect) text.aspect = *lettering.aspect;
            if (lettering.spacing) text.lineFactor = *lettering.spacing;
            if (lettering.font) text.font = *lettering.font;
            if (lettering.onPaper) text.sizeOnPaper = *lettering.onPaper;
            // The kind comes from the marker of the name line, not from a value line, so it is set
            // without a test.
            text.fontKind = style.Kind();
            ShowTextSettingsMsg(CurrentLettering(), false);
            step_ = Step::Menu;
            return;
        }
        // Passes the index because DeleteStyle rereads the list, after which the reference `style`
        // no longer holds.
        case StyleAction::Delete: return DeleteStyle(*found);
        case StyleAction::Show: ShowTextSettingsMsg(lettering, true); return;
        }
    }

    void DeleteStyle(std::size_t index) {
        // Works on a copy, so a failed write leaves styles_ equal to the file. The index must come
        // from the present styles_.
        std::vector<LibraryStyle> kept = styles_;
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(index));
        if (Write(kept)) ReadStyleNames();
    }

    Next AskKeepAs() {
        // A name on a key is already in the library, so choosing it goes straight to the question
        // about replacing.
        Menu menu = ShowStyleNameLabels(lbl::KeepLibraryStyle, [this](const std::string& name) {
            typed_ = name;
            step_ = Step::Overwrite;
        });
        menu.Exit([this] { step_ = Step::Menu; });
        return AskString(menu, msg::EnterStyleToKeep, {.text = typed_, .maxLength = int(LibraryNameLength)},
                         [this](std::string typed) {
                             typed_ = typed;
                             if (FindStyle(styles_, typed)) {
                                 step_ = Step::Overwrite;
                                 return;
                             }
                             SaveStyle(typed);
                             step_ = Step::Menu;
                         });
    }

    void SaveStyle(const std::string& name) {
        // Starts from the file as it is now, not from the list read when the menu key was pressed,
        // because the whole library is written back.
        if (!ReadStyleNames()) return;
        const LibraryStyle style = MakeLibraryStyle(name, Settings().fontKind, CurrentLettering());
        auto added = AddLibraryStyle(styles_, style);
        // With a full library nothing is written, and the file keeps its contents.
        if (!added) return wrterr(added.error().text);
        if (!Write(*added)) return;
        // Brings styles_ and names_ up to date with the new sort order, so that the keys show the
        // added name.
        ReadStyleNames();
        WrtReport(GetMsg(msg::LibraryStyleKept) + name);
    }

    // The library is replaced only once the new one is whole.
    static bool Write(const std::vector<LibraryStyle>& styles) {
        const auto written = WriteFile(StyleFileName(), WriteTextStyleLibrary(styles));
        if (!written) wrterr(written.error().text);
        return static_cast<bool>(written);
    }

    Step step_ = Step::Menu;
    StyleAction action_ = StyleAction::Use;
    // styles_ holds the whole library in file order; names_ holds the key captions of its first
    // styles, at the same indexes.
    std::vector<LibraryStyle> styles_;
    std::vector<std::string> names_;
    // The name last picked, offered as the default answer when picking.
    std::string current_;
    // The name to keep under. It is the default answer in KeepAs, and the name that Overwrite
    // saves once the user agrees.
    std::string typed_;
    int page_ = 0;
    // A style that was looked at leaves the coordinate bar to the cursor again.
    const Finally<std::function<void()>> coordinatesBack_{[] { ShowCoordText({}); }};
};

}  // namespace

void RegisterTextStyleLibrary() { RegisterState<TextStyleState>(StateId::TextStyle); }

}  // namespace zk
