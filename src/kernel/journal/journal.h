// The undo journal of a drawing: one list of records, which stop points divide into steps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "base/message.h"
#include "base/scoped.h"
#include "kernel/records/address.h"
#include "kernel/records/drawing.h"
#include "kernel/records/set_number.h"

namespace zk {

class Replay;
class TAddressChanges;
struct ErasedAttributes;
class TZKUndoRecBase;
struct TAttribRec;
struct TEntityRec;
struct TLayerRec;
struct TPolyvertRec;
struct TSymbolRec;
class TZKUndoBuf;
enum class Direction : bool;
enum class Edit : bool;
enum class Role;

enum class OwnerKind : std::uint8_t { System, Entity, Symbol, Layer, SavedView };

// What a redefinition does to a symbol: it fills one that it adds, or puts new content in the place of the old.
enum class SymbolChange : bool { Added, Redefined };

// What the Undo or the Redo item shows.
struct UndoItem {
    bool enabled = false;
    std::string caption;

    bool operator==(const UndoItem&) const = default;
};

struct HighlightChange {
    bool on = true;
    bool keepInSet = true;  // the entity joins or leaves the highlight set
    bool black = true;      // its old look is erased
    bool white = true;      // its new look is drawn
};

// The journal's records of the changes that the entities' floors offer it. Taking a change back reaches the floors
// above them (layers, objects, extents), so these records are made by the model's undo floor, which sets every maker
// once (ConnectJournalRecords, from ConnectFloors) before the first drawing is made. Each runs once for every change to
// every entity, hence plain function pointers. The defaults record nothing: that is right only for a program that links
// no undo, whose drawings can take nothing back; the program and every test program link it and connect it.
struct RecordMakers {
    void (*addEnt)(TZKUndoBuf&, const TEntityRec&) = [](TZKUndoBuf&, const TEntityRec&) {};
    void (*delEnt)(TZKUndoBuf&, const TEntityRec&) = [](TZKUndoBuf&, const TEntityRec&) {};
    // True, as though the record differed from what is stored, when no record is made.
    bool (*changeEnt)(TZKUndoBuf&, const TEntityRec&) = [](TZKUndoBuf&, const TEntityRec&) { return true; };
    bool (*changeEntHdr)(TZKUndoBuf&, const TEntityRec&) = [](TZKUndoBuf&, const TEntityRec&) { return true; };
    void (*changeSets)(TZKUndoBuf&, lgl_addr, std::uint32_t) = [](TZKUndoBuf&, lgl_addr, std::uint32_t) {};
    void (*changeEntLayer)(TZKUndoBuf&, const TEntityRec&, lgl_addr, lgl_addr,
                           lgl_addr) = [](TZKUndoBuf&, const TEntityRec&, lgl_addr, lgl_addr, lgl_addr) {};
    void (*linkEnts)(TZKUndoBuf&, const TEntityRec&, const TEntityRec&) = [](TZKUndoBuf&, const TEntityRec&,
                                                                             const TEntityRec&) {};
    void (*entStopLink)(TZKUndoBuf&, lgl_addr, bool) = [](TZKUndoBuf&, lgl_addr, bool) {};

    void (*addAttrib)(TZKUndoBuf&, const TAttribRec&, OwnerKind, lgl_addr) = [](TZKUndoBuf&, const TAttribRec&,
                                                                                OwnerKind, lgl_addr) {};
    void (*delAttrib)(TZKUndoBuf&, const TAttribRec&, OwnerKind, lgl_addr) = [](TZKUndoBuf&, const TAttribRec&,
                                                                                OwnerKind, lgl_addr) {};
    void (*changeAttrib)(TZKUndoBuf&, const TAttribRec&) = [](TZKUndoBuf&, const TAttribRec&) {};
    // The attributes that an erase keeps for an entity whose deletion has not come get records of their own.
    void (*erasedAttributes)(TZKUndoBuf&) = [](TZKUndoBuf&) {};

    void (*initLayer)(TZKUndoBuf&, const TLayerRec&) = [](TZKUndoBuf&, const TLayerRec&) {};
    void (*changeLayer)(TZKUndoBuf&, const TLayerRec&) = [](TZKUndoBuf&, const TLayerRec&) {};

    void (*materialsByColour)(TZKUndoBuf&, std::span<const std::uint16_t>, std::span<const std::uint16_t>) =
        [](TZKUndoBuf&, std::span<const std::uint16_t>, std::span<const std::uint16_t>) {};
    void (*savedViews)(TZKUndoBuf&) = [](TZKUndoBuf&) {};
    void (*symbolDefinition)(TZKUndoBuf&, const TSymbolRec&, SymbolChange) = [](TZKUndoBuf&, const TSymbolRec&,
                                                                                SymbolChange) {};
};

inline RecordMakers& JournalRecordMakers() {
    static RecordMakers makers;
    return makers;
}

class TZKUndoBuf : Pinned {
public:
    explicit TZKUndoBuf(Drawing& drawing);
    ~TZKUndoBuf();

    // Steps

    // Closes the step, unless the user is in the middle of a gesture or has entities highlighted. Nothing is recorded
    // before the first call.
    void PlaceStopPoint();
    void ForceStopPoint();

    // Names the step being recorded, which otherwise takes the title of the function-key menu.
    void SetStopLabel(std::string_view label);
    const std::string& GetStopLabel() const { return stopLabel_; }
    void ClearStopLabel();

    // All that a transaction changes is one step; see also Transaction. Begin answers whether it opened one, End
    // whether one was running.
    bool BeginTransaction();
    bool EndTransaction();
    bool InTransaction() const { return transactionOpen_ || IsMacroTransaction(); }
    bool IsMacroTransaction() const;
    // Ends the transaction, and undoes the last step for good: the one before, when nothing has changed since.
    void RollBackTransaction();

    // Walking. A lock on a layer does not stop it, since half a step would leave the drawing unsound.

    void Undo();
    void Redo();
    bool IsWalking() const { return walking_; }
    UndoItem GetUndoItem() const;
    UndoItem GetRedoItem() const;

    void Clear();
    // Asks first, unless there is nothing to lose. True when the caller may go on.
    enum class Asking { WhenNotEmpty, Always };
    bool ConfirmClear(Msg caption, Asking asking = Asking::WhenNotEmpty);

    // The selection sets whose members are restored: the user's, and those that a command adds for its duration.
    // Changing them bars undo at the present stop point for as long as they stay so.

    void SetTrackedSet(SelectionSet set, bool tracked = true);
    void ResetTrackedSets();
    bool IsSetTracked(SelectionSet set) const { return MaskTracked(1U << static_cast<int>(set)) != 0; }
    std::uint32_t MaskTracked(std::uint32_t sets) const { return sets & trackedSets_; }

    // The history

    int Count() const { return static_cast<int>(records_.size()); }
    int CurrentIndex() const { return current_; }
    // The serial of the last record in force. It names the state of the drawing for as long as the journal holds that
    // record: a walk that comes back to it leaves the drawing as it was. Nothing while entities added in bulk wait to
    // join the list, or before the first stop point.
    std::optional<std::uint64_t> Position() const;
    std::string Describe(int index) const;
    const TAddressChanges& AddressChanges() const;

    // Recording

    bool IsRecording() const { return started_ && !disabled_ && recordingOn_ && !walking_ && groupLevel_ == 0; }
    void SetRecording(bool on) { recordingOn_ = on; }
    // A group suspends recording; see Unrecorded.
    void BeginGroup() { ++groupLevel_; }
    void EndGroup() { groupLevel_ -= groupLevel_ > 0; }
    // Between these, the entities that are added are one record, which takes them back and brings them back all at
    // once, with the attributes that they were given meanwhile; see BulkAdding.
    void BeginBulkAdd() { ++bulkLevel_; }
    void EndBulkAdd();
    // Between these, all that is recorded is one record, which brings back and takes away again everything that an
    // erase took out, in one move, and is one line of the history and of the session log; see BulkErasing. A record
    // that redraws the whole view, or a stop point, closes it, and the next record begins another.
    void BeginBulkErase() { ++eraseLevel_; }
    void EndBulkErase();

    // Call these whether or not the journal is recording: they also tell it which addresses change their meaning.
    // An addition is offered once it is linked into its chain. A change is offered before the store is written, and
    // a deletion before any block or chain of the record is freed; the journal reads the old state from the store.

    void RecordAddEnt(const TEntityRec& ent);
    void RecordDelEnt(const TEntityRec& ent);  // after its attributes, voids and vertices have been deleted
    // False when the record is known to equal what is stored.
    bool RecordChangeEnt(const TEntityRec& ent);
    bool RecordChangeEntHdr(const TEntityRec& ent);
    // The stored entity's selection sets become `sets`, and nothing else of it changes.
    void RecordChangeSets(lgl_addr entity, std::uint32_t sets);
    bool RecordChangePlineVoid(const TEntityRec& hole);

    void RecordAddVoid(const TEntityRec& hole, lgl_addr master);
    void RecordDelVoid(const TEntityRec& hole, lgl_addr master);
    void RecordAddPlineVoid(const TEntityRec& hole, lgl_addr master);
    void RecordDelPlineVoid(const TEntityRec& hole, lgl_addr master);

    void RecordAddPvert(const TPolyvertRec& vertex);
    void RecordDelPvert(const TPolyvertRec& vertex);
    void RecordChangePvert(const TPolyvertRec& vertex);

    // Those of symbols and saved views are listed, but neither taken away nor brought back.
    void RecordAddAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner);
    void RecordDelAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner);
    void RecordChangeAttrib(const TAttribRec& attribute);

    void RecordInitLayer(const TLayerRec& layer);
    void RecordTermLayer(const TLayerRec& layer);
    void RecordAddLayerDB(const TLayerRec& layer);
    void RecordDelLayerDB(const TLayerRec& layer);
    void RecordChangeLayer(const TLayerRec& layer);  // only its name, switch, lock, colour and material
    void RecordLyrSetCurr(lgl_addr oldLayer, lgl_addr newLayer);
    void RecordLayerArrange(const std::vector<lgl_addr>& newOrder);

    void RecordChangeEntLayer(const TEntityRec& ent, lgl_addr oldLayer, lgl_addr newLayer, lgl_addr oldPrevious);
    void RecordLinkEnts(const TEntityRec& anchor, const TEntityRec& moved);
    void RecordEntStopLink(lgl_addr entity, bool groupEnd);
    void RecordEditSymAttributes(const TEntityRec& ent, std::string_view oldText, std::string_view newText);
    // A deletion is offered while the xref still shows its drawing. A record that keeps the drawing holds it loaded
    // for as long as the journal holds the record, so that a walk to it shows the drawing as it was, not its file.
    enum class KeepDrawing : bool { No, Yes };
    void RecordAddXRefData(const TEntityRec& ent, KeepDrawing keep = KeepDrawing::No);
    void RecordDelXRefData(const TEntityRec& ent, KeepDrawing keep = KeepDrawing::No);
    // Before the drawing's saved views change: their chain, attributes, layer lists and the count of details. Once a
    // step is enough, since the record keeps all of them.
    void RecordSavedViews();
    // A symbol's definition: its entities with all that they own, its attributes, extents and settings, at its address,
    // which every reference to it names. A redefinition is offered before the symbol changes, and a symbol that it adds
    // once it is linked into the chain: the record keeps what it replaces until it leaves the journal.
    void RecordSymbolDefinition(const TSymbolRec& symbol, SymbolChange change);
    // A symbol is deleted, which is never recorded: the records of it find it no more, and one that another takes the
    // place of is not taken for it. Offered whether or not the journal is recording, before its blocks are freed.
    void NoteSymbolDeleted(lgl_addr symbol);

    // The drawing's materials by colour number, before and after.
    void RecordMaterialsByColour(std::span<const std::uint16_t> before, std::span<const std::uint16_t> after);

    // A walk repeats on the screen what these say was done there. Mode 0 erases, and 1 draws. An erase names the key
    // under which the display list kept what the entity had drawn (KernelHooks::keptWhenErased), or 0.
    void RecordDrawEnt(const TEntityRec& ent, int mode, bool toDisplayList, std::uint64_t kept = 0);
    void RecordHighlightEnt(const TEntityRec& ent, HighlightChange change);
    void RecordLayoutRedraw(int flags);
    void RecordMarker(std::string_view text);

private:
    friend class Transaction;
    friend void ConnectJournalRecords();
    class TZKUndoRecStop;
    class TZKUndoRecAddEnts;
    class TZKUndoRecErasure;
    using Record = std::unique_ptr<TZKUndoRecBase>;

    struct Entry {
        Record record;
        std::uint64_t serial;  // rises through the life of the journal
    };

    static constexpr std::uint32_t UserSets = 0xFF;

    // What the makers of the model's undo floor do for the entry points above of the same names.
    void MakeAddEnt(const TEntityRec& ent);
    void MakeDelEnt(const TEntityRec& ent);
    bool MakeChangeEnt(const TEntityRec& ent);
    bool MakeChangeEntHdr(const TEntityRec& ent);
    void MakeChangeSets(lgl_addr entity, std::uint32_t sets);
    void MakeChangeEntLayer(const TEntityRec& ent, lgl_addr oldLayer, lgl_addr newLayer, lgl_addr oldPrevious);
    void MakeLinkEnts(const TEntityRec& anchor, const TEntityRec& moved);
    void MakeEntStopLink(lgl_addr entity, bool groupEnd);
    void MakeAddAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner);
    void MakeDelAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner);
    void MakeChangeAttrib(const TAttribRec& attribute);
    // Within an erase, an entity's attributes are kept with the entity when its deletion follows theirs; until then
    // they wait here, and anything else that is recorded first gives each the record of its own that it would have had.
    bool KeepErasedAttribute(const TAttribRec& attribute, lgl_addr owner);
    std::unique_ptr<ErasedAttributes> TakeErasedAttributes(lgl_addr owner);
    void RecordErasedAttributes();
    // Once its attributes have gone to their records, what held them holds the next entity's: an erase passes
    // thousands.
    void SpareErasedAttributes(std::unique_ptr<ErasedAttributes> erased);
    void MakeInitLayer(const TLayerRec& layer);
    void MakeChangeLayer(const TLayerRec& layer);
    void MakeMaterialsByColour(std::span<const std::uint16_t> before, std::span<const std::uint16_t> after);
    void MakeSavedViews();
    void MakeSymbolDefinition(const TSymbolRec& symbol, SymbolChange change);

    bool Records(Handle<Drawing> drawing) const { return IsRecording() && drawing == Handle<Drawing>(drawing_); }
    void RecordAddDel(Edit edit, lgl_addr address, FunctionRef<Record()> make);
    void RecordAddDelVoid(Edit edit, Role role, const TEntityRec& hole, lgl_addr master);
    bool RecordChange(const TEntityRec& ent, Role role, bool headOnly);
    void AddRecord(Record record);
    // A record that leaves the list, or is not taken into it.
    void Dismiss(Record record);
    void Append(Record record);
    // The record of the entities added in bulk so far, which joins the list when a record that may depend on them
    // comes, or when the step or the bulk ends.
    TZKUndoRecAddEnts* OpenBulk() const;
    bool JoinsBulk(lgl_addr entity) const;  // a change to the entity that the open bulk record added last
    void CloseBulk();
    // Whether a record, judged against the list, is to be appended to it.
    bool JoinsList(TZKUndoRecBase& record);
    // The records of the erase under way, which join the list as one when it ends.
    void JoinErasure(Record record);
    void CloseErasure();
    std::uint64_t SerialOfWhole();  // of the last record, once an open bulk record is in the list
    void DropLast();
    void TruncateRedo();

    void CloseStep();
    void JoinStepOfGroupMarks();
    TZKUndoRecStop* StopAt(int index) const;
    int StopBeside(Direction direction) const;
    bool AtBarrier() const;
    bool HasStep(Direction direction) const;
    bool CanWalk(Direction direction) const;

    void WalkAndReport(Direction direction);
    void WalkTo(int index);
    void ApplyRecordsTo(int index);
    void RollBackTo(std::uint64_t serial);

    Drawing& drawing_;
    std::unique_ptr<Replay> replay_;
    std::vector<Entry> records_;  // the first is a stop point
    std::vector<int> stops_;      // their indexes
    int current_ = 0;             // the last record in force
    std::uint64_t lastSerial_ = 0;

    std::uint32_t trackedSets_ = UserSets;
    std::string stopLabel_;
    bool labelSet_ = false;
    bool stopForced_ = false;
    bool verticesChanged_ = false;        // in the step being recorded
    std::uint64_t savedViewsSerial_ = 0;  // of the last record of the saved views

    bool started_ = false;
    bool disabled_ = false;
    bool macroAsTransaction_ = false;
    bool recordingOn_ = true;
    bool walking_ = false;
    bool transactionOpen_ = false;
    int groupLevel_ = 0;
    int bulkLevel_ = 0;
    Record openBulk_;
    int eraseLevel_ = 0;
    std::unique_ptr<TZKUndoRecErasure> openErasure_;
    std::unique_ptr<ErasedAttributes> erasedAttributes_;
    std::unique_ptr<ErasedAttributes> spareErasedAttributes_;  // empty, for the next
};

inline TZKUndoBuf& GetUndoBuf() { return CurrentDrawing().Journal(); }

// While one lives, changes to the drawing are not recorded.
class [[nodiscard]] Unrecorded : Pinned {
public:
    explicit Unrecorded(Drawing& drawing) : journal_(drawing.Journal()) { journal_.BeginGroup(); }
    ~Unrecorded() { journal_.EndGroup(); }

private:
    TZKUndoBuf& journal_;
};

// While one lives, what is recorded is one record, as BeginBulkErase says. Holds nest.
class [[nodiscard]] BulkErasing : Pinned {
public:
    explicit BulkErasing(Drawing& drawing) : journal_(drawing.Journal()) { journal_.BeginBulkErase(); }
    ~BulkErasing() { journal_.EndBulkErase(); }

private:
    TZKUndoBuf& journal_;
};

// Makes one step of all that is changed while it lives, and takes just that back unless it is committed. Transactions
// nest: the outermost ends the step.
class [[nodiscard]] Transaction : Pinned {
public:
    explicit Transaction(Drawing& drawing);
    ~Transaction();

    void Commit();

private:
    TZKUndoBuf& journal_;
    std::uint64_t begunAfter_;
    bool outermost_;
    bool committed_ = false;
};

}  // namespace zk
