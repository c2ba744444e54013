// The areas command: the area, perimeter and volume of drawn or clicked outlines, summed with a sign of their own, with
// the centroid of the summed area.
#pragma once

#include <optional>

#include "kernel/model/measures/polyline_measures.h"
#include "kernel/records/entity.h"
#include "kernel/vars/unit_vars.h"

namespace zk {

// What one outline measures. A circle adds nothing to the centroid.
struct OutlineMeasure {
    double perimeter = 0;
    double area = 0;  // signed by the way the outline runs round
    double volume = 0;
    std::optional<AreaMoments> moments;
};

// The running totals. The first outline after a text was placed starts them afresh, whatever the signs say.
struct AreaTotals {
    double perimeter = 0;
    double area = 0;
    double volume = 0;
    AreaMoments centroid;
    bool shown = false;  // there is a sum to show and place

    // With both signs none, the outline's values replace the totals.
    void Add(const OutlineMeasure& outline, SumSign perimeterSign, SumSign areaSign);
};

// The closed or open polyline or the circle nearest to a click, on any layer; none when there is none near.
std::optional<TEntityRec> AreaOutlineNear(Point p);

void RegisterArea();

}  // namespace zk
