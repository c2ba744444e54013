/*
 * Gives macros access to symbol records and to the attribute chains of symbols, entities, layers
 * and the drawing. A record lives in the macro's memory as a variable: it is popped by address,
 * copied into a C++ record, worked on, and put back where the macro should see the change.
 * Changing the variable and changing the drawing's store are separate steps, so a macro that sets
 * a field still has to call the matching update. The find routines share one request and one way
 * to answer, and the add and delete routines change the chain and then, except for the drawing's
 * own chain, store its owner.
 */
#include "macro/builtins/symbol_builtins.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "kernel/model/attributes/attribute_text.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/mode.h"
#include "kernel/model/symbols/symbol_use.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/records/drawing.h"
#include "kernel/store/store.h"
#include "kernel/vars/drawing_vars.h"
#include "macro/builtins/builtin_args.h"
#include "macro/builtins/messages.h"
#include "macro/machine/macro_machine.h"
#include "macro/records/macro_records.h"

namespace zk {
namespace {

constexpr std::size_t AttribNameLength = AttribName::Capacity;

// A copy of the macro's symbol with the address it came from. Changes to the copy reach the macro
// only through PutBack.
struct SymbolVar {
    MacroAddr address = 0;
    TSymbolRec symbol;
};

SymbolVar PopSymbol(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    return {address, MacroGetSym(m.Memory(), address, CurrentDrawing())};
}

void PutBack(MacroMachine& m, const SymbolVar& var) { MacroPutSym(m.Memory(), var.address, var.symbol); }

// The same pairing for an attribute.
struct AttribVar {
    MacroAddr address = 0;
    TAttribRec attribute;
};

AttribVar PopAttrib(MacroMachine& m) {
    const MacroAddr address = m.Stack().PopAddr();
    return {address, MacroGetAtr(m.Memory(), address, CurrentDrawing())};
}

void PutBack(MacroMachine& m, const AttribVar& var) { MacroPutAtr(m.Memory(), var.address, var.attribute); }

// A change of an attribute variable: read, changed, written back.
template <class Fn>
void ChangeAttrib(MacroMachine& m, Fn change) {
    // Only the macro's variable changes here; the drawing's attribute stays as it is until
    // MacroAtrUpdate.
    AttribVar var = PopAttrib(m);
    change(var.attribute);
    PutBack(m, var);
}

// Searches and renames both take their names through here, so both cut a long name at the same
// length.
std::string PopAttribName(MacroMachine& m) {
    std::string name = ReadString(m, PopStringArgument(m));
    name.resize(std::min(name.size(), AttribNameLength));
    return name;
}

// The find built-ins: the attribute variable on top, the name beneath, then the chain to look in.
struct FindRequest {
    MacroAddr result;
    std::string name;
};
// Leaves the owner of the chain on the stack. The caller has to pop it afterwards, in a later
// statement, because it lies beneath the name.
FindRequest PopFind(MacroMachine& m) {
    const MacroAddr result = m.Stack().PopAddr();
    return {result, PopAttribName(m)};
}

// When nothing was found the macro's variable keeps its content, and the pushed false is the only
// sign.
void Answer(MacroMachine& m, const FindRequest& request, const std::optional<TAttribRec>& found) {
    if (found) MacroPutAtr(m.Memory(), request.result, *found);
    m.Stack().PushBool(found.has_value());
}

// The address comes from the macro and may be anything, so it is checked before the layer is read.
// A bad address and a layer that cannot be read give the same empty result.
std::optional<TLayerRec> PopLayer(MacroMachine& m) {
    const lgl_addr address = m.Stack().PopEntAddr();
    return CurrentDrawing().Store().IsValidAddr(address) ? DbGetLayer(CurrentDrawing(), address) : std::nullopt;
}

std::string Cut(std::string text, std::size_t length) {
    text.resize(std::min(text.size(), length));
    return text;
}

}  // namespace

void MacroSymFirst(MacroMachine& m) { m.Stack().PushEntAddr(CurrentDrawing().Store().heads.symbolTable.symbols.first); }

// The address lies above the variable. A null address answers false without a read, so a macro can
// loop with MacroSymFirst, this and MacroSymNext until it gets false.
void MacroSymGet(MacroMachine& m) {
    const lgl_addr address = m.Stack().PopEntAddr();
    const MacroAddr variable = m.Stack().PopAddr();
    const auto symbol = address ? sym_get(address) : std::nullopt;
    if (symbol) MacroPutSym(m.Memory(), variable, *symbol);
    m.Stack().PushBool(symbol.has_value());
}

void MacroSymNext(MacroMachine& m) { m.Stack().PushEntAddr(PopSymbol(m).symbol.next); }

void MacroSymAddress(MacroMachine& m) { m.Stack().PushEntAddr(PopSymbol(m).symbol.addr); }

void MacroSymName(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteString(m, dest, PopSymbol(m).symbol.name.view());
}

// The variable for the result lies above the name, and is written only when a symbol has that
// name.
void MacroSymFind(MacroMachine& m) {
    const MacroAddr result = m.Stack().PopAddr();
    const auto symbol = FindSymbolByName(CurrentDrawing(), ReadString(m, PopStringArgument(m)));
    if (symbol) MacroPutSym(m.Memory(), result, *symbol);
    m.Stack().PushBool(symbol.has_value());
}

void MacroSymRefCount(MacroMachine& m) { m.Stack().PushInt(static_cast<std::int16_t>(PopSymbol(m).symbol.refCount)); }

void MacroSymUsed(MacroMachine& m) { m.Stack().PushBool(PopSymbol(m).symbol.used); }

// Runs sym_ref over the macro's mode without sym_clearRef before it, unlike MacroSymPurge; marks
// that are already set are not cleared here.
void MacroSymMarkUsed(MacroMachine& m) { sym_ref(PopMode(m).mode); }

void MacroSymCount(MacroMachine& m) {
    // A local copy of the mode, which is not written back to the macro.
    TModeRec mode = PopMode(m).mode;
    sym_count(mode);
}

// Stores the macro's symbol in the drawing; the macro's variable is not rewritten.
void MacroSymUpdate(MacroMachine& m) {
    SymbolVar var = PopSymbol(m);
    sym_update(var.symbol);
}

// Deletes the symbols that nothing in the drawing uses. It takes nothing from the stack and pushes
// no answer.
void MacroSymPurge(MacroMachine&) {
    Drawing& drawing = CurrentDrawing();
    TModeRec mode = mode_init(drawing);
    // A symbol in use only on a layer that the scan left out would be taken for unused and
    // deleted.
    mode_lyr(mode, Scan::AllLayers);
    // The old marks have to go before the new ones are set, or a symbol that is no longer used
    // would keep its mark and stay.
    sym_clearRef(drawing);
    sym_ref(mode);
    // Collected first and deleted afterwards, so that the symbol chain does not change while it is
    // being walked.
    std::vector<TSymbolRec> unused;
    for (const TSymbolRec& symbol : Symbols(drawing)) {
        if (!symbol.used) unused.push_back(symbol);
    }
    for (const TSymbolRec& symbol : unused) DeleteSymbol(symbol);
}

void MacroSymFirstAttr(MacroMachine& m) { m.Stack().PushEntAddr(PopSymbol(m).symbol.attributes.first); }

void MacroSymFindAttr(MacroMachine& m) {
    const FindRequest request = PopFind(m);
    Answer(m, request, AtrFindInChain(PopSymbol(m).symbol, request.name));
}

// From the top of the stack: attribute variable, name, address of the symbol to start at, symbol
// variable. Starts at that symbol and stops at the first one that has the attribute. In a chain A,
// B, C with the attribute on B, the macro gets B and true; if none has it, it gets C, the last one
// read, and false. With a null start neither variable is written.
void MacroSymWithAttr(MacroMachine& m) {
    const FindRequest request = PopFind(m);
    lgl_addr at = m.Stack().PopEntAddr();
    const MacroAddr symbolVariable = m.Stack().PopAddr();
    std::optional<TSymbolRec> last;
    std::optional<TAttribRec> found;
    // The chain is followed as it is linked, and a chain that runs in a circle ends where it began.
    std::set<lgl_addr> seen;
    // The insert fails on an address that was met before, which ends a circular chain.
    while (at && !found && seen.insert(at).second) {
        const auto symbol = sym_get(at);
        if (!symbol) break;
        last = symbol;
        found = AtrFindInChain(*symbol, request.name);
        at = symbol->next;
    }
    if (last) MacroPutSym(m.Memory(), symbolVariable, *last);
    Answer(m, request, found);
}

// The attribute lies above the symbol. Both variables are written back after a success, so the
// macro goes on with the records as the chain now has them. A refusal raises an error and changes
// neither variable, nor is the symbol stored.
void MacroSymAddAttr(MacroMachine& m) {
    AttribVar attribute = PopAttrib(m);
    SymbolVar symbol = PopSymbol(m);
    if (!AddAtrToChain(symbol.symbol, attribute.attribute)) {
        m.MacroError(msg::MacroAttribRefused);
        return;
    }
    sym_update(symbol.symbol);
    PutBack(m, attribute);
    PutBack(m, symbol);
}

// Only the symbol variable is written back; the attribute variable still holds the deleted
// attribute's old record.
void MacroSymDelAttr(MacroMachine& m) {
    const AttribVar attribute = PopAttrib(m);
    SymbolVar symbol = PopSymbol(m);
    DelAtrFromChain(symbol.symbol, attribute.attribute);
    PutBack(m, symbol);
    sym_update(symbol.symbol);
}

void MacroAtrInit(MacroMachine& m) {
    // Popped before the call below, which pops the variable's address; within one call the order
    // of the two would not be fixed. A number that is no valid kind makes an integer attribute.
    const auto kind = static_cast<AttribKind>(m.Stack().PopInt());
    MacroPutAtr(m.Memory(), m.Stack().PopAddr(), atr_init(IsValidKind(kind) ? kind : AttribKind::Integer));
}

void MacroAtrGet(MacroMachine& m) {
    const lgl_addr address = m.Stack().PopEntAddr();
    const MacroAddr variable = m.Stack().PopAddr();
    const auto attribute = address ? atr_get(address) : std::nullopt;
    if (attribute) MacroPutAtr(m.Memory(), variable, *attribute);
    m.Stack().PushBool(attribute.has_value());
}

// Carries the changes made by the setters from the macro's variable to the drawing.
void MacroAtrUpdate(MacroMachine& m) {
    AttribVar var = PopAttrib(m);
    atr_update(var.attribute);
}

void MacroAtrKind(MacroMachine& m) {
    m.Stack().PushInt(static_cast<std::int16_t>(static_cast<int>(PopAttrib(m).attribute.kind)));
}

void MacroAtrNext(MacroMachine& m) { m.Stack().PushEntAddr(PopAttrib(m).attribute.next); }

void MacroAtrName(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteString(m, dest, PopAttrib(m).attribute.name.view());
}

void MacroAtrRename(MacroMachine& m) {
    // The new value lies above the attribute variable, so it must be popped before ChangeAttrib
    // pops the variable. The setters below keep the same order.
    const std::string name = PopAttribName(m);
    ChangeAttrib(m, [&](TAttribRec& attribute) { attribute.name = name; });
}

// Makes a text through atr_2str in the drawing's units, whereas MacroAtrString reads the text
// field as it stands.
void MacroAtrText(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteString(m, dest, Cut(atr_2str(PopAttrib(m).attribute, CurrentDrawing().Vars().units), MaxAttribText));
}

// The getters and setters for integer, real, string and point do not look at the kind; the macro
// has to ask MacroAtrKind for the field that applies.
void MacroAtrInteger(MacroMachine& m) { m.Stack().PushInt(static_cast<std::int16_t>(PopAttrib(m).attribute.integer)); }

void MacroAtrSetInteger(MacroMachine& m) {
    const std::int32_t value = m.Stack().PopInt();
    ChangeAttrib(m, [value](TAttribRec& attribute) { attribute.integer = value; });
}

void MacroAtrReal(MacroMachine& m) { m.Stack().PushReal(PopAttrib(m).attribute.real); }

void MacroAtrSetReal(MacroMachine& m) {
    const double value = m.Stack().PopReal();
    ChangeAttrib(m, [value](TAttribRec& attribute) { attribute.real = value; });
}

void MacroAtrString(MacroMachine& m) {
    const StringArgument dest = PopStringArgument(m);
    WriteString(m, dest, Cut(std::string(PopAttrib(m).attribute.text.view()), MaxAttribText));
}

void MacroAtrSetString(MacroMachine& m) {
    const std::string text = Cut(ReadString(m, PopStringArgument(m)), MaxAttribText);
    ChangeAttrib(m, [&](TAttribRec& attribute) { attribute.text = text; });
}

void MacroAtrPoint(MacroMachine& m) {
    const MacroAddr dest = m.Stack().PopAddr();
    MacroPutPnt(m.Memory(), dest, PopAttrib(m).attribute.point);
}

void MacroAtrSetPoint(MacroMachine& m) {
    const Point point = PopPoint(m);
    ChangeAttrib(m, [point](TAttribRec& attribute) { attribute.point = point; });
}

void MacroEntFirstAttr(MacroMachine& m) { m.Stack().PushEntAddr(PopEntity(m).ent.attributes.first); }

void MacroEntFindAttr(MacroMachine& m) {
    const FindRequest request = PopFind(m);
    Answer(m, request, AtrFindInChain(PopEntity(m).ent, request.name));
}

// The attribute lies above the entity. The entity is stored first, then both variables are written
// back.
void MacroEntAddAttr(MacroMachine& m) {
    AttribVar attribute = PopAttrib(m);
    EntityVar ent = PopEntity(m);
    // A locked layer ends the call without an error or an answer, and the macro's variables stay
    // as they were.
    if (!LayerUnlocked(ent.ent.layer)) return;
    if (!AddAtrToChain(ent.ent, attribute.attribute)) {
        m.MacroError(msg::MacroAttribRefusedHere);
        return;
    }
    UpdateEntityInPlace(ent.ent);
    PutBack(m, attribute);
    PutBack(m, ent);
}

void MacroEntDelAttr(MacroMachine& m) {
    const AttribVar attribute = PopAttrib(m);
    EntityVar ent = PopEntity(m);
    // Tested before the chain is touched, so nothing is deleted from an entity on a locked layer.
    if (!LayerUnlocked(ent.ent.layer)) return;
    DelAtrFromChain(ent.ent, attribute.attribute);
    PutBack(m, ent);
    UpdateEntityInPlace(ent.ent);
}

void MacroLayerFirstAttr(MacroMachine& m) {
    const auto layer = PopLayer(m);
    // Without a layer a null address is pushed: the macro expects an answer on the stack in either
    // case.
    m.Stack().PushEntAddr(layer ? layer->attributes.first : lgl_addr{});
}

void MacroLayerFindAttr(MacroMachine& m) {
    const FindRequest request = PopFind(m);
    const auto layer = PopLayer(m);
    Answer(m, request, layer ? AtrFindInChain(*layer, request.name) : std::nullopt);
}

// The layer comes as an address and not as a variable, so only the attribute is written back. A
// missing or locked layer ends the call silently, while a refused attribute raises an error.
void MacroLayerAddAttr(MacroMachine& m) {
    AttribVar attribute = PopAttrib(m);
    auto layer = PopLayer(m);
    if (!layer || !LayerUnlocked(*layer)) return;
    if (!AddAtrToChain(*layer, attribute.attribute)) {
        m.MacroError(msg::MacroAttribRefusedHere);
        return;
    }
    lyr_put(*layer);
    PutBack(m, attribute);
}

void MacroLayerDelAttr(MacroMachine& m) {
    const AttribVar attribute = PopAttrib(m);
    auto layer = PopLayer(m);
    if (!layer || !LayerUnlocked(*layer)) return;
    DelAtrFromChain(*layer, attribute.attribute);
    // Stores the layer with its changed chain; without this the deletion would be made only in the
    // local copy of the layer.
    lyr_put(*layer);
}

void MacroSysFirstAttr(MacroMachine& m) {
    m.Stack().PushEntAddr(CurrentDrawing().Store().heads.systemAttributes.first);
}

void MacroSysFindAttr(MacroMachine& m) {
    const FindRequest request = PopFind(m);
    Answer(m, request, AtrFindInChain(AttribChain(CurrentDrawing()), request.name));
}

// The chain hangs on the drawing itself, so there is no owner to pop, no layer lock to test and no
// record to store afterwards.
void MacroSysAddAttr(MacroMachine& m) {
    AttribVar attribute = PopAttrib(m);
    if (!AddAtrToChain(CurrentDrawing(), attribute.attribute)) {
        m.MacroError(msg::MacroAttribRefused);
        return;
    }
    PutBack(m, attribute);
}

void MacroSysDelAttr(MacroMachine& m) { DelAtrFromChain(CurrentDrawing(), PopAttrib(m).attribute); }

}  // namespace zk
