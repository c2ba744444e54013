/*
 * Draws the hidden lines of a symbol's saved view again and puts them into that symbol. The saved
 * view is made current for the run, HideView writes the lines to a temporary layer, a helper
 * symbol gathers them from there, and its contents are copied into the emptied target. Scope
 * guards remove the helpers and bring back the user's view and label state on success and failure
 * alike.
 */
#include "view3d/hide/view_symbol.h"

#include "base/scoped.h"
#include "base/text/lines.h"
#include "display/regenerate.h"
#include "engine/menu/function_keys.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/current_view.h"
#include "kernel/model/views/saved_views.h"
#include "kernel/records/hooks.h"
#include "kernel/store/messages.h"
#include "symbols/create/create_symbol.h"
#include "view3d/hide/hide_command.h"
#include "view3d/hide/messages.h"

namespace zk {
namespace {

constexpr std::string_view UpdatingName = "ZK-HIDDEN-VIEW";  // of the symbol that the lines are gathered in

}  // namespace

bool UpdateHiddenView(Drawing& drawing, const TSymbolRec& symbol) {
    const auto view = SymbolViewOf(drawing, symbol);
    if (!view) {
        wrterri(msg::NoHiddenView);
        return false;
    }
    const BusyCursor busy;
    const TSavedLabels labels = SaveLblState();
    const Finally restoreLabels([&] { RestoreLblState(labels); });
    // Like a redefinition, it replaces what the symbol holds in place, which the journal does not follow.
    const Unrecorded quiet(drawing);
    const SavedViewRec shown = view_getcurr(drawing);
    {
        const Finally back([&] { view_setcurr(shown, Redraw::No); });
        view_setcurr(*view, Redraw::No);
        auto layer = CreateLayer(drawing);
        if (!layer) {
            wrterri(msg::DrawingFull);
            return false;
        }
        // Guards run in reverse order of declaration: the helper symbol goes first, then this
        // layer, then the view comes back, and the labels last.
        const Finally dropLayer([&] { (void)lyr_unlink(drawing, layer->addr, LayerStorage::Delete); });
        const HiddenLines lines = HideView(drawing, layer->addr, true);
        if (lines.outcome != HideOutcome::Done) {
            if (lines.outcome == HideOutcome::StoreFull) wrterri(msg::DrawingFull);
            return false;
        }
        TModeRec hidden = mode_init(drawing);
        mode_1lyr(hidden, layer->addr);
        // The lines are gathered in a symbol of their own first, so that the target is cleared
        // only once a whole set of them exists. An interrupted hide or a drawing that fills up
        // before that point leaves the target untouched.
        const auto made = MakeSymbolFromEntities(hidden, {}, UpdatingName);
        if (!made || !made->whole) {
            if (made) DeleteSymbol(made->symbol);
            wrterri(msg::DrawingFull);
            return false;
        }
        const Finally dropMade([&] { DeleteSymbol(made->symbol); });
        auto target = ClearSymbolForRedefinition(drawing, symbol.name.str(), OldAttributes::Keep);
        if (!target || !CopySymbolContents(made->symbol, *target) || !sym_update(*target)) {
            wrterri(msg::DrawingFull);
            return false;
        }
    }
    // Stands outside the inner block so that the user's view is current again and the helper layer
    // is gone when the drawing is redrawn.
    RedrawAll(drawing);
    WrtReport(GetMsg(msg::HiddenViewUpdated) + symbol.name.str());
    return true;
}

}  // namespace zk
