/*
 * Carries the layer lists of xrefs through saved views and plots, and turns xrefs to a renamed
 * file into xrefs to their own drawing. A list is set aside in the same xref's attributes under
 * another name: a key made from the view's name, or the plot's own name. Restoring copies it back
 * over the current list. View lists keep only the layer names, while plot copies keep whole
 * attributes. Saved views drive this through events, and a plot through an object that saves when
 * made and restores when destroyed.
 */
#include "kernel/model/xrefs/xref_upkeep.h"

#include <vector>

#include "base/files/file_path.h"
#include "base/settings/paths.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/records/events.h"
#include "kernel/records/saved_view.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr std::size_t LongestViewName = 81;

// The xrefs are gathered before any is changed, so callers can rewrite them as they go. Unloaded
// ones are left out and keep their attributes.
std::vector<TEntityRec> LoadedXRefs(Drawing& drawing, Scan layers) {
    TModeRec mode = mode_init(drawing);
    mode_lyr(mode, layers);
    mode_enttype(mode, EntityKind::XRef);
    std::vector<TEntityRec> xrefs;
    for (const TEntityRec& xref : Entities(mode)) {
        if (IsEntityDrawingLoaded(xref)) xrefs.push_back(xref);
    }
    return xrefs;
}

std::vector<std::string> ValuesNamed(const TEntityRec& xref, std::string_view name) {
    std::vector<std::string> values;
    for (const TAttribRec& attribute : Attributes(xref)) {
        if (EqualNoCase(attribute.name, name)) values.emplace_back(attribute.text.view());
    }
    return values;
}

// Replaces every attribute of one name by texts of another.
void ReplaceList(TEntityRec& xref, std::string_view target, const std::vector<std::string>& values) {
    // The values are copies, so they outlast this deletion. An empty list just removes the
    // attributes.
    DelAtrsNamed(xref, target);
    for (const std::string& value : values) AddAtrToChain(xref, TextAttrib(target, value));
    StoreEntityHeader(xref);
}

// The plot's copies are whole, so that a layer's own highlighting comes back with it.
std::vector<TAttribRec> AttributesNamed(const TEntityRec& xref, std::string_view name) {
    std::vector<TAttribRec> found;
    for (const TAttribRec& attribute : Attributes(xref)) {
        if (EqualNoCase(attribute.name, name)) found.push_back(attribute);
    }
    return found;
}

// Taken by value, since each copy is renamed before it is added as a new attribute.
void ReplaceByCopies(TEntityRec& xref, std::string_view target, std::vector<TAttribRec> copies) {
    DelAtrsNamed(xref, target);
    for (TAttribRec& copy : copies) {
        copy.name = target;
        AddAtrToChain(xref, copy);
    }
    StoreEntityHeader(xref);
}

// While this is off, the functions that work with view keys change nothing. Saving and restoring
// for a plot do not ask it.
bool KeepsViews(Drawing& drawing) { return drawing.Vars().xrefs.layersPerView; }

// Saving and restoring both pass through here, so that they reach the same xrefs. With the setting
// off, all layers are scanned whatever was asked.
Scan PlotScan(Scan asked) { return Read_Ini_Bool("Printer", "New Cleanup", true) ? asked : Scan::AllLayers; }

}  // namespace

void RepathXRefsInStore(Drawing& drawing, const FilePath& newName, const FilePath& oldName) {
    const Unrecorded quiet(drawing);
    for (TEntityRec xref : XRefsOf(drawing)) {
        const auto stored = GetXRefFileName(xref);
        // Compares names only, without a look at the disk, so the old file need not exist any
        // more.
        if (!stored || !SameFileName(stored->native(), oldName.native())) continue;
        auto file = AtrFindInChain(xref, XRefFileAttrib);
        // Only the text is replaced; the attribute keeps its place in the chain. It is certain to
        // be there, as the stored name was read from it above.
        file->text = XRefFileAttribute(newName).text;
        atr_update(*file);
        xref.xref.name = newName.filename().native();
        // The new name is that of this drawing, so the xref now shows the drawing that it is in
        // and needs no store of its own.
        xref.xref.space = XRefPart::HostDrawing;
        XRefSpaces(drawing).NoteHostShown();
        (void)StoreEntityNoUndo(xref);
    }
}

std::string XRefViewKey(std::string_view viewName) {
    // Everything that keeps or looks up a view's list must make its key here; another cut or trim
    // would miss the lists already stored. The cut comes before the trim, so leading blanks count
    // towards the 81 characters.
    return StrCrc16Text(Trim(viewName.substr(0, std::min(viewName.size(), LongestViewName))));
}

void SaveXRefLayersForView(Drawing& drawing, std::string_view viewName) {
    if (!KeepsViews(drawing) || Trim(viewName).empty()) return;
    const std::string key = XRefViewKey(viewName);
    // Xrefs on layers that are off are passed over, and keep the list that they may have from an
    // earlier save of the view.
    for (TEntityRec xref : LoadedXRefs(drawing, Scan::LayersOn))
        ReplaceList(xref, key, ValuesNamed(xref, XRefLayerAttrib));
}

void RestoreXRefLayersForView(Drawing& drawing, std::string_view viewName) {
    if (!KeepsViews(drawing) || Trim(viewName).empty()) return;
    const std::string key = XRefViewKey(viewName);
    for (TEntityRec xref : LoadedXRefs(drawing, Scan::AllLayers)) {
        const std::vector<std::string> kept = ValuesNamed(xref, key);
        // Without a list for this view the xref keeps the layers that it shows now.
        if (kept.empty()) continue;
        ReplaceList(xref, XRefLayerAttrib, kept);
        // Measured only after the list is replaced, since the box follows the listed layers. The
        // note about entities sized on paper stays as it was.
        UpdateXRefExtents(xref, NotePlotSized::No);
    }
}

void RenameXRefAttributes(Drawing& drawing, std::string_view oldName, std::string_view newName) {
    if (!KeepsViews(drawing)) return;
    const std::string from = XRefViewKey(oldName);
    const std::string to = XRefViewKey(newName);
    for (const TEntityRec& xref : LoadedXRefs(drawing, Scan::AllLayers)) {
        for (TAttribRec attribute : Attributes(xref)) {
            if (!EqualNoCase(attribute.name, from)) continue;
            attribute.name = to;
            // The attribute is changed where it stands, so the entity's header need not be
            // written.
            atr_update(attribute);
        }
    }
}

void DeleteXRefAttrsNamed(Drawing& drawing, std::string_view viewName) {
    if (!KeepsViews(drawing) || Trim(viewName).empty()) return;
    const std::string key = XRefViewKey(viewName);
    for (TEntityRec xref : LoadedXRefs(drawing, Scan::AllLayers)) {
        // The header is written only when something was deleted.
        if (DelAtrsNamed(xref, key)) StoreEntityHeader(xref);
    }
}

void SaveXRefLayersForPlot(Drawing& drawing, Scan layers) {
    for (TEntityRec xref : LoadedXRefs(drawing, PlotScan(layers))) {
        // Replaces any copies left from an earlier plot.
        ReplaceByCopies(xref, XRefPlotLayerAttrib, AttributesNamed(xref, XRefLayerAttrib));
    }
}

void RestoreXRefLayersAfterPlot(Drawing& drawing, bool restore, Scan layers) {
    for (TEntityRec xref : LoadedXRefs(drawing, PlotScan(layers))) {
        // Expects SaveXRefLayersForPlot to have run with the same layers: an xref without copies
        // would lose its whole list here. Without `restore`, the list stays as the plot left it
        // and only the copies go.
        if (restore) ReplaceByCopies(xref, XRefLayerAttrib, AttributesNamed(xref, XRefPlotLayerAttrib));
        if (DelAtrsNamed(xref, XRefPlotLayerAttrib)) StoreEntityHeader(xref);
    }
}

void KeepXRefLayersUnderName(Drawing& drawing, std::string_view viewName) {
    if (!KeepsViews(drawing) || Trim(viewName).empty()) return;
    const std::string key = XRefViewKey(viewName);
    for (TEntityRec xref : LoadedXRefs(drawing, Scan::LayersOn)) {
        // Takes the list from the plot's copies and not from the current one, so it belongs
        // between the save and the restore of a plot.
        ReplaceByCopies(xref, key, AttributesNamed(xref, XRefPlotLayerAttrib));
    }
}

void ListenToSavedViews() {
    // Static, so that the subscriptions last until the program ends and a second call does not add
    // them again.
    static const Subscription renamed =
        Events().viewRenamed.Listen([](const SavedViewRec& view, std::string_view oldName) {
            if (view.drawing) RenameXRefAttributes(*view.drawing, oldName, view.name.view());
        });
    static const Subscription views = Events().viewUsed.Listen([](const SavedViewRec& view, ViewUse use) {
        if (!view.drawing) return;
        Drawing& drawing = *view.drawing;
        const std::string_view name = view.name.view();
        switch (use) {
        case ViewUse::Saved: return SaveXRefLayersForView(drawing, name);
        case ViewUse::Applied: return RestoreXRefLayersForView(drawing, name);
        case ViewUse::Deleted: return DeleteXRefAttrsNamed(drawing, name);
        }
    });
}

XRefLayersSetAsideForPlot::XRefLayersSetAsideForPlot(Drawing& drawing, Scan layers)
    : drawing_(drawing), layers_(layers) {
    // The copies are only for the length of the plot, so they are made outside the journal.
    const Unrecorded quiet(drawing);
    SaveXRefLayersForPlot(drawing, layers);
}

// Restores however the scope is left, with the layers given at the start. The drawing has to
// outlive this object.
XRefLayersSetAsideForPlot::~XRefLayersSetAsideForPlot() {
    const Unrecorded quiet(drawing_);
    RestoreXRefLayersAfterPlot(drawing_, true, layers_);
}

}  // namespace zk
