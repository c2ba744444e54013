// The commands of the template pane: opening or making a template, showing and closing it, its divisions, and taking
// an entry out of it.
#include <cmath>

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "display/screen.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "kernel/model/symbols/symbol_files.h"
#include "kernel/vars/current_vars.h"
#include "symbols/hooks.h"
#include "symbols/messages.h"
#include "symbols/shared_messages.h"
#include "symbols/states.h"
#include "symbols/templates/template_display.h"
#include "symbols/templates/template_files.h"
#include "symbols/templates/template_page.h"
#include "symbols/templates/template_pane.h"
#include "widgets/messages.h"

namespace zk {
namespace {

using enum Key;

// Columns that a new template starts with. RowsForPane scales its row count from the same number,
// so changing it changes both.
constexpr int NewTemplateColumns = 3;
// The largest count taken for columns or rows: 99 is accepted, while 100 ends the divisions
// command with nothing written.
constexpr int MostDivisions = 99;
constexpr int FieldNameLength = 20;

// Looked up afresh at each call, so it follows the current drawing, and what is assigned through
// the reference lands in that drawing's own variables.
TemplateVars& Templates() { return CurrentDrawing().Vars().templates; }
FilePath TemplatePath() { return FilePath(Templates().path); }

// As many rows as make the cells of a new template about square in the pane.
int RowsForPane() {
    // Square cells need rows / columns to equal height / width. A pane 200 wide and 600 high gives
    // 600 / 200 * 3 = 9 rows.
    const TemplatePane& pane = TemplatePaneOf();
    int width = pane.widthPixels;
    int height = pane.heightPixels;
    // A pane without a size yet is taken to be a quarter of the screen's width and its full
    // height: a screen of 1600 by 900 gives 400 by 900, so 6.75, rounded to 7 rows. The height is
    // top minus bottom because y runs up.
    if (width <= 0 || height <= 0) {
        const DeviceRect bounds = ScreenOf(CurrentDrawing()).Bounds();
        width = (bounds.right - bounds.left) / 4;
        height = bounds.top - bounds.bottom;
    }
    // Still no width, so there is nothing to divide by; the template gets as many rows as columns.
    if (width <= 0) return NewTemplateColumns;
    // The leading 1.0 keeps the division out of integers, which would cut the ratio before it is
    // scaled. A wide, low pane of 900 by 100 gives 0.33, which rounds to 0 and is raised to one
    // row.
    return std::max(1, static_cast<int>(std::nearbyint(1.0 * height / width * NewTemplateColumns)));
}

// Brings the pane into line with the template file at the current path. The file is read again on
// each call, so commands that change it need only write it and then start DrawTemplate.
void ShowTemplate() {
    WrtReport(GetMsg(msg::DrawingTemplate) + Templates().path + GetMsg(msg::EndAfterName));
    TemplatePane& pane = TemplatePaneOf();
    // When the file cannot be read the pane keeps the divisions it had and is shown all the same.
    // A division of 0 or less becomes 1, so the grid has at least one cell.
    if (const auto file = ReadTemplateFile(TemplatePath())) {
        pane.divisionsX = std::max(file->divisionsX, 1);
        pane.divisionsY = std::max(file->divisionsY, 1);
    }
    // Set before the change is announced, so that whatever answers TemplateChanged finds the pane
    // shown and its divisions current.
    pane.shown = true;
    TemplateChanged(CurrentDrawing());
}

// Adds fields to the caller's template in memory, two questions to a field: first the name, then
// the type. An empty name ends the command; writing the file is left to the caller.
class TemplateFieldsState final : public Command {
public:
    explicit TemplateFieldsState(TemplateFieldsArgs& args) : file_(*args.file) {}

private:
    Next Prompt() override {
        const std::string title = GetMsg(msg::ReportFieldNumber) + std::to_string(number_);
        // An empty name_ marks that the name is the next thing to ask. Once it is filled, the next
        // prompt goes on to the type.
        if (name_.empty()) {
            wrtmsg(title);
            return AskText(msg::EnterFieldName, {}, FieldNameLength,
                           [this](const std::string& name) -> std::optional<Next> {
                               name_ = name;
                               if (name_.empty()) return Next::Return();
                               return std::optional<Next>();
                           });
        }
        // Builds the action for one type key. The type is stored as the first character of the
        // field, so a text field named Size is kept as "SSize". Clearing the name sends the next
        // prompt back to asking for one.
        const auto type = [this](char kind) {
            return [this, kind] {
                file_.fields.push_back(kind + name_);
                name_.clear();
                ++number_;
            };
        };
        const Menu keys = Menu(lbl::Template)
                              .Act(F1, lbl::TextField, type('S'))
                              .Act(F2, lbl::NumberField, type('#'))
                              .Act(F3, lbl::MoneyField, type('$'))
                              .Exit();
        return AskKey(keys, msg::ChooseFieldType);
    }

    // Refers to the caller's TemplateFile, which must outlive this command.
    TemplateFile& file_;
    int number_ = FirstTemplateField;
    std::string name_;
};

class OpenTemplateState final : public Command {
    enum class Step { Name, Make };

    Next Prompt() override {
        if (step_ == Step::Make) {
            return AskAnswer(msg::MakeTemplate, [this](bool yes) -> std::optional<Next> {
                // Reset before the answer is looked at, so that a no leads back to the file
                // question instead of repeating this one.
                step_ = Step::Name;
                if (!yes) return std::nullopt;
                return Make();
            });
        }
        FileNameArgs question{.use = FileUse::Open,
                              .folder = PathEntry::Templates,
                              .filter = msg::TemplateFilter,
                              .title = msg::OpenTemplateTitle};
        if (!Templates().name.empty()) question.name = FilePath(Templates().name);
        return Ask(StateId::GetFileName, std::move(question),
                   [this](const FileNameArgs& answer) -> std::optional<Next> {
                       if (!answer.name) return Next::Return();
                       return Chosen(*answer.name);
                   });
    }

    // An empty result asks again: for the file name if the template cannot be read, or whether to
    // make it if the file does not exist.
    std::optional<Next> Chosen(const FilePath& name) {
        chosen_ = name;
        if (!FileExists(name)) {
            wrterr(GetMsg(msg::TheFile) + FromUtf8(name.native()) + GetMsg(msg::IsMissing));
            step_ = Step::Make;
            return std::nullopt;
        }
        // Read here only to find out whether it can be; the contents are dropped, and ShowTemplate
        // reads them again. The drawing's template is not replaced until this has succeeded.
        const auto file = ReadTemplateFile(name);
        if (!file) {
            wrterr(file.error().text);
            return std::nullopt;
        }
        return Use();
    }

    // The command ends with the template drawn, rather than asking for another.
    Next Use() {
        // Both are set before DrawTemplate is asked for, since ShowTemplate takes the file from
        // the path. The name alone is what the next file question offers.
        Templates().name = chosen_.filename().string();
        Templates().path = chosen_.string();
        return Ask(StateId::DrawTemplate, Next::Return);
    }

    Next Make() {
        // Kept in a member because the fields command works through a pointer to it while this
        // command waits. The file is written once, after the last field, and the drawing turns to
        // the new template only if that succeeds.
        made_ = NewTemplate(NewTemplateColumns, RowsForPane());
        return Ask(StateId::WriteTemplateFields, TemplateFieldsArgs{&made_}, [this](const TemplateFieldsArgs&) {
            if (const auto written = WriteTemplateFile(chosen_, made_); !written) {
                wrterr(GetMsg(msg::TemplateNotWritten) + written.error().text);
                return Next::Return();
            }
            return Use();
        });
    }

    Step step_ = Step::Name;
    FilePath chosen_;
    TemplateFile made_;
};

// Does all its work on entry, so other commands can redraw the template by its state id alone.
class DrawTemplateState final : public State {
    Next Enter() override {
        ShowTemplate();
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }
};

class CloseTemplateState final : public State {
    Next Enter() override {
        TemplatePane& pane = TemplatePaneOf();
        if (!pane.shown) {
            wrterri(msg::NoTemplateShown);
            return Next::Return();
        }
        // The template's path and divisions stay as they are; only the showing ends. The captions
        // go too, so that no hints remain for cells no longer shown.
        pane.shown = false;
        pane.captions.clear();
        TemplateChanged(CurrentDrawing());
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }
};

// Redraws only a pane that is already shown; a closed one stays closed.
class RefreshTemplateState final : public State {
    Next Enter() override {
        if (TemplatePaneOf().shown) return Next::Start(StateId::DrawTemplate);
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }
};

class TemplateDivisionsState final : public Command {
    Next Prompt() override {
        const TemplatePane& pane = TemplatePaneOf();
        // Columns are asked first, and the filled optional then moves the next prompt on to the
        // rows.
        if (!columns_) {
            return AskInteger(msg::EnterTemplateColumns, pane.divisionsX, 2, [this](int n) { columns_ = n; });
        }
        return AskInteger(msg::EnterTemplateRows, pane.divisionsY, 2,
                          [this](int rows) -> std::optional<Next> { return Change(*columns_, rows); });
    }

    std::optional<Next> Change(int columns, int rows) {
        const TemplatePane& pane = TemplatePaneOf();
        // Counts that are unchanged or outside 1 to 99 end the command without a message and
        // without touching the file.
        if ((columns == pane.divisionsX && rows == pane.divisionsY) || columns <= 0 || rows <= 0 ||
            columns > MostDivisions || rows > MostDivisions) {
            return Next::Return();
        }
        // The whole file is read and written back, so the entries and fields survive the change.
        // The pane's own divisions are not set here: DrawTemplate takes them from the file, so a
        // failed write leaves the pane matching the old file.
        auto file = ReadTemplateFile(TemplatePath());
        if (!file) {
            wrterr(file.error().text);
            return Next::Return();
        }
        file->divisionsX = columns;
        file->divisionsY = rows;
        if (const auto written = WriteTemplateFile(TemplatePath(), *file); !written) {
            ShowCoordTextFor(written.error().text);
            return Next::Return();
        }
        return Next::Start(StateId::DrawTemplate);
    }

    static void ShowCoordTextFor(const std::string& why) { wrterr(GetMsg(msg::TemplateNotWritten) + why); }

    std::optional<int> columns_;
};

// Takes an entry out of the template, and offers to delete the symbol files that it named.
class RemoveTemplateEntryState final : public Command {
    enum class Step { Cell, DeleteDisplay, DeleteInsertion };

    Next Prompt() override {
        switch (step_) {
        case Step::Cell: break;
        case Step::DeleteDisplay: return AskDelete(removed_.display, Step::DeleteInsertion);
        case Step::DeleteInsertion: return AskDelete(removed_.insertion, Step::Cell);
        }
        return AskPoint(Menu(lbl::RemoveTemplateEntry).Exit(), msg::ClickEntryToRemove,
                        [this](Point) -> std::optional<Next> { return Clicked(); }, {.forSymbol = true});
    }

    std::optional<Next> Clicked() {
        TemplatePane& pane = TemplatePaneOf();
        // The browser has no template entry to take out, so its current symbol goes straight to
        // the questions about deleting files.
        if (pane.browserMode) {
            removed_ = ParseTemplateEntry(CurrentDrawing().Vars().browser.symbol);
            step_ = Step::DeleteDisplay;
            return std::nullopt;
        }
        if (!pane.shown || !pane.pick) {
            wrterri(msg::ClickInTemplate);
            return std::nullopt;
        }
        auto file = ReadTemplateFile(TemplatePath());
        const int cell = pane.pick->cell;
        // A click may fall in a cell beyond the last entry: with 5 entries on a 3 by 3 grid, cells
        // 5 to 8 are empty. The test for a negative cell must come before the cast to an unsigned
        // index.
        if (!file || cell < 0 || cell >= static_cast<int>(file->entries.size())) return std::nullopt;
        if (file->separator != "*") return std::nullopt;  // a template that another program wrote is left whole
        const std::string entry = file->entries[static_cast<std::size_t>(cell)];
        if (Trim(entry).empty()) return std::nullopt;
        wrterr(entry);
        // The lambda owns a copy of the file as it was read, so the cell still fits its entries
        // when the answer comes. It is mutable because it erases from that copy.
        return AskAnswer(msg::RemoveEntry, [this, file = *file, cell, entry](bool yes) mutable -> std::optional<Next> {
            if (!yes) return std::nullopt;
            // Later entries move down by one: after cell 2 is removed, the entry of cell 3 is
            // shown in cell 2.
            file.entries.erase(file.entries.begin() + cell);
            if (const auto written = WriteTemplateFile(TemplatePath(), file); !written) {
                wrterr(GetMsg(msg::TemplateNotWritten) + written.error().text);
                return Next::Return();
            }
            // Reached only once the shorter template is on disk, so symbol files are not offered
            // for deletion while the template still names them through this entry.
            removed_ = ParseTemplateEntry(entry);
            step_ = Step::DeleteDisplay;
            return std::nullopt;
        });
    }

    // Asks about one symbol file and then moves to the given step; Step::Cell as that step marks
    // the last question. Answering no keeps the file and still goes on.
    Next AskDelete(const std::string& symbol, Step next) {
        const auto file = FindSymbolFile(FilePath(symbol));
        // An entry may use one symbol for both display and insertion; the second question is then
        // skipped, as it would be about the same file.
        if (!file || (next == Step::Cell && removed_.insertion == removed_.display)) return Finish();
        const std::string question = GetMsg(msg::DeleteSymbolFile) + file->string() + GetMsg(msg::AfterNameInQuestion);
        return AskAnswer(question, [this, file = *file, next](bool yes) -> std::optional<Next> {
            if (yes && RemoveFile(file)) {
                // Without this, cells could go on showing the deleted symbol from memory.
                DropSymbolFileCache(file);
                WrtReport(GetMsg(msg::SymbolFileDeleted) + FromUtf8(file.native()) + GetMsg(msg::WasDeleted));
            }
            step_ = next;
            if (next == Step::Cell) return Finish();
            return std::nullopt;
        });
    }

    // Returns to the first step and brings both views up to date. Drawing the template reads its
    // file again, which is how the remaining entries reach their new cells.
    Next Finish() {
        step_ = Step::Cell;
        RefreshBrowser();
        if (TemplatePaneOf().shown) return Next::Start(StateId::DrawTemplate);
        return Next::Return();
    }

    Step step_ = Step::Cell;
    TemplateEntry removed_;
};

// Draws one cell of the pane for whoever changed its entry, and answers whether the symbol showed.
class DrawTemplateCellState final : public State {
public:
    explicit DrawTemplateCellState(DrawCellArgs& args) : args_(args) {}

private:
    Next Enter() override {
        DrawPaneCell(CurrentDrawing(), args_);
        return Next::Return();
    }
    Next Resume() override { return Next::Return(); }

    // Refers to the caller's arguments and not to a copy, so they must outlive this state.
    DrawCellArgs& args_;
};

}  // namespace

// A state whose constructor takes arguments is registered together with their type, as the field
// and cell states are; the others are built without any.
void RegisterTemplateStates() {
    RegisterState<OpenTemplateState>(StateId::OpenTemplate);
    RegisterState<TemplateFieldsState, TemplateFieldsArgs>(StateId::WriteTemplateFields);
    RegisterState<DrawTemplateState>(StateId::DrawTemplate);
    RegisterState<CloseTemplateState>(StateId::CloseTemplate);
    RegisterState<RefreshTemplateState>(StateId::RefreshTemplate);
    RegisterState<TemplateDivisionsState>(StateId::TemplateDivisions);
    RegisterState<RemoveTemplateEntryState>(StateId::RemoveTemplateEntry);
    RegisterState<DrawTemplateCellState, DrawCellArgs>(StateId::DrawTemplateCell);
}

}  // namespace zk
