/*
 * Keeps the boxes of the dialog in step by counting, for each layer and view, the checked items
 * that need it. The constructor fills the lists and the first counts; after that every change goes
 * through Check, which passes 1 or -1 on to Hold or HoldSheet. Counts are needed because needs
 * overlap: a layer shown by two checked views stands at 2, and unchecking one view leaves 1, so
 * the layer stays in. The source is read again at each change and must outlive the object.
 */
#include "fileio/crunch/crunch_choices.h"

#include <algorithm>
#include <set>

#include "base/text/label_files.h"
#include "base/text/strings.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_layers.h"
#include "kernel/vars/drawing_vars.h"
#include "plot/messages.h"

namespace zk {
namespace {

inline constexpr std::string_view MultiViewTitle = "MVW-Name";

// For a text of blanks alone, nothing is found and adding 1 wraps round to 0, which gives an empty
// name.
std::string Trimmed(std::string_view text) { return std::string(text.substr(0, text.find_last_not_of(' ') + 1)); }

std::optional<std::string> TextAttribute(AttribChain chain, std::string_view name) {
    const auto found = AtrFindInChain(chain, name);
    if (!found) return std::nullopt;
    return std::string(found->text.view());
}

bool IsSheetOf(const SavedViewRec& view, int number) { return view.hidden && view.ownerNumber == number; }

}  // namespace

CrunchChoices::CrunchChoices(Drawing& source, bool isCurrentDrawing) : source_(source) {
    for (const TLayerRec& layer : Layers(source)) {
        Of(List::Layers).push_back({.name = GetFullLayerName(layer), .addr = layer.addr, .checked = true});
    }
    for (const SavedViewRec& view : SavedViews(source, source.Vars().views.multiViews)) {
        const std::string name = TextAttribute(view, MultiViewTitle).value_or(Trimmed(view.name.view()));
        Of(List::MultiViews).push_back({.name = name, .addr = view.addr, .checked = !isCurrentDrawing});
    }
    // Several hidden views can belong to one sheet; the set lists it once, in order of number.
    // Numbers count from 0 and labels from 1, so sheet 0 is looked up under the label with 1.
    std::set<int> sheets;
    for (const SavedViewRec& view : SavedViews(source)) {
        if (view.hidden) {
            sheets.insert(view.ownerNumber);
            continue;
        }
        Of(List::Views).push_back({.name = Trimmed(view.name.view()), .addr = view.addr, .checked = !isCurrentDrawing});
    }
    for (const int number : sheets) {
        const std::string standard = LblGetText(lbl::Layout) + std::to_string(number + 1);
        const std::string name = TextAttribute(AttribChain(source), standard).value_or(standard);
        Of(List::Sheets).push_back({.name = name, .number = number});
    }
    if (!isCurrentDrawing) {
        // These views were listed as checked already, and Check would pass over them as unchanged,
        // so their layers are held directly. The sheets start unchecked and can go through
        // CheckAll, once the views that they hold are listed.
        for (const List list : {List::Views, List::MultiViews}) {
            for (const CrunchItem& item : Items(list)) {
                if (const auto view = ReadSavedView(source_, item.addr)) Hold(*view, 1);
            }
        }
        CheckAll(List::Sheets, true);
    }
}

void CrunchChoices::Hold(const SavedViewRec& view, int by) {
    std::vector<lgl_addr> shown = ViewLayers(view);
    // The current layer of a sheet's view is needed even if that view does not show it. A layer
    // that is in the list twice still counts once.
    if (view.hidden && view.curLayer) shown.push_back(view.curLayer);
    for (CrunchItem& layer : Of(List::Layers)) {
        if (std::ranges::find(shown, layer.addr) != shown.end()) layer.holders = std::max(0, layer.holders + by);
    }
}

void CrunchChoices::HoldSheet(int number, int by) {
    for (const SavedViewRec& sheet : SavedViews(source_)) {
        if (!IsSheetOf(sheet, number)) continue;
        Hold(sheet, by);
        for (CrunchItem& view : Of(List::Views)) {
            // The sheet names a view by an attribute whose name is computed from the view's name
            // as listed, without trailing blanks; a change to that trimming would break the match.
            if (!AtrFindInChain(sheet, StrCrc16Text(view.name))) continue;
            view.holders = std::max(0, view.holders + by);
            // A checked view holds its layers itself, so the sheet adds nothing for it. The view
            // cannot be clicked while it is held, so its box is the same when the sheet lets go,
            // and the counts balance.
            if (const auto shown = ReadSavedView(source_, view.addr); shown && !view.checked) Hold(*shown, by);
        }
    }
}

void CrunchChoices::Check(List list, std::size_t index, bool checked) {
    std::vector<CrunchItem>& items = Of(list);
    if (index >= items.size()) return;
    CrunchItem& item = items[index];
    // Passing over an unchanged box keeps its layers from being counted twice.
    if (!item.Enabled() || item.checked == checked) return;
    item.checked = checked;
    const int by = checked ? 1 : -1;
    switch (list) {
    case List::Layers: break;
    case List::Views:
    case List::MultiViews:
        if (const auto view = ReadSavedView(source_, item.addr)) Hold(*view, by);
        break;
    case List::Sheets: HoldSheet(item.number, by); break;
    }
}

void CrunchChoices::CheckAll(List list, bool checked) {
    // Held items stay as they are, so unchecking all views leaves those that a checked sheet
    // needs.
    for (std::size_t n = 0; n < Items(list).size(); ++n) Check(list, n, checked);
}

bool CrunchChoices::AnyLayerChosen() const { return std::ranges::any_of(Items(List::Layers), &CrunchItem::Shown); }

ReducedCopyOptions CrunchChoices::Options() const {
    ReducedCopyOptions options;
    for (const CrunchItem& layer : Items(List::Layers)) {
        if (layer.Shown()) options.layers.push_back(layer.addr);
    }
    for (const List list : {List::Views, List::MultiViews}) {
        for (const CrunchItem& view : Items(list)) {
            if (view.Shown()) options.views.push_back(view.addr);
        }
    }
    for (const CrunchItem& sheet : Items(List::Sheets)) {
        if (sheet.checked) options.sheets.push_back(sheet.number);
    }
    return options;
}

}  // namespace zk
