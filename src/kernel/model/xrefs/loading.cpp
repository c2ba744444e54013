/*
 * Binds xrefs to their drawings when a drawing is opened, on demand, on reload and after copying.
 * A binding is a space number in the record, written through SetXRefSpace: the host itself, or a
 * space acquired for the file. Nested xrefs are loaded next, and opening and reloading then bring
 * layer attributes and extents up to date. The undo journal hears of a drawing's loss before the
 * release and of its gain after the binding, so the order of those calls matters. Missing files
 * and circular references are returned as XRefTrouble, which LoadAllXRefs merges over the whole
 * drawing.
 */
#include "kernel/model/xrefs/loading.h"

#include "base/text/code_page.h"
#include "kernel/journal/journal.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/line_types.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/messages.h"
#include "kernel/model/xrefs/nested_loading.h"
#include "kernel/model/xrefs/xref_layers.h"
#include "kernel/records/hooks.h"
#include "kernel/store/store.h"

namespace zk {
namespace {

constexpr std::string_view FileNameRestAttrib = "ZK-XREF2";  // of converted drawings

const XRefTrouble Missing{.missing = true};

// Keeps a stop point from falling between the changes of a scope.
class [[nodiscard]] OneStep : Pinned {
public:
    // The destructor ends a transaction only if this object began it, so a scope inside another,
    // as when RefreshAllXRefs calls ReloadXRef, must get false from BeginTransaction to leave the
    // outer one open.
    explicit OneStep(Drawing& drawing)
        : journal_(drawing.Journal()), opened_(journal_.IsRecording() && journal_.BeginTransaction()) {}
    ~OneStep() {
        if (opened_) journal_.EndTransaction();
    }

private:
    // Declared ahead of `opened_`, whose initializer uses it.
    TZKUndoBuf& journal_;
    bool opened_;
};

std::int32_t AcquireFile(const TEntityRec& xref, const FilePath& file) {
    return XRefSpaces(*xref.drawing).AcquireSpace(file, xref.nestingOff);
}

// False when the file cannot be loaded.
bool Bind(TEntityRec& xref, const FilePath& file) {
    // The host is asked, not the xref's own drawing, so a nested xref that leads back to the open
    // drawing shows that drawing instead of loading a copy.
    const bool self = IsDrawingFile(HostOf(*xref.drawing), file);
    // A failed load writes Unbound here, and the check below then answers false.
    SetXRefSpace(xref, self ? XRefPart::HostDrawing : AcquireFile(xref, file));
    return IsEntityDrawingLoaded(xref);
}

void NoteLocation(TEntityRec& xref, const FilePath& file) {
    TAttribRec located = atr_init(AttribKind::LongText, XRefLocatedAttrib);
    located.text = file.native();
    PutAttrib(xref, located);
    StoreEntityHeader(xref);
}

void Repath(TEntityRec& xref, const FilePath& file) {
    PutAttrib(xref, XRefFileAttribute(file));
    // The located path is renewed only where one was noted before.
    if (AtrFindInChain(xref, XRefLocatedAttrib)) NoteLocation(xref, file);
}

// For an xref that has just got its drawing. The nested ones come first, because the extents take them in.
XRefTrouble BringUpToDate(TEntityRec& xref, LayerList layers) {
    XRefTrouble trouble = LoadNestedXRefs(xref);
    if (layers == LayerList::Reset) {
        DelAtrsNamed(xref, XRefLayerAttrib);
        AddAllXRefLayerAttrs(xref);
    } else {
        PruneXRefLayerAttrs(xref);
    }
    UpdateXRefExtents(xref);
    return trouble;
}

XRefTrouble LoadAtOpening(TEntityRec& xref) {
    const auto file = GetXRefFileName(xref);
    if (!file || !Bind(xref, *file)) return Missing;
    XRefTrouble trouble = BringUpToDate(xref, LayerList::Refresh);
    xref.drawing->Journal().RecordAddXRefData(xref);
    // The file may have been found elsewhere than the stored name says. The loaded drawing's path
    // is where it was found.
    NoteLocation(xref, GetEntityDrawing(xref)->Path());
    return trouble;
}

void SetNesting(TEntityRec& xref, std::optional<bool> off) {
    if (!off) return;
    xref.nestingOff = *off;
    StoreEntityRecord(xref);
}

XRefTrouble ReloadFromFile(TEntityRec& xref, const FilePath& file, const ReloadOptions& options) {
    const SharedEntityHeads loadsShareWalks;  // of the drawing bound and of those nested in it
    TZKUndoBuf& journal = xref.drawing->Journal();
    // The file may change again, so a walk gets the drawings on either side of the reload from the records alone.
    journal.RecordDelXRefData(xref, TZKUndoBuf::KeepDrawing::Yes);
    // The journal entry above needs the drawing still bound. If this was the last reference, the
    // drawing closes and the file is read afresh; if others hold the space and the file's time is
    // the same, the xref gets the same drawing back.
    ReleaseXRefStore(xref);
    // The nesting switch is part of what identifies a space, so it must be set before the file is
    // acquired.
    SetNesting(xref, options.nestingOff);
    SetXRefSpace(xref, AcquireFile(xref, file));
    // On failure the xref stays unbound: its former drawing has already been given up, and the
    // journal holds the loss alone.
    if (!IsEntityDrawingLoaded(xref)) return Missing;
    XRefTrouble trouble = BringUpToDate(xref, options.layers);
    journal.RecordAddXRefData(xref, TZKUndoBuf::KeepDrawing::Yes);
    return trouble;
}

// A layer file brings the mark (MarkSelfXRefCopy); in its new drawing the xref shows that drawing.
bool PointAtOwnDrawing(TEntityRec& copy) {
    // The deletion doubles as the test: it answers whether the mark was there, and a mark works
    // once.
    if (!DelAtrsNamed(copy, XRefToHostAttrib)) return false;
    DelAtrsNamed(copy, FileNameRestAttrib);
    PutAttrib(copy, XRefFileAttribute(copy.drawing->Path()));
    StoreEntityHeader(copy);
    return true;
}

void MapHiliteLineType(Drawing& source, TEntityRec& copy) {
    Drawing& target = *copy.drawing;
    // A line type's number counts within its own drawing, so it is mapped to the target's.
    if (const auto lineType = GetXRefLineType(copy)) {
        PutAttrib(copy, IntegerAttrib(XRefLineTypeAttrib, MapLineType(source, target, *lineType)));
    }
}

// Version 11 knows no base folder.
void StoreFullFileName(TEntityRec& copy) {
    auto stored = AtrFindInChain(copy, XRefFileAttrib);
    if (!stored) return;
    stored->text = GetXRefFileName(copy)->native();
    atr_update(*stored);
}

void ShareDrawing(const TEntityRec& source, TEntityRec& copy) {
    // Space numbers count in the list of one host. Under another host the same number could mean a
    // different file, so the copy is left as it is.
    if (&HostOf(*source.drawing) != &HostOf(*copy.drawing) || !IsEntityDrawingLoaded(source)) return;
    XRefSpaces(*copy.drawing).ShareSpace(source.xref.space);
    SetXRefSpace(copy, source.xref.space);
    copy.drawing->Journal().RecordAddXRefData(copy);
}

}  // namespace

std::string CircularXRefText(const FilePath& file) {
    return GetMsg(msg::CircularXRefBefore) + FromUtf8(file.native()) + GetMsg(msg::CircularXRefAfter);
}

std::string XRefListText(const std::set<FilePath>& files) {
    std::string text = GetMsg(msg::CircularXRefList);
    for (const FilePath& file : files) text += '\r' + file.native();
    return text;
}

XRefTrouble LoadXRef(TEntityRec& xref, const XRefSource& source) {
    // An xref that already has its drawing is not counted twice, and one with a negative number is
    // left alone.
    if (IsEntityDrawingLoaded(xref) || xref.xref.space < 0) return {};
    auto file = GetXRefFileName(xref);
    if (!file) return Missing;
    // Only the last part of the stored name is kept: folder `b` and name `a/plan` give `b/plan`.
    // The slashes are made uniform first so that filename() splits at the right place.
    if (source.folder) file = *source.folder / WithSlashes(*file).filename();
    const SharedEntityHeads loadsShareWalks;  // of the drawing bound and of those nested in it

    if (source.self) {
        SetXRefSpace(xref, XRefPart::HostDrawing);
    } else if (!Bind(xref, *file)) {
        return Missing;
    }
    // The new path is stored only after the binding has worked, so a failed attempt leaves the old
    // name in place.
    if (source.folder) Repath(xref, *file);
    xref.drawing->Journal().RecordAddXRefData(xref);
    return LoadNestedXRefs(xref);
}

// The entities are gathered once: a walk of the whole drawing costs far more than reading its few xrefs again.
XRefTrouble LoadAllXRefs(Drawing& drawing, XRefLoading loading) {
    const SharedEntityHeads loadsShareWalks;
    std::vector<TEntityRec> xrefs = XRefsOf(drawing);
    // Clear makes the numbering start from 1 again, so a number left in a record could come to
    // mean another file.
    ForgetStoredSpaces(drawing, xrefs);
    XRefSpaces(drawing).Clear();
    XRefTrouble all;
    for (const TEntityRec& unbound : xrefs) {
        // Storing the new number may have moved the chain of the xref's name.
        std::optional<TEntityRec> xref = DbGetEntity(drawing, unbound.addr);
        if (!xref) continue;
        if (loading == XRefLoading::Skip) {
            // The mark lets ReloadXRef tell a skipped xref from one whose file was missing: with
            // `evenSkipped` it loads the first and still passes over the second.
            SetXRefSpace(*xref, XRefPart::Skipped);
            continue;
        }
        XRefTrouble trouble = LoadAtOpening(*xref);
        all.missing |= trouble.missing;
        all.circular.merge(trouble.circular);
    }
    return all;
}

XRefTrouble ReloadXRef(TEntityRec& xref, const ReloadOptions& options) {
    if (!IsEntityDrawingLoaded(xref) && !(options.evenSkipped && xref.xref.space == XRefPart::Skipped)) return {};
    const OneStep step(*xref.drawing);
    // An xref to its own drawing may be skipped or bound to a loaded copy; either way it is tied
    // to the host before the choice below.
    if (options.evenSkipped && IsSelfXRef(xref)) {
        ReleaseXRefStore(xref);
        SetXRefSpace(xref, XRefPart::HostDrawing);
    }

    const bool self = xref.xref.space == XRefPart::HostDrawing || IsSelfXRef(xref);
    const auto file = GetXRefFileName(xref);
    // An xref that shows its own drawing is not read from disk unless `fromFile` asks for it. It
    // just gets its layers and extents renewed.
    if (file && (options.fromFile || !self)) return ReloadFromFile(xref, *file, options);
    SetNesting(xref, options.nestingOff);
    return BringUpToDate(xref, options.layers);
}

bool RefreshAllXRefs(Drawing& drawing, const RefreshOptions& options) {
    const BusyCursor busy;
    bool redrawn = false;
    // A refresh that is not recorded makes no step, and names none that another makes.
    const bool recorded = drawing.Journal().IsRecording();
    {
        // One transaction spans all the xrefs, so a single undo step takes back the whole refresh.
        const OneStep step(drawing);
        for (TEntityRec& xref : XRefsOf(drawing)) {
            if (options.selfOnly && !IsSelfXRef(xref)) continue;
            // A reset rewrites the xref's layer attributes, so xrefs on locked layers are passed
            // over.
            if (options.layers == LayerList::Reset && !DbLayerUnlocked(drawing, xref.layer)) continue;
            if (recorded) drawing.Journal().SetStopLabel(options.stopLabel);

            const bool redraws = options.redraw && Hooks().drawEntity && DbLayerIsOn(drawing, xref.layer);
            // The hook runs on both sides of the reload, first with the xref as it stood, because
            // its contents and extents may change in between.
            if (redraws) Hooks().drawEntity(xref, 0, true);
            ReloadXRef(xref, {.layers = options.layers});
            if (redraws) Hooks().drawEntity(xref, 1, true);
            redrawn |= redraws;
        }
    }
    // Placed after the block, when `step` has ended its transaction.
    if (recorded) drawing.Journal().PlaceStopPoint();
    return redrawn;
}

void FixUpXRefCopy(const TEntityRec& source, TEntityRec& copy, BindCopy bind) {
    if (copy.drawing->Store().fileKind == FileKind::Drawing11) StoreFullFileName(copy);
    MapHiliteLineType(*source.drawing, copy);
    if (bind == BindCopy::No) return ShareDrawing(source, copy);

    const bool showsOwnDrawing = source.drawing == copy.drawing && source.xref.space == XRefPart::HostDrawing;
    // PointAtOwnDrawing stands first because it must run whatever the other operand says: it also
    // removes the mark and rewrites the file name.
    LoadXRef(copy, {.self = PointAtOwnDrawing(copy) || showsOwnDrawing});
}

bool MarkSelfXRefCopy(const TEntityRec& source, TEntityRec& copy) {
    // Having nothing to mark counts as success; false means that the attribute could not be added.
    if (source.kind != EntityKind::XRef || !IsSelfXRef(source)) return true;
    if (!AddAtrToChain(copy, TextAttrib(XRefToHostAttrib, ""))) return false;
    StoreEntityHeader(copy);
    return true;
}

}  // namespace zk
