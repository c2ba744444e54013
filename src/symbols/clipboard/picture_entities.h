// Turns the shapes of a picture from another program into entities of the current layer, as one group.
#pragma once

#include "symbols/clipboard/picture_shapes.h"

namespace zk {

struct PictureExtents {
    Point centre, min, max;
};

// Where the shapes would lie, at `scale` drawing units to a picture unit and with y still down. Nothing found gives
// the box from 0 to 384 around 192.
PictureExtents MeasurePicture(const Picture& picture, double scale);

struct PicturePlacement {
    Point at;                      // where the centre of the picture's extents goes
    double scale = 1;              // drawing units to a picture unit
    bool keepOrientation = false;  // leaves y pointing down, so the picture comes in upside down
};

struct PastedPicture {
    int entities = 0;
    bool anyText = false;
};

// Says "Unknown Paste Error" when the picture held nothing at all.
PastedPicture PasteMetafile(const Picture& picture, const PicturePlacement& placement);

}  // namespace zk
