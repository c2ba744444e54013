// Copying a selection many times: in rows and columns, or around a centre.
#pragma once

#include "geometry/angles.h"
#include "kernel/model/search/mode.h"

namespace zk {

// Rows follow one another along the array's x axis, and columns along its y axis.
struct RectArray {
    Point spacing;     // along those axes
    double angle = 0;  // of the axes; the copies themselves are not turned
    int rows = 1;
    int columns = 1;
    double rowRise = 0;
    double columnRise = 0;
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
