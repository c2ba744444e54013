// The base of the objects behind walls, doors, windows, text objects and spreadsheets. An object keeps parameters,
// stores them beside its entity, and generates plain entities from them, on a layer of its own in a private drawing.
//
// An entity's record leads to the object: change it through `ent.object.instance`, then write the record back.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/function_ref.h"
#include "geometry/box.h"
#include "kernel/model/objects/point_list.h"
#include "kernel/model/objects/private_layer.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"
#include "kernel/store/object_header.h"

namespace zk {

struct TSymbolRec;
struct TWalkContext;
class TZDRKMenuList;

// What an object is made for: a stored entity, or one that has no address yet.
struct ObjectOrigin {
    Drawing& drawing;
    EntityKind kind;
    lgl_addr entity = {};
    Stamp stamp = {};
};

// Whether the picture on the screen shows the generated entities.
enum class RebuildState : std::uint8_t { Drawn = 0, Pending = 1, NeverDrawn = 2 };

// Why generated entities are dropped.
enum class Clearing {
    Stale,       // they are only to be generated again; GeometryStale is called in place of GeometryCleared
    ThisObject,  // it changes or goes, so its neighbours are concerned
    AllObjects,  // its neighbours go too
};

// What a build makes. A plan shows only what the plan alone gives, and most walks read only it, so a build for them
// leaves out what only the 3D shows until a walk asks for that.
enum class BuiltParts : bool { Plan, PlanAnd3d };

// Told by a build of each entity that it adds, so that what it adds is measured once, as it goes.
class BuildWatch {
public:
    // By its place among what the object generated, as PrivateLayer::Read takes it.
    virtual void Added(std::size_t generated) = 0;
    // One that is whole already, as it is stored.
    virtual void Whole(const TEntityRec& generated) = 0;
    // All that the object generated is whole already, and this is their box, under its placement.
    virtual void WholeWithin(const Box& box) = 0;
    // One that the build measures as it would be stored, and leaves out.
    virtual void LeftOut(const TEntityRec& generated) = 0;
    // What was handed on so far has gone.
    virtual void Restart() = 0;

protected:
    ~BuildWatch() = default;
};

// Used as it is for kinds without a class: it then shows a placeholder, and keeps all their data as it found it.
class TZKEntityObj : public HandleTarget<TZKEntityObj> {
public:
    explicit TZKEntityObj(const ObjectOrigin& origin);
    // A class that overrides GeometryCleared calls ClearGeometry(Clearing::ThisObject) in its own destructor.
    virtual ~TZKEntityObj() = default;

    EntityKind Kind() const { return static_cast<EntityKind>(header_.kind); }
    Drawing& Owner() const { return *owner_; }
    lgl_addr EntityAddr() const { return entity_; }

    // Objects interact only when these are equal.
    Stamp GroupStamp() const { return stamp_; }
    void ClearStamp() { stamp_ = EmptyStamp; }

    // What a class can say of itself

    virtual bool HasExtents() const { return true; }
    virtual bool Has2D() const { return true; }
    virtual bool Has3D() const { return false; }
    virtual std::string GetStyleName() { return {}; }
    // A door or window of a fixed width, which a stretch moves whole or not at all.
    virtual bool HasFixedWidth() { return false; }
    // The stamp by which other objects refer to a wall.
    virtual Stamp* LinkStamp() { return nullptr; }
    // Visits the symbols that the generated entities need.
    virtual void EnumSymbols(FunctionRef<void(const TSymbolRec&)>) {}
    // Takes the parameters afresh from where they came from; the codes are the class's own.
    virtual bool Refresh(int /*code*/) { return true; }
    // Adds the rows of the class to the properties dialog. They edit the object itself, which the dialog saves.
    virtual void FillContextMenu(TZDRKMenuList&) {}

    // Points and placement

    TZDRKPointList& Points() { return points_; }
    const TZDRKPointList& Points() const { return points_; }
    virtual int AddPoint(Point point) { return points_.Add(point); }

    const Matrix& Placement() const { return header_.matrix; }
    void SetPlacement(const Matrix& matrix) { header_.matrix = matrix; }
    void ResetMatrix() { SetPlacement({}); }
    Point ToWorld(Point point) const { return xform_pnt(point, header_.matrix); }
    virtual void Transform(const Matrix& matrix) { header_.matrix *= matrix; }

    // Of the first point; the drawing's base when there is none.
    double GetBaseZ() const;
    void SetBaseZ(double z);

    // The box is in the drawing's plan and its edges are outside; the vector is in the object's coordinates.
    bool HasPointInBox(const Box& box) const;
    virtual bool MovePointsInBox(const Box& box, Point by);

    // Storing

    // Both do nothing for a record without an address. Loading leaves the generated entities alone.
    virtual void LoadFromEntity(const TEntityRec& ent);
    // The caller writes the record afterwards. False, with what is stored as it was, when the store is full.
    [[nodiscard]] virtual bool SaveToEntity(TEntityRec& ent);
    // The blocks that a first SaveToEntity takes.
    int BlockCount() const;

    bool HeaderOutdated() const;
    // Brings the parameters to the present version, and saves them where the store may be written.
    virtual bool ResetHeader(TEntityRec& ent);

    // While an object is held, LoadFromEntity leaves it as it is.
    bool IsHeld() const { return held_; }
    void SetHeld(bool held) { held_ = held; }

    // The header and the parameters, as a snapshot.
    Bytes SaveToStream() const;
    void LoadFromStream(std::span<const std::byte> snapshot);
    // False for an object of another class.
    virtual bool Assign(const TZKEntityObj& other);
    bool SameAs(const TZKEntityObj& other) const { return SaveToStream() == other.SaveToStream(); }
    // Whether the record's stored header and parameters are byte for byte what this object would store, which costs
    // one serialisation and no object. False also for a record that is no object or has no address.
    bool IsStoredIn(const TEntityRec& ent) const;

    // Generated entities

    // Generates them, through AddGeometryEntity.
    virtual void Build(TWalkContext& context);
    // The record comes from DbInitEntity(Geometry().Store(), kind); the style is in the owner's numbers. False where
    // it was not added: the store refused it, or it is of the 3D alone and the build is for the plan, in which case a
    // build that is measured measures it all the same.
    bool AddGeometryEntity(TEntityRec& ent, const TEntityStyleRec& style, Completion completion = Completion::Extended);
    // A finished line, 3D line or marker, as AddGeometryEntity adds the record of that kind with that part alone.
    bool AddGeometryLine(EntityKind kind, Segment line, const TEntityStyleRec& style);
    bool AddGeometryMarker(const MarkerPart& marker, const TEntityStyleRec& style);
    // A row of them of one kind and style, as AddGeometryLine adds each in turn. False where any was not added.
    bool AddGeometryLines(EntityKind kind, std::span<const Segment> lines, const TEntityStyleRec& style);
    PrivateLayer& Geometry() { return geometry_; }
    void ClearGeometry(Clearing why);
    // For a class that can follow a move: keeps what it generated, out of date, for FollowRetired to bring up to date
    // at the next walk, with the same marks as ClearGeometry. For any other, ClearGeometry.
    void RetireGeometry(Clearing why);
    // What it generated is there, up to date, and holds the parts.
    bool HasCurrentGeometry(BuiltParts parts) const {
        return geometry_.IsValid() && !outdated_ && (parts == BuiltParts::Plan || !geometry_.Lacks3d());
    }
    // For the walk: brings retired entities up to date where they stand, or else generates them afresh; what was
    // built for the plan alone is built afresh for the 3D.
    void Regenerate(TWalkContext& context, BuiltParts parts);
    // The same, with the class's build given in place of Build: for one that a thread makes apart from the walk, which
    // has no context to give it.
    void Regenerate(BuiltParts parts, FunctionRef<void()> build);
    // Before the walk looks at what it generated: waits for a build that a thread may be making of it apart from the
    // walk, and says whether there was one, which the walk then takes as though it had built it itself. The record is
    // that of its entity, which such a build could not read.
    virtual bool AwaitBuildApart(const TEntityRec& /*owner*/) { return false; }
    // For a measure, in place of a measured build: brings retired entities up to date where they stand, as Regenerate
    // would, where the follow also moves the box that they kept with them, and keeps that box as a measured build of
    // them would. False otherwise, with them retired still and nothing moved, or half moved where the follow found a
    // build needed: the build that measures them then follows or generates them.
    bool FollowWithBox();
    // What it generated was retired, for the next walk to follow or generate afresh.
    bool HasRetiredGeometry() const { return outdated_; }
    // Whether the build in progress makes or measures what only the 3D shows, for a class that would spare itself
    // working out what neither wants. Where the answer is no, what it then leaves out is noted as left out.
    bool Makes3d();
    // Whether the build in progress is measured for the plan alone under no placement, where the box of the points of
    // a finished record as they stand is the one that its walk would find: a class that can tell that of a part of
    // its 3D may hand it to LeftOutBox in place of making that part.
    bool MeasuresLeftOut() const;
    // Where Makes3d was no: the box, in its own coordinates, of what it would have made, worked out without it. Where
    // MeasuresLeftOut was yes: that of the part left out, which is noted as left out unless the box is empty.
    void LeftOutBox(const Box& box);
    // Whether what it keeps is its plan alone, built unmeasured by a build that worked out the box of all that it left
    // out (PrivateLayer::leftOutWhole), so that measuring what it keeps gives the box that a measured build would keep.
    bool KeepsBoxOfLeftOut() const;
    // Under the measure of what such a build kept: measures what it left out to be walked rather than boxed, as the
    // build for the plan would have measured it (MeasureLeftOutPieces). False where it no longer holds that.
    bool MeasureLeftOut();
    // A walk has shown what only the 3D shows: every build makes that from now on, so that a view of the 3D is not
    // built twice after each change.
    void Show3d() { shows3d_ = true; }
    bool Shows3d() const { return shows3d_; }
    // How many times it has generated its entities afresh.
    int BuildCount() const { return builds_; }

    // The entity has been written with other values.
    virtual void Changed(const TEntityRec&) { ClearGeometry(Clearing::ThisObject); }
    // Calls Changed, unless the drawing has suspended regeneration.
    void RegenerateFrom(const TEntityRec& ent);

    // Out of the drawing and back, with what it generated

    // Its entity has gone, and the journal keeps the object, generated entities and all, with its record of the
    // deletion: its neighbours let go of it as they would of one destroyed.
    void Withdraw();
    bool IsWithdrawn() const { return withdrawn_; }
    // Its entity is back at the address. What it generated stays, unless everything generated has been dropped since
    // it left: its next regeneration puts it among its neighbours again without building it anew.
    void Return(lgl_addr entity);

    // Whether a mark that its generated entities are out of date waits for the end of the present GeometryHold,
    // because the object that puts it has gone or come back under the hold: dropped there if this one has too.
    bool MarkWaitsFor(const TZKEntityObj& cause);
    // The mark that waited, at the end of the hold, for one that neither went nor came back under it.
    virtual void ApplyWaitingMark() { ClearGeometry(Clearing::Stale); }
    // Also at the end of a hold, before the marks: the joins with its neighbours that its kind left for later, or, of
    // one that went under it, what its going left for later.
    virtual void FinishJoins() {}

    // While a build runs under it; null otherwise.
    void SetBuildWatch(BuildWatch* watch) { buildWatch_ = watch; }
    // Its box is about to be asked for: the next build measures what it adds, as it goes.
    void WantBox() { boxWanted_ = true; }
    bool TakeBoxWanted() { return std::exchange(boxWanted_, false); }
    bool BoxWanted() const { return boxWanted_; }

    RebuildState GetRebuildState() const { return rebuildState_; }
    void SetRebuildState(RebuildState state) { rebuildState_ = state; }

    // The style of the object's entity; the drawing's current style while there is none.
    TEntityStyleRec GetStyle() const;

protected:
    // For constructors. The order of the calls is the file format, so a new item goes last.
    void AddStreamObject(TStreamableObject& item) { streams_.AddStreamObject(item); }
    int StoredVersion() const { return header_.version; }

    virtual void GeometryCleared(Clearing) {}
    // Where the box that the class gave LeftOutBox leaves out pieces whose box only their walk tells: hands them to
    // AddGeometryEntity, which measures them as it leaves them out, and true; false, with nothing handed on, where it
    // no longer holds them for what it keeps.
    virtual bool MeasureLeftOutPieces() { return true; }
    virtual void GeometryStale() {}
    // It leaves for the journal, keeping what it generated; its neighbours let go of it.
    virtual void GeometryWithdrawn() { GeometryCleared(Clearing::ThisObject); }
    // It is back, at the end of Return.
    virtual void GeometryReturned() {}
    // True during the first Changed after Return: its neighbours are as they were when it left.
    bool RegeneratingReturned() const { return regeneratingReturned_; }

    // Whether RetireGeometry keeps what it generated.
    virtual bool FollowsMoves() const { return false; }
    // Brings the retired entities up to date where they stand, handing each to FollowedEntity once it is stored, or
    // else returns false, to have them generated afresh.
    virtual bool FollowRetired() { return false; }
    // Whether handing each followed entity to FollowedEntity measures all that the box takes: not where the 3D that a
    // build would measure was left out, somebody waits for the box, and the box of what was left out, which goes along
    // with them (PrivateLayer::AddLeftOutMove), is not known under no placement; and not in FollowWithBox, where
    // nothing measures them.
    bool FollowMeasuresAll() const;
    // Within FollowWithBox: a follow that refuses for want of the box leaves what it needs to follow for the build.
    bool FollowingForBox() const { return followingForBox_; }
    // As it is stored now.
    void FollowedEntity(const TEntityRec& generated) {
        if (buildWatch_) buildWatch_->Whole(generated);
    }
    // In place of FollowedEntity for each: all of them followed, and this is their box under the placement, which
    // they need not be measured for.
    void FollowedWithin(const Box& box);
    // The box that the retired entities had, under the placement that it was measured with, when they were retired;
    // none where they had none kept.
    const std::optional<PrivateLayer::Measured>& RetiredExtents() const { return retiredExtents_; }

private:
    friend class TSmartEntityObjectList;
    friend class GeometrySpared;

    bool HasClass() const;
    bool LeaveOut3d(TEntityRec& ent, const TEntityStyleRec& style, Completion completion);
    bool AddedToGeometry(bool added);
    Bytes SerializeData() const;
    void LoadData(StreamReader& stream);

    Handle<Drawing> owner_;
    lgl_addr entity_;
    Stamp stamp_;
    ObjectHeader header_;
    // Beside the placement in the header, which a window search reads with it.
    bool withdrawn_ = false;
    TZDRKPointList points_;
    TStreamObjectList streams_;
    Bytes unknownData_;  // what follows the points of a kind without a class
    PrivateLayer geometry_;
    BuildWatch* buildWatch_ = nullptr;
    BuiltParts building_ = BuiltParts::PlanAnd3d;
    // Of the build in progress that nothing measures: what it left out, and whether the class gave its box.
    enum class LeftOutBoxing : std::uint8_t { Nothing, Owed, Given, Unknown };
    LeftOutBoxing leftOutBoxing_ = LeftOutBoxing::Nothing;
    bool shows3d_ = false;  // a walk has read what only the 3D shows
    bool boxWanted_ = false;
    bool followingForBox_ = false;
    bool outdated_ = false;                                 // what it generated was retired
    std::optional<PrivateLayer::Measured> retiredExtents_;  // while outdated_
    int builds_ = 0;
    RebuildState rebuildState_ = RebuildState::NeverDrawn;
    bool held_ = false;
    bool spareGeometry_ = false;  // while it clears its geometry only for its neighbours' sake
    bool returned_ = false;       // until its first regeneration after Return
    bool regeneratingReturned_ = false;
    bool movedUnderHold_ = false;  // it went or came back under the present hold
    bool markWaiting_ = false;
    std::uint64_t generation_ = 0;  // of the index's generated entities, when it was withdrawn
};

// While one lives, clearing the object's generated entities leaves them, as for one that is taken off the screen only
// to go to the journal with them. Null spares nothing.
class [[nodiscard]] GeometrySpared : Pinned {
public:
    explicit GeometrySpared(TZKEntityObj* object)
        : object_(object ? Handle<TZKEntityObj>(*object) : Handle<TZKEntityObj>()),
          was_(object && std::exchange(object->spareGeometry_, true)) {}
    ~GeometrySpared() {
        if (object_) object_->spareGeometry_ = was_;
    }

private:
    Handle<TZKEntityObj> object_;
    bool was_;
};

// The object of an object entity; null for any other, and for a record whose object has gone, if only to the journal.
inline TZKEntityObj* ObjectOf(const TEntityRec& ent) {
    TZKEntityObj* object = IsObjectEntityKind(ent.kind) ? ent.object.instance.get() : nullptr;
    return object && !object->IsWithdrawn() ? object : nullptr;
}
inline bool EntHasObject(const TEntityRec& ent) { return ObjectOf(ent) != nullptr; }

constexpr TEntityStyleRec MakeStyle2DOnly(TEntityStyleRec style) {
    style.objectPart = Representation::OnlyPlan;
    return style;
}

constexpr TEntityStyleRec MakeStyle3DOnly(TEntityStyleRec style) {
    style.objectPart = Representation::Only3d;
    return style;
}

}  // namespace zk
