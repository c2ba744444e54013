/*
 * Replaces one xref by a new one that shows another file, and carries over what the old one held.
 * RedefineXRef settles whether settings are kept, finds an address space, adds the new entity to
 * the old one's layer, copies the attributes and layer list, then relinks and deletes the old
 * entity. A RedefineRun is shared by the calls of one run, so an answer for all holds for the
 * xrefs that follow.
 */
#include "layers/xrefs/redefinition.h"

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "display/draw_entity.h"
#include "geometry/space/matrix_analysis.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/clip_boundary.h"
#include "kernel/model/xrefs/loading.h"
#include "kernel/model/xrefs/messages.h"
#include "kernel/model/xrefs/nested_loading.h"
#include "kernel/model/xrefs/xref.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/xrefs/messages.h"
#include "platform/boxes.h"
#include "widgets/messages.h"

namespace zk {
namespace {

constexpr double XRefSpacing = 384;

// The extension of a path begins with its dot, so one is put before the message's text. Case does
// not matter.
bool IsSpreadsheet(const FilePath& file) {
    return EqualNoCase(file.extension().native(), "." + std::string(GetMsg(msg::SpreadsheetExtension)));
}

// The file attribute goes first; when it cannot be added, nothing else is copied.
void CopyAttributes(const TEntityRec& old, TEntityRec& xref, const FilePath& file) {
    if (!AddAtrToChain(xref, XRefFileAttribute(file))) return;
    StoreEntityHeader(xref);
    for (const std::string_view name : {XRefHiliteAttrib, XRefColourAttrib, XRefLineTypeAttrib, XRefSpacingAttrib}) {
        if (const auto kept = AtrFindInChain(old, name)) AddAtrToChain(xref, TAttribRec(*kept));
    }
    if (AtrFindInChain(old, XRefSpacingAttrib)) AddAtrToChain(xref, TextAttrib(XRefLocatedAttrib, file.native()));
    if (const auto shown = AtrFindInChain(old, XRefDisplayNameAttrib)) AddAtrToChain(xref, TAttribRec(*shown));
    StoreEntityHeader(xref);
}

// The names that the new drawing lacks go; without any left, or without keeping, it shows all that is on.
void CopyLayerList(const TEntityRec& old, TEntityRec& xref, bool keep) {
    if (keep) {
        for (const TAttribRec& listed : Attributes(old)) {
            if (EqualNoCase(listed.name, XRefLayerAttrib)) AddAtrToChain(xref, TAttribRec(listed));
        }
        // Pruning works on the stored entity, so the record is read again before the list is
        // looked at. When no name survives, the clip is not carried over either.
        PruneXRefLayerAttrs(xref);
        xref = *ent_get(xref.addr);
    }
    if (keep && AtrFindInChain(xref, XRefLayerAttrib)) {
        (void)TransformXClip(old, xref, {});
    } else {
        AddAllXRefLayerAttrs(xref);
    }
}

}  // namespace

// A positive count is the number of xrefs still to ask about. A run of 3 offers the answers for
// all at 3 and 2, and only Yes and No at 1. It must not be asked more often than its count,
// because the countdown would pass 0 and reach -1, which means YesToAll.
bool RedefineRun::Keeps(std::string_view shownName) {
    if (remaining_ == YesToAll) return true;
    if (remaining_ == NoToAll) return false;
    Buttons buttons{Button::Yes, Button::No};
    if (remaining_ >= 2) buttons = {Button::Yes, Button::No, Button::NoToAll, Button::YesToAll};
    const Button answer =
        ShowMsgDlg(GetMsg(msg::KeepXRefSettings) + "\r" + std::string(shownName), BoxKind::Confirmation, buttons);
    remaining_ = answer == Button::NoToAll ? NoToAll : answer == Button::YesToAll ? YesToAll : remaining_ - 1;
    return answer == Button::Yes || answer == Button::YesToAll;
}

std::optional<TEntityRec> RedefineXRef(const TEntityRec& xref, const FilePath& file, std::string_view shownName,
                                       RedefineRun& run, const RedefineOptions& options) {
    // The question comes up only when neither option settles it and the file is no spreadsheet; a
    // spreadsheet without options starts afresh.
    const bool keep = options.repath || options.keepLayers || (!IsSpreadsheet(file) && run.Keeps(shownName));
    if (!FileExists(file)) return std::nullopt;
    Drawing& host = *xref.drawing;
    TEntityRec old = xref;

    TEntityRec redefined = DbInitEntity(host, EntityKind::XRef);
    if (IsDrawingFile(host, file)) {
        redefined.xref.space = XRefPart::HostDrawing;
        XRefSpaces(host).NoteHostShown();
    } else {
        // A space of zero or less means that none could be had. Nothing has been erased or added
        // yet, so returning here leaves the old xref as it was.
        redefined.xref.space = XRefSpaces(host).AcquireSpace(file, old.nestingOff);
        if (redefined.xref.space <= 0) return std::nullopt;
    }
    ent_draw_dl(old, DrawMode::Erase);
    redefined.xref.name = file.filename().native();
    if (!AddEntityToLayer(host, redefined, host.Vars().style, old.layer)) {
        XRefSpaces(host).ReleaseSpace(redefined.xref.space);
        ent_draw_dl(old, DrawMode::Draw);
        return std::nullopt;
    }
    // The spacing follows the scale in plan: an xref enlarged twice gets 384 * 2 = 768.
    redefined.spacing = XRefSpacing * mat_scalefactor(old.matrix, Measured::InPlan);
    redefined.matrix = old.matrix;
    redefined.nestingOff = old.nestingOff;
    redefined.keepReadable = old.keepReadable;
    redefined.lineType = old.lineType;
    StoreEntityRecord(redefined);

    CopyAttributes(old, redefined, file);
    CopyLayerList(old, redefined, keep);
    UpdateXRefExtents(redefined);
    redefined = *ent_get(redefined.addr);
    ent_relink(old, redefined);
    // Relinking changes the stored record, so the old one is read again before it is deleted.
    old = *ent_get(old.addr);
    ent_del(old);

    // Nested xrefs are loaded once the new entity stands in its place; the record is then read
    // again, so that it is drawn and returned as stored.
    const XRefTrouble trouble = LoadNestedXRefs(redefined);
    if (options.last && trouble.missing) wrterri(msg::NestedXRefsMissing);
    if (options.last && !options.keepLayers && !trouble.circular.empty()) wrterr(CircularXRefText(file));
    redefined = *ent_get(redefined.addr);
    if (LayerIsOn(redefined.layer)) ent_draw_dl(redefined, DrawMode::Draw);
    return redefined;
}

}  // namespace zk
