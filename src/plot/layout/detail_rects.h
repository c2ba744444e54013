// Where the details of the current sheet lie on the screen, for clicks and for the hint under the resting mouse. The
// list is a drawing's slot: it is filled once for a sheet, and each change to a detail brings its entry up to date.
// Over the drawing each entry is the detail's window at its scale; over the sheet shown on paper, the part of the
// sheet that the detail draws on.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "kernel/records/events.h"
#include "plot/layout/sheets.h"

namespace zk {

class Drawing;

struct DetailRectList {
    DetailRectList() = default;
    DetailRectList(const DetailRectList&) = delete;
    DetailRectList& operator=(const DetailRectList&) = delete;

    std::optional<int> sheet;    // nothing until it is filled, or after an undo
    std::optional<Box> onPaper;  // the sheet's box while the sheet is shown, in the view's coordinates
    std::vector<DetailRect> rects;
    // An undo may have brought back, taken away or moved any detail.
    Subscription undone = Events().undoWalked.Listen([this](Drawing&) { sheet.reset(); });
};

// The entries of the current sheet; nothing outside layout mode.
const std::vector<DetailRect>& DetailRects(Drawing& drawing);

// From now on the entries are those of the current sheet shown on paper in that box, or over the drawing.
void ShowDetailsOnSheet(Drawing& drawing, const Box& sheet);
void ShowDetailsOnDrawing(Drawing& drawing);

// These keep the list in step with the details: a detail of another sheet has no entry.
void AddDetailRect(Drawing& drawing, lgl_addr detail);
void RemoveDetailRect(Drawing& drawing, lgl_addr detail);
void RenameDetailRect(Drawing& drawing, lgl_addr detail, std::string_view name);

// Among the entries that hold the point, the one whose centre is nearest; the first of equals.
std::optional<lgl_addr> PickDetailAt(Drawing& drawing, Point at);

struct DetailHint {
    lgl_addr detail;
    std::string text;  // "Kitchen" at 1:50, and the view that it follows
    std::array<Point, 4> corners;
};

// The detail under the point, grown by a margin; nothing outside layout mode.
std::optional<DetailHint> DetailHintAt(Drawing& drawing, Point at);

}  // namespace zk
