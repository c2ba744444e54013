// The records of what belongs to references: the values of a symbol reference, and the drawing behind an xref.
#include <fmt/format.h>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/symbols/instance_values.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/loading.h"

namespace zk {
namespace {

// Owns copies of both texts in full, so it does not depend on the views passed in, and either
// direction can be written without the other.
class TZKUndoRecEditSymAttributes final : public TZKUndoAddrRec {
public:
    TZKUndoRecEditSymAttributes(TrackedAddress reference, std::string_view oldText, std::string_view newText)
        : TZKUndoAddrRec(reference), oldText_(oldText), newText_(newText) {}

    void Apply(Replay& replay, Direction direction) override {
        // The reference is looked up through its tracked address, as it may have been recreated
        // elsewhere since the edit. Where it is not found, nothing is written or announced.
        const lgl_addr address = replay.Find(subject_);
        if (!address) return;
        lgl_addr values = SymbolValues.Get(replay.store, address);
        if (!WriteTextBlock(replay.drawing, values, direction == Direction::Redo ? newText_ : oldText_)) return;
        // The address is stored after the text is written, as WriteTextBlock leaves it. A failed
        // write has returned by now, with the reference's field untouched and no change announced.
        SymbolValues.Set(replay.store, address, values);
        replay.Announce(subject_, EntityChange::Changed);
    }

    std::string Describe() const override {
        return "Change symbol attributes of " + EntityLabel(EntityKind::SymbolRef, subject_);
    }

private:
    std::string oldText_;
    std::string newText_;
};

class TZKUndoRecAddDelXREFData final : public TZKUndoRecAddDel {
public:
    TZKUndoRecAddDelXREFData(TrackedAddress xref, Edit edit, std::unique_ptr<SpaceHold> kept)
        : TZKUndoRecAddDel(xref, edit), kept_(std::move(kept)) {}

    std::string Describe() const override {
        return fmt::format("{}  XREF Data Space for{}", edit_ == Edit::Add ? "Create" : "Delete",
                           EntityLabel(EntityKind::XRef, subject_));
    }

private:
    // Binds the xref again, to the held drawing where there is one and otherwise by loading. A
    // hold that gives no number is treated like no hold at all.
    void Make(Replay& replay) override {
        const lgl_addr address = replay.Find(subject_);
        if (!address) return;
        // Written before the record is read, so that the copy fetched below already carries the
        // unbound state and no earlier space number. It is also the state that remains if that
        // read fails.
        XRefSpace.Set(replay.store, address, XRefPart::Unbound);
        auto xref = DbGetEntity(replay.drawing, address);
        if (!xref) return;
        if (const auto kept = kept_ ? kept_->Number() : std::nullopt) {
            XRefSpaces(replay.drawing).ShareSpace(*kept);
            SetXRefSpace(*xref, *kept);
        } else {
            LoadXRef(*xref);
        }
    }

    void Remove(Replay& replay, lgl_addr address) override {
        // The release works from the record as read while it still names its space, so the field
        // is reset only afterwards. The reset happens even where the record cannot be read.
        if (auto xref = DbGetEntity(replay.drawing, address)) ReleaseXRefStore(*xref);
        XRefSpace.Set(replay.store, address, XRefPart::Unbound);
    }

    std::unique_ptr<SpaceHold> kept_;  // the drawing that a walk binds again; none to load the file afresh
};

// The hold is taken on the space that the passed record names, at the time of recording, so
// callers must record before they clear that field.
std::unique_ptr<SpaceHold> KeptDrawing(const TEntityRec& xref, TZKUndoBuf::KeepDrawing keep) {
    if (keep == TZKUndoBuf::KeepDrawing::No) return nullptr;
    return XRefSpaces(*xref.drawing).Hold(xref.xref.space);
}

}  // namespace

void TZKUndoBuf::RecordEditSymAttributes(const TEntityRec& ent, std::string_view oldText, std::string_view newText) {
    if (!Records(ent.drawing)) return;
    AddRecord(std::make_unique<TZKUndoRecEditSymAttributes>(replay_->Track(ent.addr), oldText, newText));
}

void TZKUndoBuf::RecordAddXRefData(const TEntityRec& ent, KeepDrawing keep) {
    // Tested first, so that without recording no address is tracked and no drawing is held.
    if (!Records(ent.drawing)) return;
    AddRecord(std::make_unique<TZKUndoRecAddDelXREFData>(replay_->Track(ent.addr), Edit::Add, KeptDrawing(ent, keep)));
}

void TZKUndoBuf::RecordDelXRefData(const TEntityRec& ent, KeepDrawing keep) {
    if (!Records(ent.drawing)) return;
    AddRecord(
        std::make_unique<TZKUndoRecAddDelXREFData>(replay_->Track(ent.addr), Edit::Delete, KeptDrawing(ent, keep)));
}

}  // namespace zk
