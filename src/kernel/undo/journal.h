// The undo journal of a drawing: one list of records, which stop points divide into steps.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/message.h"
#include "base/scoped.h"
#include "kernel/drawing.h"
#include "kernel/records/address.h"

namespace zk {

struct TAttribRec;
struct TEntityRec;
struct TLayerRec;
struct TPolyvertRec;

enum class OwnerKind : std::uint8_t { System, Entity, Symbol, Layer, SavedView };

class TZKUndoBuf : Pinned {
public:
    explicit TZKUndoBuf(Drawing& drawing) : drawing_(drawing) {}

    bool IsRecording() const;
    bool IsWalking() const;
    void BeginGroup();
    void EndGroup();
    void PlaceStopPoint();
    void ForceStopPoint();
    void SetStopLabel(std::string_view label);
    bool IsSetTracked(int set) const;
    void Undo();
    void Redo();

    // Call these whether or not the journal is recording: they also tell it which addresses change their meaning.
    // An addition is offered once it is linked into its chain. A change is offered before the store is written, and
    // a deletion before any block or chain of the record is freed; the journal reads the old state from the store.
    // A walk writes the store by itself, and never calls the routines that call these.
    void RecordAddEnt(const TEntityRec& ent);
    void RecordDelEnt(const TEntityRec& ent);  // after its attributes, voids and vertices have been deleted
    // False when the record is known to equal what is stored.
    bool RecordChangeEnt(const TEntityRec& ent);
    bool RecordChangeEntHdr(const TEntityRec& ent);
    bool RecordChangePlineVoid(const TEntityRec& hole);

    void RecordAddVoid(const TEntityRec& hole, lgl_addr master);
    void RecordDelVoid(const TEntityRec& hole, lgl_addr master);
    void RecordAddPlineVoid(const TEntityRec& hole, lgl_addr master);
    void RecordDelPlineVoid(const TEntityRec& hole, lgl_addr master);

    void RecordAddPvert(const TPolyvertRec& vertex);
    void RecordDelPvert(const TPolyvertRec& vertex);
    void RecordChangePvert(const TPolyvertRec& vertex);

    void RecordAddAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner);
    void RecordDelAttrib(const TAttribRec& attribute, OwnerKind ownerKind, lgl_addr owner);
    void RecordChangeAttrib(const TAttribRec& attribute);

    void RecordInitLayer(const TLayerRec& layer);
    void RecordTermLayer(const TLayerRec& layer);
    void RecordAddLayerDB(const TLayerRec& layer);
    void RecordDelLayerDB(const TLayerRec& layer);
    void RecordChangeLayer(const TLayerRec& layer);
    void RecordLyrSetCurr(lgl_addr oldLayer, lgl_addr newLayer);
    void RecordLayerArrange(const std::vector<lgl_addr>& newOrder);

    void RecordChangeEntLayer(const TEntityRec& ent, lgl_addr oldLayer, lgl_addr newLayer, lgl_addr oldPrevious,
                              lgl_addr newPrevious);
    void RecordLinkEnts(const TEntityRec& anchor, const TEntityRec& moved);
    void RecordEntStopLink(lgl_addr entity, bool groupEnd);
    void RecordEditSymAttributes(const TEntityRec& ent, std::string_view oldText, std::string_view newText);
    void RecordAddXRefData(const TEntityRec& ent);
    void RecordDelXRefData(const TEntityRec& ent);
    void RecordMarker(std::string_view text);

private:
    Drawing& drawing_;
    int groupLevel_ = 0;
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

}  // namespace zk
