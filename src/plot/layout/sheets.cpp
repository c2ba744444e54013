/*
 * Keeps the details of the sheets and works out their sizes and scales. A detail is a saved view
 * that is marked hidden and carries its sheet's number; its window corner, anchor and turn hang on
 * it as attributes. An existing detail is changed by reading its record by address, altering that
 * copy and writing it back with view_update. Where its window, name or sheet changes, its entry
 * among the rectangles on the screen is brought up to date after that.
 */
#include "plot/layout/sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>

#include "base/text/code_page.h"
#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "base/units/formats.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/store/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/messages.h"
#include "plot/messages.h"
#include "plot/setup/drawing_setup.h"
#include "plot/setup/print_setup.h"

namespace zk {
namespace {

// These keys are stored in drawings: under a changed key, the values already stored would no
// longer be found.
constexpr std::string_view RightAttrib = "ZK-PLOT_RHT";
constexpr std::string_view TopAttrib = "ZK-PLOT_TOP";
constexpr std::string_view AnchorAttrib = "ZK-PLOT_INS";
constexpr std::string_view AngleAttrib = "ZK-PLOT_ANG";
constexpr std::string_view CentreAttrib = "ZK-PLOT_CENT";
// The z of the anchor says what its x and y are.
constexpr double AnchorCodes = 1;
// With this z, (30, 12, -1) is the insertion point (30, 12), while (2, 1, 1) holds the codes for
// centre and bottom.
constexpr double AnchorPoint = -1;

// Details share this chain with the ordinary saved views; the hidden mark tells them apart.
ChainEnds& ViewChain(Drawing& drawing) { return drawing.Vars().views.saved; }

// Sheets count from 0 and their names from 1: sheet 0 gets the label followed by 1.
std::string SheetAttribName(int sheet) { return LblGetText(lbl::Layout) + std::to_string(sheet + 1); }

void Report(std::string_view text) { WrtReport(text); }

// Scale indexes count from 1. An index outside the list gives 0, which the callers treat as having
// no scale.
double FactorOf(const ScaleList& scales, int index) {
    if (index < 1 || index > scales.count) return 0;
    return scales.entries[index - 1].factor;
}

}  // namespace

bool IsDetailOf(const SavedViewRec& view, int sheet) { return view.hidden && view.ownerNumber == sheet; }

// Returns copies of the records, so a caller may delete, move or add details while it walks the
// result. DeleteSheetDetails and MoveOrCopySheetDetails rely on that.
std::vector<SavedViewRec> SheetDetails(Drawing& drawing, int sheet) {
    std::vector<SavedViewRec> details;
    for (const SavedViewRec& view : SavedViews(drawing)) {
        if (IsDetailOf(view, sheet)) details.push_back(view);
    }
    return details;
}

bool SheetHasDetails(Drawing& drawing, int sheet) {
    return SavedViews(drawing).Find([sheet](const SavedViewRec& view) { return IsDetailOf(view, sheet); }).has_value();
}

// Counts the details of all sheets. The stored detailCount is set from this after a detail is
// made, copied or deleted, rather than stepped up or down.
int CountDetails(Drawing& drawing) {
    int count = 0;
    for (const SavedViewRec& view : SavedViews(drawing)) count += view.hidden;
    return count;
}

// The attribute's key doubles as the default name, used when the attribute is missing, is not text
// or holds only blanks.
std::string GetSheetName(Drawing& drawing, int sheet) {
    const std::string key = SheetAttribName(sheet);
    const auto named = AtrFindInChain(drawing, key);
    if (named && IsTextKind(named->kind) && !Trim(named->text.view()).empty()) return std::string(named->text);
    return key;
}

// Removing the old name and adding the new one form one transaction, and no second attribute stays
// under the key. A blank name brings back the default in GetSheetName.
void SetSheetName(Drawing& drawing, int sheet, std::string_view name) {
    const std::string key = SheetAttribName(sheet);
    Transaction step(drawing);
    DelAtrsNamed(drawing, key);
    AddAtrToChain(drawing, TextAttrib(key, name));
    step.Commit();
}

// Starts from the drawing's current view, so the detail shows what the view shows now, at the
// current plot scale. The name is checked before anything is stored.
Result<lgl_addr> CreateDetail(Drawing& drawing, std::string_view name, int sheet, const DetailPlacement& placement) {
    if (Result<> allowed = CheckViewName(name); !allowed) return allowed.error();
    // Stored once, as the chain takes it.
    SavedViewRec view = view_getcurr(drawing);
    const PlotVars& plot = drawing.Vars().plot;
    view.name = name;
    view.hidden = true;
    // Limited before it is narrowed to a byte, so a number out of range lands on the first or last
    // sheet instead of wrapping round to another.
    view.ownerNumber = static_cast<std::uint8_t>(std::clamp(sheet, 0, SheetCount - 1));
    view.scaleIndex = plot.scaleIndex;

    // Comes before the attributes, which are added to the record that this has stored. With no
    // room for it, nothing further is written or reported.
    if (!NewSavedView(view, ViewChain(drawing), WithLayers::Yes)) return Error{GetMsg(msg::DrawingFull)};
    AddAtrToChain(view, RealAttrib(RightAttrib, placement.windowCorner.x));
    AddAtrToChain(view, RealAttrib(TopAttrib, placement.windowCorner.y));
    const DetailAnchor& anchor = placement.anchor;
    const Point written = anchor.insertion ? AtZ(*anchor.insertion, AnchorPoint)
                                           : Point{static_cast<double>(anchor.horizontal),
                                                   static_cast<double>(anchor.vertical), AnchorCodes};
    AddAtrToChain(view, PointAttrib(AnchorAttrib, written));
    // Without rotation no angle is stored at all, and DetailAngle then returns nothing, which the
    // drawing code reads as 0.
    if (plot.rotated) {
        AddAtrToChain(view, RealAttrib(AngleAttrib, plot.rotation));
        AddAtrToChain(view, PointAttrib(CentreAttrib, plot.rotationCentre));
    }
    view_update(view);
    AddDetailRect(drawing, view.addr);
    drawing.Vars().plot.detailCount = CountDetails(drawing);
    Report(GetMsg(msg::DetailMadeBefore) + std::string(Trim(name)) + GetMsg(msg::DetailMadeAfter));
    return view.addr;
}

// Takes from `before` whatever the attribute does not say: all of it when there is no point
// attribute, both codes when an insertion point is stored, or a single code that is out of range.
DetailAnchor AnchorOf(const SavedViewRec& detail, DetailAnchor before) {
    const auto stored = AtrFindInChain(detail, AnchorAttrib);
    if (!stored || stored->kind != AttribKind::Point) return before;
    const Point p = stored->point;
    if (p.z < 0) return {before.horizontal, before.vertical, Point{p.x, p.y}};
    // Stored as real numbers, so they are rounded first: 1.9999 becomes 2, while 5 is refused and
    // the earlier code kept.
    const auto code = [](double value, int kept) {
        const double rounded = std::round(value);
        return rounded >= 0 && rounded <= 2 ? static_cast<int>(rounded) : kept;
    };
    return {.horizontal = code(p.x, before.horizontal), .vertical = code(p.y, before.vertical)};
}

// The offset runs from the lower left corner, so the vertical code 0, the top, is the full height.
// For a size of 40 by 20, right and middle (codes 1 and 2) give (40, 10). Codes out of range are
// limited to 0 to 2.
Point AnchorOffset(const DetailAnchor& anchor, Point size) {
    constexpr double Along[] = {0, 1, 0.5};  // left, right, centre
    constexpr double Up[] = {1, 0, 0.5};     // top, bottom, middle
    const auto part = [](const double(&parts)[3], int code) { return parts[std::clamp(code, 0, 2)]; };
    return {size.x * part(Along, anchor.horizontal), size.y * part(Up, anchor.vertical)};
}

// Writes the whole placement anew: origin, scale, window corner, turn and anchor. A detail that
// cannot be read is left alone.
void PlaceDetail(Drawing& drawing, lgl_addr detail, const DetailPlace& place) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    if (!view) return;
    const PlotVars& plot = drawing.Vars().plot;
    view->originX = place.origin.x;
    view->originY = place.origin.y;
    view->scaleIndex = place.scaleIndex;
    PutAttrib(*view, RealAttrib(RightAttrib, place.windowCorner.x));
    PutAttrib(*view, RealAttrib(TopAttrib, place.windowCorner.y));
    // The old turn is removed whether or not a new one follows; otherwise a detail placed with
    // rotation off would keep its earlier angle.
    DelAtrsNamed(*view, AngleAttrib);
    DelAtrsNamed(*view, CentreAttrib);
    if (plot.rotated) {
        AddAtrToChain(*view, RealAttrib(AngleAttrib, plot.rotation));
        AddAtrToChain(*view, PointAttrib(CentreAttrib, plot.rotationCentre));
    }
    const DetailAnchor& anchor = place.anchor;
    const Point written = anchor.insertion ? AtZ(*anchor.insertion, AnchorPoint)
                                           : Point{static_cast<double>(anchor.horizontal),
                                                   static_cast<double>(anchor.vertical), AnchorCodes};
    PutAttrib(*view, PointAttrib(AnchorAttrib, written));
    view_update(*view);
    AddDetailRect(drawing, detail);
}

void TurnDetail(Drawing& drawing, lgl_addr detail, double angle) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    if (!view) return;
    // A centre that the detail already has is kept, so turning it again goes about the same point.
    // Without one the plot's rotation centre is stored, as DetailRotationCentre would otherwise
    // fall back to the origin.
    if (!AtrFindInChain(*view, CentreAttrib)) {
        AddAtrToChain(*view, PointAttrib(CentreAttrib, drawing.Vars().plot.rotationCentre));
    }
    PutAttrib(*view, RealAttrib(AngleAttrib, angle));
    view_update(*view);
    AddDetailRect(drawing, detail);
}

// Nothing means that no turn is stored, which a caller can tell from a stored angle of 0.
std::optional<double> DetailAngle(const SavedViewRec& detail) {
    const auto stored = AtrFindInChain(detail, AngleAttrib);
    if (!stored || stored->kind != AttribKind::Real) return std::nullopt;
    return stored->real;
}

Point DetailRotationCentre(const SavedViewRec& detail) {
    const auto stored = AtrFindInChain(detail, CentreAttrib);
    return stored && stored->kind == AttribKind::Point ? stored->point : Point{};
}

// Makes the detail's view the current one and captures it back into the record. The current view
// stays that of the detail afterwards, as nothing here restores the earlier one.
void RefitDetailToItsView(Drawing& drawing, lgl_addr detail) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    if (!view || !view->hidden) return;
    // Kept aside because the capture can replace the detail's scale with the drawing's current
    // one.
    const int plotScale = view->scaleIndex;
    ApplySavedView(*view, WithPlotScale::No);
    CaptureCurrentView(*view);
    view->scaleIndex = plotScale;
    view_update(*view);
    AddDetailRect(drawing, detail);
}

void DeleteDetail(Drawing& drawing, lgl_addr detail) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    // The hidden test keeps an ordinary saved view, which lives in the same chain, from being
    // deleted through its address.
    if (!view || !view->hidden) return;
    DeleteSavedView(*view, ViewChain(drawing));
    RemoveDetailRect(drawing, detail);
    drawing.Vars().plot.detailCount = CountDetails(drawing);
}

void DeleteSheetDetails(Drawing& drawing, int sheet) {
    for (const SavedViewRec& detail : SheetDetails(drawing, sheet)) DeleteDetail(drawing, detail.addr);
}

// Replaces the layers instead of adding to them, hence the clearing first. The rectangle on the
// screen needs no change, as the origin and the scale stay as they were.
void UpdateDetail(Drawing& drawing, lgl_addr detail, const LayerChoice& layers, const ClipCube& clip) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    if (!view) return;
    ViewClearLayers(*view);
    for (const lgl_addr layer : layers.on) ViewAddLayer(*view, layer);
    view->curLayer = layers.current;
    SetViewClip(*view, clip);
    view_update(*view, InformReferences::Yes);
    Report(GetMsg(msg::DetailUpdatedBefore) + std::string(Trim(view->name.view())) + GetMsg(msg::DetailUpdatedAfter));
}

// The references keep the layers that they showed in the detail, under its new name.
Result<> RenameDetail(Drawing& drawing, lgl_addr detail, std::string_view name) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    if (!view) return Error{GetMsg(msg::DetailUnreadable)};
    if (Result<> allowed = CheckViewName(name); !allowed) return allowed;
    // Copied before the record's name is overwritten, since the viewRenamed event needs the old
    // one.
    const std::string oldName(view->name.view());
    view->name = name;
    // A failed write returns here, before the rectangle list and the listeners learn a name that
    // was not stored.
    if (!view_update(*view, InformReferences::No)) return Error{GetMsg(msg::DetailUnreadable)};
    RenameDetailRect(drawing, detail, name);
    Events().viewRenamed(*view, oldName);
    return {};
}

// A move rewrites the sheet's number and keeps the detail's address, and the count of details
// stays the same. A copy gets an address of its own, which is returned, and raises the count.
// Nothing is returned when the detail cannot be read, copied or stored.
std::optional<lgl_addr> MoveOrCopyDetail(Drawing& drawing, lgl_addr detail, int toSheet, Transfer transfer) {
    std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    if (!view) return std::nullopt;
    const auto sheet = static_cast<std::uint8_t>(std::clamp(toSheet, 0, SheetCount - 1));
    switch (transfer) {
    case Transfer::Move:
        view->ownerNumber = sheet;
        if (!view_update(*view)) return std::nullopt;
        AddDetailRect(drawing, view->addr);
        return view->addr;
    case Transfer::Copy: {
        std::optional<SavedViewRec> copy = CopySavedView(*view, WithLayers::Yes);
        if (!copy) return std::nullopt;
        copy->ownerNumber = sheet;
        // No layers are taken here, because CopySavedView has already given the copy those of the
        // detail.
        if (!NewSavedView(*copy, ViewChain(drawing), WithLayers::No)) return std::nullopt;
        AddDetailRect(drawing, copy->addr);
        drawing.Vars().plot.detailCount = CountDetails(drawing);
        return copy->addr;
    }
    }
    return std::nullopt;
}

Result<int> MoveOrCopySheetDetails(Drawing& drawing, int fromSheet, int toSheet, Transfer transfer) {
    if (fromSheet == toSheet) return Error{GetMsg(msg::SameSheet)};
    int count = 0;
    // A detail that fails is left out of the count and the others still go on. The report then
    // reads, for instance: 3 details. Moved from "Plan" to "Site".
    for (const SavedViewRec& detail : SheetDetails(drawing, fromSheet)) {
        count += MoveOrCopyDetail(drawing, detail.addr, toSheet, transfer).has_value();
    }
    const Msg done = transfer == Transfer::Move ? msg::DetailsMovedFrom : msg::DetailsCopiedFrom;
    Report(fmt::format("{}{}{}\"{}\"{}\"{}\".", count, GetMsg(msg::DetailsMovedCount), GetMsg(done),
                       GetSheetName(drawing, fromSheet), GetMsg(msg::DetailsTo), GetSheetName(drawing, toSheet)));
    return count;
}

// The inverse of ScaleValue for a listed scale: a factor of twice UnitsPerInch gives 2 here and
// 0.5 there. Both give 1 for a scale that they cannot use.
double ScaleEnlargement(const ScaleList& scales, int index) {
    return ListedZoom(scales, index) ? scales.entries[index - 1].factor / UnitsPerInch : 1;
}

double ScaleValue(const ScaleList& scales, int index) {
    const double factor = FactorOf(scales, index);
    return factor > 0 ? UnitsPerInch / factor : 1;
}

// The printable area measured in drawing units: 8 by 10 at an enlargement of 4 covers 32 by 40.
Point SheetWindowSize(Drawing& drawing, int scaleIndex) {
    const SheetSize area = GetPrintableArea(PrintSetupOf(drawing));
    return Point{area.width, area.length} * ScaleEnlargement(drawing.Vars().lists.scales, scaleIndex);
}

// Works with ratios, UnitsPerInch over the factor, and 0 for an index outside the list. Suppose
// the list runs from a ratio of 96 at entry 1 down to 12 at the last, and the details use 48 and
// 24: Smallest gives 24 and Largest 48.
double SheetScaleValue(Drawing& drawing, int sheet, SheetScaleRule rule) {
    const ScaleList& scales = drawing.Vars().lists.scales;
    const auto ratio = [&](int index) {
        const double factor = FactorOf(scales, index);
        return factor > 0 ? UnitsPerInch / factor : 0.0;
    };
    const std::vector<SavedViewRec> details = SheetDetails(drawing, sheet);
    std::optional<double> chosen;
    switch (rule) {
    case SheetScaleRule::Smallest:
        for (const SavedViewRec& detail : details) {
            const double r = ratio(detail.scaleIndex);
            // The comparison is strict, so a detail at the ratio of entry 1 is not chosen; for
            // Largest the last entry's ratio sets the bound in the same way.
            if (r > 0 && r < ratio(1) && (!chosen || r < *chosen)) chosen = r;
        }
        break;
    case SheetScaleRule::Largest:
        for (const SavedViewRec& detail : details) {
            const double r = ratio(detail.scaleIndex);
            if (r > 0 && r > ratio(scales.count) && (!chosen || r > *chosen)) chosen = r;
        }
        break;
    case SheetScaleRule::MostUsed: {
        // One place more than the list can hold, so that scale indexes from 1 serve directly.
        // Index 1 is not counted and keeps 0 uses.
        std::array<int, MaxListEntries + 1> uses{};
        for (const SavedViewRec& detail : details) {
            if (detail.scaleIndex >= 2 && detail.scaleIndex <= MaxListEntries) ++uses.at(detail.scaleIndex);
        }
        // Entry 1 stands unless some other entry is used at least once. Between equal counts the
        // lower index wins: two uses each of 3 and 5 give 3.
        int most = 1;
        for (int index = 2; index <= MaxListEntries; ++index) {
            if (uses.at(index) > uses.at(most)) most = index;
        }
        chosen = ratio(most);
        break;
    }
    }
    // An empty sheet, or one whose details have no usable scale, yields 1.
    return chosen && *chosen > 0 ? *chosen : 1.0;
}

// The edges of a box count as inside. Measuring to the centre lets a small detail be picked within
// a large one: at (70, 70), a square from 0 to 100 is about 28.3 away and a square from 60 to 80
// is 0 away, so the second is taken.
std::optional<lgl_addr> PickDetailAt(const std::vector<DetailRect>& rects, Point pixel) {
    std::optional<lgl_addr> picked;
    double nearest = std::numeric_limits<double>::infinity();
    for (const DetailRect& rect : rects) {
        if (pixel.x < rect.box.min.x || pixel.x > rect.box.max.x || pixel.y < rect.box.min.y ||
            pixel.y > rect.box.max.y) {
            continue;
        }
        const Point centre = rect.box.Centre();
        const double distance = std::hypot(pixel.x - centre.x, pixel.y - centre.y);
        // Strictly nearer, so that an earlier entry keeps its place against a later one at the
        // same distance.
        if (distance < nearest) {
            nearest = distance;
            picked = rect.view;
        }
    }
    return picked;
}

}  // namespace zk
