// The layout pages of the plotter menu: the details of the current sheet, the sheets, composing them into layers, and
// details made from saved views.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/message.h"
#include "engine/menu/action.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/address.h"
#include "plot/layout/sheet_view.h"
#include "plot/layout/sheets.h"

namespace zk {

class Drawing;

class SheetPages {
public:
    // `goneTo` is told when the user goes to a detail's view, which the menu then keeps.
    SheetPages(Drawing& drawing, std::function<void()> goneTo) : drawing_(drawing), goneTo_(std::move(goneTo)) {}

    bool IsOpen() const { return open_; }
    // Layout mode on, at the layout page.
    void Open();
    // The sheet is no longer shown, and the view is the one from before.
    void Close();
    Next Prompt();

private:
    enum class Page { Layout, Details, Sheets, SavedViews, Compose, ComposeAll, DetailLayers, Options };

    Next LayoutPage();
    Next DetailsPage();
    Next SheetsPage();
    Next SavedViewsPage();
    Next ComposePage();
    Next ComposeAllPage();
    Next DetailLayersPage();
    Next OptionsPage();

    Next EditDetail(lgl_addr detail);
    Next NewDetail(std::string offered, std::optional<std::string> linkedView);
    // Where the frame of a new detail was placed, before it is named.
    struct PlacedDetail {
        Point origin;
        int scaleIndex = 0;
        DetailAnchor anchor;
        std::optional<std::string> linkedView;  // the saved view that the detail follows
    };
    Next NameDetail(const PlacedDetail& placed, const std::string& offered);
    Next ChooseDetail(Label title, Msg prompt, std::function<std::optional<Next>(const SavedViewRec&)> act);
    Next ChooseSheet(Label title, Msg prompt, std::function<std::optional<Next>(int)> act);
    Next TransferDetail(const SavedViewRec& detail, Transfer transfer);
    Next TransferSheet(Transfer transfer);
    Next GoToDetail(const SavedViewRec& detail);
    // The drawing's own view and layers come back once the detail that a saved view was chosen for is made or given up.
    void GiveViewBack();
    // False, with the reason on the error line, when the sheet could not be composed.
    bool Compose(int sheet, double scaleValue);

    Drawing& drawing_;
    std::function<void()> goneTo_;
    bool open_ = false;
    Page page_ = Page::Layout;
    int composing_ = 0;  // the sheet of the compose page
    int detailPage_ = 0;
    int sheetPage_ = 0;
    int viewPage_ = 0;
    lgl_addr layersOf_;  // the detail of the layer list
    int layerPage_ = 0;
    bool askRows_ = false;               // the options page asks for the rows after the columns
    bool keepErrorLine_ = false;         // the sheets page leaves what composing or moving details said
    std::function<Next()> errand_;       // a list put on the side, until it is answered or left
    std::optional<SheetDisplay> sheet_;  // while the pages are shown, and not while a detail is placed
    struct OwnView {
        SavedViewRec view;
        LayerChoice layers;
    };
    std::optional<OwnView> ownView_;  // while a saved view chosen for a new detail is shown in its place
};

}  // namespace zk
