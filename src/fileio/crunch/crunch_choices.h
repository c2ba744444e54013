// What the reduced-copy and import dialog offers: the source's layers, saved views, multi-views and sheets, each to be
// checked. A checked view or sheet holds the layers that it shows, and a sheet the views that it names.
#pragma once

#include <string>
#include <vector>

#include "fileio/crunch/reduced_copy.h"
#include "kernel/records/saved_view.h"

namespace zk {

struct CrunchItem {
    std::string name;
    lgl_addr addr;   // of a layer or view; nil for a sheet
    int number = 0;  // of a sheet
    bool checked = false;
    int holders = 0;  // checked views and sheets that need it

    bool Shown() const { return checked || holders > 0; }  // as its box shows it
    bool Enabled() const { return holders == 0; }
};

class CrunchChoices {
public:
    // Everything is checked, except the views when the source is the drawing itself.
    CrunchChoices(Drawing& source, bool isCurrentDrawing);

    enum class List { Layers, Views, MultiViews, Sheets };
    const std::vector<CrunchItem>& Items(List list) const { return lists_[static_cast<int>(list)]; }

    // A click on an item's box. An item that is held does not change.
    void Check(List list, std::size_t index, bool checked);
    void CheckAll(List list, bool checked);

    Drawing& Source() const { return source_; }
    bool AnyLayerChosen() const;
    // The layers, views and sheets that are checked or held.
    ReducedCopyOptions Options() const;

private:
    std::vector<CrunchItem>& Of(List list) { return lists_[static_cast<int>(list)]; }
    void Hold(const SavedViewRec& view, int by);
    void HoldSheet(int number, int by);

    Drawing& source_;
    std::vector<CrunchItem> lists_[4];
};

}  // namespace zk
