#include "kernel/model/objects/entity_object.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <utility>

#include "base/scoped.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/transforms.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/storage/entity_layout.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/store/blob.h"
#include "kernel/store/chains.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr double PlaceholderWidth = 384;
constexpr double PlaceholderHeight = 192;
constexpr std::size_t ParametersReadInPlace = 1024;

PointData PointDataOf(EntityKind kind) {
    using enum EntityKind;
    return IsOneOf(kind, Wall, Door, Window) ? PointData::Wall : PointData::None;
}

bool StrictlyInPlan(const Box& box, Point p) {
    return box.min.x < p.x && p.x < box.max.x && box.min.y < p.y && p.y < box.max.y;
}

int BlobBlocks(std::size_t length) { return BlockCountFor(sizeof(std::int32_t) + length); }

// What GetStyle reads an object's head over: one for each thread, so that the styles of objects built side by side
// on several threads are read apart.
TEntityRec& HeadReadOver() {
    thread_local TEntityRec head;
    return head;
}

}  // namespace

TZKEntityObj::TZKEntityObj(const ObjectOrigin& origin)
    : HandleTarget(this),
      owner_(origin.drawing),
      entity_(origin.entity),
      stamp_(origin.stamp),
      header_{.version = DefaultHeaderVersion(origin.kind), .kind = static_cast<std::uint16_t>(origin.kind)},
      points_(PointDataOf(origin.kind)),
      geometry_(origin.drawing) {
    AddStreamObject(points_);
}

bool TZKEntityObj::HasClass() const { return typeid(*this) != typeid(TZKEntityObj); }

double TZKEntityObj::GetBaseZ() const { return points_.Count() > 0 ? points_.GetPoint(0).z : Owner().Vars().z.base; }

void TZKEntityObj::SetBaseZ(double z) { points_.Transform(settran({0, 0, z - GetBaseZ()})); }

bool TZKEntityObj::HasPointInBox(const Box& box) const {
    return std::ranges::any_of(points_.ToVector(), [&](Point p) { return StrictlyInPlan(box, ToWorld(p)); });
}

bool TZKEntityObj::MovePointsInBox(const Box& box, Point by) {
    bool moved = false;
    for (int i = 0; i < points_.Count(); ++i) {
        const Point point = points_.GetPoint(i);
        if (!StrictlyInPlan(box, ToWorld(point))) continue;
        points_.SetPoint(i, point + by);
        moved = true;
    }
    return moved;
}

Bytes TZKEntityObj::SerializeData() const {
    StreamWriter stream;
    streams_.SaveToStream(stream);
    stream.Append(unknownData_);
    return stream.Finish();
}

void TZKEntityObj::LoadData(StreamReader& stream) {
    streams_.LoadFromStream(stream);
    if (HasClass()) return;
    const auto rest = stream.Take(stream.Remaining());
    unknownData_.assign(rest.begin(), rest.end());
}

void TZKEntityObj::LoadFromEntity(const TEntityRec& ent) {
    if (!ent.addr || held_) return;
    TDrawingStore& store = ent.drawing->Store();
    header_ = ReadObjectHeader(store, ent.object.header, header_);
    const lgl_addr data = std::exchange(header_.data, {});
    // The parameters of most objects are a few hundred bytes, which a drawing's open reads for each of its objects:
    // those are read without taking room on the heap. One that fills the room may be longer, and is read whole.
    std::array<std::byte, ParametersReadInPlace> room;
    const std::size_t read = ReadBlobInto(store, data, room);
    if (read < room.size()) {
        StreamReader stream(std::span<const std::byte>(room).first(read));
        return LoadData(stream);
    }
    const Bytes whole = ReadBlob(store, data);
    StreamReader stream(whole);
    LoadData(stream);
}

bool TZKEntityObj::SaveToEntity(TEntityRec& ent) {
    if (!ent.addr) return true;
    TDrawingStore& store = ent.drawing->Store();

    // The data chain belongs to the entity, so a copy without a header gets one of its own.
    ObjectHeader present;
    const std::size_t presentBytes = ReadBlobInto(store, ent.object.header, WritableBytesOf(present));
    ObjectHeader stored = header_;
    stored.data = present.data;
    if (!WriteBlobChain(store, stored.data, SerializeData())) return false;
    // A move of many objects leaves most headers as they were, and writing one anew costs about as much as its data.
    if (presentBytes == sizeof(ObjectHeader) && GetBlobLength(store, ent.object.header) == sizeof(ObjectHeader) &&
        SameBytes(BytesOf(present), BytesOf(stored))) {
        return true;
    }
    if (WriteBlobChain(store, ent.object.header, BytesOf(stored))) return true;
    if (!present.data) FreeBlockChain(store, stored.data);
    return false;
}

int TZKEntityObj::BlockCount() const { return BlobBlocks(sizeof(ObjectHeader)) + BlobBlocks(SerializeData().size()); }

bool TZKEntityObj::HeaderOutdated() const {
    // Only the class of a kind can bring its parameters to another version.
    const bool understood = HasClass() || Kind() == EntityKind::Object;
    return understood && header_.version != DefaultHeaderVersion(Kind());
}

bool TZKEntityObj::ResetHeader(TEntityRec& ent) {
    header_.version = DefaultHeaderVersion(Kind());
    return !ent.drawing->Store().IsReadOnly() && SaveToEntity(ent);
}

Bytes TZKEntityObj::SaveToStream() const {
    StreamWriter stream;
    stream.Write(header_);
    streams_.SaveToStream(stream);
    stream.Append(unknownData_);
    return stream.Finish();
}

void TZKEntityObj::LoadFromStream(std::span<const std::byte> snapshot) {
    StreamReader stream(snapshot);
    header_ = stream.Read<ObjectHeader>();
    LoadData(stream);
}

bool TZKEntityObj::IsStoredIn(const TEntityRec& ent) const {
    if (!ent.addr || !IsObjectEntityKind(ent.kind)) return false;
    TDrawingStore& store = ent.drawing->Store();
    // As a blank object of the stored kind would read it.
    const ObjectHeader blank{.version = DefaultHeaderVersion(ent.kind), .kind = static_cast<std::uint16_t>(ent.kind)};
    ObjectHeader stored = ReadObjectHeader(store, ent.object.header, blank);
    // The data is looked at first, so that a broken chain is found whatever the header holds.
    const bool sameData = BlobHolds(store, std::exchange(stored.data, {}), SerializeData());
    ObjectHeader own = header_;
    own.data = {};
    return sameData && SameBytes(BytesOf(stored), BytesOf(own));
}

bool TZKEntityObj::Assign(const TZKEntityObj& other) {
    if (typeid(*this) != typeid(other)) return false;
    LoadFromStream(other.SaveToStream());
    return true;
}

// The walk applies the placement, so the corner lies at the object's own origin.
void TZKEntityObj::Build(TWalkContext&) {
    if (HasClass()) return;
    TEntityRec box = DbInitEntity(geometry_.Store(), EntityKind::Polygon);
    box.polygon.count = 4;
    box.polygon.vertices = {
        {{0, 0}, {0, -PlaceholderHeight}, {PlaceholderWidth, -PlaceholderHeight}, {PlaceholderWidth, 0}}};
    AddGeometryEntity(box, GetStyle());
}

bool TZKEntityObj::AddGeometryEntity(TEntityRec& ent, const TEntityStyleRec& style, Completion completion) {
    if (building_ == BuiltParts::Plan && style.objectPart == Representation::Only3d) {
        return LeaveOut3d(ent, style, completion);
    }
    return AddedToGeometry(geometry_.Add(ent, style, completion));
}

bool TZKEntityObj::AddGeometryLine(EntityKind kind, Segment line, const TEntityStyleRec& style) {
    if (building_ == BuiltParts::Plan && style.objectPart == Representation::Only3d) {
        TEntityRec ent = DbInitEntity(geometry_.Store(), kind);
        ent.line = {line.from, line.to};
        return LeaveOut3d(ent, style, Completion::Finished);
    }
    return AddedToGeometry(geometry_.AddLine(kind, line, style));
}

bool TZKEntityObj::AddGeometryLines(EntityKind kind, std::span<const Segment> lines, const TEntityStyleRec& style) {
    if (building_ == BuiltParts::Plan && style.objectPart == Representation::Only3d) {
        bool all = true;
        for (const Segment& line : lines) all = AddGeometryLine(kind, line, style) && all;
        return all;
    }
    const std::size_t before = geometry_.Count();
    const bool all = geometry_.AddLines(kind, lines, style);
    if (buildWatch_) {
        for (std::size_t index = before; index < geometry_.Count(); ++index) buildWatch_->Added(index);
    }
    return all;
}

bool TZKEntityObj::AddGeometryMarker(const MarkerPart& marker, const TEntityStyleRec& style) {
    if (building_ == BuiltParts::Plan && style.objectPart == Representation::Only3d) {
        TEntityRec ent = DbInitEntity(geometry_.Store(), EntityKind::Marker);
        ent.marker = marker;
        return LeaveOut3d(ent, style, Completion::Finished);
    }
    return AddedToGeometry(geometry_.AddMarker(marker, style));
}

bool TZKEntityObj::AddedToGeometry(bool added) {
    if (added && buildWatch_) buildWatch_->Added(geometry_.Count() - 1);
    return added;
}

bool TZKEntityObj::Makes3d() {
    if (building_ == BuiltParts::PlanAnd3d || buildWatch_) return true;
    geometry_.LeftOut3d();
    leftOutBoxing_ = leftOutBoxing_ == LeftOutBoxing::Nothing ? LeftOutBoxing::Owed : LeftOutBoxing::Unknown;
    return false;
}

bool TZKEntityObj::MeasuresLeftOut() const {
    return building_ == BuiltParts::Plan && buildWatch_ && mat_isident(Placement());
}

// It goes along with a move exactly only where it is the box that a walk finds, under no placement. That walk places
// each point, and so meets a zero as a positive one: the sum with a positive zero, which leaves every other coordinate
// as it is, gives the box of the points as it would find them.
void TZKEntityObj::LeftOutBox(const Box& box) {
    if (!mat_isident(Placement())) return;
    constexpr Point placed{};
    const Box found = box.IsEmpty() ? box : Box{box.min + placed, box.max + placed};
    if (!buildWatch_) {
        geometry_.leftOut = found;
        leftOutBoxing_ = leftOutBoxing_ == LeftOutBoxing::Owed ? LeftOutBoxing::Given : LeftOutBoxing::Unknown;
    } else if (!found.IsEmpty()) {
        geometry_.LeftOut3d();
        geometry_.leftOut = geometry_.leftOut.value_or(Box{});
        geometry_.leftOut->Grow(found);
    }
}

// What is left out is measured as it would be kept. One to which the build goes on to add is added after all, since
// only what is added to it would tell its box.
bool TZKEntityObj::LeaveOut3d(TEntityRec& ent, const TEntityStyleRec& style, Completion completion) {
    if (!buildWatch_) {
        geometry_.LeftOut3d();
        leftOutBoxing_ = LeftOutBoxing::Unknown;
        return false;
    }
    if (completion == Completion::Finished) {
        if (const std::optional<TEntityRec> formed = geometry_.Formed(ent, style)) {
            geometry_.LeftOut3d();
            buildWatch_->LeftOut(*formed);
            return false;
        }
    }
    const Override building(building_, BuiltParts::PlanAnd3d);
    return AddGeometryEntity(ent, style, completion);
}

void TZKEntityObj::ClearGeometry(Clearing why) {
    if (!spareGeometry_) {
        geometry_.Clear();
        outdated_ = false;
        retiredExtents_.reset();
        if (rebuildState_ == RebuildState::Drawn) rebuildState_ = RebuildState::Pending;
    }
    why == Clearing::Stale ? GeometryStale() : GeometryCleared(why);
}

void TZKEntityObj::RetireGeometry(Clearing why) {
    if (!FollowsMoves()) return ClearGeometry(why);
    if (!spareGeometry_ && geometry_.IsValid()) {
        if (!std::exchange(outdated_, true)) retiredExtents_ = geometry_.extents;
        geometry_.extents.reset();
        if (rebuildState_ == RebuildState::Drawn) rebuildState_ = RebuildState::Pending;
    }
    why == Clearing::Stale ? GeometryStale() : GeometryCleared(why);
}

void TZKEntityObj::Regenerate(TWalkContext& context, BuiltParts parts) {
    Regenerate(parts, [&] { Build(context); });
}

// A build for the 3D cannot follow what stands without it. One for the plan alone can, where nobody waits to measure
// it or the follow gives the box that was kept with the 3D (FollowMeasuresAll).
void TZKEntityObj::Regenerate(BuiltParts parts, FunctionRef<void()> build) {
    if (shows3d_) parts = BuiltParts::PlanAnd3d;
    const bool mayFollow = !geometry_.Lacks3d() || parts == BuiltParts::Plan;
    const bool followed = outdated_ && mayFollow && FollowRetired();
    retiredExtents_.reset();
    if (followed) {
        outdated_ = false;
        return;
    }
    // What stands may be the plan alone, which a walk of the 3D cannot use.
    if (std::exchange(outdated_, false) || geometry_.IsValid()) {
        if (buildWatch_) buildWatch_->Restart();
        geometry_.Clear();
    }
    ++builds_;
    const Override building(building_, parts);
    leftOutBoxing_ = LeftOutBoxing::Nothing;
    build();
    // A box that the class gave for all that it left out is the one that a measure of what it left out would find.
    geometry_.leftOutWhole = !buildWatch_ && leftOutBoxing_ == LeftOutBoxing::Given && geometry_.leftOut;
}

bool TZKEntityObj::KeepsBoxOfLeftOut() const {
    return HasCurrentGeometry(BuiltParts::Plan) && geometry_.Lacks3d() && geometry_.leftOutWhole && geometry_.leftOut &&
           mat_isident(Placement());
}

bool TZKEntityObj::MeasureLeftOut() {
    const Override building(building_, BuiltParts::Plan);
    return MeasureLeftOutPieces();
}

bool TZKEntityObj::FollowMeasuresAll() const {
    if (!buildWatch_) return !followingForBox_;
    return !geometry_.Lacks3d() || (geometry_.leftOut && mat_isident(Placement()));
}

// The parts and the box as Regenerate and the measure would give them under a measured build for the plan: such a
// build follows what stands for the plan alone unless the object shows its 3D, and keeps the moved box widened by what
// was left out, which went along with it.
bool TZKEntityObj::FollowWithBox() {
    if (!outdated_ || buildWatch_ || (shows3d_ && geometry_.Lacks3d())) return false;
    {
        const Override forBox(followingForBox_, true);
        if (!FollowRetired()) return false;
    }
    retiredExtents_.reset();
    outdated_ = false;
    boxWanted_ = false;
    if (geometry_.extents && geometry_.Lacks3d() && geometry_.leftOut) geometry_.extents->box.Grow(*geometry_.leftOut);
    return true;
}

void TZKEntityObj::FollowedWithin(const Box& box) {
    if (buildWatch_) return buildWatch_->WholeWithin(box);
    geometry_.extents = {Placement(), box};
}

void TZKEntityObj::RegenerateFrom(const TEntityRec& ent) {
    const bool returned = std::exchange(returned_, false);
    if (!ObjectIndex(Owner()).RegenerationAllowed()) return;
    // What it generated before it left is right for the neighbours among which it returns, because the journal
    // brings them back as they were then, and each mark that they or it put on the other waits for the end of the walk.
    const Override spared(spareGeometry_, returned);
    const Override regenerating(regeneratingReturned_, returned);
    Changed(ent);
}

void TZKEntityObj::Withdraw() {
    withdrawn_ = true;
    TSmartEntityObjectList& index = ObjectIndex(Owner());
    generation_ = index.Generation();
    index.NoteMoved(*this);
    const Override spared(spareGeometry_, true);
    GeometryWithdrawn();
}

void TZKEntityObj::Return(lgl_addr entity) {
    TSmartEntityObjectList& index = ObjectIndex(Owner());
    if (generation_ != index.Generation()) ClearGeometry(Clearing::Stale);
    entity_ = entity;
    withdrawn_ = false;
    returned_ = true;
    index.NoteMoved(*this);
    GeometryReturned();
}

bool TZKEntityObj::MarkWaitsFor(const TZKEntityObj& cause) {
    if (!cause.movedUnderHold_) return false;
    if (!std::exchange(markWaiting_, true)) ObjectIndex(Owner()).NoteWaitingMark(*this);
    return true;
}

// The style lies in the entity's head: its part, its matrix and its object are not read. The head is read over a
// record that the thread keeps, since a record is large and clearing a new one cost more than the read; the read
// gives every field of the style afresh, whichever drawing's head it held before.
TEntityStyleRec TZKEntityObj::GetStyle() const {
    TEntityRec& head = HeadReadOver();
    head.drawing = Owner();
    const bool read = entity_ && ReadEntityHeadBlocks(Owner().Store(), entity_, head);
    TEntityStyleRec style = read ? GetEntityStyle(head) : Owner().Vars().style;
    style.objectPart = Representation::Both;
    return style;
}

}  // namespace zk
