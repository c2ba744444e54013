// A sample of a font, drawn into a picture of its own for the dialogs that choose fonts.
#pragma once

#include <memory>
#include <string>

#include "kernel/records/text_format.h"
#include "platform/canvas/image_canvas.h"

namespace zk {

struct FontSample {
    std::string text;
    std::string font;
    FontKind kind = FontKind::Shx;
    TTFProperties trueType;
    bool bold = false;
    bool italic = false;
};

// In the current drawing's colours, filling about nine tenths of the width; nothing is drawn in a vector font that
// cannot be loaded.
std::unique_ptr<ImageCanvas> DrawFontPreview(int width, int height, const FontSample& sample);

}  // namespace zk
