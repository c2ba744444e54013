// The dialog of the pen table: fifteen pens, and the pen that each colour plots with.
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <fmt/format.h>

#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "plot/file_choice.h"
#include "plot/messages.h"
#include "plot/pens/drawing_pens.h"
#include "plot/ui/plot_dialogs.h"
#include "widgets/custom_colours.h"
#include "widgets/dialog.h"
#include "widgets/form.h"
#include "widgets/messages.h"

namespace zk {
namespace {

// Edits a copy of the drawing's pen table in a modal dialog and, on OK, writes it to its file and
// then gives it to the drawing. The fields are bound straight to that copy, so Load and Reset
// replace its contents and reload the fields. Load, Save as and OK pass the table through files in
// the pen table folder, which the first two move to where the user chose. The window title is not
// a bound field and is set again whenever the table's file may have changed.
constexpr int PenRows = PenCount;
constexpr int MostDensity = 100;
constexpr double WidestPen = 20;  // millimetres

// Red 255, green 128 and blue 0 give "#FF8000"; no colour gives an empty text, which ColourOf
// reads back as no colour.
std::string ColourText(const std::optional<Rgb>& colour) {
    return colour ? fmt::format("#{:02X}{:02X}{:02X}", colour->red, colour->green, colour->blue) : std::string();
}

// "#RRGGBB", or nothing for the entity's own colour; anything else leaves the colour as it was.
std::optional<std::optional<Rgb>> ColourOf(std::string_view text) {
    // The outer optional is filled and the inner one empty: a valid answer that means no colour.
    // The nullopt returns below leave the outer one empty, for a text that cannot be read.
    if (text.empty()) return std::optional<Rgb>();
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    for (const char digit : text.substr(1)) {
        // Both cases of letter are taken: 'c' becomes 'C', and 'C' - 'A' + 10 is 12. The casts are
        // needed because the character functions are undefined for negative values.
        const int part = std::isdigit(static_cast<unsigned char>(digit)) ? digit - '0'
                         : std::isxdigit(static_cast<unsigned char>(digit))
                             ? std::toupper(static_cast<unsigned char>(digit)) - 'A' + 10
                             : -1;
        if (part < 0) return std::nullopt;
        value = value * 16 + part;
    }
    // Six digits fill 24 bits, and the casts keep the low eight of each shift. "#0A00FF" gives 10,
    // 0 and 255.
    return Rgb{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value)};
}

PlotFileRequest PenFileRequest(Msg title, Msg filter, FilePath proposal) {
    return {.title = GetMsg(title),
            .filter = GetMsg(filter),
            .extension = "DPF",
            .folder = GetPathDir(PathEntry::PenTables, CreateFolder::Yes),
            .proposal = std::move(proposal)};
}

class TFPenTable {
public:
    explicit TFPenTable(Drawing& drawing) : drawing_(drawing), dialog_("FPenTable", msg::PenTableTitle) {
        // The colours' pens are the table's, as it lies in its file: the drawing's own come from the table only as
        // it plots, and OK writes what the dialog shows into both.
        if (const Result<NamedPenTable> table = InitPenTable(drawing)) named_ = *table;
        // Taken once, at opening. Load and Save as leave it alone, so Reset goes back past them to
        // this table and its file name.
        original_ = named_;
        Build();
        ShowName();
    }

    bool Run() {
        if (!dialog_.Run()) return false;
        // Keeps just the file name of the table; the folder is the one in the path settings.
        const FilePath file = GetPathDir(PathEntry::PenTables) / named_.file.filename();
        // The file is written before the drawing is given the table. When writing fails, the two
        // calls below are skipped and the result is false, with the dialog already closed.
        if (const Result<> saved = SavePenFile(file, named_.table); !saved) {
            ShowMsgText(saved.error().text);
            return false;
        }
        SetDrawingPenTable(drawing_, file);
        LoadPenAssignments(drawing_, named_.table);
        return true;
    }

private:
    void Build() {
        auto* pens = new QGroupBox(ToQString(GetMsg(msg::PenSettings)));
        auto* grid = new QGridLayout(pens);
        // The pens stand in two halves side by side, so that the dialog fits a screen of 768 pixels.
        const Msg headings[] = {msg::PenNumber, msg::PenWidthMm, msg::PenDensity, msg::PenMapsTo};
        // Rounded up, so that an odd pen goes to the first half: 15 pens make halves of 8 and 7.
        // Pen 8 gets row 8 from column 0; pen 9 gets row 1 from column 5, as four headings and the
        // button make five columns.
        constexpr int HalfOfThePens = (PenRows + 1) / 2;
        constexpr int ColumnsOfAHalf = std::ssize(headings) + 1;  // and the button of the colour
        for (int half = 0; half < 2; ++half) {
            for (int column = 0; column < std::ssize(headings); ++column) {
                auto* heading = new QLabel(ToQString(GetMsg(headings[column])));
                heading->setWordWrap(true);
                grid->addWidget(heading, 0, half * ColumnsOfAHalf + column);
            }
        }
        for (int pen = 1; pen <= PenRows; ++pen) {
            // The bindings and the button keep this reference after the loop, so the elements of
            // pens must stay where they are while the dialog lives.
            PlotPen& settings = named_.table.pens[pen - 1];
            const int row = (pen - 1) % HalfOfThePens + 1;
            const int first = (pen - 1) / HalfOfThePens * ColumnsOfAHalf;
            grid->addWidget(new QLabel(QString::number(pen)), row, first);
            auto* width = new TZKEditReal({.min = 0, .max = WidestPen});
            width->BindValue(settings.width);
            auto* density = new TZKEditInteger({.min = 0, .max = MostDensity});
            density->BindValue(settings.density);
            auto* colour = new TextEdit(7);
            colour->BindValue(Binding<std::string>([&settings] { return ColourText(settings.colour); },
                                                   [&settings](const std::string& text) {
                                                       // An unreadable text changes nothing, while an empty
                                                       // one clears the colour, since *parsed is itself an
                                                       // optional.
                                                       if (const auto parsed = ColourOf(text))
                                                           settings.colour = *parsed;
                                                   }));
            width->setObjectName(QString("Pen%1Width").arg(pen));
            density->setObjectName(QString("Pen%1Density").arg(pen));
            colour->setObjectName(QString("Pen%1Colour").arg(pen));
            grid->addWidget(width, row, first + 1);
            grid->addWidget(density, row, first + 2);
            grid->addWidget(colour, row, first + 3);
            grid->addWidget(NewButton("...", [this, &settings] { PickColour(settings); }), row, first + 4);
        }
        dialog_.Body().addWidget(pens);

        Form assign(dialog_.Body(), msg::PenAssignments);
        assign.Colour(msg::ColourToAssign, colour_, PlotColourCount);
        // One field serves all the colours, because its binding looks up colour_ at the time of
        // use. Colours count from 1 and the table from 0: colour 3 is penOfColour.at(2).
        TZKEditInteger& penOfColour =
            assign.Integer(msg::PenNumber,
                           Binding<int>([this] { return named_.table.penOfColour.at(colour_ - 1); },
                                        [this](int pen) { named_.table.penOfColour.at(colour_ - 1) = pen; }),
                           {.min = NonPrintingPen, .max = PenCount});
        assign.Note({}, msg::NonPrintingPen);
        dialog_.OnChange([&penOfColour] { penOfColour.Reload(); });  // for the colour that is chosen now

        Form options(dialog_.Body());
        options.Radio(msg::FillOrder, named_.table.fillOrder,
                      {{FillPlotOrder::First, msg::FillsFirst},
                       {FillPlotOrder::Last, msg::FillsLast},
                       {FillPlotOrder::WithTheirPens, msg::FillsInOrder}},
                      Qt::Horizontal);
        options.Check(msg::MapFills, named_.table.mapFillColours);
        options.Check(msg::PlotAllBlack, named_.table.allBlack);

        dialog_.AddButton(msg::SaveAsButton, [this] { SaveAs(); });
        dialog_.AddButton(msg::PenLoad, [this] { Load(); });
        dialog_.AddButton(msg::PenReset, [this] {
            named_ = original_;
            dialog_.Reload();
            ShowName();
        });
    }

    // The desktop's colour dialog. Its custom colours can be the program's, kept in the settings.
    void PickColour(PlotPen& pen) {
        // Lives across the colour dialog; Keep is called after a choice, not after a cancel, which
        // gives an invalid colour.
        const SettingsCustomColours customs;
        const Rgb shown = pen.colour.value_or(Rgb{0, 0, 0});
        const QColor chosen = QColorDialog::getColor(QColor(shown.red, shown.green, shown.blue), &dialog_);
        if (!chosen.isValid()) return;
        pen.colour = Rgb{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                         static_cast<std::uint8_t>(chosen.blue())};
        customs.Keep();
        dialog_.Reload();
    }

    void ShowName() {
        std::string name = FromUtf8(named_.file.filename().native());
        // Taking unsigned char keeps letters above 127 from reaching toupper as negative values.
        // Just the title is in capitals; named_.file keeps its spelling.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::toupper(c); });
        dialog_.setWindowTitle(ToQString(GetMsg(msg::PenTableTitle) + " - [" + name + "]"));
    }

    void Load() {
        const auto name = ChooseFileToOpen(PenFileRequest(msg::OpenPenTableTitle, msg::OpenPenTableFilter, {}));
        if (!name) return;
        const Result<NamedPenTable> table = InitPenTable(drawing_, *name);
        // A table that cannot be read leaves the present one, its name and the folder as they
        // were.
        if (!table) return ShowMsgText(table.error().text);
        named_ = *table;
        SetPathDir(name->parent_path(), PathEntry::PenTables);
        dialog_.Reload();
        ShowName();
    }

    // Writes at once, so cancelling the dialog later does not undo it. The new name is taken after
    // the write has succeeded, and OK then writes to that name.
    void SaveAs() {
        const auto name =
            ChooseFileToWrite(PenFileRequest(msg::SavePenTableTitle, msg::PenTableFilter, named_.file.filename()));
        if (!name) return;
        if (const Result<> saved = SavePenFile(*name, named_.table); !saved) return ShowMsgText(saved.error().text);
        named_.file = *name;
        SetPathDir(name->parent_path(), PathEntry::PenTables);
        ShowName();
    }

    Drawing& drawing_;
    // Declared before dialog_, so it outlives the fields bound to it.
    NamedPenTable named_;
    NamedPenTable original_;  // what Reset goes back to
    int colour_ = 1;
    Dialog dialog_;
};

}  // namespace

// True means that the file was written and the drawing has the table; cancelling and a failed
// write both give false.
bool RunPenTableDialog(Drawing& drawing) {
    TFPenTable form(drawing);
    return form.Run();
}

}  // namespace zk
