/*
 * Exports a drawing to a DXF file, followed by a file of its own for each drawing it refers to,
 * unless that would land on the main file. ExportOneDrawing does one file: it fills a DxfWriter
 * with header, layers, blocks and entities through an EntityExport, then saves it along with its
 * shape file. References met on the way are appended to a queue that ExportDwgDxfFile works
 * through with the same units. If references are to be bound, BoundForExport turns them into
 * symbols first and undoes that when the export returns.
 */
#include "fileio/export/dxf_export.h"

#include <cmath>
#include <set>

#include <fmt/format.h>

#include "base/text/lines.h"
#include "fileio/export/entity_export.h"
#include "fileio/export/messages.h"
#include "fileio/messages.h"
#include "kernel/journal/journal.h"
#include "kernel/model/extents/drawing_extents.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/xrefs/binding.h"
#include "platform/break_poll.h"

namespace zk {
namespace {

// Lengths are divided by the units' divisor: a view 2540 high with a divisor of 25.4 is written as
// 100. The dimension style is left at its defaults here, since only the exporter can supply it.
DxfHeader BuildWriterHeader(Drawing& drawing, const ExportUnits& units) {
    const Box extents = extents_dwg(drawing);
    const View view = CurrentView(drawing);
    const Point centre = (view.window.min + view.window.max) / 2;
    const ElevationVars& z = drawing.Vars().z;
    return {.units = units.code,
            .lengthUnit = units.lengthUnit,
            .insertionUnits = units.insertionUnits,
            .viewCentre = AtZ(centre, 0) / units.divisor,
            .viewHeight = (view.window.max.y - view.window.min.y) / units.divisor,
            .extentsMin = extents.min / units.divisor,
            .extentsMax = extents.max / units.divisor,
            .elevation = z.base / units.divisor,
            .thickness = (z.height - z.base) / units.divisor};
}

// Shows the share of the work done whenever it changes by a whole percent.
class Progress {
public:
    // At least 1, so that Step never divides by zero.
    Progress(Msg prefix, int total) : prefix_(prefix), total_(std::max(total, 1)) {}

    void Step() {
        // Halves round up: of 200 entities the first gives 0.5, shown as 1, and the second gives 1
        // and shows nothing new. As shown_ starts at -1, the first step shows a figure even when
        // it is 0.
        const int percent = static_cast<int>(std::lround(100.0 * ++done_ / total_));
        if (percent == shown_) return;
        shown_ = percent;
        wrtmsg(fmt::format("{}{}{}", GetMsg(prefix_), percent, GetMsg(msg::PercentDone)));
    }

private:
    Msg prefix_;
    int total_;
    int done_ = 0;
    int shown_ = -1;
};

bool InScope(const TLayerRec& layer, LayerScope scope) { return scope == LayerScope::All || layer.on; }

// False when the user stopped it.
bool ExportLayersEntities(Drawing& drawing, EntityExport& exporter, const DxfExportRequest& request) {
    // Counted over the same layers as the loop below, so that the percentage ends at 100 when the
    // counts are right. A negative count adds nothing.
    int total = 0;
    for (const TLayerRec& layer : Layers(drawing))
        if (InScope(layer, request.scope)) total += std::max(layer.entCount, 0);
    if (total == 0) return true;

    // What drawing as displayed brings up to date in the store is no step of the user's.
    std::optional<Unrecorded> quiet;
    if (request.versionCode == DisplayedVersionCode) quiet.emplace(drawing);
    wrtmsgi(msg::ExportWritingEntities);
    Progress progress(msg::ExportEntitiesDone, total);
    for (const TLayerRec& layer : Layers(drawing)) {
        if (!InScope(layer, request.scope)) continue;
        for (const TEntityRec& ent : Entities(layer)) {
            if (request.versionCode == DisplayedVersionCode)
                exporter.EmitAsDisplayed(ent);
            else
                exporter.EmitEntity(ent);
            progress.Step();
            if (BreakRequested() != Break::None) return false;
        }
    }
    return true;
}

// The writer keeps everything in memory until Save, so a stop before that leaves an existing file
// at the target as it was. `shownLayers` is null for the main drawing and set for a reference.
Result<> ExportOneDrawing(Drawing& drawing, const DxfExportRequest& request, const ExportUnits& units,
                          std::vector<ReferenceFile>& references, const std::set<std::string>* shownLayers = {}) {
    DxfWriter dxf(DxfVersionOfCode(request.versionCode));
    // Declared before the exporter, which holds a pointer to it, and written out only after the
    // entities are done.
    LineShapes shapes;
    EntityExport exporter({drawing, dxf, request.versionCode, request.options, units,
                           FilePath(request.file).stem().string(), &references, shownLayers, &shapes});

    wrtmsgi(msg::ExportWritingLayers);
    DxfHeader header = BuildWriterHeader(drawing, units);
    header.dimensions = exporter.DrawingDimStyle();
    dxf.SetHeader(header);
    exporter.BuildWriterLayers(request.scope);
    if (BreakRequested() != Break::None) return Error{GetMsg(msg::ExportStopped)};

    // The version as displayed gets no symbol blocks; its entities go through EmitAsDisplayed
    // instead.
    if (request.versionCode != DisplayedVersionCode) {
        wrtmsgi(msg::ExportWritingBlocks);
        if (!exporter.ExportSymbolBlocks()) return Error{GetMsg(msg::ExportStopped)};
    }
    const FilePath shapeFile = ShapeFileOf(request.file);
    if (!ExportLayersEntities(drawing, exporter, request)) {
        (void)WriteShapeFile({}, shapeFile);  // a stale one would not fit the next export
        return Error{GetMsg(msg::ExportStopped)};
    }

    wrtmsgi(msg::ExportSaving);
    if (const Result<> saved = dxf.Save(request.file); !saved) return saved.error();
    // The DXF file is saved by now, so a shape file that fails is reported but does not make the
    // export fail.
    if (const Result<> written = WriteShapeFile(shapes, shapeFile); !written)
        wrterr(GetMsg(msg::ShapeFileFailed) + written.error().text);
    return {};
}

// Each reference becomes a symbol, which goes out as a block with an insert where the reference was, for the
// writing only. The journal takes back what the binds changed; the symbols that they made, which it does not keep,
// go afterwards.
class BoundForExport : Pinned {
public:
    BoundForExport(Drawing& drawing, bool selfOnly) : drawing_(drawing) {
        // Noted before the first bind, so that the destructor can tell the drawing's own symbols
        // from those that binding made.
        for (const TSymbolRec& symbol : Symbols(drawing)) before_.insert(symbol.addr);
        transaction_.emplace(drawing);
        const ScopedDrawing current(drawing);
        for (TEntityRec xref : XRefsOf(drawing)) {
            // A bind that fails is passed over, and the export goes on with the next reference.
            if (!selfOnly || IsSelfXRef(xref)) (void)BindXRef(xref, {.asSymbol = true});
        }
    }

    ~BoundForExport() {
        // Rolled back first, so that the inserts are gone before the symbols they use are deleted.
        transaction_.reset();
        // Collected before deleting, because a deletion would change the list of symbols while it
        // is being walked.
        std::vector<TSymbolRec> made;
        for (const TSymbolRec& symbol : Symbols(drawing_)) {
            if (!before_.contains(symbol.addr)) made.push_back(symbol);
        }
        for (const TSymbolRec& symbol : made) DeleteSymbol(symbol);
    }

private:
    Drawing& drawing_;
    std::set<lgl_addr> before_;
    std::optional<Transaction> transaction_;
};

}  // namespace

Result<> ExportDwgDxfFile(Drawing& drawing, const DxfExportRequest& request) {
    // A journal that records nothing could not take the binds back.
    std::optional<BoundForExport> bound;
    if (request.options.bindXrefs && !drawing.Journal().IsRecording()) {
        NotAvailable(GetMsg(msg::BindingReferencesForExport));
    } else if (request.options.bindXrefs) {
        bound.emplace(drawing, request.options.selfXrefsOnly);
    }

    const UnitSystem system = request.units.value_or(drawing.Vars().units.distance.unitSystem);
    const ExportUnits units = SetExportUnits(system);
    drawing.Vars().units.exchangeScale = units.divisor;  // stays, as the import's does

    std::vector<ReferenceFile> references;
    const Result<> exported = ExportOneDrawing(drawing, request, units, references);
    if (!exported) {
        wrtmsg("");
        wrterr(GetMsg(msg::ExportFailed) + exported.error().text);
        return exported;
    }

    // The references of references join the queue, and each file is written once. The versions as displayed
    // follow no references.
    int written = 0;
    // Goes by index and reads the size anew each time, because ExportOneDrawing may append to the
    // vector, which would invalidate iterators.
    for (std::size_t next = 0; next < references.size(); ++next) {
        const ReferenceFile reference = references[next];  // a copy: the queue may grow while it is written
        DxfExportRequest own = request;
        // For out/plan.dxf, a reference named site goes to the folder out as site with the DXF
        // extension.
        own.file = FilePath(request.file).parent_path() / (reference.name + std::string(GetMsg(msg::DxfExtension)));
        // The scope asked for applies to the main drawing; a reference passes its own set of shown
        // layers to the exporter instead.
        own.scope = LayerScope::All;
        // A reference whose file name equals the main one would overwrite the file just saved.
        if (IsSameFile(own.file, request.file)) continue;
        const Result<> referenced =
            ExportOneDrawing(*reference.drawing, own, units, references, &reference.shownLayers);
        // The first failure ends the queue; files written before it stay on the disk.
        if (!referenced) {
            wrterr(GetMsg(msg::ExportReferenceFailed) + reference.name + ": " + referenced.error().text);
            return referenced;
        }
        ++written;
    }
    wrtmsg(GetMsg(msg::ExportFinished) +
           (written > 0 ? fmt::format(" {}{}", written, GetMsg(msg::ExportReferencesWritten)) : std::string()));
    return {};
}

}  // namespace zk
