#include "fileio/import/dxf_import.h"

#include <fmt/format.h>

#include <cmath>

#include "base/files/file_system.h"
#include "base/scoped.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "engine/navigation/pan_zoom.h"
#include "fileio/documents.h"
#include "fileio/dxf/reader.h"
#include "fileio/files/names.h"
#include "fileio/import/assignments.h"
#include "fileio/import/colour_map.h"
#include "fileio/import/converter.h"
#include "fileio/import/dwg_translator.h"
#include "fileio/import/messages.h"
#include "fileio/messages.h"
#include "fileio/opening.h"
#include "fileio/saving.h"
#include "kernel/derived/transforms/transforms.h"
#include "kernel/model/entities/bulk_adding.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/xrefs/self_xrefs.h"
#include "platform/boxes.h"
#include "platform/break_poll.h"
#include "platform/desktop.h"

namespace zk {
namespace {

// The files that references of an import name, and that become drawings of their own after the import that began it.
struct PendingReferences {
    std::vector<FilePath> files;
    FilePath topFolder;      // of the file whose import began it
    bool nested = false;     // an import of one of the files is under way
    bool lastWhole = false;  // the last import read all of its file
};

PendingReferences& Pending() {
    static PendingReferences pending;
    return pending;
}

bool HoldsNoEntities(Drawing& drawing) {
    for (const TLayerRec& layer : Layers(drawing))
        if (layer.entCount > 0) return false;
    return true;
}

bool IsDwg(const FilePath& file) { return EqualNoCase(file.extension().native(), GetMsg(msg::DwgExtension)); }

// "Not imported: 3 WIPEOUT, 1 XREF."
std::string SkippedText(const std::map<std::string, int>& skipped) {
    std::string text;
    for (const auto& [name, count] : skipped) text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + name;
    return GetMsg(msg::ImportSkippedOpens) + text + ".";
}

// "Importing: 40 % done", by the part of the file that was read.
class ProgressLine {
public:
    void operator()(double fraction) {
        // It is told for every entity, and it changes with every batch of them.
        if (fraction == told_) return;
        told_ = fraction;
        const int percent = static_cast<int>(std::lround(100.0 * std::clamp(fraction, 0.0, 1.0)));
        if (percent != shown_) {
            shown_ = percent;
            wrtmsg(GetMsg(msg::ImportPercentOpens) + std::to_string(percent) + GetMsg(msg::ImportPercentCloses));
        }
    }

private:
    double told_ = -1;
    int shown_ = -1;
};

DxfImportOptions OptionsFor(const ImportAssignments& assignments, const DxfInFile& file, const ImportSwitches& switches,
                            const FilePath& fileFolder) {
    DxfImportOptions options;
    options.folder = Pending().topFolder;
    options.fileFolder = fileFolder;
    options.scale = assignments.enlargement * ImportUnitFactor(assignments.unit);
    options.colours = LoadColorMapTable(ColourDirection::FromFile, assignments.colourTable);
    options.backwardText = switches.backwardText;
    options.splineAsPoint = switches.splineAsPoint;
    for (const LineTypeAssignment& row : assignments.lineTypes) options.lineTypes[row.fileName] = row.slot;
    for (const FontAssignment& font : assignments.fonts)
        options.fonts[font.style] = {font.programFont, font.programTrueType, font.bold, font.italic};
    // Without our own move, the file's numbers are shifted before they are scaled.
    if (assignments.toOrigin && !switches.newMoveToOrigin && file.header.extentsMin)
        options.shift = *file.header.extentsMin;
    return options;
}

// Said last, after the zoom and the references, so that nothing hides it. An import that went well leaves the error
// line to what the drawing has to say.
// The count is of what came into the drawing; the error line says why the rest did not.
void ReportOutcome(const DxfImportReport& report, int fileEntities, bool fromDwg) {
    const bool whole = !report.storeFull && !report.stopped && report.damage.empty() && report.skipped.empty() &&
                       report.added == fileEntities;
    if (whole) {
        wrtmsgi(msg::ImportDone);
    } else {
        // "Entities imported: 100000 of 200000."
        wrtmsg(fmt::format("{}{}{}{}.", GetMsg(msg::ImportedCountOpens), report.added, GetMsg(msg::ImportedCountOf),
                           fileEntities));
    }
    std::vector<std::string> said;
    if (!report.damage.empty())
        said.push_back(fromDwg ? GetMsg(msg::DwgPartlyConverted) + report.damage
                               : report.damage + " " + GetMsg(msg::ImportDamaged));
    if (report.storeFull)
        said.push_back(GetMsg(msg::ImportFullAtOpens) + std::to_string(report.fullAt) +
                       GetMsg(msg::ImportFullAtCloses));
    if (report.stopped) said.push_back(GetMsg(msg::ImportStopped));
    if (!report.recursiveBlocks.empty())
        said.push_back(GetMsg(msg::ImportRecursiveBlock) + report.recursiveBlocks.front());
    if (!report.deepBlocks.empty()) said.push_back(GetMsg(msg::ImportDeepBlock) + report.deepBlocks);
    if (report.longTexts > 0) said.push_back(GetMsg(msg::ImportLongTexts) + std::to_string(report.longTexts));
    if (!report.skipped.empty()) said.push_back(SkippedText(report.skipped));
    if (!report.missingFiles.empty()) {
        std::string names;
        for (const std::string& name : report.missingFiles) names += (names.empty() ? "" : ", ") + name;
        said.push_back(GetMsg(msg::ImportReferencesMissing) + names + ".");
    }
    std::string line;
    for (const std::string& part : said) line += (line.empty() ? "" : " ") + part;
    if (!line.empty()) wrterr(line);
}

// Each file that a reference named becomes a drawing of its own, saved beside it when it was read whole. Then the
// references of the importing drawing are loaded again.
void ConvertPendingReferences(Drawing& drawing) {
    PendingReferences& pending = Pending();
    if (pending.files.empty()) return;
    const Override nested(pending.nested, true);
    bool saved = false;
    while (!pending.files.empty()) {
        const FilePath file = pending.files.front();
        pending.files.erase(pending.files.begin());
        if (!FileExists(file) || !IsImportFile(file)) continue;
        Drawing* converted = ImportDrawingAs(file, DrawingOfReferencedFile(pending.topFolder, file));
        if (!converted || converted == &drawing) continue;
        if (pending.lastWhole) saved = SaveDrawing(*converted) || saved;
        ReleaseDrawing(*converted, CloseMode::Discard);
    }
    ActivateDrawing(&drawing);
    if (saved) LoadAllXRefs(drawing);
}

}  // namespace

namespace {

// An export binds a reference to the drawing's own file as a symbol that carries a mark. Once the drawing has a file
// of its own, such symbols become references to it again.
std::vector<TEntityRec> MarkedSelfReferences(Drawing& drawing) {
    const ScopedDrawing scope(drawing);
    std::vector<TEntityRec> marked;
    // Only a symbol reference can carry the mark, so a drawing without symbols is not walked.
    if (const auto symbols = Symbols(drawing); symbols.begin() == symbols.end()) return marked;
    for (const TLayerRec& layer : Layers(drawing)) {
        for (const TEntityRec& ent : EntityChain(drawing, layer.entities.first)) {
            if (CarriesSelfXRefMarker(ent)) marked.push_back(ent);
        }
    }
    return marked;
}

}  // namespace

Drawing& OfferSelfReferences(Drawing& drawing) {
    if (!std::exchange(drawing.Get<SelfReferenceOffer>().pending, false)) return drawing;
    if (MarkedSelfReferences(drawing).empty()) return drawing;
    const std::string question = GetMsg(msg::SelfReferencesFound) + "\r\r" + GetMsg(msg::SaveForSelfReferences);
    if (ShowMsgDlg(question, BoxKind::Confirmation, {Button::Yes, Button::No}) != Button::Yes) return drawing;
    // Saving under a new name opens the saved file in a drawing of its own, which takes the place of this one.
    if (!SaveDrawingAs(drawing)) return drawing;
    Drawing* saved = FindCurrentDrawing();
    if (!saved) return drawing;  // cannot happen: the saved drawing is shown
    if (!FileExists(saved->Path())) return *saved;
    const ScopedDrawing scope(*saved);
    WrtReport(msg::SelfReferencesRestored);
    std::set<lgl_addr> symbols;
    for (TEntityRec& reference : MarkedSelfReferences(*saved)) {
        symbols.insert(reference.symbolRef.symbol);
        ConvertSymbolToSelfXRef(reference);
    }
    for (const lgl_addr symbol : symbols) (void)DeleteSymbolIfUnused(*saved, symbol);
    return *saved;
}

ImportOutcome ImportDwgDxfFile(Drawing& drawing, const FilePath& file, ImportRequest request) {
    if (Pending().nested) request.topLevel = request.interactive = false;
    if (request.topLevel) {
        Pending().files.clear();
        Pending().topFolder = file.parent_path();
    }
    Pending().lastWhole = false;
    const ScopedDrawing scope(drawing);
    auto settings = CheckImportSettingsFile();
    if (!settings) {
        wrterri(msg::ImportSettingsNotWritable);
        wrtmsgi(msg::ImportSettingsCheckFolder);
        return ImportOutcome::Failed;
    }
    // A DWG file is read as the DXF that the DWG reader makes of it, from memory.
    std::optional<DwgTranslation> dwg;
    if (IsDwg(file)) {
        wrtmsgi(msg::DwgReading);
        auto translated = TranslateDwg(file);
        if (!translated) {
            wrterr(translated.error().text);
            return ImportOutcome::Failed;
        }
        dwg = std::move(*translated);
    }
    wrtmsgi(msg::ImportOpening);
    wrterri(msg::ImportEndKeyStops);
    // The entities are converted as they are read.
    DxfReadOptions readOptions{.keepGoing = [](double) { return BreakRequested() == Break::None; },
                               .anglesInRadians = dwg && dwg->anglesInRadians};
    auto reader = dwg ? Result<DxfStreamReader>(DxfStreamReader(dwg->dxf, std::move(readOptions)))
                      : DxfStreamReader::Open(file, std::move(readOptions));
    Result<> definitions = reader ? reader->ReadDefinitions() : Result<>(reader.error());
    if (!definitions) {
        wrterr(GetMsg(dwg ? msg::DwgNotConverted : msg::ImportFailed) + definitions.error().text);
        return ImportOutcome::Failed;
    }
    const DxfInFile& dxf = reader->File();

    const ImportSwitches switches = ReadImportSwitches();
    const ImportDefaults defaults = ReadImportDefaults(*settings);
    ImportAssignments assignments = ResolveImportAssignments(dxf, *settings, defaults);
    assignments.settingsFile = ImportSettingsPath();
    assignments.enlargement = defaults.enlargement;
    assignments.unit = defaults.baseUnit >= 1 && defaults.baseUnit <= 5 ? static_cast<ImportUnit>(defaults.baseUnit)
                                                                        : ProposedImportUnit(dxf.header);
    assignments.toOrigin = switches.toOrigin;
    assignments.colourTable = switches.colourTable;
    if (request.interactive && switches.interactive && HasDesktop()) {
        if (!ShowAssignments(assignments, drawing)) {
            WrtReport(msg::ImportCancelled);
            return ImportOutcome::Cancelled;
        }
        // The dialog may have chosen another settings file.
        if (auto chosen = TZKIniFile::Load(assignments.settingsFile)) settings = std::move(chosen);
    }
    SaveAssignments(assignments, *settings, drawing);
    (void)SaveImportSettings(*settings, assignments.settingsFile);

    drawing.Vars().units.exchangeScale = 32;
    // A file opened as a drawing shows its distances in the units that it gives; one imported into work keeps that
    // work's units.
    if (request.topLevel && HoldsNoEntities(drawing))
        if (const std::optional<UnitSystem> units = DrawingUnitsOf(assignments.unit, dxf.header))
            drawing.Vars().units.distance.unitSystem = *units;
    DxfImportReport report;
    {
        // Each entity widens the extents of its layer as it comes. Those of a drawing that holds nothing are known
        // from the start, so that only an edit that may leave them too wide has them measured again at the end.
        if (request.topLevel && HoldsNoEntities(drawing) && MayMeasureExtents(drawing))
            minmax_fixlayers(drawing, ExtentsMode::Display);
        const BulkAdding bulk(drawing);
        DxfConverter converter(drawing, dxf, OptionsFor(assignments, dxf, switches, file.parent_path()));
        // The layers are made with the first entity, so that a file that is damaged before it leaves the drawing as
        // it was.
        std::optional<bool> layersMade;
        const auto makeLayers = [&] {
            if (layersMade) return *layersMade;
            wrtmsgi(msg::ImportReadingLayers);
            const Result<> layers = converter.ConvertLayers();
            if (!layers) wrterr(layers.error().text);
            if (layers) wrtmsgi(msg::ImportReadingEntities);
            return *(layersMade = bool(layers));
        };
        ProgressLine progress;
        // A full drawing takes no more, but the file is read to its end to count what it held.
        const Result<> read = reader->ReadEntities([&](const DxfInEntity& entity) {
            if (makeLayers() && converter.Convert(entity)) progress(reader->Fraction());
        });
        if (read) makeLayers();
        report = converter.Report();
        report.stopped = report.stopped || reader->Stopped();
        if (!read) report.damage = read.error().text;
        for (const auto& [name, count] : dxf.skipped) report.skipped[name] += count;
        Pending().lastWhole = !report.stopped && !report.storeFull && report.damage.empty();
        for (const FilePath& referenced : report.externalFiles)
            if (std::find(Pending().files.begin(), Pending().files.end(), referenced) == Pending().files.end())
                Pending().files.push_back(referenced);
    }
    // Damage before the first entity leaves nothing to keep.
    if (!report.damage.empty() && reader->Entities() == 0) {
        wrterr(GetMsg(dwg ? msg::DwgNotConverted : msg::ImportFailed) + report.damage);
        return ImportOutcome::Failed;
    }
    wrterr("");
    if (request.topLevel) {
        ConvertPendingReferences(drawing);
        RefreshAfterImport(drawing, assignments.toOrigin && switches.newMoveToOrigin, Recompute::No);
        drawing.Get<SelfReferenceOffer>().pending = !MarkedSelfReferences(drawing).empty();
    }
    ReportOutcome(report, reader->Entities(), dwg.has_value());
    if (dwg && !dwg->warning.empty()) {
        const std::string said = GetErrLineText();
        wrterr(said.empty() ? dwg->warning : said + " " + dwg->warning);
    }
    return ImportOutcome::Imported;
}

bool ImportDrawingFile(Drawing& drawing, const FilePath& file) {
    const ImportOutcome outcome = ImportDwgDxfFile(drawing, file);
    // The drawing that was made for the import closes again, and with it the line that told why.
    if (outcome == ImportOutcome::Failed) ShowMsgDlg(GetErrLineText(), BoxKind::Warning);
    return outcome == ImportOutcome::Imported;
}

namespace {

// Measures the layers: in one walk, but for a perspective, in which the view measures nothing.
Box MeasureLayers(Drawing& drawing, Recompute recompute) {
    if (!MayMeasureExtents(drawing)) RecomputeLayerExtents(drawing);
    return extents_dwg(drawing, recompute);
}

void MoveToOriginAndMeasure(Drawing& drawing, bool moveToOrigin, Recompute recompute);

}  // namespace

bool ImportForReference(Drawing& drawing, const FilePath& file) {
    PendingReferences& pending = Pending();
    const Override nested(pending.nested, true);
    const Override files(pending.files, std::vector<FilePath>{});
    if (ImportDwgDxfFile(drawing, file) != ImportOutcome::Imported) return false;
    const ImportSwitches switches = ReadImportSwitches();
    const ScopedDrawing scope(drawing);
    MoveToOriginAndMeasure(drawing, switches.toOrigin && switches.newMoveToOrigin, Recompute::Yes);
    return true;
}

void RefreshAfterImport(Drawing& drawing, bool moveToOrigin, Recompute recompute) {
    const ScopedDrawing scope(drawing);
    MoveToOriginAndMeasure(drawing, moveToOrigin, recompute);
    // The extents were measured above, and the zoom draws the regenerated view.
    if (HasDesktop()) RegenerateAndRedraw(drawing, [&] { ZoomToExtents(drawing, Remeasure::No); });
}

namespace {

void MoveToOriginAndMeasure(Drawing& drawing, bool moveToOrigin, Recompute recompute) {
    const Box extents = MeasureLayers(drawing, recompute);
    if (moveToOrigin && extents.min.x <= extents.max.x) {
        const Point by = -extents.min;
        for (const TLayerRec& layer : Layers(drawing)) {
            std::vector<lgl_addr> addresses;
            for (const TEntityRec& ent : EntityChain(drawing, layer.entities.first)) addresses.push_back(ent.addr);
            for (const lgl_addr address : addresses) {
                auto ent = DbGetEntity(drawing, address);
                if (!ent) continue;
                MoveEntity(*ent, by);
                ent_update(*ent);
            }
        }
        MeasureLayers(drawing, recompute);
    }
}

}  // namespace

}  // namespace zk
