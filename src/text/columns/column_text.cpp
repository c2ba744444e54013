// Places the lines of a text file, of the clipboard or of a caller as texts, one to a cell of each tab-separated line,
// with the cells of each column lined up; and asks for the text file first.
#include "text/columns/column_text.h"

#include "base/files/file_system.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/hooks.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_file.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_paste.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/messages.h"
#include "engine/values/messages.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/entities/groups.h"
#include "kernel/model/entities/text_settings.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/texts/plot_stamps.h"
#include "kernel/model/views/plot_sizes.h"
#include "kernel/vars/current_vars.h"
#include "kernel/vars/scales.h"
#include "platform/break_poll.h"
#include "platform/clipboard_text.h"
#include "text/columns/columnar_text.h"
#include "text/columns/messages.h"
#include "text/command/text_lettering.h"
#include "text/fills/messages.h"
#include "text/messages.h"
#include "text/styles/text_style.h"
#include "text/ui/font_dialog.h"

namespace zk {
namespace {

bool ClipboardHoldsDrawing() {
    // The hook may be unset, which counts as no drawing on the clipboard; calling an empty
    // function object would throw.
    const auto& holds = EngineHooks().clipboardHoldsDrawing;
    return holds && holds();
}

constexpr std::string_view WrapSection = "TextIn";
constexpr std::string_view WrapKey = "WrapLength";
constexpr int DefaultWrapLength = 60;
// The limits apply to typed lengths; a length read from the settings file is taken as it stands
// there.
constexpr int ShortestWrap = 5;
constexpr int LongestWrap = 255;
constexpr int WrapDigits = 3;

// A reference into the current settings, so a change made through it, such as the capitals switch,
// holds for later texts too.
TextVars& Settings() { return CurrentVars().text; }

// [General] "TxtScale" FALSE keeps the page keys from stepping the drawing scale.
bool ScaleKeysOff() { return EqualNoCase(Read_Ini_String("General", "TxtScale"), "FALSE"); }

// Copies each piece, since the views point into the text, and callers pass temporaries that are
// gone after the call.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    for (const std::string_view line : SplitLines(text)) lines.emplace_back(line);
    return lines;
}

void ShowColumnModeMsg(ColumnAlign align) {
    switch (align) {
    case ColumnAlign::None: return;
    case ColumnAlign::Left: return wrterri(msg::CellsLeftAligned);
    case ColumnAlign::Right: return wrterri(msg::CellsRightAligned);
    case ColumnAlign::Centre: return wrterri(msg::CellsCentred);
    case ColumnAlign::Automatic: return wrterri(msg::CellsAlignedByKind);
    }
}

// Places its lines at each point picked. Prompt asks the question that step_ names; menu actions
// only set step_ or a setting, and the next prompt acts on it. The main question stays current
// after a point, so the same lines can be placed again until the user exits.
class TextInState final : public Command {
public:
    TextInState() : TextInState(TextInArgs{.source = ColumnTextSource::Clipboard, .title = lbl::Paste}) {}
    explicit TextInState(const TextInArgs& args) : args_(args) {
        switch (args.source) {
        case ColumnTextSource::File:
            // A file that cannot be read leaves the list empty, and the first prompt then ends the
            // command.
            if (const auto text = ReadFile(args.file)) lines_ = LinesOf(FromFileText(*text));
            break;
        case ColumnTextSource::Clipboard: lines_ = GetClipboardTextLines(); break;
        case ColumnTextSource::Lines: lines_ = args.lines; break;
        case ColumnTextSource::PlotStamp:
            // Replaces the stored wrap length that the member's initialiser has read, for this run
            // only; the settings file is not written. Keywords in a stamp are thus broken only at
            // the longest length.
            wrapLength_ = LongestWrap;
            LoadStampLines();
            break;
        }
    }

private:
    enum class Step { Main, Value, WrapLength, Justify };

    Next Prompt() override {
        // With nothing to place the command ends at once.
        if (lines_.empty()) return Next::Return();
        switch (step_) {
        case Step::Main: return AskMain();
        case Step::Value: return AskValue(value_);
        case Step::WrapLength:
            wrtlvli(lbl::WrapLength);
            return AskInteger(msg::EnterWrapLength, wrapLength_, WrapDigits, [this](int length) {
                // Too short a length is ignored and the old one stays; too long a one is cut to
                // the limit. So 4 changes nothing, while 300 is used and stored as 255. Either way
                // the main question returns.
                if (length >= ShortestWrap) {
                    wrapLength_ = std::min(length, LongestWrap);
                    Write_Ini_Integer(WrapSection, WrapKey, wrapLength_);
                }
                step_ = Step::Main;
            });
        case Step::Justify: return AskJustification();
        }
        return Next::Return();
    }

    // Makes a menu action that notes which value to ask for. The question itself comes with the
    // next prompt, which finds the value in value_.
    Action<> Asking(LetteringValue value) {
        return [this, value] {
            value_ = value;
            step_ = Step::Value;
        };
    }

    Next AskValue(LetteringValue value) {
        return AskLetteringValue(value, [this] { step_ = Step::Main; },
                                 {.size = msg::EnterColumnTextSize,
                                  .angle = msg::EnterColumnTextAngle,
                                  .weight = msg::EnterColumnTextWeight});
    }

    bool IsStamp() const { return args_.source == ColumnTextSource::PlotStamp; }

    // The stamp in the form that new text takes, and what it shows now.
    void LoadStampLines() {
        lines_ = GetPlotStamper().CurrentKeywordList(Settings().allCaps);
        // What the stamp shows now is reported only when it is a single line. The expanded text
        // goes to the report alone; lines_ keeps the tokens, and those are what is placed.
        if (lines_.size() != 1) return;
        WrtReport(GetMsg(Settings().allCaps ? msg::StampInCapitals : msg::StampAsTyped) +
                  GetPlotStamper().ExpandTokens(&CurrentDrawing(), lines_.front(), StampContext::Drawing));
    }

    // The menu is built afresh at each prompt, so switches and keys follow the current settings. A
    // plot stamp gets the capitals key, while other sources get column alignment and the wrap
    // length.
    Next AskMain() {
        const bool aligned = align_ == ColumnAlign::Automatic;
        Menu menu(args_.title);
        menu.Act(Key::F1, lbl::TextSize, Asking(LetteringValue::Size));
        menu.Act(Key::F2, lbl::TextAngle, Asking(LetteringValue::Angle));
        menu.Act(Key::F3, lbl::Weight, Asking(LetteringValue::Weight));
        menu.Act(Key::F4, lbl::SettingsSlant, Asking(LetteringValue::Slant));
        menu.Act(Key::F5, lbl::SettingsAspect, Asking(LetteringValue::Aspect));
        if (IsStamp()) {
            menu.Act(
                Key::F6, lbl::AllCaps,
                [this] {
                    Settings().allCaps = !Settings().allCaps;
                    // The lines were made under the old setting, so they must be fetched again
                    // after the switch.
                    LoadStampLines();
                },
                SwitchLook(Settings().allCaps));
        } else {
            menu.Act(
                Key::F8, lbl::ColumnsAligned,
                [this] {
                    // Switches between no alignment and automatic alignment, the only two modes
                    // this command uses. Turning it off shows no message, as ShowColumnModeMsg is
                    // silent for None.
                    align_ = align_ == ColumnAlign::Automatic ? ColumnAlign::None : ColumnAlign::Automatic;
                    ShowColumnModeMsg(align_);
                },
                SwitchLook(aligned));
            menu.Act(Key::ShiftF3, lbl::WrapLength, [this] { step_ = Step::WrapLength; });
        }
        // PlaceColumnText uses the justification only for cells that are not aligned, so the key
        // is left out otherwise.
        if (!aligned) menu.Act(Key::ShiftF5, lbl::Justify, [this] { step_ = Step::Justify; });
        // What the program itself put on the clipboard is pasted as it was copied, in place of its text.
        if (args_.source == ColumnTextSource::Clipboard && ClipboardHoldsDrawing()) {
            menu.Act(Key::ShiftF7, lbl::PasteInstead,
                     [] {
                         return callClipboardPaste([](const ClipboardPasteArgs& pasted) -> std::optional<Next> {
                             // With goOn set this command carries on; otherwise it ends together
                             // with the paste.
                             if (pasted.goOn) return std::nullopt;
                             return Next::Return();
                         });
                     })
                .Needs(StateId::ClipboardPaste);
        }
        menu.Act(Key::ShiftF8, lbl::SettingsLineFactor, Asking(LetteringValue::LineFactor));
        menu.Act(Key::ShiftF9, lbl::Font, [] {
            Drawing& drawing = CurrentDrawing();
            TTextStyleRec style = GetCurrentTextStyle(drawing, true, true);
            TTFProperties trueType = drawing.Vars().text.trueType;
            RunFontDialog(FontDialogMode::CurrentText, style, trueType);
        });
        // The drawing scale matters to the size of these texts only when sizes are given on paper,
        // so the page keys step it only then.
        if (Settings().sizeOnPaper && !scaleKeysOff_) {
            menu.On(Key::PageUp, [] { StepScale(1); });
            menu.On(Key::PageDown, [] { StepScale(-1); });
        }
        menu.Exit();
        // Made anew at each prompt, so that the cursor follows an alignment just switched.
        Rubber().textCursor = std::make_shared<TextCursorDrag>(align_ == ColumnAlign::None);
        return AskPoint(menu, msg::PickTextStart, [this](Point p) { Place(p); });
    }

    // Where the list has no further scale, the page key stays as it is.
    static void StepScale(int by) {
        const TDrawingVars& vars = CurrentVars();
        const int index = vars.plot.scaleIndex + by;
        // Scales are counted from 1: with ten in the list, stepping up from 10 gives 11 and is
        // refused, as is 0 when stepping down from 1.
        if (index < 1 || index > vars.lists.scales.count) return;
        SetPlotScaleIndex(CurrentDrawing(), index);
        ShowTextScale();
    }

    Next AskJustification() {
        // The same flags that PlaceColumnText reads later, so a choice made here holds for the
        // next point picked.
        TTextFlags& flags = Settings().flags;
        Menu menu(lbl::Justify);
        AddTextJustifyKeys(menu, flags);
        menu.Back(step_, Step::Main);
        // A click changes nothing: the justification stays open until Exit.
        return AskPoint(menu, msg::ChooseJustification, [](Point) {});
    }

    void Place(Point at) {
        // The clipboard may have changed since the command started or since the last point, so it
        // is read again for each one. If it yields no lines now, nothing is placed and the next
        // prompt ends the command.
        if (args_.source == ColumnTextSource::Clipboard) lines_ = GetClipboardTextLines();
        PlaceColumnText(lines_, at, align_, wrapLength_);
    }

    TextInArgs args_;
    std::vector<std::string> lines_;
    Step step_ = Step::Main;
    LetteringValue value_ = LetteringValue::Size;
    ColumnAlign align_ = ColumnAlign::None;
    // Read when the command starts; a newly typed length replaces it and is stored for the next
    // time.
    int wrapLength_ = Read_Ini_Integer(WrapSection, WrapKey, DefaultWrapLength);
    bool scaleKeysOff_ = ScaleKeysOff();
};

// Asks for a text file in the folder of plot files, and places it.
class TextFileState final : public Command {
    Next Prompt() override {
        const std::string mask = GetMsg(msg::ColumnTextExtension);
        // A mask of fewer than two characters has no room for a dot and an extension, so the user
        // is told so in place of the list of folder and mask.
        if (mask.size() < 2) {
            wrterri(msg::NoTextFileMask);
        } else {
            wrterr(GetMsg(msg::TextFilesIn) + FromUtf8(GetPathDir(PathEntry::PlotFiles).native()) + "*" +
                   UpperCase(mask) + GetMsg(msg::EndAfterName));
        }
        wrtlvli(lbl::TextFromFile);
        wrtmsgi(msg::ChooseTextFile);
        FileNameArgs question{
            .folder = PathEntry::PlotFiles, .filter = msg::ColumnTextExtension, .title = msg::ChooseTextFileTitle};
        return Ask(StateId::GetFileName, std::move(question), [](const FileNameArgs& answer) -> std::optional<Next> {
            if (!answer.name) return Next::Return();
            // Read here only to find out whether it can be read: a failure shows its error and
            // keeps this command going. The text itself is not passed on; TextInState reads the
            // file again by its name.
            if (const auto text = ReadFile(*answer.name); !text) {
                wrterr(text.error().text);
                return std::nullopt;
            }
            TextInArgs place{.source = ColumnTextSource::File, .file = *answer.name, .title = lbl::TextFromFile};
            return callTextIn(std::move(place), [](TextInArgs&) { return Next::Return(); });
        });
    }
};

}  // namespace

// Sizes on paper stay so in texts that follow the drawing scale, and are otherwise made drawing sizes.
void PlaceColumnText(std::vector<std::string> lines, Point at, ColumnAlign align, int wrapLength) {
    if (lines.empty()) return;
    // Wrapping comes before the table is built, so that broken lines count as rows of their own.
    // The list is the function's own copy, so the caller's lines stay unwrapped and a new wrap
    // length starts from the full text.
    WrapTextLines(lines, wrapLength);

    Drawing& drawing = CurrentDrawing();
    const TextVars& text = Settings();
    // A sample that is never added to the drawing; it supplies the font, size and aspect by which
    // the table measures its cells.
    TEntityRec lettering = InitEntity(EntityKind::Text);
    calctext(lettering);
    const TColumnarText table = TColumnarText::CreateFromLines(
        lines, align,
        {.fontSlot = lettering.text.fontSlot, .size = lettering.text.size, .aspect = lettering.text.aspect});

    const lgl_addr layer = CurrentVars().layers.current;
    // Ends any group still open on the layer, so that the new texts do not join it. The matching
    // call at the end keeps later entities out of this block. The layer is noted once, so both
    // calls and all additions use the same one.
    StopGroupOnLayer(layer);
    TEntityStyleRec style = CurrentVars().style;
    // Clamped before the cast, because a byte would wrap round: 300 becomes 255 here, where the
    // cast alone would give 44.
    style.weight = static_cast<std::uint8_t>(std::clamp(text.weight, 0, 255));
    Point rowStart = at;
    // Turns false on a user's break or when a text cannot be added, and ends both loops. Texts
    // placed up to then stay, and the group is still closed below.
    bool added = true;
    for (int row = 1; row <= table.RowCount() && added; ++row) {
        for (int column = 1; column <= table.ColCount() && added; ++column) {
            if (BreakRequested() != Break::None) {
                added = false;
                break;
            }
            const std::string cell = table.GetCell(row, column);
            // An empty cell makes no entity, but its column still counts, so the cells after it
            // keep their place. A row of empty cells likewise still moves the next row down.
            if (cell.empty()) continue;
            TEntityRec ent = InitEntity(EntityKind::Text);
            ent.text.content.string = cell;
            ent.text.position = rowStart;
            calctext(ent);
            if (text.sizeOnPaper) {
                if (text.scaleDependent) {
                    ent.plotSized = true;
                } else {
                    ent.text.size = ScaleByDrawingScale(drawing, ent.text.size);
                }
            }
            // The offset runs along the direction of the text, so columns stay lined up at any
            // angle: with text turned a quarter, an offset of 3 moves the cell 3 upwards.
            ent.text.position = pnt_polar(ent.text.position, ent.text.angle, table.CellOffset(row, column));
            // In aligned columns the table's offset has already settled where the cell stands, so
            // the user's justification is left out there.
            if (align == ColumnAlign::None) ent.text.flags = text.flags;
            added = AddEntityToLayer(ent, style, layer);
            // Drawn only once it is in the drawing, so a text that could not be added never
            // appears on the screen.
            if (added) ent_draw_dl(ent, DrawMode::Draw);
        }
        // Steps from the start of this row and not from its last cell, so the column offsets do
        // not build up from row to row.
        rowStart = TextCursorLineFeed(CurrentLettering(rowStart, {}), text.lineFactor);
    }
    StopGroupOnLayer(layer);
}

std::vector<std::string> GetClipboardTextLines() { return LinesOf(ClipboardText()); }

// PlaceTextBlock can also be started with TextInArgs, which carry the source, the lines or file
// and the title; ColumnText takes no arguments and asks for its file itself.
void RegisterColumnText() {
    // Started bare, it places the clipboard's text.
    RegisterState<TextInState, TextInArgs>(StateId::PlaceTextBlock);
    RegisterState<TextFileState>(StateId::ColumnText);
}

}  // namespace zk
