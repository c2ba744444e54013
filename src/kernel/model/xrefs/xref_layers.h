// Which layers of its drawing an xref shows, and the box that they fill. It lists them by name, an attribute for each;
// without any it shows nothing. Whatever changes attributes here also writes the entity back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "geometry/box.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/records/layer.h"

namespace zk {

inline constexpr std::string_view XRefLayerAttrib = "XREF-LAYER";
inline constexpr std::string_view XRefMinAttrib = "XREF-MIN";
inline constexpr std::string_view XRefMaxAttrib = "XREF-MAX";
inline constexpr std::string_view XRefKnownLayersAttrib = "XREF-KNOWN";

// Without blanks at either end.
std::string GetFullLayerNameStr(const TLayerRec& layer);

// The attribute that lists a layer; nothing when the layer is not shown.
std::optional<TAttribRec> FindXRefLayerAttr(const TEntityRec& xref, std::string_view layerName);
inline std::optional<TAttribRec> FindXRefLayerAttr(const TEntityRec& xref, const TLayerRec& layer) {
    return FindXRefLayerAttr(xref, GetFullLayerNameStr(layer));
}

// A listed layer's own highlighting. While it is off, all of it is zero.
XRefHilite GetXRefLayerHilite(const TAttribRec& listed);
void SetXRefLayerHilite(TAttribRec& listed, const XRefHilite& hilite);

// Lists one layer more, by its full name; the entity is not written back.
bool AddXRefLayerAttr(TEntityRec& xref, std::string_view layerName);

// Lists every layer that is on in the xref's drawing. Both these note the layers that the drawing has.
void AddAllXRefLayerAttrs(TEntityRec& xref);

// Drops the names whose first 8 characters match no layer any more, and lists a layer that is on and that the drawing
// has gained since its layers were last noted, as a new list would.
void PruneXRefLayerAttrs(TEntityRec& xref);

// Whether a listed layer holds anything that is shown.
bool XRefShowsEntities(const TEntityRec& xref);
inline bool XRefIsEmpty(const TEntityRec& xref) { return !XRefShowsEntities(xref); }

// Measures the listed layers, in the coordinates of the xref's drawing, and keeps the box in attributes. An xref that
// shows nothing keeps its insertion point. It can also note whether any of the entities is sized on paper.
enum class NotePlotSized : bool { No, Yes };
void UpdateXRefExtents(TEntityRec& xref, NotePlotSized note = NotePlotSized::Yes);

// The box as it was last kept.
std::optional<Box> StoredXRefExtents(const TEntityRec& xref);

// For zooming: the clip box, or else the box of the layers that are on in the xref's drawing, listed or not.
Box GetXRefExtents(const TEntityRec& xref);

}  // namespace zk
