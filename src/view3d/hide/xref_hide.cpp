/*
 * Turns chosen xrefs into symbols made of their hidden lines in the current view. XRefHideState
 * asks for the selection and hands the xrefs one at a time to HideXRefToSymbol, which runs
 * HideView on that single entity, makes a symbol from the resulting layer and places a reference
 * to it. Attributes on the symbol and on the reference record the file and the view. The command
 * deletes the xref only after its replacement has been placed.
 */
#include "view3d/hide/xref_hide.h"

#include <fmt/format.h>

#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/draw_entity.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/selection/ask_selection.h"
#include "engine/selection/editing.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/removal.h"
#include "kernel/model/selection/highlight.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/model/views/view.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/records/hooks.h"
#include "kernel/store/messages.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/xrefs/binding.h"
#include "symbols/create/create_symbol.h"
#include "view3d/hide/hide_command.h"
#include "view3d/hide/messages.h"

namespace zk {
namespace {

constexpr int XRefHideTiles = 6;
constexpr std::size_t MaxFileAttribText = 81;

// The settings that a hidden-line run of one xref takes, and puts back.
class HideSettingsForXRef : Pinned {
public:
    // The copy in kept_ is made in the initializer list, before the body changes the first
    // setting. Both tile counts are 6, so the run is set to 6 x 6 = 36 tiles.
    explicit HideSettingsForXRef(HideVars& settings) : settings_(settings), kept_(settings) {
        settings.tiled = true;
        settings.clipToWindow = true;
        settings.tilesX = XRefHideTiles;
        settings.tilesY = XRefHideTiles;
    }
    // Puts the whole record back, so a change made to any hide setting during the run is lost with
    // the four set here.
    ~HideSettingsForXRef() { settings_ = kept_; }

private:
    HideVars& settings_;
    HideVars kept_;
};

// Has to be constructed before the scope writes its own message, because the constructor reads the
// text that the destructor puts back.
class MessageLineKept : Pinned {
public:
    MessageLineKept() : text_(GetMsgLineText()) {}
    ~MessageLineKept() { wrtmsg(text_); }

private:
    std::string text_;
};

std::string UniqueSymbolName(Drawing& drawing, const std::string& base) {
    std::string name = base;
    // The number is added to the base and not to the last name tried: with "Plan" and "Plan(1)"
    // taken, the result is "Plan(2)". A free base is returned as it is.
    for (int n = 1; FindSymbolByName(drawing, name); ++n) name = fmt::format("{}({})", base, n);
    return name;
}

TAttribRec LongTextAttrib(std::string_view name, std::string_view value) {
    TAttribRec attribute = atr_init(AttribKind::LongText, name);
    attribute.text = value;
    return attribute;
}

template <class Owner>
bool CopyClipAttributes(const TEntityRec& xref, Owner& target) {
    // An attribute that the xref lacks is passed over and is no failure; only an attribute that
    // cannot be added ends the copying.
    for (const std::string_view name : {XClipOnAttrib, XClipMinAttrib, XClipMaxAttrib, XClipNoZAttrib}) {
        if (const auto kept = AtrFindInChain(xref, name); kept && !AddAtrToChain(target, TAttribRec(*kept)))
            return false;
    }
    return true;
}

// What the symbol keeps of the xref it stands for.
bool MarkSymbol(TSymbolRec& symbol, const TEntityRec& xref, const Matrix& view, const FilePath& file) {
    // The marks are collected before the first one is added, which leaves a single loop to add
    // them and check for failure.
    std::vector<TAttribRec> marks{XRefMatrixAttrib(XRefViewMatrixAttrib, view)};
    // The whole chain is walked, since an xref can carry several attributes of this name and each
    // gets a mark of its own.
    for (const TAttribRec& listed : Attributes(xref)) {
        if (EqualNoCase(listed.name, XRefLayerAttrib)) marks.push_back(TextAttrib(XRefLayerAttrib, listed.text.str()));
    }
    // The symbol keeps the path without its extension, while the reference gets the full path in
    // HideXRefToSymbol. The copy of the path is needed because replace_extension changes the
    // object it is called on.
    marks.push_back(LongTextAttrib(XRefFileAttrib, FilePath(file).replace_extension().native()));
    if (const auto located = AtrFindInChain(xref, XRefLocatedAttrib)) {
        std::string text = located->text.str();
        // A text of 100 bytes is cut to its first 81; one of 81 or fewer stays whole.
        if (text.size() > MaxFileAttribText) text.resize(MaxFileAttribText);
        marks.push_back(TextAttrib(XRefLocatedAttrib, text));
    }
    for (TAttribRec& mark : marks) {
        // The symbol is written after each attribute, and the first failure stops the marking. The
        // caller then deletes the symbol, so the marks already added need no clean-up here.
        if (!AddAtrToChain(symbol, mark) || !sym_update(symbol)) return false;
    }
    if (!CopyClipAttributes(xref, symbol) || !sym_update(symbol)) return false;
    return AddAtrToChain(symbol, XRefMatrixAttrib(XRefPlacementMatrixAttrib, xref.matrix)) && sym_update(symbol);
}

}  // namespace

XRefHidden HideXRefToSymbol(const TEntityRec& xref) {
    Drawing& drawing = CurrentDrawing();
    const auto file = GetXRefFileName(xref);
    if (!file) return XRefHidden::Failed;
    const MessageLineKept messageLine;
    wrtmsg(GetMsg(msg::HidingXRef) + std::string(Trim(GetXRefDisplayName(xref))) + GetMsg(msg::HidingXRefEnd));
    const Unrecorded quiet(drawing);
    const HideSettingsForXRef settings(drawing.Vars().hide);

    auto layer = CreateLayer(drawing);
    if (!layer) {
        wrterri(msg::DrawingFull);
        return XRefHidden::Failed;
    }
    const auto dropLayer = [&] { (void)lyr_unlink(drawing, layer->addr, LayerStorage::Delete); };
    TModeRec only = mode_init(drawing);
    // Limits the hide to this xref, so other entities neither add lines nor cover any of its own.
    ModeSetSingleEntity(only, xref);
    const HiddenLines lines = HideView(drawing, layer->addr, true, &only);
    if (lines.outcome != HideOutcome::Done) {
        dropLayer();
        if (lines.outcome == HideOutcome::StoreFull) wrterri(msg::DrawingFull);
        // The user's interruption is reported apart from the rest because HideSelected ends its
        // loop on it but goes on to the next xref after a failure.
        return lines.outcome == HideOutcome::Interrupted ? XRefHidden::Interrupted : XRefHidden::Failed;
    }

    TModeRec hidden = mode_init(drawing);
    mode_1lyr(hidden, layer->addr);
    const auto made = MakeSymbolFromEntities(hidden, {}, UniqueSymbolName(drawing, FromUtf8(file->stem().native())));
    // The symbol has been made by now, so the layer can go before the result is checked; the
    // success path and the failure path below then both leave none behind.
    dropLayer();
    if (!made || !made->whole) {
        if (made) DeleteSymbol(made->symbol);
        wrterri(msg::DrawingFull);
        return XRefHidden::Failed;
    }
    TSymbolRec symbol = made->symbol;
    const Matrix view = CurrentView(drawing).matrices.full;
    // The symbol's lines are in view coordinates, so the inverse of the view matrix is what
    // carries them back to where the view sees them. A view without an inverse falls back to a
    // default Matrix.
    const Matrix placed = matinvert(view).value_or(Matrix{});
    auto reference = PlaceBoundSymbol(xref, symbol, placed);
    if (!reference || !MarkSymbol(symbol, xref, view, *file)) {
        // The reference is deleted before the symbol that it refers to.
        if (reference) ent_del(*reference);
        DeleteSymbol(symbol);
        wrterri(msg::DrawingFull);
        return XRefHidden::Failed;
    }
    // Changes only the record in memory; the ent_update below stores the flag together with the
    // attributes.
    reference->referenceFlags |= SymbolRefFromXRef;
    if (!AddAtrToChain(*reference, XRefMatrixAttrib(XRefViewMatrixAttrib, view)) ||
        !AddAtrToChain(*reference, LongTextAttrib(XRefFileAttrib, file->native())) || !ent_update(*reference)) {
        ent_del(*reference);
        DeleteSymbol(symbol);
        wrterri(msg::DrawingFull);
        return XRefHidden::Failed;
    }
    if (LayerIsOn(reference->layer)) ent_draw_dl(*reference, DrawMode::Draw);
    return XRefHidden::Replaced;
}

namespace {

// Replaces the chosen xrefs, one by one, until the user interrupts.
class XRefHideState final : public Command {
    Next Prompt() override {
        return AskSelection(Menu(lbl::HideXRefs).Exit(), msg::SelectXRefsToHide,
                            [](const Selection& selection) { HideSelected(selection); });
    }

    static void HideSelected(TModeRec selection) {
        mode_lyrlocked(selection, LockFilter::Unlocked);
        mode_enttype(selection, EntityKind::XRef);
        const BusyCursor busy;
        // Each address is read again when its turn comes, and one that no longer yields an xref is
        // skipped.
        for (const lgl_addr address : SelectedAddresses(selection)) {
            const auto xref = ent_get(address);
            if (!xref || xref->kind != EntityKind::XRef) continue;
            // The highlight calls get a copy, so the record passed to HideXRefToSymbol is the one
            // that was read.
            TEntityRec shown = *xref;
            hi_lite(true, shown, {.keepInSet = false, .recorded = false});
            hi_lite(false, shown, {.keepInSet = false, .recorded = false});
            const XRefHidden outcome = HideXRefToSymbol(*xref);
            if (outcome != XRefHidden::Replaced) {
                // The xref stays when it was not replaced, so it is drawn again before the loop
                // ends or moves on.
                if (const auto kept = ent_get(address)) ent_draw_dl(*kept, DrawMode::Draw);
                if (outcome == XRefHidden::Interrupted) break;
                continue;
            }
            // Whether or not the display list held it, the xref goes: its replacement stands in its place.
            if (auto replaced = ent_get(address)) {
                ent_draw_dl(*replaced, DrawMode::Erase);
                ent_del(*replaced);
            }
        }
    }
};

}  // namespace

void RegisterXRefHide() { RegisterState<XRefHideState>(StateId::XRefHide); }

}  // namespace zk
