// The dialog of the print setup.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "platform/boxes.h"
#include "platform/desktop.h"
#include "plot/messages.h"
#include "plot/setup/drawing_setup.h"
#include "plot/ui/plot_dialogs.h"
#include "widgets/dialog.h"
#include "widgets/form.h"

namespace zk {
namespace {

// Edits a copy of the drawing's print setup and writes it back, together with the number of
// copies, only after OK. Most fields are bound straight to the copy, while choosing a printer or a
// check plot goes through a method that can refuse the choice and put another in its place.
// FillPapers renews the paper lists after a change of printer, and Refresh derives from the setup
// which rows are enabled, the computed factor and the texts. The small sketches ask the setup what
// to draw through functions, so they hold no state of their own that could fall behind.
constexpr int MaxCopies = 1000;
constexpr int SizeLength = 12;

// The value of each option is its position, so a chosen value can index the same list of names.
std::vector<CaptionedValue> Listed(const std::vector<std::string>& names) {
    std::vector<CaptionedValue> options;
    for (int i = 0; i < std::ssize(names); ++i) options.emplace_back(i, names[i]);
    return options;
}

// Ignores case. A name that is not in the list gives 0, the first entry, and so does an empty
// list, so the result does not prove that the name was found.
int IndexOf(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find_if(names, [&](const std::string& each) { return EqualNoCase(each, name); });
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

// A paper that the desktop's dialog chose is found among all of the printer's papers, the last as well.
int PaperPositionOf(const PrinterInfo& printer, PaperSize size) {
    // Both sides must agree to within less than one unit, which absorbs rounding: 2100 by 2970
    // matches 2100.4 by 2969.5, but not the same sheet turned to 2970 by 2100. Gives -1 when no
    // paper matches.
    const auto same = [&](const Paper& paper) {
        return std::abs(paper.size.width - size.width) < 1 && std::abs(paper.size.length - size.length) < 1;
    };
    const auto found = std::ranges::find_if(printer.papers, same);
    return found == printer.papers.end() ? -1 : static_cast<int>(found - printer.papers.begin());
}

// The small pictures that show how the paper lies: in the printer, which of its sides a custom size measures, and how
// the drawing lies on it.
enum class Sketch {
    ImageDeviceNormal,
    ImageDeviceRotated,
    PortraitWidth,
    PortraitLength,
    LandscapeWidth,
    LandscapeLength,
    LayoutNormal,
    LayoutRotated
};

// Indexed by the value of Sketch, so both lists must keep the same order. Refresh passes data() on
// as a C string, which works because each entry is a whole literal with its closing null.
constexpr std::string_view SketchNames[] = {"ImageDeviceNormal", "ImageDeviceRotated", "PortraitWidth",
                                            "PortraitLength",    "LandscapeWidth",     "LandscapeLength",
                                            "LayoutNormal",      "LayoutRotated"};

// One picture of a sheet. It asks both functions again at each paint, so whatever they refer to
// must live as long as the widget.
class SheetSketch final : public QWidget {
public:
    // `shown` tells which picture it is now, and `chosen` whether it stands for what the setup holds.
    SheetSketch(std::function<Sketch()> shown, std::function<bool()> chosen)
        : shown_(std::move(shown)), chosen_(std::move(chosen)) {
        setFixedSize(Size, Size);
    }

    // Needed after a change of the setup, since the widget does not notice one by itself. The
    // object name follows the picture that is shown at the moment.
    void Refresh() {
        setObjectName(QString::fromLatin1(SketchNames[static_cast<int>(shown_())].data()));
        update();
    }

private:
    static constexpr int Size = 44;
    static constexpr double Short = 22, Long = 30;  // the sides of the sheet, in pixels

    void paintEvent(QPaintEvent*) override {
        const Sketch sketch = shown_();
        // The sheet stands upright for a normal feed and the portrait sizes, but for the layout it
        // is the rotated one that does.
        const bool upright = sketch == Sketch::ImageDeviceNormal || sketch == Sketch::PortraitWidth ||
                             sketch == Sketch::PortraitLength || sketch == Sketch::LayoutRotated;
        const QSizeF sheetSize = upright ? QSizeF(Short, Long) : QSizeF(Long, Short);
        // Centred in the square: an upright sheet of 22 by 30 pixels starts at (11, 7).
        const QRectF sheet(QPointF(Size - sheetSize.width(), Size - sheetSize.height()) / 2, sheetSize);
        const QColor ink = palette().color(chosen_() ? QPalette::Highlight : QPalette::Mid);

        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Text), 1));
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRect(sheet);
        painter.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);

        switch (sketch) {
        case Sketch::ImageDeviceNormal:
        case Sketch::ImageDeviceRotated: {
            // A letter, upright on the page as it comes out of the printer.
            const QPointF centre = sheet.center();
            painter.drawPolyline(QPolygonF{centre + QPointF(-5, 7), centre + QPointF(0, -7), centre + QPointF(5, 7)});
            painter.drawLine(centre + QPointF(-3, 2), centre + QPointF(3, 2));
            break;
        }
        case Sketch::PortraitWidth:
        // In portrait the width runs along the bottom and the length up the right side; in
        // landscape they change places. Width is thus the short side in both pictures, and length
        // the long one.
        case Sketch::LandscapeLength: MeasureSide(painter, sheet.bottomLeft(), sheet.bottomRight(), {0, 4}); break;
        case Sketch::PortraitLength:
        case Sketch::LandscapeWidth: MeasureSide(painter, sheet.topRight(), sheet.bottomRight(), {4, 0}); break;
        case Sketch::LayoutNormal:
        case Sketch::LayoutRotated: {
            // A corner of a plan, its x axis running to the right as on the screen.
            const QPointF corner = sheet.bottomLeft() + QPointF(5, -5);
            // Five pixels stay free at either end, so on a sheet 30 wide and 22 high the axes are
            // 20 and 12 pixels long.
            const QPointF x = corner + QPointF(sheet.width() - 10, 0);
            painter.drawPolyline(QPolygonF{corner + QPointF(0, 10 - sheet.height()), corner, x});
            painter.drawPolyline(QPolygonF{x + QPointF(-4, -3), x, x + QPointF(-4, 3)});
            break;
        }
        }
    }

    // A dimension line beside one side, with its ticks.
    static void MeasureSide(QPainter& painter, QPointF from, QPointF to, QPointF beside) {
        // The tick points the way the line was moved, and so crosses it. Below an upright sheet
        // the offset of 4 and half a tick of 2 use 6 of the 7 pixels left in the square.
        const QPointF tick = QPointF(beside.x() ? 2 : 0, beside.y() ? 2 : 0);
        painter.drawLine(from + beside, to + beside);
        for (const QPointF end : {from + beside, to + beside}) painter.drawLine(end - tick, end + tick);
    }

    std::function<Sketch()> shown_;
    std::function<bool()> chosen_;
};

void WarnNotReady() {
    ShowMsgDlg(GetMsg(msg::PrinterRefusedStart) + GetMsg(msg::PrinterRefusedMiddle) + GetMsg(msg::PrinterRefusedEnd),
               BoxKind::Warning);
}

// Holds the edited setup and the widgets that show it. Printers are kept by name in the setup and
// by position for the lists, so each change of a name has to renew its position too.
class PrintSetupForm {
public:
    explicit PrintSetupForm(Drawing& drawing)
        : drawing_(drawing),
          setup_(LoadDrawingPrinterSettings(drawing, SetupPurpose::PrintSetup)),
          printers_(PrinterNames()),
          dialog_("FPrintSetup", msg::PrintSetupTitle) {
        printerIndex_ = IndexOf(printers_, setup_.printer.name);
        checkIndex_ = IndexOf(printers_, setup_.checkPrinter.name);
        // A copy of the shared count, which Run writes back only after OK.
        copies_ = PlotCopies();
        Build();
    }

    bool Run() {
        if (!dialog_.Run()) return false;
        // Stored before the setup is committed, so the copies stay even if CommitPrintSetup
        // returns false.
        PlotCopies() = copies_;
        return CommitPrintSetup(drawing_, setup_);
    }

private:
    void Build() {
        auto* columns = new QHBoxLayout;
        auto* left = new QVBoxLayout;
        auto* right = new QVBoxLayout;
        columns->addLayout(left);
        columns->addLayout(right);
        dialog_.Body().addLayout(columns);

        Form printer(*left, msg::PrinterGroup);
        printer.Choice(msg::PrinterName,
                       Binding<int>([this] { return printerIndex_; }, [this](int i) { ChoosePrinter(i); }),
                       Listed(printers_));
        where_ = &printer.Note(msg::PrinterWhere, std::string());
        properties_ = &printer.Action(msg::PrinterProperties, [this] { EditProperties(); });

        Form paper(*left, msg::PaperGroup);
        // Starts without options; FillPapers supplies them once the other widgets exist.
        papers_ = &paper.Choice(msg::PaperSizeLabel, Binding<int>(setup_.printer.paperIndex), {});
        effective_ = &paper.Note({}, std::string());
        paper.Radio(msg::DeviceOrientation, setup_.printer.deviceRotated,
                    {{false, msg::DeviceNormal}, {true, msg::DeviceRotated}}, Qt::Horizontal);
        // A reference to the field, not its value, so the sketches see each later change. It stays
        // valid when ChoosePrinter assigns a whole new printer, since the field keeps its place in
        // setup_.
        const bool& deviceRotated = setup_.printer.deviceRotated;
        AddSketches(paper, {Sketch::ImageDeviceNormal, [&] { return !deviceRotated; }},
                    {Sketch::ImageDeviceRotated, [&] { return deviceRotated; }});

        Form custom(*left, msg::CustomPaperGroup);
        custom.Radio(msg::UnitsGroup, setup_.englishUnits, {{true, msg::EnglishUnits}, {false, msg::MetricUnits}},
                     Qt::Horizontal);
        width_ = &custom.Text(msg::CustomWidth, Shown(setup_.customPaper.width), SizeLength);
        length_ = &custom.Text(msg::CustomLength, Shown(setup_.customPaper.length), SizeLength);
        // Which side each size measures, as the paper lies in the printer.
        const auto customEnabled = [this] { return width_->isEnabled(); };
        AddSketches(custom,
                    {[&] { return deviceRotated ? Sketch::LandscapeWidth : Sketch::PortraitWidth; }, customEnabled},
                    {[&] { return deviceRotated ? Sketch::LandscapeLength : Sketch::PortraitLength; }, customEnabled});

        Form check(*right, msg::CheckPlotGroup);
        check.Radio(msg::CheckPlotScaling,
                    Binding<int>([this] { return static_cast<int>(setup_.checkPlot); },
                                 [this](int mode) { ChooseCheckPlot(CheckPlot{mode}); }),
                    {{CheckPlot::None, msg::CheckPlotNone},
                     {CheckPlot::FitToPaper, msg::CheckPlotFitTo},
                     {CheckPlot::ByFactor, msg::CheckPlotFactor}},
                    Qt::Horizontal);
        factor_ = &check.Integer(msg::PercentSign, setup_.factorPercent, {.min = 1, .max = MaxCheckPlotPercent});
        checkPrinter_ = &check.Choice(
            msg::CheckPlotPrinter,
            Binding<int>([this] { return checkIndex_; }, [this](int i) { ChooseCheckPrinter(i); }), Listed(printers_));
        checkPapers_ = &check.Choice(msg::CheckPlotPaper, Binding<int>(setup_.checkPrinter.paperIndex), {});
        checkFeed_ = &check.Radio(msg::CheckOrientation, setup_.checkPrinter.deviceRotated,
                                  {{false, msg::CheckNormal}, {true, msg::CheckRotated}}, Qt::Horizontal);

        Form layout(*right, msg::LayoutGroup);
        layout.Radio({}, setup_.layoutRotated, {{false, msg::LayoutNormal}, {true, msg::LayoutRotated}},
                     Qt::Horizontal);
        AddSketches(layout, {Sketch::LayoutNormal, [this] { return !setup_.layoutRotated; }},
                    {Sketch::LayoutRotated, [this] { return setup_.layoutRotated; }});
        Form copies(*right, msg::CopiesGroup);
        copies.Integer({}, copies_, {.min = 1, .max = MaxCopies});

        left->addStretch();
        right->addStretch();
        // Fills both paper lists, so it must come after both have been created.
        FillPapers();
        dialog_.OnChange([this] { Refresh(); });
        dialog_.mayAccept = [this] { return PaperIsComplete(); };
    }

    // The custom size is kept in tenths of a millimetre, and shown with two decimals in the units that the user
    // chose. What is no number is 0.
    Binding<std::string> Shown(double& tenths) {
        // Converts on the way out and back, and the setup keeps tenths throughout. With a unit of
        // 254 tenths, 2159 is shown as 8.50, and 8.5 typed in gives 2159 again. The functions hold
        // a reference to the number, which must be a field that lives as long as the text edit.
        return {[this, &tenths] { return fmt::format("{:.2f}", tenths / setup_.ShownUnit()); },
                [this, &tenths](const std::string& shown) {
                    // A negative size becomes 0, like text that is no number.
                    tenths = std::max(ParseReal(Trim(shown)).value_or(0), 0.0) * setup_.ShownUnit();
                }};
    }

    // Looked up by name at each call, so it follows a change of printer at once; empty when the
    // printer is not found.
    std::optional<PrinterInfo> Printer() const { return LookUpPrinter(setup_.printer.name); }

    void FillPapers() {
        const auto main = Printer();
        // Only the main printer offers a custom size; the check plot has to use one of its
        // printer's own papers. A printer that is not found leaves an empty list.
        papers_->SetOptions(main ? Listed(PaperNames(*main, OfferCustom::Yes)) : std::vector<CaptionedValue>());
        const auto check = LookUpPrinter(setup_.checkPrinter.name);
        checkPapers_->SetOptions(check ? Listed(PaperNames(*check, OfferCustom::No)) : std::vector<CaptionedValue>());
        // The lists are new, so the fields must read their positions from the setup again.
        dialog_.Reload();
    }

    void Refresh() {
        const auto main = Printer();
        const bool checking = setup_.checkPlot != CheckPlot::None;
        // The custom size follows the printer's own papers: with 5 papers, positions 0 to 4 are
        // theirs and 5 is the custom one.
        const bool custom = main && setup_.printer.paperIndex >= std::ssize(main->papers);
        where_->setText(main ? ToQString(main->location) : QString());
        // Off during a check plot, as the paper list is, since both settle the paper of the main
        // printer.
        properties_->setEnabled(main && !main->WritesPdf() && !checking);
        papers_->setEnabled(!checking);
        SetRowEnabled(*width_, custom && !checking);
        SetRowEnabled(*length_, custom && !checking);
        SetRowEnabled(*checkPrinter_, checking);
        SetRowEnabled(*checkPapers_, checking);
        SetRowEnabled(*checkFeed_, checking);
        SetRowEnabled(*factor_, setup_.checkPlot == CheckPlot::ByFactor);
        if (setup_.checkPlot == CheckPlot::FitToPaper) {
            // The fitted factor is computed anew at each refresh and kept as a whole percentage
            // within the range of the field: 0.504 gives 50, and 0.003 rounds to 0 and is raised
            // to 1.
            setup_.factorPercent =
                std::clamp(static_cast<int>(std::lround(100 * ComputeCheckPlotFactor(setup_))), 1, MaxCheckPlotPercent);
            factor_->SetValue(setup_.factorPercent);
        }
        // The exchange notes the present units and returns the former ones, so the sizes are
        // written again only when the units have changed. A reload puts the text in its
        // two-decimal form, which would otherwise overwrite what the user typed.
        if (std::exchange(shownInInches_, setup_.englishUnits) != setup_.englishUnits) {
            width_->Reload();
            length_->Reload();
        }
        effective_->setText(ToQString(EffectiveSizeText(setup_)));
        // Last, because the sketches depend on the states set above.
        for (SheetSketch* sketch : sketches_) sketch->Refresh();
    }

    struct SketchChoice {
        std::function<Sketch()> shown;
        std::function<bool()> chosen;

        // A picture that stays the same, wrapped as a function so that SheetSketch needs only one
        // form.
        SketchChoice(Sketch sketch, std::function<bool()> isChosen)
            : shown([sketch] { return sketch; }), chosen(std::move(isChosen)) {}
        // A picture that depends on the setup, such as the side that a custom size measures.
        SketchChoice(std::function<Sketch()> which, std::function<bool()> isChosen)
            : shown(std::move(which)), chosen(std::move(isChosen)) {}
    };

    // Two pictures in a row of their own, under the choice that they show.
    void AddSketches(Form& form, SketchChoice first, SketchChoice second) {
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (SketchChoice* choice : {&first, &second}) {
            // The raw pointer is kept only for Refresh; once the row is in the form, the widget
            // belongs to its parent.
            sketches_.push_back(new SheetSketch(std::move(choice->shown), std::move(choice->chosen)));
            row->addWidget(sketches_.back());
        }
        row->addStretch();
        form.Rows().addRow(QString(), row);
    }

    void ChoosePrinter(int index) {
        const std::string& name = printers_.at(index);
        if (UsablePrinter(name)) {
            // Assigning the whole record sets every field but the name to its default, so the
            // paper and feed of the former printer are not carried over. The check plot is reset
            // with it.
            setup_.printer = {.name = name};
            setup_.checkPlot = CheckPlot::None;
            setup_.factorPercent = 100;
        } else {
            UseDefaultPrinter(setup_.printer);
            WarnNotReady();
        }
        // Searched again instead of taking the index, because the default printer may have
        // replaced the one chosen.
        printerIndex_ = IndexOf(printers_, setup_.printer.name);
        FillPapers();
    }

    void ChooseCheckPrinter(int index) {
        const std::string& name = printers_.at(index);
        if (UsablePrinter(name)) {
            setup_.checkPrinter = {.name = name};
        } else {
            // The former check printer stays. The position found below is then the old one, and
            // the reload in FillPapers turns the list back to it.
            WarnNotReady();
        }
        checkIndex_ = IndexOf(printers_, setup_.checkPrinter.name);
        FillPapers();
    }

    void ChooseCheckPlot(CheckPlot mode) {
        // A check plot needs a usable printer. Without one the default printer is entered for it,
        // the user is warned and the mode falls back to None; choosing the mode again then tests
        // the new printer.
        if (mode != CheckPlot::None && !UsablePrinter(setup_.checkPrinter.name)) {
            UseDefaultPrinter(setup_.checkPrinter);
            checkIndex_ = IndexOf(printers_, setup_.checkPrinter.name);
            WarnNotReady();
            mode = CheckPlot::None;
            FillPapers();
        }
        setup_.checkPlot = mode;
    }

    // The desktop's dialog for a printer of the desktop: what it sets comes back into the setup.
    void EditProperties() {
        const auto main = Printer();
        if (!main) return;
        // Carries the present choices, with the paper as a size and not as a position in the list.
        const PrintTicket ticket{.printer = main->name,
                                 .paper = PaperOf(*main, setup_.printer.paperIndex, setup_.customPaper),
                                 .landscape = setup_.printer.deviceRotated,
                                 .copies = copies_};
        const std::optional<PrintTicket> edited = TheSpooler()->EditProperties(ticket);
        // Nothing came back from the dialog, so the setup stays as it is.
        if (!edited) return;
        const int position = PaperPositionOf(*main, edited->paper);
        if (position >= 0) {
            setup_.printer.paperIndex = position;
        } else if (main->customPaper) {
            setup_.customPaper = edited->paper;
            setup_.printer.paperIndex = static_cast<int>(main->papers.size());
        }
        setup_.printer.deviceRotated = edited->landscape;
        copies_ = edited->copies;
        dialog_.Reload();
    }

    // Tells the user what is wrong with the paper and returns false, with the focus in the width
    // field so that it can be corrected there.
    bool PaperIsComplete() {
        const Result<> paper = CheckPaper(setup_);
        if (paper) return true;
        ShowMsgDlg(paper.error().text, BoxKind::Warning);
        width_->setFocus();
        return false;
    }

    Drawing& drawing_;
    PrintSetupType setup_;
    std::vector<std::string> printers_;
    int printerIndex_ = 0;
    int checkIndex_ = 0;
    int copies_ = 1;
    // Initialised from setup_, so it must be declared after it. Holds the units in which the two
    // sizes were last written.
    bool shownInInches_ = setup_.englishUnits;
    // Declared after the setup and the lists, so it is destroyed before them and its widgets never
    // refer to fields that are gone.
    Dialog dialog_;
    QLabel* where_ = nullptr;
    QPushButton* properties_ = nullptr;
    ChoiceCombo* papers_ = nullptr;
    QLabel* effective_ = nullptr;
    TextEdit* width_ = nullptr;
    TextEdit* length_ = nullptr;
    TZKEditInteger* factor_ = nullptr;
    ChoiceCombo* checkPrinter_ = nullptr;
    ChoiceCombo* checkPapers_ = nullptr;
    RadioGroup* checkFeed_ = nullptr;
    std::vector<SheetSketch*> sketches_;
};

}  // namespace

bool RunPrintSetupDialog(Drawing& drawing) {
    PrintSetupForm form(drawing);
    return form.Run();
}

}  // namespace zk
