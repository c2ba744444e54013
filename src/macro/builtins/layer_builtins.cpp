/*
 * Lets macros work with layers through their store addresses. An address from a macro goes through
 * LayerAt, which yields a layer only if the address is valid and the record can be read, and each
 * operation decides what a missing layer means: a false, a null address, an error or no action.
 * Records are copies, so a change made here takes effect only once it is stored, as with lyr_put.
 * Short names are padded for storage and trimmed for searching by two separate helpers.
 */
#include "macro/builtins/layer_builtins.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "display/regenerate.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

constexpr std::size_t NameTextLength = 80;

bool InStore(lgl_addr address) { return CurrentDrawing().Store().IsValidAddr(address); }

// The layer at an address from the macro, when it lies in the store and reads as a layer.
std::optional<TLayerRec> LayerAt(lgl_addr address) {
    // The address is checked first, so DbGetLayer is not asked about one that the store rejects.
    return InStore(address) ? DbGetLayer(CurrentDrawing(), address) : std::nullopt;
}

std::optional<TLayerRec> PopLayer(MacroMachine& m) { return LayerAt(m.Stack().PopEntAddr()); }

bool InChain(lgl_addr address) {
    // Compares addresses along the whole chain of layers. A record can be readable without being
    // in that chain, and MacroLayerDelete treats the two cases differently.
    return std::ranges::any_of(Layers(), [address](const TLayerRec& layer) { return layer.addr == address; });
}

std::string Cut(std::string text, std::size_t length) {
    // The minimum keeps resize from lengthening a short text with null characters: a text of 2 cut
    // to 8 stays at 2.
    text.resize(std::min(text.size(), length));
    return text;
}

// A short name as the search compares it: in upper case, without surrounding blanks, at most 8 characters.
std::string SearchKey(std::string_view name) {
    // Blanks go before the final cut, so leading ones do not use up any of the 8 places.
    // "groundfloor" becomes "GROUNDFL", and a padded stored name matches its unpadded form.
    return Cut(std::string(Trim(UpperCase(Cut(std::string(name), NameTextLength)))), ShortLayerNameLength);
}

std::string StoredName(std::string_view name) { return Cut(strpad(name, ShortLayerNameLength), ShortLayerNameLength); }

}  // namespace

void MacroLayerCount(MacroMachine& m) { m.Stack().PushInt(static_cast<std::int16_t>(numlayer())); }

void MacroLayerFirst(MacroMachine& m) { m.Stack().PushEntAddr(LyrFirstAddr()); }

void MacroLayerNext(MacroMachine& m) {
    const auto layer = PopLayer(m);
    // An unreadable layer gives a null address, which ends a macro's walk just as the end of the
    // chain does.
    m.Stack().PushEntAddr(layer ? layer->next : lgl_addr{});
}

void MacroLayerIsNil(MacroMachine& m) { m.Stack().PushBool(!m.Stack().PopEntAddr()); }

void MacroLayerCurrent(MacroMachine& m) { m.Stack().PushEntAddr(CurrentDrawing().Vars().layers.current); }

void MacroLayerSetCurrent(MacroMachine& m) {
    if (const auto layer = PopLayer(m)) SetCurrentLayer(layer->addr);
}

void MacroLayerIsOn(MacroMachine& m) {
    const auto layer = PopLayer(m);
    // An unreadable layer answers false, as one that is switched off does; MacroLayerIsLocked
    // likewise calls it not locked.
    m.Stack().PushBool(layer && layer->on);
}

void MacroLayerIsLocked(MacroMachine& m) {
    const auto layer = PopLayer(m);
    m.Stack().PushBool(layer && !LayerUnlocked(*layer));
}

void MacroLayerLock(MacroMachine& m) {
    const bool lock = m.Stack().PopBool();
    const lgl_addr address = m.Stack().PopEntAddr();
    auto layer = LayerAt(address);
    if (!layer) return;
    layer->lock = lock ? LayerLock::Locked : LayerLock::Unlocked;
    lyr_put(*layer);
}

void MacroLayerSwitch(MacroMachine& m) {
    const bool draw = m.Stack().PopBool();
    const bool on = m.Stack().PopBool();
    const lgl_addr address = m.Stack().PopEntAddr();
    auto layer = LayerAt(address);
    Drawing& drawing = CurrentDrawing();
    // A layer already in the wanted state is neither stored nor redrawn.
    if (!layer || layer->on == on) return;
    // The current layer is never switched off.
    if (!on && layer->addr == drawing.Vars().layers.current) return;
    layer->on = on;
    lyr_put(*layer);
    if (draw) {
        TModeRec mode = mode_init(drawing);
        // Limits the search to this one layer, so the others are not drawn or erased with it.
        mode_1lyr(mode, layer->addr);
        DrawPipe pipe = pipe_draw(drawing);
        DrawModeEntities(pipe, mode, on ? DrawMode::Draw : DrawMode::Erase);
    }
}

void MacroLayerName(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    // When the layer cannot be read, the destination string keeps what it held.
    if (const auto layer = PopLayer(m))
        WriteString(m, dest, Cut(std::string(Trim(layer->name.view())), NameTextLength));
}

void MacroLayerRename(MacroMachine& m) {
    // The name lies above the layer on the stack, so it is read before the layer is popped.
    const std::string name = StoredName(ReadString(m, PopStringArgument(m)));
    if (auto layer = PopLayer(m)) StoreLayerName(*layer, name, LayerNameForm::Short);
}

void MacroLayerFullName(MacroMachine& m) {
    // The destination is a bare address here, not the StringArgument that MacroLayerName takes,
    // hence PutStr.
    const MacroAddr dest = m.Stack().PopAddr();
    if (const auto layer = PopLayer(m)) m.Memory().PutStr(dest, Cut(GetFullLayerName(*layer), NameTextLength));
}

void MacroLayerFind(MacroMachine& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const std::string wanted = SearchKey(ReadString(m, PopStringArgument(m)));
    // Stays null unless a layer matches, and the null is written to the result too. The first
    // match in chain order wins.
    lgl_addr found;
    for (const TLayerRec& layer : Layers()) {
        if (SearchKey(layer.name.view()) == wanted) {
            found = layer.addr;
            break;
        }
    }
    m.Memory().PutEntAddr(result, found);
    m.Stack().PushBool(static_cast<bool>(found));
}

void MacroLayerFindFull(MacroMachine& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const std::string wanted = m.Memory().MacroGetStr(m.Stack().PopAddr());
    lgl_addr found;
    for (const TLayerRec& layer : Layers()) {
        // Full names must match exactly; there is no change of case and no trimming as in
        // MacroLayerFind.
        if (GetFullLayerName(layer) == wanted) {
            found = layer.addr;
            break;
        }
    }
    m.Memory().PutEntAddr(result, found);
    m.Stack().PushBool(static_cast<bool>(found));
}

void MacroLayerCreate(MacroMachine& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const std::string name = StoredName(Cut(ReadString(m, PopStringArgument(m)), NameTextLength));
    auto created = CreateLayer();
    if (!created) {
        m.Memory().PutEntAddr(result, lgl_addr{});
        m.Stack().PushBool(false);
        return;
    }
    TLayerRec& layer = *created;
    // The copy must come before the assignments below, which replace the current layer's name,
    // switch and lock with those of a new layer.
    CopyLayerSettings(CurrentLayerRec(), layer);
    layer.name = name;
    layer.on = true;
    layer.lock = LayerLock::Unlocked;
    lyr_put(layer);
    m.Memory().PutEntAddr(result, layer.addr);
    m.Stack().PushBool(true);
}

void MacroLayerNew(MacroMachine& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const auto layer = NewLayer();
    if (!layer) {
        // Failure stops with an error and leaves the result unwritten, whereas MacroLayerCreate
        // writes a null address and pushes false.
        m.MacroError(msg::MacroLayerNotMade);
        return;
    }
    m.Memory().PutEntAddr(result, layer->addr);
}

void MacroLayerDelete(MacroMachine& m) {
    auto layer = PopLayer(m);
    if (!layer) {
        m.MacroError(msg::MacroLayerUnreadable);
        return;
    }
    if (!InChain(layer->addr)) {
        // A record outside the chain has no neighbours to relink, so it is deleted directly.
        DeleteLayer(*layer);
        return;
    }
    // A layer of the drawing leaves its chain first; the current one stays, for new entities need a layer.
    if (layer->addr != CurrentDrawing().Vars().layers.current) lyr_remove(layer->addr);
}

void MacroLayerClear(MacroMachine& m) {
    if (auto layer = PopLayer(m)) lyr_clear(*layer);
}

void MacroLayerExtents(MacroMachine& m) {
    // The high corner was pushed last and comes off first. Both corners are taken from the layer
    // record as it stands; nothing is measured here.
    const MacroAddr high = m.Stack().PopAddr();
    const MacroAddr low = m.Stack().PopAddr();
    if (const auto layer = PopLayer(m)) {
        MacroPutPnt(m.Memory(), low, layer->minPnt);
        MacroPutPnt(m.Memory(), high, layer->maxPnt);
    }
}

}  // namespace zk
