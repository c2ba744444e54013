/*
 * Keeps the names of pen tables as text attributes, on the drawing for its scales and on the saved
 * view for a detail. FillScaleRows turns them into rows for a list, and StoreScaleRows writes such
 * rows back within one transaction. The two lookups at the end serve plotting, and an empty path
 * from them means that no table of its own is stored.
 */
#include "plot/pens/pen_tables_by_scale.h"

#include <string_view>

#include "base/text/strings.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/model/views/view_storage.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"

namespace zk {
namespace {

constexpr std::string_view ViewPenTableAttrib = "ZK-PLOT_PEN";
constexpr std::string_view ScalePenTablePrefix = "ZK-PLTSCL";  // followed by the scale's number
constexpr std::size_t MostAttribNameLength = 12;

// The prefix takes nine of the twelve characters, which leaves three for the number: scale 7 gives
// ZK-PLTSCL7.
std::string ScaleAttribName(int scale) {
    return (std::string(ScalePenTablePrefix) + std::to_string(scale)).substr(0, MostAttribNameLength);
}

// An attribute that is missing and one that holds no text both read as empty, that is, as no
// table.
std::string TextOf(const std::optional<TAttribRec>& attribute) {
    return attribute && IsTextKind(attribute->kind) ? std::string(attribute->text) : std::string();
}

TAttribRec PenTableAttrib(std::string_view name, std::string_view file) {
    TAttribRec attribute = atr_init(AttribKind::LongText, name);
    attribute.text = file;
    return attribute;
}

// The address is kept so that StoreScaleRows can find the view again; the name is only for show.
TScaleRec RowOf(const SavedViewRec& view) {
    return {.key = std::string(Trim(view.name.view())),
            .penTable = TextOf(AtrFindInChain(view, ViewPenTableAttrib)),
            .view = view.addr};
}

}  // namespace

std::vector<TScaleRec> FillScaleRows(Drawing& drawing, ScaleMode mode, ProjectionKind viewKind, lgl_addr view) {
    std::vector<TScaleRec> rows;
    switch (mode) {
    case ScaleMode::Scales: {
        const ScaleList& scales = drawing.Vars().lists.scales;
        for (int scale = 1; scale <= scales.count; ++scale) {
            rows.push_back(
                {.key = ScaleName(scales, scale), .penTable = TextOf(AtrFindInChain(drawing, ScaleAttribName(scale)))});
        }
        break;
    }
    case ScaleMode::Views:
        if (view) {
            // A view asked for by address is listed whatever its kind and whether or not it is
            // hidden. If it cannot be read, the list stays empty.
            if (const auto one = ReadSavedView(drawing, view)) rows.push_back(RowOf(*one));
            break;
        }
        for (const SavedViewRec& each : SavedViews(drawing)) {
            if (each.hidden && each.kind == viewKind) rows.push_back(RowOf(each));
        }
        break;
    }
    return rows;
}

void StoreScaleRows(Drawing& drawing, ScaleMode mode, const std::vector<TScaleRec>& rows) {
    Transaction step(drawing);
    // A scale's number is its row's place, so the rows must come complete and in the order of
    // FillScaleRows.
    for (int number = 1; const TScaleRec& row : rows) {
        switch (mode) {
        case ScaleMode::Scales: {
            const std::string name = ScaleAttribName(number);
            // The old attribute goes first, also when the new name is empty; that is how a scale
            // returns to the drawing's table.
            DelAtrsNamed(drawing, name);
            if (!row.penTable.empty()) AddAtrToChain(drawing, PenTableAttrib(name, row.penTable));
            break;
        }
        case ScaleMode::Views: {
            std::optional<SavedViewRec> view = ReadSavedView(drawing, row.view);
            // Leaves the switch and not the loop, so a view that cannot be read is passed over and
            // the rows after it are still stored.
            if (!view) break;
            if (DelAtrsNamed(*view, ViewPenTableAttrib)) view_update(*view);
            if (!row.penTable.empty() && AddAtrToChain(*view, PenTableAttrib(ViewPenTableAttrib, row.penTable))) {
                view_update(*view);
            }
            break;
        }
        }
        ++number;
    }
    step.Commit();
}

FilePath PenTableOfView(const SavedViewRec& view) {
    return WithSlashes(TextOf(AtrFindInChain(view, ViewPenTableAttrib)));
}

// The index counts from 1, as the rows do.
FilePath PenTableOfScale(Drawing& drawing, int scaleIndex) {
    return WithSlashes(TextOf(AtrFindInChain(drawing, ScaleAttribName(scaleIndex))));
}

}  // namespace zk
