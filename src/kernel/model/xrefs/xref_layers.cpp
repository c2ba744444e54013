/*
 * Keeps the list of shown layers in an xref's attributes, and works out the box that those layers
 * fill. Names are brought into one listed form before they are stored or looked up. Measuring
 * walks the xref's drawing layer by layer and asks the floor hook for the box of each entity. A
 * change to the list does not measure again, so UpdateXRefExtents has to follow it. Where the
 * xref's drawing is not loaded, the list and the kept box stay as they are.
 */
#include "kernel/model/xrefs/xref_layers.h"

#include <bit>
#include <set>

#include "base/function_ref.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref_hooks.h"

namespace zk {
namespace {

// The display block of a listing attribute.
struct StoredHilite {
    // The order and width of these fields are the stored layout, which both directions of the cast
    // rely on.
    std::int32_t colour = 0;
    std::int32_t lineType = 0;
    double spacing = 0;
    // Fills the block up to the size of AttribDisplay, as bit_cast demands; 16 is the two integers
    // and the double.
    std::array<std::byte, sizeof(AttribDisplay) - 16> unused{};
};

std::string ListedForm(std::string_view name, std::size_t length = MaxAttribText) {
    // Trimmed again after the cut, which can end on a blank: "Ground floor" cut to 7 characters is
    // "Ground " and is listed as "GROUND".
    return UpperCase(TrimRight(Trim(name).substr(0, length)));
}

bool IsListing(const TAttribRec& attribute) { return EqualNoCase(attribute.name, XRefLayerAttrib); }

// The layers that the xref's drawing had when the list was last brought up to date, shown or not, so that a layer
// that it gains later is told from one that the user chose not to show. The names are in their listed form, a few to
// an attribute, one a line.
constexpr std::size_t KnownPerAttribute = 255;

std::set<std::string> KnownLayers(const TEntityRec& xref) {
    std::set<std::string> known;
    for (const TAttribRec& each : Attributes(xref)) {
        if (!EqualNoCase(each.name, XRefKnownLayersAttrib)) continue;
        for (const std::string_view name : SplitLines(each.text.view())) known.emplace(name);
    }
    return known;
}

// The attributes are left as they are where they name the same, so that a load of an unchanged drawing changes
// nothing of the xref.
void NoteKnownLayers(TEntityRec& xref, Drawing& drawing) {
    // Begins with one empty text, so that `back()` is there for the first layer. The caller writes
    // the entity's header afterwards.
    std::vector<std::string> noted{""};
    for (const TLayerRec& layer : Layers(drawing)) {
        const std::string name = ListedForm(GetFullLayerName(layer));
        // The 1 is the line break: after 250 characters a name of 4 still fits, with 255, while
        // one of 5 begins a new attribute.
        if (!noted.back().empty() && noted.back().size() + 1 + name.size() > KnownPerAttribute) noted.emplace_back();
        noted.back() += (noted.back().empty() ? "" : "\n") + name;
    }
    std::vector<std::string> present;
    for (const TAttribRec& each : Attributes(xref)) {
        if (EqualNoCase(each.name, XRefKnownLayersAttrib)) present.push_back(each.text.str());
    }
    if (present == noted) return;
    DelAtrsNamed(xref, XRefKnownLayersAttrib);
    for (const std::string& names : noted) {
        TAttribRec known = atr_init(AttribKind::LongText, XRefKnownLayersAttrib);
        known.text = names;
        AddAtrToChain(xref, known);
    }
}

bool IsShownIn(const TEntityRec& xref, const TEntityRec& inner) {
    if (inner.kind != EntityKind::XRef) return true;
    // An inner xref that leads back to the host is left out, or measuring would go round in a
    // circle. IsSelfXRef comes last because it looks at files; it also finds one that names the
    // host's file but is not bound to it.
    return ShowsNestedXRefs(xref) && inner.xref.space != XRefPart::HostDrawing && !IsSelfXRef(inner);
}

using LayerChoice = FunctionRef<bool(const TLayerRec&)>;

struct Measure {
    Box box;
    bool plotSized = false;
};

Measure MeasureLayers(const TEntityRec& xref, LayerChoice chosen) {
    Measure measure;
    Drawing* drawing = GetEntityDrawing(xref);
    if (!drawing) return measure;
    for (const TLayerRec& layer : Layers(*drawing)) {
        if (!chosen(layer)) continue;
        for (const TEntityRec& inner : EntityChain(*drawing, layer.entities.first)) {
            // Noted before the test below, so a nested xref that is not shown counts as well.
            measure.plotSized |= inner.plotSized;
            if (IsShownIn(xref, inner)) measure.box.Grow(XRefFloorHooks().measure(inner).value_or(Box{}));
        }
    }
    return measure;
}

}  // namespace

std::string GetFullLayerNameStr(const TLayerRec& layer) { return std::string(Trim(GetFullLayerName(layer))); }

std::optional<TAttribRec> FindXRefLayerAttr(const TEntityRec& xref, std::string_view layerName) {
    // The name is cut just as it was when listed, so that a very long one is still found. Unlike
    // in PruneXRefLayerAttrs, the whole name has to match.
    const std::string name = ListedForm(layerName);
    return Attributes(xref).Find(
        [&](const TAttribRec& each) { return IsListing(each) && EqualNoCase(each.text, name); });
}

XRefHilite GetXRefLayerHilite(const TAttribRec& listed) {
    // `placed` serves as the switch. While it is off the block is not read, and the spacing is 0
    // instead of the usual default.
    const auto stored = listed.placed ? std::bit_cast<StoredHilite>(listed.display) : StoredHilite{};
    return {listed.placed, stored.colour, stored.lineType, stored.spacing};
}

void SetXRefLayerHilite(TAttribRec& listed, const XRefHilite& hilite) {
    listed.placed = hilite.on;
    listed.display = std::bit_cast<AttribDisplay>(StoredHilite{hilite.colour, hilite.lineType, hilite.spacing});
}

bool AddXRefLayerAttr(TEntityRec& xref, std::string_view layerName) {
    // Nothing checks whether the layer is listed already; a second call adds a second attribute.
    return AddAtrToChain(xref, TextAttrib(XRefLayerAttrib, ListedForm(layerName)));
}

void AddAllXRefLayerAttrs(TEntityRec& xref) {
    Drawing* drawing = GetEntityDrawing(xref);
    if (!drawing) return;
    for (const TLayerRec& layer : Layers(*drawing)) {
        if (layer.on) AddAtrToChain(xref, TextAttrib(XRefLayerAttrib, ListedForm(GetFullLayerName(layer))));
    }
    // Layers that are off are noted too, so that one turned on later is not taken for a new one.
    NoteKnownLayers(xref, *drawing);
    StoreEntityHeader(xref);
}

void PruneXRefLayerAttrs(TEntityRec& xref) {
    Drawing* drawing = GetEntityDrawing(xref);
    if (!drawing) return;
    // An xref kept before the known layers were noted takes none as new.
    if (const std::set<std::string> known = KnownLayers(xref); !known.empty()) {
        // With WALLS and DOORS known and only WALLS listed, a new STAIRS that is on gets listed,
        // while DOORS stays hidden as the user chose.
        for (const TLayerRec& layer : Layers(*drawing)) {
            const std::string name = ListedForm(GetFullLayerName(layer));
            if (layer.on && !known.contains(name) && !FindXRefLayerAttr(xref, name))
                AddAtrToChain(xref, TextAttrib(XRefLayerAttrib, name));
        }
    }
    // Short names let a listing outlive a change further back: GROUND-FLOOR stays while the
    // drawing has a GROUND-FL2, as both begin with GROUND-F.
    std::set<std::string> names;
    for (const TLayerRec& layer : Layers(*drawing)) {
        names.insert(ListedForm(GetFullLayerName(layer), ShortLayerNameLength));
    }
    for (const TAttribRec& each : Attributes(xref)) {
        if (IsListing(each) && !names.contains(ListedForm(each.text, ShortLayerNameLength)))
            DelAtrFromChain(xref, each);
    }
    // Comes last, because the comparison above needs the layers as they were noted before.
    NoteKnownLayers(xref, *drawing);
    StoreEntityHeader(xref);
}

bool XRefShowsEntities(const TEntityRec& xref) {
    Drawing* drawing = GetEntityDrawing(xref);
    const auto isShown = [&](const TEntityRec& inner) { return IsShownIn(xref, inner); };
    // Stops at the first entity found. It asks for no box, so an entity that measures nothing
    // still counts.
    return drawing && Layers(*drawing).Find([&](const TLayerRec& layer) {
        return FindXRefLayerAttr(xref, layer) && EntityChain(*drawing, layer.entities.first).Find(isShown);
    });
}

void UpdateXRefExtents(TEntityRec& xref, NotePlotSized note) {
    if (!IsEntityDrawingLoaded(xref)) return;
    auto [box, plotSized] =
        MeasureLayers(xref, [&](const TLayerRec& layer) { return FindXRefLayerAttr(xref, layer).has_value(); });
    // Nothing measured: both corners become the insertion point.
    if (box.IsEmpty()) box.Grow(mat_origin(xref.matrix));

    // StoredXRefExtents needs both corners, so the second is put only when the first was.
    if (PutAttrib(xref, PointAttrib(XRefMinAttrib, box.min))) PutAttrib(xref, PointAttrib(XRefMaxAttrib, box.max));
    if (note == NotePlotSized::Yes) xref.plotSized = plotSized;
    StoreEntityRecord(xref);
}

std::optional<Box> StoredXRefExtents(const TEntityRec& xref) {
    // Reads only attributes, so it also answers while the drawing is not loaded.
    const auto min = AtrFindInChain(xref, XRefMinAttrib);
    const auto max = AtrFindInChain(xref, XRefMaxAttrib);
    return min && max ? std::optional(Box{min->point, max->point}) : std::nullopt;
}

Box GetXRefExtents(const TEntityRec& xref) {
    if (const auto clip = GetXClipBox(xref)) return *clip;
    const Box box = MeasureLayers(xref, [](const TLayerRec& layer) { return layer.on; }).box;
    // The caller gets a box of no size instead of an empty one; unlike the kept box, it does not
    // lie at the insertion point.
    return box.IsEmpty() ? Box{{}, {}} : box;
}

}  // namespace zk
