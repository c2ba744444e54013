/*
 * Carries plot settings between a drawing and an ini file by way of PlotSettings. Saving gathers
 * them from the setup slot, the pen table, the frame and the plot variables; loading fills a fresh
 * PlotSettings from the file and spreads it back. A single list of keys serves both directions,
 * visited by KeyWriter or KeyReader. Saving takes the slot as it stands and does not read the
 * drawing's attributes, so the setup must have been loaded before.
 */
#include "plot/setup/settings_file.h"

#include <variant>

#include "base/files/file_system.h"
#include "base/settings/ini_file.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "platform/boxes.h"
#include "platform/messages.h"
#include "plot/file_choice.h"
#include "plot/menu/plot_frame.h"
#include "plot/messages.h"
#include "plot/pens/drawing_pens.h"
#include "plot/setup/drawing_setup.h"

namespace zk {
namespace {

constexpr std::string_view Section = "Printer";
constexpr std::string_view ImperialKey = "Use Imperial Units";  // the one switch that is written as a number

// All that a file holds, with the values of a file that holds nothing.
struct PlotSettings {
    // An index of -1 marks a paper that the file does not name; PaperOf turns it into the first
    // one.
    PrintSetupType setup{.printer{.paperIndex = -1}, .checkPrinter{.paperIndex = -1}};
    std::string penTable = DefaultPenTableName();
    int scaleIndex = 1;
    double x = 0, y = 0;
    bool rotated = false;
    double angle = 0;
    double centreX = 0, centreY = 0, centreZ = 0;
};

using Field = std::variant<std::string*, int*, bool*, double*, CheckPlot*>;

std::vector<std::pair<std::string_view, Field>> KeysOf(PlotSettings& settings) {
    PrintSetupType& setup = settings.setup;
    // The pointers lead into `settings`, which must outlive the list. A key added here is both
    // written and read. The switch for imperial units is absent because a bool in this list is
    // written as text; saving and loading each handle it on their own.
    return {
        {"LastX", &settings.x},
        {"LastY", &settings.y},
        {"Last Printer", &setup.printer.name},
        {"Last Check Printer", &setup.checkPrinter.name},
        {"Last Paper Size", &setup.printer.paperIndex},
        {"Last Check Printer Paper Size", &setup.checkPrinter.paperIndex},
        {"Last Plot Scale", &settings.scaleIndex},
        {"Last Rotation", &setup.printer.deviceRotated},
        {"Last Check Printer Rotation", &setup.checkPrinter.deviceRotated},
        {"Last Custom Paper Width", &setup.customPaper.width},
        {"Last Custom Paper Length", &setup.customPaper.length},
        {"Last FitTo", &setup.checkPlot},
        {"Last Factor", &setup.factorPercent},
        {"Last Pen Table", &settings.penTable},
        {"Last Layout Rotated", &setup.layoutRotated},
        {"Last Rotated", &settings.rotated},
        {"Last Rotation Angle", &settings.angle},
        {"Last Rotation CenterX", &settings.centreX},
        {"Last Rotation CenterY", &settings.centreY},
        {"Last Rotation CenterZ", &settings.centreZ},
    };
}

struct KeyReader {
    const TZKIniFile& ini;
    std::string_view key;

    // The present value serves as the default, so a key that the file lacks changes nothing.
    void operator()(std::string* value) const { *value = ini.ReadString(Section, key, *value); }
    void operator()(double* value) const { *value = ini.ReadFloat(Section, key, *value); }
    void operator()(bool* value) const { *value = IniReadBoolText(ini, Section, key, *value); }
    // Serves int and CheckPlot; for the other pointers the plain overloads above win.
    template <class Whole>
    void operator()(Whole* value) const {
        *value = Whole{ini.ReadInteger(Section, key, static_cast<int>(*value))};
    }
};

struct KeyWriter {
    TZKIniFile& ini;
    std::string_view key;

    void operator()(std::string* value) const { ini.WriteString(Section, key, *value); }
    void operator()(double* value) const { ini.WriteFloat(Section, key, *value); }
    void operator()(bool* value) const { ini.WriteString(Section, key, BoolToIniStr(*value)); }
    void operator()(auto* whole) const { ini.WriteInteger(Section, key, static_cast<int>(*whole)); }
};

PlotSettings SettingsOf(Drawing& drawing) {
    const PlotVars& plot = drawing.Vars().plot;
    const Point frame = FrameCentre(drawing);
    // Of the pen table only the file name goes out, without its folder. ApplyToDrawing adds this
    // computer's pen table folder again.
    return {.setup = PrintSetupOf(drawing),
            .penTable = GetDrawingPenTable(drawing).filename(),
            .scaleIndex = plot.scaleIndex,
            .x = frame.x,
            .y = frame.y,
            .rotated = plot.rotated,
            .angle = plot.rotation,
            .centreX = plot.rotationCentre.x,
            .centreY = plot.rotationCentre.y,
            .centreZ = plot.rotationCentre.z};
}

void ApplyToDrawing(Drawing& drawing, const PlotSettings& settings, WithPosition position) {
    // An index that is not among this drawing's scales is passed over, and the drawing keeps its
    // scale.
    if (ListedZoom(drawing.Vars().lists.scales, settings.scaleIndex)) SetPlotScaleIndex(drawing, settings.scaleIndex);
    // Any folder that the file gives is dropped, with slashes made uniform first so that the file
    // name can be split off.
    SetDrawingPenTable(drawing, GetPathDir(PathEntry::PenTables) / WithSlashes(settings.penTable).filename());

    PlotVars& plot = drawing.Vars().plot;
    plot.rotated = settings.rotated;
    plot.rotation = settings.angle;
    plot.rotationCentre = {settings.centreX, settings.centreY, settings.centreZ};
    if (position == WithPosition::No) return;
    StoreFrameCentre(drawing, {settings.x, settings.y});
}

}  // namespace

Result<> SavePlotSettings(Drawing& drawing, const FilePath& name) {
    // Starting from the file's present content keeps the sections and keys that are not written
    // below.
    auto ini = TZKIniFile::Load(name);
    if (!ini) return ini.error();

    PlotSettings settings = SettingsOf(drawing);
    for (const auto& [key, field] : KeysOf(settings)) std::visit(KeyWriter{*ini, key}, field);
    ini->WriteBool(Section, ImperialKey, settings.setup.englishUnits);
    return ini->Save(name);
}

Result<bool> LoadPlotSettings(Drawing& drawing, const FilePath& name, WithPosition position) {
    const auto text = ReadFile(MakePathAbsolute(PathEntry::PlotterSettings, name));
    if (!text) return text.error();
    const TZKIniFile ini = TZKIniFile::Parse(*text);

    PrintSetupType& setup = PrintSetupOf(drawing);
    PlotSettings settings;
    // A file that names no printer keeps the drawing's own. Other missing keys do not: they take
    // the defaults of PlotSettings, so a file without a rotation turns the rotation off.
    settings.setup.printer.name = setup.printer.name;
    settings.setup.checkPrinter.name = setup.checkPrinter.name;
    for (const auto& [key, field] : KeysOf(settings)) std::visit(KeyReader{ini, key}, field);
    settings.setup.englishUnits = ini.ReadBool(Section, ImperialKey, true);
    // Comes before the printers are looked up, so scale, pen table and rotation change even when
    // the result is false.
    ApplyToDrawing(drawing, settings, position);

    // Output() is the check printer only if the file turns a check plot on; otherwise the main
    // printer is looked up twice and a missing check printer does not matter.
    const bool installed = LookUpPrinter(settings.setup.printer.name) && LookUpPrinter(settings.setup.Output().name);
    if (!installed) settings.setup.printer.name = setup.printer.name;
    // The new setup has the status NotSetUp, so the save below first clears the drawing's old
    // attributes. Without the printer the slot still takes the file's other settings under the old
    // printer's name, but they are not stored.
    setup = settings.setup;
    // False means a printer that is not installed or a full store; an error means that the file
    // could not be read.
    return installed && SaveDrawingPrinterSettings(drawing);
}

void AutoLoadPlotSettings(Drawing& drawing) {
    // Happens whether or not there is a file to load afterwards.
    if (Read_Ini_Bool(Section, "Clear Settings", false)) ClearDrawingPrinterSettings(drawing);

    const FilePath name = MakePathAbsolute(PathEntry::PlotterSettings, Read_Ini_String(Section, "Settings Auto Load"));
    if (name.empty() || !FileExists(name)) return;
    // The frame keeps its place, as the position is not asked for. Only a failed read is reported:
    // a result of false, as for a printer that is not installed, passes without a message.
    if (const auto loaded = LoadPlotSettings(drawing, name, WithPosition::No); !loaded) wrterr(loaded.error().text);
}

std::string PrinterNameToFileName(std::string_view printer) {
    // Paired with `Safe` by position, so both must have the same length.
    constexpr std::string_view Unsafe = "<>\"/|";
    constexpr std::string_view Safe = "()---";
    // Keeps what follows the last backslash or colon. With neither, npos + 1 wraps to 0 and the
    // whole name stays. "\\office\Plotter 1/2" becomes "Plotter 1-2".
    std::string name(printer.substr(printer.find_last_of("\\:") + 1));
    for (char& c : name) {
        if (const std::size_t at = Unsafe.find(c); at != Unsafe.npos) c = Safe[at];
    }
    return name;
}

namespace {

PlotFileRequest SettingsRequest(Msg title, FilePath proposal) {
    return {.title = GetMsg(title),
            .filter = GetMsg(msg::SettingsFilter),
            .extension = GetMsg(msg::SettingsExtension),
            .folder = GetPathDir(PathEntry::PlotterSettings, CreateFolder::Yes),
            .proposal = std::move(proposal)};
}

}  // namespace

Result<> SavePlotSettingsAs(Drawing& drawing) {
    const FilePath proposal =
        PrinterNameToFileName(PrintSetupOf(drawing).printer.name) + "." + GetMsg(msg::SettingsExtension);
    const std::optional<FilePath> name = ChooseFileToWrite(SettingsRequest(msg::SaveSettingsTitle, proposal));
    // Breaking off counts as success, so the caller has no error to show.
    if (!name) return {};
    // The folder is remembered before the question about replacing, and so even when the answer is
    // no.
    SetPathDir(name->parent_path(), PathEntry::PlotterSettings);

    std::error_code error;
    // With `error` passed, a failed query counts as no such file instead of throwing.
    if (std::filesystem::exists(*name, error) &&
        !ConfirmYesNo(FromUtf8(name->filename().native()) + GetMsg(msg::PlotFileExists) + GetMsg(msg::ReplaceIt))) {
        return {};
    }
    return SavePlotSettings(drawing, *name);
}

Result<bool> LoadPlotSettingsDialog(Drawing& drawing) {
    const std::optional<FilePath> name = ChooseFileToOpen(SettingsRequest(msg::OpenSettingsTitle, {}));
    // Breaking off gives the same false as a printer that is not installed.
    if (!name) return false;
    SetPathDir(name->parent_path(), PathEntry::PlotterSettings);
    // Unlike the automatic load, this also moves the frame to the stored centre.
    return LoadPlotSettings(drawing, *name, WithPosition::Yes);
}

}  // namespace zk
