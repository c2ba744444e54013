#include "kernel/model/header/header_page.h"

#include <fmt/format.h>

#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/version.h"
#include "kernel/model/attributes/attribute_storage.h"
#include "kernel/model/attributes/attributes.h"
#include "kernel/model/drawing_defaults.h"
#include "kernel/model/fills/fill.h"
#include "kernel/model/header/header_layout.h"
#include "kernel/model/header/line_type_storage.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/linetypes/messages.h"
#include "kernel/model/objects/relink.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/model/texts/drawing_fonts.h"
#include "kernel/store/blob.h"
#include "kernel/store/db_error.h"
#include "kernel/vars/scales.h"
#include "kernel/vars/vars_storage.h"

namespace zk {
namespace {

using ObjectDefaultsBlob = std::array<std::byte, ObjectDefaultsSize>;

void ReadObjectDefaults(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    ObjectDefaultsBlob blob;
    if (ReadBlobInto(store, store.heads.objectDefaults, blob) == blob.size()) {
        UnpackObjectDefaults(blob, drawing.Vars().objects);
    }
}

bool WriteObjectDefaults(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    const auto* styles = drawing.Find<TStyleListObject>();
    if (styles && !styles->SaveToDrawing(drawing.Vars().objects.styleIndex)) return false;

    ObjectDefaultsBlob blob{};
    ReadBlobInto(store, store.heads.objectDefaults, blob);  // for the bytes that are not ours
    PackObjectDefaults(drawing.Vars().objects, blob);
    return WriteBlobChain(store, store.heads.objectDefaults, blob);
}

// Broken chains must not keep a drawing from opening, for only an open drawing can be repaired. The objects that are
// passed over are loaded when they are first read.
void RelinkReachableObjects(Drawing& drawing) {
    const QuietDbErrors quiet;
    try {
        RelinkDrawingSmartEntities(drawing);
    } catch (const EZandrikInvalidOperation&) {
    }
}

void MendSystemAttributes(Drawing& drawing) {
    ChainEnds& chain = drawing.Store().heads.systemAttributes;
    if (!drawing.Store().IsValidAddr(chain.first)) chain = {};
    if (Read_Ini_Bool("General", "RepairSysAttribs", true)) RepairSysAttribChain(drawing, chain);
}

// A drawing lists the releases that have saved it, each with the last time. A full one is saved without.
void StampVersionAttribute(Drawing& drawing) {
    const Unrecorded pause(drawing);
    const auto [year, month, day, time] = GetClockParts();
    const std::string now = fmt::format("{}-{:02}-{:02} {}", year, month, day, FormatElapsed(SecondsOfDay(time)));
    PutAttrib(drawing, TextAttrib(ProgramVersion(), now));
}

TDrawingVars VarsToStore(TDrawingVars vars, FileKind kind) {
    vars.version = VarsVersionOf(kind);
    if (kind == FileKind::Drawing11) vars.walls.style = vars.doors.style = vars.windows.style = "";
    return vars;
}

}  // namespace

HeaderResult ReadHeaderPage(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    const HeaderResult version = UnpackHeaderText(store.HeaderPage());
    if (!version) return version;

    TDrawingVars& vars = drawing.Vars();
    vars = {.session = vars.session};
    UnpackHeaderVars(store.HeaderPage(), vars);
    store.heads = UnpackChainHeads(store.HeaderPage(), vars.version);
    UnpackVarTexts(ReadBlobText(store, store.heads.varTexts), vars);
    InitOldDrawingDefaults(vars, vars.version);
    ReadObjectDefaults(drawing);
    Styles(drawing).LoadFromDrawing(vars.objects.styleIndex);
    LoadLineTypesOfDrawing(drawing);
    RelinkReachableObjects(drawing);
    return version;
}

HeaderResult LoadDrawingVars(Drawing& drawing) {
    const HeaderResult version = ReadHeaderPage(drawing);
    if (!version) return version;
    MendSystemAttributes(drawing);
    ReadDrawingTTFNames(drawing);
    UpdateScaleFactors(drawing.Vars());
    return version;
}

bool SaveDrawingVars(Drawing& drawing) {
    if (drawing.Store().fileKind != FileKind::Drawing11) StampVersionAttribute(drawing);
    SaveFillDefaults(drawing);
    // A store too full for these is still worth saving: the header holds the font names as well.
    WriteDrawingTTFNames(drawing);
    return PutHeaderVars(drawing);
}

bool PutHeaderVars(Drawing& drawing) {
    TDrawingStore& store = drawing.Store();
    const bool isOld = store.fileKind == FileKind::Drawing11;
    if (!isOld && !WriteObjectDefaults(drawing)) return false;

    const TDrawingVars vars = VarsToStore(drawing.Vars(), store.fileKind);
    if (!WriteBlobChain(store, store.heads.varTexts, PackVarTexts(vars))) return false;
    // Line types can be loaded again, so they do not keep a full drawing from being saved.
    if (!StoreLineTypes(drawing)) wrterri(msg::LineTypesNotSaved);

    const int layerCount = numlayer(drawing);
    const PageBytes page = store.HeaderPage(ForWriting);
    PackHeaderText(store.fileKind, page);
    PackHeaderVars(vars, page);
    PackChainHeads(store.heads, layerCount, page);
    if (isOld) ClearNewerAreas(page);
    return true;
}

}  // namespace zk
