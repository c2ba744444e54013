// The record of a symbol's definition, which a redefinition replaces, or which fills a symbol that it adds.
#include "kernel/model/undo/symbol_records.h"

#include <fmt/format.h>

#include <atomic>
#include <memory>

#include "kernel/journal/journal.h"
#include "kernel/journal/records.h"
#include "kernel/model/symbols/symbol_copy.h"
#include "kernel/model/symbols/symbol_index.h"
#include "kernel/model/symbols/symbol_storage.h"
#include "kernel/model/symbols/symbols.h"
#include "kernel/store/chains.h"

namespace zk {
namespace {

std::atomic<int> keptDefinitions = 0;

// A definition as it stood: a copy of its entities and attributes in a drawing that holds nothing else, so that what
// the copy takes goes with it, and the record's other fields as the drawing held them.
class KeptDefinition : Pinned {
public:
    // Nothing when the copy cannot be made whole.
    static std::unique_ptr<KeptDefinition> Of(const TSymbolRec& symbol) {
        auto kept = std::unique_ptr<KeptDefinition>(new KeptDefinition(symbol));
        std::optional<TSymbolRec> copy = AddSymbolToDrawing(kept->keep_, symbol.name);
        if (!copy || !CopySymbolContents(symbol, *copy) || !sym_update(*copy)) return nullptr;
        kept->copy_ = *copy;
        return kept;
    }

    ~KeptDefinition() { --keptDefinitions; }

    // Puts the definition in the place of the symbol's present one.
    bool PutInto(TSymbolRec symbol) const {
        if (!ReplaceSymbolContents(symbol, copy_)) return false;
        symbol.name = settings_.name;
        symbol.auxAddr = settings_.auxAddr;
        symbol.minPnt = settings_.minPnt;
        symbol.maxPnt = settings_.maxPnt;
        symbol.refCount = settings_.refCount;
        symbol.used = settings_.used;
        symbol.entCount = settings_.entCount;
        symbol.extState = settings_.extState;
        sym_update(symbol);
        return true;
    }

    // The symbol is about to be deleted: its own blocks are kept, so that it can come back where it lay.
    void KeepPlace(TDrawingStore& store, lgl_addr symbol) { place_.emplace(store, symbol, SymbolBlockCount); }
    const std::optional<ChainImage>& Place() const { return place_; }
    const TSymbolRec& Settings() const { return settings_; }

private:
    explicit KeptDefinition(const TSymbolRec& symbol) : settings_(symbol) { ++keptDefinitions; }

    Drawing keep_;
    TSymbolRec copy_;
    TSymbolRec settings_;
    std::optional<ChainImage> place_;
};

// Undo and redo both exchange the definition that the record holds with the one that the drawing holds; a symbol
// that the record added is held by nobody before it.
class TZKUndoRecSymbol final : public TZKUndoRecBase {
public:
    TZKUndoRecSymbol(Replay& replay, const TSymbolRec& symbol, SymbolChange change)
        : subject_(replay.Track(symbol.addr)),
          name_(symbol.name.str()),
          change_(change),
          other_(change == SymbolChange::Redefined ? KeptDefinition::Of(symbol) : nullptr) {}

    // Whether it holds what it is to put back.
    bool Whole() const { return change_ == SymbolChange::Added || other_; }

    // A store without room for what it puts back leaves the symbol as it stands: the record waits for room, as
    // Replay::WaitForRoom says, and is carried out once the walk has freed some.
    void Apply(Replay& replay, Direction direction) override {
        replay.Settled(subject_);
        if (direction == applied_) return;
        const lgl_addr address = replay.Find(subject_);
        std::optional<TSymbolRec> present;
        if (address && replay.drawing.Get<SymbolIndex>().Contains(address)) {
            present = ReadSymbolRecord(replay.drawing, address);
        }
        std::unique_ptr<KeptDefinition> taken;
        if (present) {
            taken = KeptDefinition::Of(*present);
            if (!taken) return replay.WaitForRoom(*this, subject_);
        }
        if (other_ && present) {
            if (!other_->PutInto(*present)) return replay.WaitForRoom(*this, subject_);
        } else if (other_) {
            // A symbol deleted unrecorded, as a purge deletes them, stays deleted: only one that this record took
            // away comes back.
            if (other_->Place() && !Recreate(replay, *other_)) return replay.WaitForRoom(*this, subject_);
        } else if (present) {
            taken->KeepPlace(replay.store, present->addr);
            DeleteSymbol(*present);
        }
        other_ = std::move(taken);
        applied_ = direction;
        replay.pictureOutdated = true;  // every reference to it, and to the symbols that hold it, shows it
    }

    std::string Describe() const override {
        const std::string_view verb = change_ == SymbolChange::Added ? "Add" : "Redefine";
        return fmt::format("{} Symbol {}", verb, name_);
    }

private:
    // Where it lay, as far as those blocks are free, and at the end of the chain, as it was when it went: the symbols
    // after it went before it.
    bool Recreate(Replay& replay, const KeptDefinition& kept) {
        const lgl_addr address = replay.Recreate(subject_, *kept.Place());
        if (!address) return false;
        TSymbolRec symbol = kept.Settings();
        symbol.addr = address;
        symbol.drawing = replay.drawing;
        if (!RelinkSymbolAt(symbol)) {
            FreeBlockChain(replay.store, address);  // where it came back, which need not be where it lay
            replay.addresses.NoteRemoved(address);
            return false;
        }
        return kept.PutInto(symbol);
    }

    TrackedAddress subject_;
    std::string name_;
    SymbolChange change_;
    std::unique_ptr<KeptDefinition> other_;
    Direction applied_ = Direction::Redo;  // the record is made before the change that it undoes
};

}  // namespace

int KeptSymbolDefinitions() { return keptDefinitions; }

void TZKUndoBuf::MakeSymbolDefinition(const TSymbolRec& symbol, SymbolChange change) {
    if (!Records(symbol.drawing)) return;
    auto record = std::make_unique<TZKUndoRecSymbol>(*replay_, symbol, change);
    if (!record->Whole()) return;
    AddRecord(std::move(record));
}

}  // namespace zk
