/*
 * Runs the layout part of the plotter menu as a set of pages for sheets, their details, the layers
 * of a detail, plot options and the composing of sheets. Prompt is the hub: it gives back a
 * borrowed view, builds or refreshes sheet_, then runs the pending errand if there is one, or else
 * the page that page_ names. Many key handlers just set page_ or errand_ and return, and the next
 * Prompt acts on that. Open starts a round on the layout page; Close ends it and returns to the
 * main menu, while GoToDetail leaves the plotter menu as well.
 */
#include "plot/menu/sheet_pages.h"

#include <fmt/format.h>

#include "base/settings/preferences.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/text/strings.h"
#include "base/units/formats.h"
#include "display/busy_cursor.h"
#include "display/regenerate.h"
#include "engine/machine/state_id.h"
#include "engine/menu/paged_list.h"
#include "engine/prompts/ask_answer.h"
#include "engine/prompts/ask_key.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_scale.h"
#include "engine/prompts/ask_value.h"
#include "engine/prompts/messages.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/messages.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/records/drawing.h"
#include "kernel/store/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "platform/boxes.h"
#include "plot/layout/compose.h"
#include "plot/layout/detail_rects.h"
#include "plot/layout/messages.h"
#include "plot/menu/messages.h"
#include "plot/menu/plot_frame.h"
#include "plot/menu/states.h"
#include "plot/messages.h"

namespace zk {
namespace {

constexpr std::string_view LinkedAttrib = "DetailLinked";

// Gives one name per record in the same order, because the lists hand back a place that is used as
// an index into the same vector. Leaving a record out here would open the wrong detail; filtering
// belongs before this, as in PlainViews.
std::vector<std::string> NamesOf(const std::vector<SavedViewRec>& views) {
    std::vector<std::string> names;
    for (const SavedViewRec& view : views) names.emplace_back(Trim(view.name.view()));
    return names;
}

std::vector<SavedViewRec> PlainViews(Drawing& drawing) {
    std::vector<SavedViewRec> views;
    for (const SavedViewRec& view : SavedViews(drawing)) {
        if (!view.hidden) views.push_back(view);
    }
    return views;
}

constexpr int CountDigits = 3;
constexpr int LayerKeysPerPage = 15;  // F1 to F10 and Shift+F1 to Shift+F5

// A layer that the detail lists shows as on, and the detail's current layer as the active one.
KeyLook LookOf(Listed listed) {
    switch (listed) {
    case Listed::No: return KeyLook::SwitchOff;
    case Listed::Yes: return KeyLook::SwitchOn;
    case Listed::AsCurrent: return KeyLook::ActiveLayer;
    }
    return KeyLook::SwitchOff;  // a value that is none of them
}

void ReportSheet(Drawing& drawing) {
    WrtReport(GetMsg(msg::SheetIs) + GetSheetName(drawing, drawing.Vars().plot.currentSheet));
}

}  // namespace

// Layout mode is switched on here and Close does not switch it off, so the main menu stays in
// layout mode afterwards until something such as moving the frame clears it. An errand left from
// an earlier round is dropped.
void SheetPages::Open() {
    drawing_.Vars().plot.layoutMode = true;
    open_ = true;
    page_ = Page::Layout;
    errand_ = nullptr;
    ReportSheet(drawing_);
}

// Reached from the Exit key and again when the plotter menu finishes, so it must bear a second
// call: with sheet_ and ownView_ already empty there is nothing left to put back.
void SheetPages::Close() {
    sheet_.reset();
    GiveViewBack();
    open_ = false;
}

// ownView_ is filled when SavedViewsPage shows another view for a new detail. View and layers are
// both put back while the plot scale is left as it is, and the reset keeps the next Prompt from
// applying them again.
void SheetPages::GiveViewBack() {
    if (!ownView_) return;
    ApplySavedView(ownView_->view, WithPlotScale::No);
    ApplyLayerChoice(drawing_, ownView_->layers);
    ownView_.reset();
}

// The user's view comes back before sheet_ is built or refreshed, so the pages do not start from a
// borrowed one. An errand outranks the page: it stays in errand_ and is run again at each Prompt
// until it is cleared, so a long list can be paged through without losing the question.
Next SheetPages::Prompt() {
    GiveViewBack();
    if (!sheet_) {
        sheet_.emplace(drawing_);
    } else {
        sheet_->Refresh();
    }
    if (errand_) return errand_();
    switch (page_) {
    case Page::Layout: return LayoutPage();
    case Page::Details: return DetailsPage();
    case Page::Sheets: return SheetsPage();
    case Page::SavedViews: return SavedViewsPage();
    case Page::Compose: return ComposePage();
    case Page::ComposeAll: return ComposeAllPage();
    case Page::DetailLayers: return DetailLayersPage();
    case Page::Options: return OptionsPage();
    }
    return LayoutPage();
}

Next SheetPages::LayoutPage() {
    PlotVars& plot = drawing_.Vars().plot;
    const std::vector<SavedViewRec> details = SheetDetails(drawing_, plot.currentSheet);
    Menu keys(lbl::LayoutTitle);
    // The records are captured by value, for the handler runs after this function has returned.
    // The list and the handler must come from the same vector, or place would point at another
    // detail.
    AddPagedList(keys, NamesOf(details), detailPage_,
                 [this, details](int place) { return EditDetail(details.at(place).addr); });
    keys.Act(Key::ShiftF3, lbl::NewDetail, [this] { return NewDetail({}, std::nullopt); })
        .Act(Key::ShiftF4, lbl::PlotOptions, [this] { page_ = Page::Options; })
        .Act(Key::ShiftF5, lbl::ComposeSheet,
             [this] {
                 // ComposePage works on composing_ and not on the current sheet, so it must be set
                 // before the page changes; a sheet picked for composing on SheetsPage goes the
                 // same way.
                 composing_ = drawing_.Vars().plot.currentSheet;
                 page_ = Page::Compose;
             })
        .Act(Key::ShiftF6, lbl::Details, [this] { page_ = Page::Details; })
        .Act(Key::ShiftF7, lbl::GotoView, [this] { page_ = Page::SavedViews; })
        .Act(Key::ShiftF8, lbl::Layout, [this] { page_ = Page::Sheets; })
        .Toggle(Key::ShiftF9, lbl::OtherDetails, plot.showOtherDetails, msg::OtherDetailsOn, msg::OtherDetailsOff)
        .Exit([this] { Close(); });
    return AskPoint(keys, msg::LayoutPrompt, [this](Point at) -> std::optional<Next> {
        const std::optional<lgl_addr> detail = PickDetailAt(drawing_, at);
        if (!detail) return std::nullopt;
        return EditDetail(*detail);
    });
}

// An existing detail goes to the frame state by its address; NewDetail opens the same state
// without one and reads the chosen place from the answer. sheet_ is let go first, so the next
// Prompt builds a new one instead of refreshing the old.
Next SheetPages::EditDetail(lgl_addr detail) {
    sheet_.reset();
    return Ask(StateId::LayoutFrame, LayoutFrameArgs{.detail = detail}, [](LayoutFrameArgs&) {});
}

// The frame is placed first, and then the detail is named.
Next SheetPages::NewDetail(std::string offered, std::optional<std::string> linkedView) {
    sheet_.reset();
    return Ask(StateId::LayoutFrame, LayoutFrameArgs{},
               [this, offered, linkedView](LayoutFrameArgs& placed) -> std::optional<Next> {
                   if (!placed.origin) return std::nullopt;
                   // With four details counted in the drawing, the offered name ends in 5. It is
                   // only an offer: the user can change it, and CreateDetail may still refuse it.
                   const std::string name =
                       offered.empty() ? GetMsg(msg::DefaultDetailName) + std::to_string(CountDetails(drawing_) + 1)
                                       : offered;
                   return NameDetail({.origin = *placed.origin,
                                      .scaleIndex = placed.scaleIndex,
                                      .anchor = placed.anchor,
                                      .linkedView = linkedView},
                                     name);
               });
}

// A name that no view may have is explained, and another is asked for while the frame stays where it was placed.
Next SheetPages::NameDetail(const PlacedDetail& placed, const std::string& offered) {
    return AskString(Menu(lbl::LayoutTitle).Exit({}), msg::NameDetail, {offered, MaxViewName},
                     [this, placed](const std::string& name) -> std::optional<Next> {
                         const Result<lgl_addr> made =
                             CreateDetail(drawing_, name, drawing_.Vars().plot.currentSheet, {.anchor = placed.anchor});
                         if (!made) {
                             wrterr(made.error().text);
                             return NameDetail(placed, name);
                         }
                         // CreateDetail gives back only an address, so the record is read here to
                         // fill in its place and scale. The changes sit in this local copy until
                         // view_update writes them, which must happen before AddDetailRect is
                         // called with the address alone.
                         SavedViewRec detail = *ReadSavedView(drawing_, *made);
                         detail.originX = placed.origin.x;
                         detail.originY = placed.origin.y;
                         detail.scaleIndex = placed.scaleIndex;
                         // A linked detail carries the view's name twice: in an attribute named by
                         // a checksum of that name, and as the text of LinkedAttrib. The second is
                         // put in without its text, so it has to be found in the detail's chain
                         // before the text can be set and updated.
                         if (placed.linkedView) {
                             const std::string& view = *placed.linkedView;
                             PutAttrib(detail, TextAttrib(StrCrc16Text(view), view));
                             PutAttrib(detail, atr_init(AttribKind::LongText, LinkedAttrib));
                             if (auto link = AtrFindInChain(detail, LinkedAttrib)) {
                                 link->text = view;
                                 atr_update(*link);
                             }
                         }
                         view_update(detail);
                         AddDetailRect(drawing_, detail.addr);
                         return std::nullopt;
                     });
}

// Stores the question itself in errand_ and asks it at once. Since Prompt runs the errand again,
// the details are read afresh each time the list is shown. The chosen record goes to act, whose
// result decides what follows: an empty one goes back to the page, and a Next goes on from there.
Next SheetPages::ChooseDetail(Label title, Msg prompt, std::function<std::optional<Next>(const SavedViewRec&)> act) {
    errand_ = [this, title, prompt, act] {
        const std::vector<SavedViewRec> details = SheetDetails(drawing_, drawing_.Vars().plot.currentSheet);
        if (details.empty()) {
            errand_ = nullptr;
            return Prompt();
        }
        Menu keys(title);
        AddPagedList(keys, NamesOf(details), detailPage_, [this, details, act](int place) {
            // Cleared before act runs, because act may set an errand of its own, as TransferDetail
            // does through ChooseSheet; clearing it afterwards would wipe out the new question.
            errand_ = nullptr;
            return act(details.at(place));
        });
        keys.Exit([this] { errand_ = nullptr; });
        return AskKey(keys, prompt);
    };
    return errand_();
}

// Works like ChooseDetail but over the fixed SheetCount sheets, so it has no empty case to handle.
// The names are pushed from sheet 0 up, which makes the place in the list the sheet number that
// act receives.
Next SheetPages::ChooseSheet(Label title, Msg prompt, std::function<std::optional<Next>(int)> act) {
    errand_ = [this, title, prompt, act] {
        std::vector<std::string> names;
        for (int sheet = 0; sheet < SheetCount; ++sheet) names.push_back(GetSheetName(drawing_, sheet));
        Menu keys(title);
        AddPagedList(keys, names, sheetPage_, [this, act](int sheet) {
            errand_ = nullptr;
            return act(sheet);
        });
        keys.Exit([this] { errand_ = nullptr; });
        return AskKey(keys, prompt);
    };
    return errand_();
}

Next SheetPages::DetailsPage() {
    Menu keys(lbl::Details);
    const std::vector<SavedViewRec> details = SheetDetails(drawing_, drawing_.Vars().plot.currentSheet);
    AddPagedList(keys, NamesOf(details), detailPage_,
                 [this, details](int place) { return EditDetail(details.at(place).addr); });
    // These keys all need a detail to work on, so a sheet without details offers none of them.
    if (!details.empty()) {
        keys.Act(Key::ShiftF3, lbl::RenameDetail,
                 [this] {
                     return ChooseDetail(lbl::RenameDetail, msg::RenameDetailPrompt, [this](const SavedViewRec& d) {
                         // The address is copied out because d refers to a list held by the
                         // present handler, while the answer to the name question comes later.
                         const lgl_addr address = d.addr;
                         return AskString(
                             Menu(lbl::RenameSheet).Exit({}), msg::NewDetailName,
                             {std::string(Trim(d.name.view())), MaxViewName}, [this, address](const std::string& name) {
                                 if (const Result<> renamed = RenameDetail(drawing_, address, name); !renamed) {
                                     wrterr(renamed.error().text);
                                 }
                             });
                     });
                 })
            .Act(Key::ShiftF4, lbl::UpdateDetail,
                 [this] {
                     return ChooseDetail(lbl::UpdateDetail, msg::UpdateDetailPrompt, [this](const SavedViewRec& d) {
                         // What is handed over is the layer choice and the clip cube of the
                         // current view, so the user has to set these up before choosing this key.
                         UpdateDetail(drawing_, d.addr, CurrentLayerChoice(drawing_),
                                      ClipCubeOf(view_getcurr(drawing_)));
                         return std::optional<Next>();
                     });
                 })
            .Act(Key::ShiftF5, lbl::DeleteDetail,
                 [this] {
                     return ChooseDetail(lbl::DeleteDetail, msg::DeleteDetailPrompt, [this](const SavedViewRec& d) {
                         DeleteDetail(drawing_, d.addr);
                         return std::optional<Next>();
                     });
                 })
            .Act(Key::ShiftF6, lbl::GoToDetail,
                 [this] {
                     return ChooseDetail(lbl::GoToDetail, msg::GoToDetailPrompt,
                                         [this](const SavedViewRec& d) { return std::optional(GoToDetail(d)); });
                 })
            .Act(Key::ShiftF7, lbl::DetailLayers,
                 [this] {
                     return ChooseDetail(lbl::DetailLayers, msg::DetailLayersPrompt, [this](const SavedViewRec& d) {
                         layersOf_ = d.addr;
                         layerPage_ = 0;
                         page_ = Page::DetailLayers;
                         return std::optional<Next>();
                     });
                 })
            .Act(Key::ShiftF8, lbl::MoveDetail,
                 [this] {
                     return ChooseDetail(lbl::MoveDetail, msg::MoveDetailPrompt, [this](const SavedViewRec& d) {
                         return std::optional(TransferDetail(d, Transfer::Move));
                     });
                 })
            .Act(Key::ShiftF9, lbl::CopyDetail, [this] {
                return ChooseDetail(lbl::CopyDetail, msg::CopyDetailPrompt, [this](const SavedViewRec& d) {
                    return std::optional(TransferDetail(d, Transfer::Copy));
                });
            });
    }
    keys.Exit([this] { page_ = Page::Layout; });
    ReportSheet(drawing_);
    return AskKey(keys, msg::LayoutPrompt);
}

// How sheets are divided, and how their frames are measured and shown while details are placed.
Next SheetPages::OptionsPage() {
    PlotVars& plot = drawing_.Vars().plot;
    // Rows follow columns in a second round: the columns answer sets askRows_, and the next Prompt
    // lands here. Taking the flag down before asking means that the question comes once and the
    // options page shows after it.
    if (std::exchange(askRows_, false)) {
        wrtlvli(lbl::Divisions);
        return AskInteger(msg::EnterRows, plot.rows, CountDigits,
                          [this](int rows) { drawing_.Vars().plot.rows = std::max(rows, 1); });
    }
    FrameOptions& options = TheFrameOptions();
    bool& clipExtents = ClipSwitch(ClipSetting::Extents);
    const auto clipTo = [&clipExtents](bool on) {
        // SaveClipSetting is told which setting to save but not its value, so the switch itself
        // has to be changed first.
        clipExtents = on;
        SaveClipSetting(ClipSetting::Extents);
        WrtReport(GetMsg(on ? msg::ClipExtentsOn : msg::ClipExtentsOff));
    };
    const auto marks = [&options](PaneMarks chosen) {
        options.paneMarks = chosen;
        WrtReport(GetMsg(chosen == PaneMarks::Lines ? msg::PaneLinesChosen : msg::PaneCrossesChosen));
    };
    Menu keys(lbl::PlotOptions);
    keys.Act(Key::F1, lbl::Divisions,
             [this] {
                 wrtlvli(lbl::Divisions);
                 return AskInteger(msg::EnterColumns, drawing_.Vars().plot.columns, CountDigits, [this](int columns) {
                     // An entry of 0 is stored as 1, so this page leaves at least one column; rows
                     // are held the same way.
                     drawing_.Vars().plot.columns = std::max(columns, 1);
                     askRows_ = true;
                 });
             })
        .Toggle(Key::F2, lbl::FrameFromExtents, plot.frameFromExtents, msg::FrameFromExtentsOn,
                msg::FrameFromExtentsOff)
        .Toggle(Key::F3, lbl::ExtentsOnly, plot.extentsOnly, msg::ExtentsOnlyOn, msg::ExtentsOnlyOff)
        .Toggle(Key::F4, lbl::PaneSnap, options.paneSnap, msg::PaneSnapOn, msg::PaneSnapOff);
    // With one column and one row there are no divisions to mark, so the two keys lose their
    // labels and looks but still answer.
    if (plot.columns > 1 || plot.rows > 1) {
        keys.Act(
                Key::F6, lbl::PaneLines, [marks] { marks(PaneMarks::Lines); },
                SwitchLook(options.paneMarks == PaneMarks::Lines))
            .Act(
                Key::F7, lbl::PaneCrosses, [marks] { marks(PaneMarks::Crosses); },
                SwitchLook(options.paneMarks == PaneMarks::Crosses));
    } else {
        keys.On(Key::F6, [marks] { marks(PaneMarks::Lines); }).On(Key::F7, [marks] { marks(PaneMarks::Crosses); });
    }
    keys.Act(
            Key::ShiftF1, lbl::ClipExtents, [clipTo] { clipTo(true); }, SwitchLook(clipExtents))
        .Act(
            Key::ShiftF2, lbl::AllExtents, [clipTo] { clipTo(false); }, SwitchLook(!clipExtents))
        .Act(Key::ShiftF4, lbl::SheetFill,
             [] {
                 wrtlvli(lbl::SheetFill);
                 return AskInteger(msg::EnterZoomPercent, MultiLayoutPercentage(), CountDigits, [](int percent) {
                     if (percent >= 1 && percent != MultiLayoutPercentage()) SetMultiLayoutPercentage(percent);
                 });
             })
        .Exit([this] { page_ = Page::Sheets; });
    return AskKey(keys, msg::OptionsPrompt);
}

// Fifteen layers a page, each showing whether the detail lists it, and as what.
Next SheetPages::DetailLayersPage() {
    // The record is read again at each Prompt, as a toggle may have changed it. If it can no
    // longer be read there is nothing to toggle, and the page falls back to the list of details.
    const std::optional<SavedViewRec> detail = ReadSavedView(drawing_, layersOf_);
    if (!detail) {
        page_ = Page::Details;
        return Prompt();
    }
    std::vector<TLayerRec> layers;
    for (const TLayerRec& layer : Layers(drawing_)) layers.push_back(layer);
    const int count = static_cast<int>(layers.size());
    // Counting from count - 1 avoids an empty last page: 30 layers give 29 / 15 = 1, so pages 0
    // and 1, and 31 layers add page 2. With no layers the max keeps the result at page 0.
    const int lastPage = std::max(count - 1, 0) / LayerKeysPerPage;
    layerPage_ = std::clamp(layerPage_, 0, lastPage);

    // Shared by the layer keys and by a typed layer name. It reads the record again instead of
    // using the copy behind the key looks, so it works on what is stored now. If a layer cannot be
    // added, the error is written and the record is not.
    const auto toggle = [this](lgl_addr layer) {
        std::optional<SavedViewRec> view = ReadSavedView(drawing_, layersOf_);
        if (!view) return;
        switch (ViewHasLayer(*view, layer)) {
        case Listed::No:
            if (ViewAddLayer(*view, layer)) break;
            wrterri(msg::DrawingFull);
            return;
        case Listed::Yes: ViewDropLayer(*view, layer); break;
        case Listed::AsCurrent: ViewDropCurrentLayer(*view); return;
        }
        view_update(*view);
    };
    const auto previous = [this] { layerPage_ = std::max(layerPage_ - 1, 0); };
    const auto next = [this, lastPage] { layerPage_ = std::min(layerPage_ + 1, lastPage); };

    Menu keys(lbl::DetailLayers);
    // On page 2 with 40 layers, first is 30 and the loop stops at 40, so ten keys are made,
    // numbered 1 to 10 by i - first + 1.
    const int first = layerPage_ * LayerKeysPerPage;
    for (int i = first; i < std::min(first + LayerKeysPerPage, count); ++i) {
        const std::string name(Trim(GetFullLayerName(layers.at(i))));
        const lgl_addr layer = layers.at(i).addr;
        keys.Act(FunctionKey(i - first + 1), KeyLabel{name, name, LookOf(ViewHasLayer(*detail, layer))},
                 [toggle, layer] { toggle(layer); });
    }
    if (layerPage_ > 0) keys.Act(Key::ShiftF6, lbl::PreviousPage, previous);
    if (layerPage_ < lastPage) keys.Act(Key::ShiftF7, lbl::NextPage, next);
    // PageUp and PageDown are bound even on the first and last page, where the bounds in previous
    // and next keep layerPage_ where it is.
    keys.On(Key::PageUp, previous).On(Key::PageDown, next).Exit([this] { page_ = Page::Details; });
    return AskString(keys, msg::ToggleDetailLayer, {{}, static_cast<int>(MaxLayerNameLength)},
                     [this, toggle](const std::string& typed) {
                         const std::optional<TLayerRec> layer = FindLayerByName(drawing_, Trim(typed));
                         if (layer) {
                             toggle(layer->addr);
                         } else {
                             wrterri(msg::NoSuchLayerName);
                         }
                     });
}

Next SheetPages::TransferDetail(const SavedViewRec& detail, Transfer transfer) {
    const std::string name(Trim(detail.name.view()));
    wrtmsg(GetMsg(msg::TargetSheetFor) + name + "\".");
    const lgl_addr address = detail.addr;
    return ChooseSheet(transfer == Transfer::Move ? lbl::MoveDetail : lbl::CopyDetail,
                       transfer == Transfer::Move ? msg::MoveDetailPrompt : msg::CopyDetailPrompt,
                       [this, address, name, transfer](int sheet) -> std::optional<Next> {
                           // The source is the current sheet because the details offered for
                           // transfer were listed from it.
                           const int from = drawing_.Vars().plot.currentSheet;
                           if (sheet == from) {
                               ShowMsgText(GetMsg(msg::SameSheet));
                               return std::nullopt;
                           }
                           if (!MoveOrCopyDetail(drawing_, address, sheet, transfer)) return std::nullopt;
                           const Msg done = transfer == Transfer::Move ? msg::DetailsMovedFrom : msg::DetailsCopiedFrom;
                           WrtReport(GetMsg(msg::DetailOnItsWay) + name + GetMsg(msg::DetailOnItsWayEnd) +
                                     GetMsg(done) + "\"" + GetSheetName(drawing_, from) + "\"" +
                                     GetMsg(msg::DetailsTo) + "\"" + GetSheetName(drawing_, sheet) + "\".");
                           return std::nullopt;
                       });
}

Next SheetPages::GoToDetail(const SavedViewRec& detail) {
    sheet_.reset();
    ApplySavedView(detail, WithPlotScale::No);
    ViewRestoreLayers(detail);
    drawing_.Vars().plot.scaleIndex = detail.scaleIndex;
    WrtReport(GetMsg(msg::DetailShown) + std::string(Trim(detail.name.view())));
    // Must follow the calls that set the view: the plotter menu's callback copies the view of this
    // moment, and its Finish restores that copy. Called earlier, it would bring back the view from
    // before.
    goneTo_();
    ClearAndRegen(drawing_);
    open_ = false;
    // The Exit key of the layout page returns to the main page, but this leaves the plotter menu
    // altogether, so the user ends up in the detail's view.
    return Next::Return();
}

Next SheetPages::SheetsPage() {
    PlotVars& plot = drawing_.Vars().plot;
    std::vector<std::string> names;
    for (int sheet = 0; sheet < SheetCount; ++sheet) names.push_back(GetSheetName(drawing_, sheet));
    Menu keys(lbl::Layout);
    AddPagedList(keys, names, sheetPage_, [this](int sheet) {
        drawing_.Vars().plot.currentSheet = sheet;
        ReportSheet(drawing_);
        page_ = Page::Layout;
    });
    keys.Act(Key::ShiftF3, lbl::ComposeOne,
             [this] {
                 return ChooseSheet(lbl::ComposeOne, msg::ComposeOnePrompt, [this](int sheet) -> std::optional<Next> {
                     if (!SheetHasDetails(drawing_, sheet)) return std::nullopt;
                     composing_ = sheet;
                     page_ = Page::Compose;
                     return std::nullopt;
                 });
             })
        .Act(Key::ShiftF4, lbl::ComposeAll, [this] { page_ = Page::ComposeAll; })
        .Act(Key::ShiftF5, lbl::RenameSheet,
             [this] {
                 return ChooseSheet(lbl::RenameSheet, msg::RenameSheetPrompt, [this](int sheet) {
                     return std::optional(AskString(
                         Menu(lbl::RenameSheet).Exit({}), msg::SheetName, {GetSheetName(drawing_, sheet), MaxViewName},
                         [this, sheet](const std::string& name) { SetSheetName(drawing_, sheet, name); }));
                 });
             })
        .Act(Key::ShiftF6, lbl::MoveSheet, [this] { return TransferSheet(Transfer::Move); })
        .Act(Key::ShiftF7, lbl::CopySheet, [this] { return TransferSheet(Transfer::Copy); })
        .Act(Key::ShiftF8, lbl::ClearSheet,
             [this] {
                 return ChooseSheet(lbl::ClearSheet, msg::ClearSheetPrompt, [this](int sheet) {
                     const std::string question =
                         GetMsg(msg::ClearSheetQuestion) + GetSheetName(drawing_, sheet) + GetMsg(msg::QuestionMark);
                     return std::optional(AskAnswer(question, [this, sheet](bool yes) {
                         if (yes) DeleteSheetDetails(drawing_, sheet);
                     }));
                 });
             })
        .Exit([this] { page_ = Page::Layout; });
    (void)plot;
    // A handler that wants its message to stay readable sets keepErrorLine_; the sheet report is
    // then skipped once, and the flag is down again for the next time.
    if (!std::exchange(keepErrorLine_, false)) ReportSheet(drawing_);
    return AskKey(keys, msg::SheetsPrompt);
}

// Asks two questions in a row: the handler of the first opens the second, which works because
// ChooseSheet clears errand_ before it calls the handler. The source sheet is carried by value
// into the second.
Next SheetPages::TransferSheet(Transfer transfer) {
    const bool move = transfer == Transfer::Move;
    const Label title = move ? lbl::MoveSheet : lbl::CopySheet;
    return ChooseSheet(title, move ? msg::MoveSheetFrom : msg::CopySheetFrom, [this, title, move, transfer](int from) {
        return std::optional(
            ChooseSheet(title, move ? msg::MoveSheetTo : msg::CopySheetTo, [this, from, transfer](int to) {
                if (const Result<int> count = MoveOrCopySheetDetails(drawing_, from, to, transfer); !count) {
                    ShowMsgText(count.error().text);
                } else {
                    keepErrorLine_ = true;
                }
                return std::optional<Next>();
            }));
    });
}

Next SheetPages::ComposePage() {
    const std::vector<SavedViewRec> details = SheetDetails(drawing_, composing_);
    Menu keys(lbl::ComposeTitle);
    AddPagedList(keys, NamesOf(details), detailPage_, [this, details](int place) {
        // The chosen detail lends its scale to the whole sheet: its scaleIndex is looked up in the
        // drawing's list and the value goes to Compose. One sheet is composed here, hence the
        // fixed 1 in the report. After a failure the page still changes, with the reason already
        // written.
        if (Compose(composing_, ScaleValue(drawing_.Vars().lists.scales, details.at(place).scaleIndex))) {
            WrtReport(fmt::format("{}1", GetMsg(msg::SheetsComposed)));
        }
        page_ = Page::Layout;
    });
    keys.Act(Key::ShiftF5, lbl::ScaleKey,
             [this] {
                 return AskScale([this](int scale) {
                     (void)Compose(composing_, ScaleValue(drawing_.Vars().lists.scales, scale));
                     page_ = Page::Layout;
                     return Next::Return();
                 });
             })
        .Exit([this] { page_ = Page::Layout; });
    wrterr(GetMsg(msg::ComposeScaleIs));
    return AskKey(keys, msg::ComposeDetailPrompt);
}

Next SheetPages::ComposeAllPage() {
    Menu keys(lbl::ComposeAll);
    const auto all = [this](SheetScaleRule rule) {
        const BusyCursor busy;
        int composed = 0;
        bool failed = false;
        // One failure does not stop the round: if three sheets have details and the second fails,
        // the third is still composed. Sheets without details are passed over and count neither as
        // composed nor as failed.
        for (int sheet = 0; sheet < SheetCount; ++sheet) {
            if (!SheetHasDetails(drawing_, sheet)) continue;
            if (Compose(sheet, SheetScaleValue(drawing_, sheet, rule))) {
                ++composed;
            } else {
                failed = true;
            }
        }
        // A sheet that failed keeps its reason on the error line.
        if (!failed) WrtReport(fmt::format("{}{}", GetMsg(msg::SheetsComposed), composed));
        keepErrorLine_ = true;
        page_ = Page::Sheets;
    };
    keys.Act(Key::F1, lbl::SmallestScale, [all] { all(SheetScaleRule::Smallest); })
        .Act(Key::F2, lbl::LargestScale, [all] { all(SheetScaleRule::Largest); })
        .Act(Key::F3, lbl::MostUsedScale, [all] { all(SheetScaleRule::MostUsed); })
        .Exit([this] { page_ = Page::Sheets; });
    return AskKey(keys, msg::ComposeAllPrompt);
}

// The single and the full composing both come through here, so the reason for a failure is written
// in one place and the callers need only the yes or no. sheet_ may be empty, hence the check
// before it is marked as out of date.
bool SheetPages::Compose(int sheet, double scaleValue) {
    const Result<> composed = ComposeSheetLayer(drawing_, sheet, scaleValue);
    if (!composed) wrterr(composed.error().text);
    if (sheet_) sheet_->Outdate();
    return static_cast<bool>(composed);
}

Next SheetPages::SavedViewsPage() {
    const std::vector<SavedViewRec> views = PlainViews(drawing_);
    Menu keys(lbl::GotoView);
    AddPagedList(keys, NamesOf(views), viewPage_, [this, views](int place) {
        const SavedViewRec& view = views.at(place);
        const std::string name(Trim(view.name.view()));
        // Linking offers the view's name for the detail and passes it on to be stored with it;
        // without linking, the empty offer makes NewDetail suggest a numbered name.
        const bool linked = drawing_.Vars().views.linkDetails;
        sheet_.reset();
        // Saved before ApplySavedView replaces the view, and only if nothing is saved yet, so that
        // a borrowed view cannot take the place of the user's own. GiveViewBack uses it at the
        // next Prompt or on closing.
        if (!ownView_) ownView_ = OwnView{view_getcurr(drawing_), CurrentLayerChoice(drawing_)};
        ApplySavedView(view, WithPlotScale::No);
        ViewRestoreLayers(view);
        return NewDetail(linked ? name : std::string(), linked ? std::optional(name) : std::nullopt);
    });
    keys.Toggle(Key::ShiftF8, lbl::LinkDetails, drawing_.Vars().views.linkDetails, msg::LinkDetailsOn,
                msg::LinkDetailsOff)
        .Exit([this] { page_ = Page::Layout; });
    return AskKey(keys, msg::ChooseViewForDetail);
}

}  // namespace zk
