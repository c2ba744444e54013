// Sheets of details. A detail is a saved view that is hidden from the lists of views and names its sheet, 0 to 255,
// in its owner number; it keeps its own window, scale, turn, clip box, layers and pen table. A sheet has no record:
// it is there while a detail names it, or while the drawing keeps a name for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "geometry/box.h"
#include "kernel/model/views/view.h"
#include "kernel/records/saved_view.h"
#include "kernel/vars/list_vars.h"

namespace zk {

class Drawing;

inline constexpr int SheetCount = 256;  // numbered from 0, and shown from 1

bool IsDetailOf(const SavedViewRec& view, int sheet);
// In the order in which the drawing keeps them. Views that cannot be read are passed over.
std::vector<SavedViewRec> SheetDetails(Drawing& drawing, int sheet);
bool SheetHasDetails(Drawing& drawing, int sheet);
int CountDetails(Drawing& drawing);

// "Layout3" for the third sheet until the user names it.
std::string GetSheetName(Drawing& drawing, int sheet);
void SetSheetName(Drawing& drawing, int sheet, std::string_view name);

// Where a detail lies on its sheet: at an edge or the middle of the frame, or at a point of its own.
struct DetailAnchor {
    int horizontal = 0;  // 0 the left edge, 1 the right edge, 2 the centre
    int vertical = 0;    // 0 the top edge, 1 the bottom edge, 2 the middle
    std::optional<Point> insertion;
};

// What a new detail takes from the screen besides the current view.
struct DetailPlacement {
    Point windowCorner;  // the drawing window's right and top edges, in pixels
    DetailAnchor anchor;
};

// The current view as a new detail of the sheet, at the plot scale; turned as the plot is. Refused, with the reason,
// for a name that no view may have or when the drawing is full.
Result<lgl_addr> CreateDetail(Drawing& drawing, std::string_view name, int sheet, const DetailPlacement& placement);
// A stored code that is none of 0, 1 and 2 leaves the anchor of `before` as it was.
DetailAnchor AnchorOf(const SavedViewRec& detail, DetailAnchor before = {});
// From the lower left corner of a detail's window of that size to the point that the cursor holds.
Point AnchorOffset(const DetailAnchor& anchor, Point size);

// Where the user placed an existing detail: its window, its scale, its anchor and the drawing's rotation.
struct DetailPlace {
    Point origin;  // the lower left corner of its window
    int scaleIndex = 1;
    DetailAnchor anchor;
    Point windowCorner;  // the drawing window's right and top edges, in pixels
};
void PlaceDetail(Drawing& drawing, lgl_addr detail, const DetailPlace& place);
// Nothing while the detail is not turned.
std::optional<double> DetailAngle(const SavedViewRec& detail);
// Turns the detail to the angle, in radians, about the centre that it keeps, or about the drawing's centre of rotation
// when it keeps none.
void TurnDetail(Drawing& drawing, lgl_addr detail, double angle);
// What it is turned about; the origin when it keeps none.
Point DetailRotationCentre(const SavedViewRec& detail);

// Brings the record of a detail into step with its view, as an older version may have left it otherwise: the detail is
// made current and takes back the window, the zoom and the matrices that its view then has, and keeps its name, sheet,
// layers and plot scale. The detail's view stays current.
void RefitDetailToItsView(Drawing& drawing, lgl_addr detail);

void DeleteDetail(Drawing& drawing, lgl_addr detail);
void DeleteSheetDetails(Drawing& drawing, int sheet);

struct LayerChoice;

// Gives the detail the layers that are on, and the clip box.
void UpdateDetail(Drawing& drawing, lgl_addr detail, const LayerChoice& layers, const ClipCube& clip);

// Refuses a name that no view may have, saying why.
Result<> RenameDetail(Drawing& drawing, lgl_addr detail, std::string_view name);

enum class Transfer : bool { Copy, Move };

// A copy has all that the detail has, on the other sheet. Nothing when the store is full.
std::optional<lgl_addr> MoveOrCopyDetail(Drawing& drawing, lgl_addr detail, int toSheet, Transfer transfer);
// Refuses the same sheet. The count of details, and says so.
Result<int> MoveOrCopySheetDetails(Drawing& drawing, int fromSheet, int toSheet, Transfer transfer);

// Lengths in the drawing for each length on paper at a scale of the list; full size for one that is not in use.
double ScaleEnlargement(const ScaleList& scales, int index);
// 32 over the scale's factor, which a sheet is composed at.
double ScaleValue(const ScaleList& scales, int index);
// What the printable area of the sheet covers of the drawing at a scale.
Point SheetWindowSize(Drawing& drawing, int scaleIndex);

// How one scale is chosen for a sheet whose details have several.
enum class SheetScaleRule { Smallest, Largest, MostUsed };

// The scale value of a sheet, 32 over the factor of the scale that the rule chooses.
double SheetScaleValue(Drawing& drawing, int sheet, SheetScaleRule rule);

// A detail's rectangle where the window shows it, for clicks and hints.
struct DetailRect {
    Box box;  // in pixels
    lgl_addr view;
    std::string name;
    int scaleIndex = 0;
    std::string linkedView;  // empty unless the detail follows a saved view
};

// Among those that hold the point, the one whose centre is nearest; the first of equals.
std::optional<lgl_addr> PickDetailAt(const std::vector<DetailRect>& rects, Point pixel);

}  // namespace zk
