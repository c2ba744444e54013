// Copying a selection many times: in rows and columns, or around a centre.
#pragma once

#include "geometry/angles.h"
#include "kernel/model/search/mode.h"

namespace zk {

// Columns stand side by side along the array's x axis, and rows one above another along its y axis.
struct RectArray {
    Point spacing;     // along those axes
    double angle = 0;  // of the axes; the copies themselves are not turned
    int columns = 1;
    int rows = 1;
    double columnRise = 0;
    double rowRise = 0;
};

struct CircArray {
    Point centre;
    Point reference;  // the point of the selection that travels on the circle
    double angleStep = HalfPi;
    int items = 0;  // with the selection itself; 0 for as many as fill the circle
    double rise = 0;
    bool turnItems = true;
};

// Both report how many copies they made. A break or a full drawing ends the array, and what there is of it stays.
void MakeRectArray(const RectArray& array, const TModeRec& selection);
void MakeCircArray(const CircArray& array, const TModeRec& selection);

}  // namespace zk
