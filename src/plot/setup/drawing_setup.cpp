/*
 * Keeps a drawing's print setup in two places: a slot in memory that the program works with, and
 * named attributes stored with the drawing. One list of fields drives reading, writing and
 * clearing, so the three cover the same names. Loading fills the slot in place and tells the
 * outcome in its status; saving writes the slot out and marks it Loaded. That status also tells
 * the next save whether old attributes must go first.
 */
#include "plot/setup/drawing_setup.h"

#include <algorithm>
#include <variant>

#include "base/settings/program_ini.h"
#include "base/units/distance_text.h"
#include "base/units/formats.h"
#include "geometry/scalar.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr int PrintersOwnSheet = -1;

struct StoredField {
    std::string_view name;
    std::variant<std::string*, int*, bool*, double*, CheckPlot*> value;
    std::string_view shortCopy;  // of a printer's name, which is all that earlier versions read
};

// The printer comes first.
std::vector<StoredField> FieldsOf(PrintSetupType& setup) {
    // The entries point into `setup`, so the list must not outlive it. Loading reads the front
    // entry alone to learn whether a setup is stored, which is why the printer's place matters.
    return {
        {"ZK-Printer", &setup.printer.name, "ZK-PrnName"},
        {"ZK-PrinterTo", &setup.checkPrinter.name, "ZK-PrnNameTo"},
        {"ZK-SzIndex", &setup.printer.paperIndex},
        {"ZK-SzIndexTo", &setup.checkPrinter.paperIndex},
        {"ZK-DvRot", &setup.printer.deviceRotated},
        {"ZK-DvRotTo", &setup.checkPrinter.deviceRotated},
        {"ZK-LayoutRot", &setup.layoutRotated},
        {"ZK-PaperW", &setup.customPaper.width},
        {"ZK-PaperL", &setup.customPaper.length},
        {"ZK-UnitsEng", &setup.englishUnits},
        {"ZK-Scale", &setup.checkPlot},
        {"ZK-Factor", &setup.factorPercent},
    };
}

// False when the attribute is of another kind.
template <class T>
bool Take(const TAttribRec& attribute, T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!IsTextKind(attribute.kind)) return false;
        value = std::string_view(attribute.text);
    } else if constexpr (std::is_same_v<T, double>) {
        if (attribute.kind != AttribKind::Real) return false;
        value = attribute.real;
    } else {
        if (attribute.kind != AttribKind::Integer) return false;
        // A bool takes the lowest bit alone: 3 reads as true, 2 as false.
        value = static_cast<T>(std::is_same_v<T, bool> ? attribute.integer & 1 : attribute.integer);
    }
    return true;
}

bool Read(Drawing& drawing, const StoredField& field) {
    // An attribute that is absent or of another kind leaves the field's value as it was.
    const auto attribute = AtrFindInChain(drawing, field.name);
    return attribute && std::visit([&](auto* value) { return Take(*attribute, *value); }, field.value);
}

TAttribRec AttribOf(std::string_view name, const std::string& value) {
    TAttribRec attribute = atr_init(AttribKind::LongText, name);
    attribute.text = value;
    return attribute;
}
TAttribRec AttribOf(std::string_view name, double value) { return RealAttrib(name, value); }
// Takes int, bool and CheckPlot. Strings and doubles match the overloads above just as well, and a
// plain function then wins over a template.
TAttribRec AttribOf(std::string_view name, auto value) { return IntegerAttrib(name, static_cast<int>(value)); }

bool Write(Drawing& drawing, const StoredField& field) {
    const TAttribRec attribute = std::visit([&](auto* value) { return AttribOf(field.name, *value); }, field.value);
    if (!PutAttrib(drawing, attribute)) return false;
    // The full name is in the long text, the one that Read looks up; this copy is cut to what a
    // short text attribute holds.
    return field.shortCopy.empty() ||
           PutAttrib(drawing, TextAttrib(field.shortCopy, std::string_view(attribute.text).substr(0, MaxAttribText)));
}

// A drawing in metric units starts on A4 where the printer has it, and gives a custom size in millimetres.
void PreferMetricPaper(PrintSetupType& setup, const PrinterInfo& printer) {
    setup.englishUnits = false;
    const auto a4 = std::ranges::find(printer.papers, std::string_view("A4"), &Paper::name);
    // Without an A4 the first paper stays, both as the choice and as the custom size, though now
    // shown in millimetres.
    if (a4 == printer.papers.end()) return;
    setup.printer.paperIndex = static_cast<int>(a4 - printer.papers.begin());
    setup.checkPrinter.paperIndex = setup.printer.paperIndex;  // the same printer, until the user chooses another
    setup.customPaper = a4->size;
}

// A sheet size that the drawing was given becomes the custom paper, and is chosen if the printer takes that.
PrintSetupType FirstSetup(const TDrawingVars& vars) {
    const PlotVars& plot = vars.plot;
    // The status stays NotSetUp on every return, since nothing is in the drawing's attributes
    // until a save.
    PrintSetupType setup;
    UseDefaultPrinter(setup.printer);
    setup.checkPrinter = setup.printer;

    const auto printer = UsablePrinter(setup.printer.name);
    if (!printer) return setup;
    setup.customPaper = PaperOf(*printer, 0);
    if (plot.sheetKind <= PrintersOwnSheet) {
        if (IsMetric(vars.units.distance.unitSystem)) PreferMetricPaper(setup, *printer);
        return setup;
    }

    const SheetSize sheet = GetSheetSize(plot, setup);
    // From drawing units to whole tenths of a millimetre: a side of 8.5 inches becomes 2159.
    const auto tenths = [](double units) { return std::round(units * TenthsPerInch / UnitsPerInch); };
    setup.customPaper = {tenths(sheet.width), tenths(sheet.length)};
    // An index one past the last listed paper is how PaperOf knows the custom size. Other printers
    // keep index 0.
    if (printer->customPaper) setup.printer.paperIndex = std::ssize(printer->papers);
    return setup;
}

void NoteMissingPrinter(PrintSetupType& setup, SetupPurpose purpose) {
    // The right side is built before it is assigned, so it can still read the old name and custom
    // paper. The rest falls back to its defaults: first paper, nothing rotated, no check plot.
    setup = {.printer = {setup.printer.name}, .customPaper = setup.customPaper, .status = SetupStatus::PrinterMissing};
    if (purpose == SetupPurpose::PrintSetup) UseDefaultPrinter(setup.printer);
}

void CheckCheckPrinter(PrintSetupType& setup, SetupPurpose purpose) {
    if (setup.checkPlot == CheckPlot::None || purpose == SetupPurpose::Plot) return;
    if (UsablePrinter(setup.checkPrinter.name)) return;
    setup.status = SetupStatus::CheckPrinterMissing;
    // With the check plot off, Output() names the main printer again, so the setup stays usable
    // without the missing one.
    setup.checkPlot = CheckPlot::None;
    if (purpose == SetupPurpose::PrintSetup) UseDefaultPrinter(setup.checkPrinter);
}

}  // namespace

PrintSetupType& PrintSetupOf(Drawing& drawing) { return drawing.Get<PrintSetupType>(); }

PrintSetupType& LoadDrawingPrinterSettings(Drawing& drawing, SetupPurpose purpose) {
    PrintSetupType& setup = PrintSetupOf(drawing);
    const std::vector<StoredField> fields = FieldsOf(setup);
    // Stands unless a branch below sets another. So a drawing that lacks one of the fields ends as
    // NotSetUp, with the fields ahead of the gap already read into the slot.
    setup.status = SetupStatus::NotSetUp;

    if (!Read(drawing, fields.front())) {
        if (purpose == SetupPurpose::PrintSetup) setup = FirstSetup(drawing.Vars());
    } else if (!LookUpPrinter(setup.printer.name)) {
        NoteMissingPrinter(setup, purpose);
    } else if (std::ranges::all_of(fields, [&](const StoredField& field) { return Read(drawing, field); })) {
        // Here the printer is installed but may have no paper or not be ready. Unlike in
        // NoteMissingPrinter, the settings just read are then kept, and only the status tells.
        setup.status = UsablePrinter(setup.printer.name) ? SetupStatus::Loaded : SetupStatus::PrinterMissing;
        if (setup.status == SetupStatus::Loaded) CheckCheckPrinter(setup, purpose);
    }
    return setup;
}

bool SaveDrawingPrinterSettings(Drawing& drawing) {
    const Unrecorded pause(drawing);
    PrintSetupType& setup = PrintSetupOf(drawing);
    // A slot that is not Loaded does not match what the drawing stores, so the old attributes are
    // removed before the new ones are written.
    if (setup.status != SetupStatus::Loaded) ClearDrawingPrinterSettings(drawing);
    if (!std::ranges::all_of(FieldsOf(setup), [&](const StoredField& field) { return Write(drawing, field); })) {
        return false;
    }
    // Reached only when every field was written; a failed save leaves the status and the sheet
    // kind alone. From here on GetSheetSize answers with the setup's printable area.
    setup.status = SetupStatus::Loaded;
    drawing.Vars().plot.sheetKind = PrintersOwnSheet;
    if (ProgramIniFileOpen().HasSection("Plotter")) EraseIniSection("Plotter");
    return true;
}

bool CommitPrintSetup(Drawing& drawing, PrintSetupType setup) {
    if (setup.checkPlot == CheckPlot::FitToPaper) {
        // Done before the setup enters the slot, so that the save stores the new percentage. A fit
        // of 0.5 becomes 50, one of 12 is held at 1000, and one of 0.001 is raised to 1.
        setup.factorPercent = std::clamp(real_to_int32(100 * ComputeCheckPlotFactor(setup)), 1, MaxCheckPlotPercent);
    }
    PrintSetupOf(drawing) = std::move(setup);
    return SaveDrawingPrinterSettings(drawing);
}

void ClearDrawingPrinterSettings(Drawing& drawing) {
    const Unrecorded pause(drawing);
    // Only the names are used here: the values in the slot and its status stay as they are.
    for (const StoredField& field : FieldsOf(PrintSetupOf(drawing))) {
        DelAtrsNamed(drawing, field.name);
        if (!field.shortCopy.empty()) DelAtrsNamed(drawing, field.shortCopy);
    }
}

}  // namespace zk
