#include "base/settings/preferences.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/matrix_repair.h"
#include "kernel/model/storage/entity_hooks.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/font_attributes.h"
#include "kernel/model/storage/formed_entity.h"
#include "kernel/model/storage/name_chain.h"
#include "kernel/model/switches.h"

namespace zk {
namespace {

// Nothing when the matrix is sound. A cell that mat_fixbad replaces was never the identity's 0 or 1, so what it gives
// always differs from the record's matrix; only the ellipse's repair may leave it as it was.
std::optional<Matrix> RepairedMatrix(const TEntityRec& ent) {
    const auto correction = MatrixCorrection{Prefs().matrixCorrection};
    std::optional<Matrix> repaired = mat_fixbad(ent.matrix, correction);
    if (ent.kind != EntityKind::Ellipse) return repaired;
    const Matrix diagonal = mat_fixdiag(repaired.value_or(ent.matrix), correction);
    if (diagonal == ent.matrix) return std::nullopt;
    return diagonal;
}

bool RepairRecordMatrix(TEntityRec& ent) {
    using enum EntityKind;
    // A matrix that only equals the identity, with a -0 cell, is sound and goes the long way.
    if (IsOneOf(ent.kind, Line, Line3d, Bezier, BSpline, Marker, Dimension) || IsIdentityBits(ent.matrix)) return false;
    const std::optional<Matrix> repaired = RepairedMatrix(ent);
    if (!repaired) return false;
    ent.matrix = *repaired;
    return true;
}

enum class Mending : bool { Store, RecordAlone };

// The record is always repaired; the store only where it may be written, and the reader lets it be.
void RepairMatrix(Drawing& drawing, TEntityRec& ent, Mending mending) {
    if (!RepairRecordMatrix(ent) || mending == Mending::RecordAlone) return;
    if (!drawing.Store().IsReadOnly() && !drawing.Get<RepairSuspension>().on) WriteEntityHead(drawing.Store(), ent);
}

enum class Font : bool { FromBlocks, Completed };

// Adds what the entity keeps outside its own chain.
void ReadDependents(Drawing& drawing, TEntityRec& ent, ObjectLoad load, Font font) {
    if (HasFont(ent.kind)) {
        if (font == Font::Completed) ReadEntityFontAttribs(ent);
    } else if (ent.kind == EntityKind::SymbolRef) {
        ent.symbolRef.name = ReadNameChain(drawing.Store(), ent.symbolRef.nameChain);
    } else if (ent.kind == EntityKind::XRef) {
        ent.xref.name = ReadNameChain(drawing.Store(), ent.xref.nameChain);
    } else if (IsObjectEntityKind(ent.kind)) {
        EntityFloorHooks().readObject(ent, load);
    }
}

enum class Reading : bool { Whole, Over };

bool ReadEntity(Drawing& drawing, lgl_addr address, TEntityRec& ent, ObjectLoad load, Font font,
                Reading reading = Reading::Whole, Mending mending = Mending::Store) {
    const bool read = reading == Reading::Over ? ReadEntityBlocksOver(drawing.Store(), address, ent)
                                               : ReadEntityBlocks(drawing.Store(), address, ent);
    if (!read) return false;
    ent.addr = address;
    ent.drawing = drawing;
    RepairMatrix(drawing, ent, mending);
    ReadDependents(drawing, ent, load, font);
    return true;
}

}  // namespace

bool DbGetEntity(Drawing& drawing, lgl_addr address, TEntityRec& ent, ObjectLoad load) {
    return ReadEntity(drawing, address, ent, load, Font::Completed);
}

bool DbGetEntityToDelete(Drawing& drawing, lgl_addr address, TEntityRec& ent) {
    return ReadEntity(drawing, address, ent, ObjectLoad::Cached, Font::FromBlocks);
}

bool DbGetEntityOver(Drawing& drawing, lgl_addr address, TEntityRec& ent, ObjectLoad load) {
    return ReadEntity(drawing, address, ent, load, Font::Completed, Reading::Over);
}

bool DbGetEntityOverUnwritten(Drawing& drawing, lgl_addr address, TEntityRec& ent) {
    return ReadEntity(drawing, address, ent, ObjectLoad::Cached, Font::Completed, Reading::Over, Mending::RecordAlone);
}

std::optional<TEntityRec> DbGetEntity(Drawing& drawing, lgl_addr address, ObjectLoad load) {
    std::optional<TEntityRec> ent(std::in_place);
    if (!DbGetEntity(drawing, address, *ent, load)) ent.reset();
    return ent;
}

bool DbReadFormedEntityOver(Drawing& drawing, std::span<const Block> blocks, TEntityRec& ent) {
    if (!ReadEntityImageOver(blocks, ent)) return false;
    ent.addr = {};
    ent.drawing = drawing;
    RepairRecordMatrix(ent);
    return true;
}

ChainRange<TEntityRec> EntityChain(Drawing& drawing, lgl_addr first) {
    const auto read = [](Drawing& from, lgl_addr address) { return DbGetEntity(from, address); };
    return {drawing, first, read, &TEntityRec::next};
}

}  // namespace zk
