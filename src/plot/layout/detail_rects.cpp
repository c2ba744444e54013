/*
 * Keeps, for each drawing, the rectangles of the current sheet's details, for picking a detail and
 * for the hint beside it. They are in paper coordinates once ShowDetailsOnSheet has given a paper
 * box, and in drawing coordinates otherwise. DetailRects fills the list when it is asked for and
 * the sheet has changed, while adding, removing and renaming patch single entries.
 */
#include "plot/layout/detail_rects.h"

#include "base/text/strings.h"
#include "base/units/formats.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "plot/layout/messages.h"
#include "plot/layout/sheet_view.h"

namespace zk {
namespace {

constexpr double HintMarginPixels = 3;
constexpr std::string_view LinkedAttrib = "DetailLinked";

// Boxes that do not meet give a minimum above the maximum: 0 to 4 against 6 to 10 gives 6 to 4,
// which RectOf tests for.
Box Clipped(const Box& box, const Box& to) {
    return {Point{std::max(box.min.x, to.min.x), std::max(box.min.y, to.min.y)},
            Point{std::min(box.max.x, to.max.x), std::min(box.max.y, to.max.y)}};
}

Box RectOf(Drawing& drawing, const SavedViewRec& detail, const std::optional<Box>& onPaper) {
    const Box window = DetailWindow(drawing, detail);
    if (!onPaper) return {AtZ(window.min, 0), AtZ(window.max, 0)};
    const Matrix onSheet = DetailToSheet(detail, window, *onPaper);
    Box shown = ShownBox(drawing, detail);
    if (shown.IsEmpty()) shown = window;
    Box placed;
    // All four corners are mapped, since a turned detail can have its extremes at any of them.
    for (const Point corner : {shown.min, Point{shown.max.x, shown.min.y}, shown.max, Point{shown.min.x, shown.max.y}})
        placed.Grow(xform_2d(AtZ(corner, 0), onSheet));
    const Box kept = Clipped(placed, *onPaper);
    // A detail that falls wholly outside the paper gets the whole paper as its rectangle.
    return kept.IsEmpty() ? *onPaper : kept;
}

DetailRect EntryOf(Drawing& drawing, const SavedViewRec& detail, const std::optional<Box>& onPaper) {
    const auto linked = AtrFindInChain(detail, LinkedAttrib);
    return {.box = RectOf(drawing, detail, onPaper),
            .view = detail.addr,
            .name = std::string(Trim(detail.name.view())),
            .scaleIndex = detail.scaleIndex,
            .linkedView = linked ? std::string(Trim(linked->text.view())) : std::string()};
}

DetailRectList& ListOf(Drawing& drawing) { return drawing.Get<DetailRectList>(); }

void Fill(Drawing& drawing, DetailRectList& list) {
    const int sheet = drawing.Vars().plot.currentSheet;
    list.rects.clear();
    for (const SavedViewRec& detail : SheetDetails(drawing, sheet)) {
        list.rects.push_back(EntryOf(drawing, detail, list.onPaper));
    }
    list.sheet = sheet;
}

std::optional<DetailRect> EntryAt(Drawing& drawing, Point at) {
    if (!drawing.Vars().plot.layoutMode) return std::nullopt;
    const std::vector<DetailRect>& rects = DetailRects(drawing);
    const std::optional<lgl_addr> picked = PickDetailAt(rects, at);
    if (!picked) return std::nullopt;
    // The picked view comes out of this same list, so the search finds it. The entry is returned
    // as a copy.
    return *std::ranges::find(rects, *picked, &DetailRect::view);
}

}  // namespace

const std::vector<DetailRect>& DetailRects(Drawing& drawing) {
    DetailRectList& list = ListOf(drawing);
    if (!drawing.Vars().plot.layoutMode) {
        list.rects.clear();
        list.sheet.reset();
    } else if (list.sheet != drawing.Vars().plot.currentSheet) {
        Fill(drawing, list);
    }
    return list.rects;
}

void ShowDetailsOnSheet(Drawing& drawing, const Box& sheet) {
    DetailRectList& list = ListOf(drawing);
    // Stored before filling, as Fill works out each rectangle from it.
    list.onPaper = sheet;
    Fill(drawing, list);
}

void ShowDetailsOnDrawing(Drawing& drawing) {
    DetailRectList& list = ListOf(drawing);
    list.onPaper.reset();
    // Only forgets the sheet; the next DetailRects in layout mode fills the list in drawing
    // coordinates.
    list.sheet.reset();
}

void AddDetailRect(Drawing& drawing, lgl_addr detail) {
    // Removed first, so that a detail is listed once and one that has left the sheet disappears.
    RemoveDetailRect(drawing, detail);
    DetailRectList& list = ListOf(drawing);
    const std::optional<SavedViewRec> view = ReadSavedView(drawing, detail);
    // A list not filled yet is left alone, since filling it reads all the details anyway.
    if (!list.sheet || !view || !IsDetailOf(*view, *list.sheet)) return;
    list.rects.push_back(EntryOf(drawing, *view, list.onPaper));
}

void RemoveDetailRect(Drawing& drawing, lgl_addr detail) {
    std::erase_if(ListOf(drawing).rects, [detail](const DetailRect& rect) { return rect.view == detail; });
}

void RenameDetailRect(Drawing& drawing, lgl_addr detail, std::string_view name) {
    for (DetailRect& rect : ListOf(drawing).rects) {
        if (rect.view == detail) rect.name = std::string(Trim(name.substr(0, std::min(name.size(), MaxViewName))));
    }
}

std::optional<lgl_addr> PickDetailAt(Drawing& drawing, Point at) {
    if (!drawing.Vars().plot.layoutMode) return std::nullopt;
    return PickDetailAt(DetailRects(drawing), at);
}

std::optional<DetailHint> DetailHintAt(Drawing& drawing, Point at) {
    const std::optional<DetailRect> rect = EntryAt(drawing, at);
    if (!rect) return std::nullopt;
    std::string text = "\"" + rect->name + "\"" + GetMsg(msg::DetailAtScale) +
                       ScaleName(drawing.Vars().lists.scales, rect->scaleIndex);
    if (!rect->linkedView.empty()) text += GetMsg(msg::DetailFollows) + "\"" + rect->linkedView + "\"";
    // Three pixels at any zoom: at 0.5 they are 6 units. The lower bound keeps a zoom of zero from
    // dividing by zero.
    const double margin = HintMarginPixels / std::max(drawing.Vars().view.zoom, 1e-9);
    const Box grown{rect->box.min - Point{margin, margin}, rect->box.max + Point{margin, margin}};
    return DetailHint{
        .detail = rect->view,
        .text = std::move(text),
        .corners = {grown.min, Point{grown.max.x, grown.min.y}, grown.max, Point{grown.min.x, grown.max.y}}};
}

}  // namespace zk
