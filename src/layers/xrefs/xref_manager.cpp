/*
 * Holds the xrefs of a drawing as editable items, and writes the edits back on Apply. The lists
 * contain indexes into xrefs_, so moving an xref between lists changes no entity until Apply
 * carries out what each list stands for. Renaming, redefining and repathing write to the drawing
 * at once and then fill the lists anew, which drops moves and edits not yet applied. Choosing a
 * view stores the view at once, but its layers wait for Apply.
 */
#include "layers/xrefs/xref_manager.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/distance_entry.h"
#include "display/draw_entity.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/linetypes/line_type_files.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/messages.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/records/hooks.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/xrefs/binding.h"
#include "layers/xrefs/messages.h"
#include "layers/xrefs/redefinition.h"

namespace zk {
namespace {

// Used for a whole xref when neither the edited nor the stored spacing can be read as a distance.
constexpr double DefaultXRefSpacing = 384;
// Longer layer names are cut to this length before they are listed on an xref.
constexpr std::size_t MaxListedLayerName = 81;

std::string SpacingText(Drawing& drawing, double spacing) { return tostr(spacing, drawing.Vars().units.distance); }

// Slot 0 stands for no line type and is shown by a message text, which LineTypeSlot turns back
// into 0.
std::string LineTypeName(int slot) { return slot == 0 ? NoLineTypeName() : lineTypeByIndex(slot).name; }

int LineTypeSlot(Drawing& drawing, const std::string& name) {
    if (name == NoLineTypeName()) return 0;
    // A name that is not found also ends as slot 0, so the highlighting then has no line type.
    return GetLineTypeIndex(drawing, name).value_or(0);
}

// The edited text as a distance, else the one that the drawing held, else the fallback.
double SpacingOf(Drawing& drawing, const EditedHilite& hilite, double fallback) {
    const UnitSystem units = drawing.Vars().units.distance.unitSystem;
    if (const auto typed = todis(hilite.edited.spacing, units)) return *typed;
    if (const auto stored = todis(hilite.stored.spacing, units)) return *stored;
    return fallback;
}

HiliteValues ValuesOf(Drawing& drawing, const XRefHilite& hilite) {
    return {.on = hilite.on,
            .colour = hilite.colour,
            .lineType = LineTypeName(hilite.lineType),
            .spacing = SpacingText(drawing, hilite.spacing)};
}

ManagedXRef ReadXRef(Drawing& drawing, const TEntityRec& xref, std::string name, std::string hintFile) {
    ManagedXRef item{.name = std::move(name), .hintFile = std::move(hintFile), .address = xref.addr};
    // Nesting is kept as a number: 1 when nested xrefs are switched off, 0 otherwise.
    // ApplySettings compares with 1.
    item.nesting = xref.nestingOff ? 1 : 0;
    if (const auto layer = DbGetLayer(drawing, xref.layer)) item.entityLayerName = GetFullLayerName(*layer);
    item.hilite.edited = ValuesOf(drawing, GetXRefHilite(xref));
    // What was read becomes the stored state, against which later edits are told apart.
    item.hilite.Commit();

    // Without a loaded drawing the item has no layers and no views.
    Drawing* shown = GetEntityDrawing(xref);
    if (shown) {
        for (const TLayerRec& layer : Layers(*shown)) {
            ManagedLayer each{.name = GetFullLayerNameStr(layer), .fullName = GetFullLayerName(layer)};
            each.hilite.Clear();
            // Being listed on the xref is what makes a layer shown; there is no separate switch.
            // Highlight values are taken only when the layer's own highlighting is on, and
            // otherwise stay cleared.
            if (const auto listed = FindXRefLayerAttr(xref, layer)) {
                each.on = true;
                const XRefHilite own = GetXRefLayerHilite(*listed);
                each.hilite.edited.on = own.on;
                if (own.on) {
                    each.hilite.edited.colour = own.colour;
                    each.hilite.edited.lineType = LineTypeName(own.lineType);
                    each.hilite.edited.spacing = SpacingText(drawing, own.spacing);
                }
            }
            each.storedOn = each.on;
            each.hilite.Commit();
            item.layers.push_back(std::move(each));
        }
    }
    // The kind is tested before the address is read, as an attribute can hold other kinds of
    // value.
    if (const auto last = AtrFindInChain(xref, XRefLastViewAttrib); last && last->kind == AttribKind::Address)
        item.lastView = last->address;
    if (shown) {
        for (const SavedViewRec& view : SavedViews(*shown)) {
            // Hidden views are left out, so a view row counts within item.views and not among all
            // the saved views.
            if (!view.hidden) item.views.push_back({std::string(view.name), view.addr});
        }
    }
    return item;
}

// Deletes the attributes of that name and adds the one given, writing the header back.
bool ReplaceAttribute(TEntityRec& xref, TAttribRec attribute) {
    DelAtrsNamed(xref, attribute.name);
    const bool added = AddAtrToChain(xref, attribute);
    // Stored even when the new attribute could not be added, because the old ones are already out
    // of the chain.
    StoreEntityHeader(xref);
    return added;
}

bool MayChange(Drawing& drawing, const TEntityRec& xref) { return DbLayerUnlocked(drawing, xref.layer); }

// Reads the entity by its address again, so a caller may pass a record that is out of date or
// whose entity is gone.
void DrawIfShown(const TEntityRec& xref) {
    if (const auto stored = ent_get(xref.addr); stored && LayerIsOn(stored->layer))
        ent_draw_dl(*stored, DrawMode::Draw);
}

}  // namespace

std::string NoLineTypeName() { return GetMsg(msg::NoHighlightLineType); }

XRefManagerModel::XRefManagerModel(Drawing& drawing, std::optional<lgl_addr> select)
    : drawing_(drawing), select_(select) {
    inheritHighlight = drawing.Vars().xrefs.inheritHighlight;
    mergeParentClip = MergeParentClip();
    // The switches as the drawing now shows them; ApplyNestedSwitches compares with these to see
    // whether a redraw is needed.
    shownInherit_ = inheritHighlight;
    shownMerge_ = mergeParentClip;
    FillLists();
}

void XRefManagerModel::FillLists() {
    const ScopedDrawing current(drawing_);
    xrefs_.clear();
    for (auto& list : lists_) list.clear();
    preselected_.reset();
    std::set<std::string, LessNoCase> taken;
    bool missing = false;
    for (TEntityRec& xref : XRefsOf(drawing_)) {
        const auto file = GetXRefFileName(xref);
        if (!IsEntityDrawingLoaded(xref) || !file) continue;
        // An xref whose file cannot be found gives up its store and is left out of the lists. The
        // user is told once, after the loop, however many there are.
        if (!LocateXRefFile(drawing_, *file)) {
            ReleaseXRefStore(xref);
            SetXRefSpace(xref, XRefPart::Unbound);
            missing = true;
            continue;
        }
        const auto shown = AtrFindInChain(xref, XRefDisplayNameAttrib);
        const bool named = shown && !std::string_view(shown->text).empty();
        const std::string base = named ? std::string(shown->text) : file->native();
        std::string name = base;
        // Names must differ without regard to case. With plan.abc taken, the next becomes
        // plan(1).abc and the one after plan(2).abc; each try starts from the base name, so
        // numbers do not pile up.
        for (int n = 1; !taken.insert(name).second; ++n) {
            const FilePath path(base);
            name = fmt::format("{}({}){}", FilePath(path).replace_extension().native(), n, path.extension().native());
        }
        // The item is added just below, so the present size is the index it will get.
        if (select_ && xref.addr == *select_) preselected_ = static_cast<int>(xrefs_.size());
        lists_[0].push_back(static_cast<int>(xrefs_.size()));
        xrefs_.push_back(ReadXRef(drawing_, xref, name, named ? file->native() : std::string()));
    }
    if (missing) wrterri(msg::XRefsMissing);
}

// The rows are turned into items before anything is erased, because erasing shifts the rows. From
// {4, 7, 9}, rows 0 and 1 give 4 and 7; erasing row by row would take 4 and then 9. Rows out of
// range are ignored.
void XRefManagerModel::Move(XRefList from, const std::vector<int>& rows, XRefList to) {
    std::vector<int>& source = lists_[static_cast<int>(from)];
    std::vector<int>& target = lists_[static_cast<int>(to)];
    std::vector<int> moved;
    for (const int row : rows) {
        if (row >= 0 && row < std::ssize(source)) moved.push_back(source[row]);
    }
    for (const int item : moved) {
        std::erase(source, item);
        target.push_back(item);
    }
}

void XRefManagerModel::ChooseView(int xrefRow, int viewRow) {
    ManagedXRef& item = xrefs_.at(xrefRow);
    // Tells ApplySettings to keep the last view attribute when it rewrites the layer list.
    item.viewChosen = true;
    const ManagedView& chosen = item.views.at(viewRow);
    const ScopedDrawing current(drawing_);
    auto xref = ent_get(item.address);
    if (!xref) return;
    Drawing* shown = GetEntityDrawing(*xref);
    if (!shown) return;
    const auto view = ReadSavedView(*shown, chosen.address);
    if (!view) return;
    // The view replaces the choice of layers: all go off, then those of the view come on, matched
    // by full name. Only the items change here.
    for (ManagedLayer& layer : item.layers) layer.on = false;
    ReplaceAttribute(*xref, AddressAttrib(XRefLastViewAttrib, chosen.address));
    item.lastView = chosen.address;
    for (const lgl_addr address : ViewLayers(*view)) {
        const auto layer = DbGetLayer(*shown, address);
        if (!layer) continue;
        const std::string full = GetFullLayerName(*layer);
        for (ManagedLayer& each : item.layers) {
            if (each.fullName == full) each.on = true;
        }
    }
}

// An empty name takes the display name away, so the xref is listed by its file name again.
void XRefManagerModel::Rename(int xrefRow, std::string_view name) {
    {
        const ScopedDrawing current(drawing_);
        if (auto xref = ent_get(xrefs_.at(xrefRow).address)) {
            DelAtrsNamed(*xref, XRefDisplayNameAttrib);
            StoreEntityHeader(*xref);
            if (!name.empty()) {
                AddAtrToChain(*xref, TextAttrib(XRefDisplayNameAttrib, name));
                StoreEntityHeader(*xref);
            }
        }
        drawing_.Journal().PlaceStopPoint();
    }
    FillLists();
}

void XRefManagerModel::Redefine(const std::vector<int>& rows, const FilePath& file) {
    RedefineEach(rows, false, [&](const FilePath&) { return file; });
}

// Only the folder changes: old/plan.abc with the folder new becomes new/plan.abc.
void XRefManagerModel::Repath(const std::vector<int>& rows, const FilePath& folder) {
    RedefineEach(rows, true, [&](const FilePath& old) { return folder / old.filename(); });
}

// The rows index xrefs_, so the lists are filled again only after the loop. One stop point closes
// the whole run. Rows whose xref is gone or names no file are skipped.
void XRefManagerModel::RedefineEach(const std::vector<int>& rows, bool repath,
                                    const std::function<FilePath(const FilePath&)>& fileFor) {
    {
        const ScopedDrawing current(drawing_);
        RedefineRun run(static_cast<int>(rows.size()));
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const ManagedXRef& item = xrefs_.at(rows[i]);
            const auto xref = ent_get(item.address);
            const auto file = xref ? GetXRefFileName(*xref) : std::nullopt;
            if (!file) continue;
            (void)RedefineXRef(*xref, fileFor(*file), item.name, run, {.repath = repath, .last = i + 1 == rows.size()});
        }
        drawing_.Journal().PlaceStopPoint();
    }
    FillLists();
}

// Does nothing for an xref that is gone or on a locked layer. Apply must have made the drawing
// current, since the entity is fetched by address alone.
void XRefManagerModel::ApplySettings(ManagedXRef& item) {
    auto xref = ent_get(item.address);
    if (!xref || !MayChange(drawing_, *xref)) return;
    const bool layerOn = DbLayerIsOn(drawing_, xref->layer);
    bool erased = false;
    // The xref has to be erased as it was drawn, so this runs before each kind of change; the flag
    // keeps a second change from erasing again.
    const auto eraseOnce = [&] {
        if (layerOn && !erased) ent_draw_dl(*xref, DrawMode::Erase);
        erased = erased || layerOn;
    };

    const bool layersChanged = std::ranges::any_of(
        item.layers, [](const ManagedLayer& layer) { return layer.on != layer.storedOn || layer.hilite.Changed(); });
    if (layersChanged) eraseOnce();

    // The nesting switch goes first because it reloads the xref; the layer list is then written
    // onto the record read afresh.
    if (xref->nestingOff != (item.nesting == 1)) {
        eraseOnce();
        (void)ReloadXRef(*xref, {.layers = LayerList::Refresh, .nestingOff = item.nesting == 1});
        xref = ent_get(item.address);
        if (!xref) return;
    }

    if (layersChanged) {
        // Layers changed by hand no longer match the last view, so it is forgotten unless a view
        // was chosen.
        if (!item.viewChosen) DelAtrsNamed(*xref, XRefLastViewAttrib);
        // The whole list is written anew: all layer attributes go, and only layers that are on get
        // one back.
        DelAtrsNamed(*xref, XRefLayerAttrib);
        StoreEntityHeader(*xref);
        for (ManagedLayer& layer : item.layers) {
            if (!layer.on) continue;
            std::string listed = UpperCase(Trim(layer.name));
            if (listed.size() > MaxListedLayerName) listed.resize(MaxListedLayerName);
            TAttribRec attribute = TextAttrib(XRefLayerAttrib, listed);
            // A layer without highlighting of its own gets the bare name. With it, an unreadable
            // spacing falls back to 0, not to the default of the whole xref.
            if (layer.hilite.edited.on) {
                SetXRefLayerHilite(attribute, {.on = true,
                                               .colour = layer.hilite.edited.colour,
                                               .lineType = LineTypeSlot(drawing_, layer.hilite.edited.lineType),
                                               .spacing = SpacingOf(drawing_, layer.hilite, 0.0)});
            }
            AddAtrToChain(*xref, attribute);
            StoreEntityHeader(*xref);
            layer.storedOn = layer.on;
            layer.hilite.Commit();
        }
        // Layers that are off were skipped above, so their state is committed here; otherwise they
        // would count as changed at the next Apply.
        for (ManagedLayer& layer : item.layers) {
            layer.storedOn = layer.on;
            layer.hilite.Commit();
        }
    }

    if (item.hilite.Changed()) {
        eraseOnce();
        for (const std::string_view name : {XRefHiliteAttrib, XRefColourAttrib, XRefLineTypeAttrib, XRefSpacingAttrib})
            DelAtrsNamed(*xref, name);
        const HiliteValues& edited = item.hilite.edited;
        // Each attribute is added only when the one before it was, so a failure leaves the later
        // ones out.
        const bool added =
            AddAtrToChain(*xref, IntegerAttrib(XRefHiliteAttrib, edited.on ? 1 : 0)) &&
            AddAtrToChain(*xref, IntegerAttrib(XRefColourAttrib, edited.colour)) &&
            AddAtrToChain(*xref, IntegerAttrib(XRefLineTypeAttrib, LineTypeSlot(drawing_, edited.lineType))) &&
            AddAtrToChain(*xref, RealAttrib(XRefSpacingAttrib, SpacingOf(drawing_, item.hilite, DefaultXRefSpacing)));
        (void)added;  // what did not fit is simply absent, and reads as no highlighting
        StoreEntityHeader(*xref);
        item.hilite.Commit();
    }

    if (erased && layerOn) {
        // The record has changed since it was erased, so it is read again before drawing.
        xref = ent_get(item.address);
        if (!xref) return;
        ent_draw_dl(*xref, DrawMode::Draw);
        UpdateXRefExtents(*xref);
    }
}

void XRefManagerModel::ApplyNestedSwitches() {
    if (inheritHighlight == shownInherit_ && mergeParentClip == shownMerge_) return;
    // Gathered before anything changes, so that the same xrefs are erased and drawn again.
    std::vector<TEntityRec> shown;
    for (const TEntityRec& xref : XRefsOf(drawing_)) {
        if (DbLayerIsOn(drawing_, xref.layer)) shown.push_back(xref);
    }
    // Erasing comes before the switches change, because the xrefs were drawn under the old values.
    for (const TEntityRec& xref : shown) ent_draw_dl(xref, DrawMode::Erase);
    drawing_.Vars().xrefs.inheritHighlight = inheritHighlight;
    MergeParentClip() = mergeParentClip;
    for (const TEntityRec& xref : shown) DrawIfShown(xref);
}

// Runs inside one journal transaction. Settings come first, then deleting, refreshing, reloading
// and binding, and the nested switches last, when only the xrefs that remain need a redraw.
void XRefManagerModel::Apply() {
    const ScopedDrawing current(drawing_);
    const BusyCursor busy;
    TZKUndoBuf& journal = drawing_.Journal();
    (void)journal.BeginTransaction();
    journal.SetStopLabel(GetMsg(msg::XRefManagerTitle));

    // Only xrefs still in the main list have their settings written; edits to those moved
    // elsewhere are not.
    for (const int index : lists_[static_cast<int>(XRefList::XRefs)]) ApplySettings(xrefs_[index]);

    // Empties the list while handing it over, so that a second Apply does not repeat the work. The
    // clear is needed because a vector that was moved from has no certain content.
    const auto take = [this](XRefList list) {
        std::vector<int> items = std::move(lists_[static_cast<int>(list)]);
        lists_[static_cast<int>(list)].clear();
        return items;
    };
    for (const int index : take(XRefList::Delete)) {
        auto xref = ent_get(xrefs_[index].address);
        if (!xref || !MayChange(drawing_, *xref) || !IsEntityDrawingLoaded(*xref)) continue;
        if (LayerIsOn(xref->layer)) ent_draw_dl(*xref, DrawMode::Erase);
        ent_del(*xref);
    }
    const auto reload = [this](int index, LayerList layers) {
        auto xref = ent_get(xrefs_[index].address);
        if (!xref || !IsEntityDrawingLoaded(*xref)) return;
        // Resetting the layer list changes the xref's settings, so it needs an unlocked layer; a
        // refresh is done on locked layers too.
        if (layers == LayerList::Reset && !MayChange(drawing_, *xref)) return;
        if (LayerIsOn(xref->layer)) ent_draw_dl(*xref, DrawMode::Erase);
        (void)ReloadXRef(*xref, {.layers = layers});
        DrawIfShown(*xref);
    };
    for (const int index : take(XRefList::Refresh)) reload(index, LayerList::Refresh);
    for (const int index : take(XRefList::Reload)) reload(index, LayerList::Reset);
    for (const int index : take(XRefList::Bind)) {
        // Called before the checks, so an xref that is then skipped is announced as well. An empty
        // name after the loop marks the end.
        if (onBind) onBind(xrefs_[index].name);
        auto xref = ent_get(xrefs_[index].address);
        if (!xref || !MayChange(drawing_, *xref)) continue;
        const bool wasOn = LayerIsOn(xref->layer);
        if (wasOn) ent_draw_dl(*xref, DrawMode::Erase);
        // With neither mode matched, both options are false.
        const BindOutcome outcome = BindXRef(
            *xref, {.listedOnly = bindMode == BindMode::ListedLayers, .asSymbol = bindMode == BindMode::AsSymbol});
        for (const lgl_addr added : outcome.added) {
            if (const auto ent = ent_get(added); ent && LayerIsOn(ent->layer)) ent_draw_dl(*ent, DrawMode::Draw);
        }
        // An xref that was not bound whole is drawn again if it is still there, since it was
        // erased before binding.
        if (!outcome.whole && wasOn) DrawIfShown(*xref);
    }
    if (onBind) onBind({});

    ApplyNestedSwitches();
    // The applied switches become the new base for comparison, so an Apply without further change
    // redraws nothing for them.
    shownInherit_ = inheritHighlight;
    shownMerge_ = mergeParentClip;
    (void)journal.EndTransaction();
    journal.PlaceStopPoint();
}

}  // namespace zk
