/*
 * Puts a selection mask into words and says which kinds can be chosen for it. One table pairs each
 * kind with its label; the menu pages are slices of that table, and the list of kinds follows its
 * order. NormalizeFilter settles which tests are on, and ShowMaskSummary goes by those switches,
 * while the list functions read the values whether or not their test is on.
 */
#include "engine/selection/mask_contents.h"

#include <fmt/format.h>

#include "base/bits.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "engine/selection/messages.h"
#include "kernel/derived/reports.h"
#include "kernel/model/linetypes/line_types.h"

namespace zk {
namespace {

using enum EntityKind;

// A kind that is missing here gets no key in the menu and no line in the hint.
constexpr MaskKind Kinds[] = {
    {Line, lbl::MaskLine},
    {Circle, lbl::MaskCircle},
    {Bezier, lbl::MaskBezier},
    {Arc, lbl::MaskArc},
    {Marker, lbl::MaskMarker},
    {Ellipse, lbl::MaskEllipse},
    {Text, lbl::MaskText},
    {Line3d, lbl::MaskLine3d},
    {BSpline, lbl::MaskBSpline},
    {Dimension, lbl::MaskDimension},
    {SymbolRef, lbl::MaskSymbolRef},
    {XRef, lbl::MaskXRef},
    {Arc3d, lbl::MaskArc3d},
    {Polygon, lbl::MaskPolygon},
    {AttribText, lbl::MaskAttribText},
    {Cylinder, lbl::MaskCylinder},
    {Cone, lbl::MaskCone},
    {Contour, lbl::MaskContour},
    {Torus, lbl::MaskTorus},
    {Dome, lbl::MaskDome},
    {MeshSurface, lbl::MaskMeshSurface},
    {Block, lbl::MaskBlock},
    {Slab, lbl::MaskSlab},
    {TruncatedCone, lbl::MaskTruncatedCone},
    {Polyline, lbl::MaskPolyline},
    {RevSurface, lbl::MaskRevSurface},
    {PlainText, lbl::MaskPlainText},
    {RichText, lbl::MaskRichText},
    {Wall, lbl::MaskWall},
    {Door, lbl::MaskDoor},
    {Window, lbl::MaskWindow},
};

// Page n runs from entry n up to, but not including, entry n + 1: page 1 holds rows 12 to 25,
// which is 14 kinds. A row added at the end joins the last page; one added earlier needs the later
// starts raised.
constexpr std::size_t PageStarts[MaskKindPageCount + 1] = {0, 12, 26, std::size(Kinds)};

// The line break comes first, so items can follow a heading directly and the list ends without an
// empty line.
std::string Item(std::string_view text) { return fmt::format("\n   {}", text); }

std::string LineTypeName(const TEntityFilterRec& mask) { return lineTypeByIndex(mask.lineType).name; }

}  // namespace

std::span<const MaskKind> MaskKinds() { return Kinds; }

// The page must be below MaskKindPageCount, as the start of the next one is read too.
std::span<const MaskKind> MaskKindPage(std::size_t page) {
    return MaskKinds().subspan(PageStarts[page], PageStarts[page + 1] - PageStarts[page]);
}

void NormalizeFilter(TEntityFilterRec& mask) {
    if (mask.kinds.empty()) mask.byKind = false;
    if (mask.colours == 0 && mask.extraColour == NoExtraColour) mask.byColour = false;
    // Line type and weight hold one value each, so they have no empty case. byText does not count
    // here.
    mask.active = mask.byKind || mask.byColour || mask.byLineType || mask.byWeight;
}

std::string ListKinds(const TEntityFilterRec& mask) {
    std::string list = GetMsg(msg::MaskKindsHeading);
    for (const auto& [kind, label] : Kinds) {
        if (mask.kinds.Contains(kind)) list += Item(LblGetText(label));
    }
    return list;
}

std::string ListColours(const TEntityFilterRec& mask) {
    std::string list = GetMsg(msg::MaskColoursHeading);
    for (int colour = 1; colour <= LastMaskColour; ++colour) {
        // Bit n stands for colour n, and bit 0 for none.
        if (bittest(mask.colours, colour)) list += Item(GetColorNameStr(colour));
    }
    if (mask.extraColour != NoExtraColour) list += Item(GetColorNameStr(mask.extraColour));
    return list;
}

std::string ListLineType(const TEntityFilterRec& mask) {
    return GetMsg(msg::MaskLineTypeHeading) + Item(LineTypeName(mask));
}

std::string ListWeight(const TEntityFilterRec& mask) {
    return GetMsg(msg::MaskWeightHeading) + Item(std::to_string(mask.weight));
}

void ShowMaskSummary(const TEntityFilterRec& mask) {
    const auto part = [](Msg name, bool on, const std::string& value) {
        return GetMsg(name) + (on ? value : GetMsg(msg::MaskAny)) + ';';
    };
    WrtReport(part(msg::MaskSummaryKinds, mask.byKind, GetMsg(msg::MaskSome)) +
              part(msg::MaskSummaryColours, mask.byColour, GetMsg(msg::MaskSome)) +
              part(msg::MaskSummaryLineType, mask.byLineType, LineTypeName(mask)) +
              part(msg::MaskSummaryWeight, mask.byWeight, std::to_string(mask.weight)));
}

}  // namespace zk
