// A page on one of Qt's paint devices.
#pragma once

#include "platform/printing/page.h"

class QPainter;

namespace zk {

// The painter's transformation must lead from the page's dots to the device. Thinner pens are widened to `thinnest`.
void PaintPage(QPainter& painter, double thinnest, PageContent content);

}  // namespace zk
