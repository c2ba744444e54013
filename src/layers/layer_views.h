// Showing what one layer or one layer file holds, by itself, without changing the drawing. What is shown stays in
// the picture until the view is drawn again.
#pragma once

#include "base/files/file_path.h"
#include "geometry/box.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"

namespace zk {

// How a layer or a layer file is shown. The commands that show them share these for the session.
struct LayerViewOptions {
    bool fit = true;          // the view is fitted to what is shown, and put back afterwards
    bool clear = true;        // the view is blanked first
    bool margin = false;      // `percentage` applies; without it, what is shown fills the view
    double percentage = 100;  // 1 to 100: how much of the fitted view it fills in each direction
};
LayerViewOptions& TheLayerViewOptions();

inline constexpr double LeastViewPercentage = 1;
inline constexpr double MostViewPercentage = 100;

// The extents, widened so that they fill `percentage` of a view fitted to them; below 1 they stay as they are.
Box WithViewMargin(const Box& extents, double percentage);

// Fits the view to the box, and gives back how it was before.
struct SavedViewPlace {
    double originX = 0;
    double originY = 0;
    double zoom = 0;
    int scaleIndex = 0;
};
SavedViewPlace FitViewSaving(Drawing& drawing, const Box& box);

// These say on the error line why nothing was shown. The view comes back as it was, and its picture shows what was
// shown until it is drawn again.
void ViewLayerFile(Drawing& drawing, const FilePath& name, bool fit, bool clear, double percentage);
void ViewLayer(Drawing& drawing, lgl_addr layer, bool fit, bool clear, double percentage);

}  // namespace zk
