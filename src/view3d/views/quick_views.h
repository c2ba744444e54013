// The drawing's ten quick views: a listed scale, a place and a choice of layers each. Slots count from 1.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "kernel/records/drawing.h"
#include "kernel/vars/view_vars.h"

namespace zk {

// The name stays. False, with a word on the error line, while the zoom is free.
bool StoreQuickView(Drawing& drawing, int slot);

// An empty slot shows the drawing's origin.
void ShowQuickView(Drawing& drawing, int slot);

using QuickViewSet = std::bitset<QuickViewCount>;  // bit 0 is slot 1

// Where the new views go among the saved ones. They keep their own order either way.
enum class ViewsGo : bool { First, Last };

struct ConversionReport {
    std::vector<std::string> lines;
    int picked = 0;
    int converted = 0;
};

// Makes saved views of them, and leaves the current view as it is.
ConversionReport ConvertQuickViews(Drawing& drawing, QuickViewSet picked, ViewsGo place);

// Waits until the user has closed it.
void RunConversionReport(const ConversionReport& report);

}  // namespace zk
