// Samples of line types and hatch patterns, drawn into a picture of their own for the managers that list them.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/regions/hatch_line.h"
#include "kernel/model/hatches/patterns.h"
#include "platform/canvas/image_canvas.h"

namespace zk {

enum class PreviewKind { LineType = 2, HatchPattern = 3 };

struct PreviewRequest {
    PreviewKind kind = PreviewKind::LineType;
    std::string name;
    bool fromLibrary = false;  // the file's definition, even if the drawing has one of that name
    // An entry of a manager, which stands in for the definition where it has been edited:
    std::optional<bool> endCorrection;           // of a line type
    std::optional<HatchDefaults> patternValues;  // of a hatch pattern, which is then shown at its own scale
};

struct PreviewPicture {
    std::unique_ptr<ImageCanvas> picture;
    bool drawn = false;
    std::string caption;  // the name, and a pattern's scale, for a window that shows it
};

// In the current drawing's colours. The drawing is left as it was, its line-type table included.
PreviewPicture DrawHatchPreview(int width, int height, const PreviewRequest& request);

}  // namespace zk
