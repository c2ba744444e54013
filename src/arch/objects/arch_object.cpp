#include "arch/objects/arch_object.h"

#include <algorithm>

#include "arch/network/edge_network.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_follow.h"
#include "arch/walls/walls_ahead.h"
#include "geometry/angles.h"
#include "geometry/space/matrix_analysis.h"
#include "geometry/space/ocs.h"
#include "kernel/model/extents/deferred_extents.h"
#include "kernel/model/objects/object_index.h"
#include "kernel/model/polylines/segments.h"
#include "kernel/model/storage/entity_storage.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/styles/style_kinds.h"
#include "kernel/model/styles/style_lists.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

constexpr double HeightTolerance = 1e-4;

bool OpeningFitsWall(const TZKWalls& wall, TZKArch& opening, ForceJoin force) {
    if (force == ForceJoin::No && opening.WallStamp() != wall.WallStamp()) return false;
    const std::optional<OpeningCut> cut = opening.Cut();
    if (!cut) return false;

    const double bottom = wall.GetBaseZ();
    const double top = bottom + wall.Height();
    if (bottom - HeightTolerance <= cut->bottom && cut->top <= top + HeightTolerance) return true;
    return cut->bySill ? bottom - ArchTolerance <= cut->bottom && cut->bottom < top
                       : bottom < cut->top && cut->top <= top + ArchTolerance;
}

// The network asks this of every pair of objects near a segment that it inserts, so the kind alone tells a wall: only
// the wall's class makes an object of that kind.
bool KindsFit(TZKArch& a, TZKArch& b, ForceJoin force) {
    if (a.IsWall() && b.IsWall())
        return a.Layer() == b.Layer() && NearlyEqual(ArchTolerance, a.GetBaseZ(), b.GetBaseZ());
    if (a.IsWall()) return OpeningFitsWall(static_cast<const TZKWalls&>(a), b, force);
    return b.IsWall() && OpeningFitsWall(static_cast<const TZKWalls&>(b), a, force);
}

// Most objects lie under no placement, and the relink asks this of each pair that it meets: two matrices that have the
// identity's very bits match in every cell within any tolerance, which one compare of their bytes tells. Any other
// pair, a -0 against a 0 or a NaN among them, is compared cell by cell.
bool SamePlacement(const Matrix& a, const Matrix& b) {
    if (IsIdentityBits(a) && IsIdentityBits(b)) return true;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (!NearlyEqual(ArchTolerance, a.cell[row][column], b.cell[row][column])) return false;
        }
    }
    return true;
}

EdgeEnd EdgeEndOf(const TWallPointDataObject& data) { return {data.join, data.cap, data.mode}; }

bool Curved(const TWallPointDataObject& data) {
    return std::isfinite(data.bulge) && std::abs(data.bulge) > ArchTolerance;
}

// How far a chord of a curved wall may lie from its arc, in drawing units: 1/32", which is less than a tenth of a
// point on paper at any scale from 1:20 on.
constexpr double MostChordStray = 1;
constexpr int MostChordsInATurn = 1024;

// Their number follows from the arc alone, so a wall is the same in every view: at least as many as a circle of the
// usual divisions takes, and more where a large radius would let those chords show.
void AddChords(const EdgeShape& segment, double bulge, std::vector<EdgeShape>& edges) {
    const double turn = 4 * std::atan(bulge);
    const Circle circle = PvertBulgeToArc(segment.line.from, segment.line.to, bulge).circle;
    const double stepWithin =
        circle.radius > MostChordStray ? 2 * std::acos(1 - MostChordStray / circle.radius) : TwoPi / DefaultDivisions;
    const double step = std::clamp(stepWithin, TwoPi / MostChordsInATurn, TwoPi / DefaultDivisions);
    const int count = std::max(2, static_cast<int>(std::ceil(std::abs(turn) / step - 0.001)));
    const Point centre = circle.centre;

    Point from = segment.line.from;
    for (int i = 1; i <= count; ++i) {
        const Point to = i == count ? segment.line.to : centre + Turned(segment.line.from - centre, turn * i / count);
        edges.push_back(
            {{from, to}, i == 1 ? segment.start : EdgeEnd{}, i == count ? segment.finish : EdgeEnd{}, segment.number});
        from = to;
    }
}

bool Tilts(const OcsPlacement& parts) { return ClassifyExtrusion(parts.normal) == ExtrusionClass::General; }

// Whether the matrix only translates, with the identity's axes to the bit: its extrusion is then the plan's own, as
// working out its placement would find, and a move of a selection, which is the most frequent transform, need not work
// that out.
bool OnlyTranslates(const Matrix& matrix) {
    constexpr Matrix identity;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (!(matrix.cell[row][column] == identity.cell[row][column])) return false;
        }
    }
    return true;
}

}  // namespace

// Every point has moved by the same vector, as a translation moves it and on the grid of MovesExactly, and nothing else
// has changed. A change that moves nothing is no move.
std::optional<Point> TZKArch::MoveBetween(const Written& before, const Written& now) {
    if (!SameBytes(now.rest, before.rest) || now.style != before.style || now.layer != before.layer)
        return std::nullopt;
    if (now.points.empty() || now.points.size() != before.points.size()) return std::nullopt;
    const Point by = now.points.front() - before.points.front();
    if (by == Point{}) return std::nullopt;
    for (std::size_t i = 0; i < now.points.size(); ++i) {
        if (!(now.points[i] == before.points[i] + by) || !MovesExactly(before.points[i], by)) return std::nullopt;
    }
    return by;
}

TZKArch::TZKArch(const ObjectOrigin& origin) : TZKEntityObj(origin), network_(EdgeNetwork::Of(origin.drawing)) {
    link_.value = EmptyStamp;
    AddStreamObject(link_);
    AddStreamObject(styleName_);
}

TZKArch::~TZKArch() { ClearGeometry(Clearing::ThisObject); }

std::string TZKArch::GetStyleName() {
    if (styleName_.value.empty()) GetStyleObject();
    return styleName_.value;
}

void TZKArch::SetStyleName(std::string name) {
    FinishShapesAhead();
    styleName_.value = std::move(name);
    previewStyle_ = nullptr;
    network_->Touch();
}

TStyleStringList* TZKArch::StyleList() const { return HasStyles(Kind()) ? &Styles(Owner()).List(Kind()) : nullptr; }

// Looked up again whenever the list has gained or lost a style, because purging and loading replace them. The list
// itself lasts as long as the drawing, and an object never changes drawing or kind.
TStyleStringListObject* TZKArch::GetStyleObject() {
    if (previewStyle_) return previewStyle_;
    FoundStyle& found = foundStyle_;
    // A kind without styles writes nothing here, so that builds on several threads may ask it.
    if (!found.list && !HasStyles(Kind())) return nullptr;
    if (!found.list) found.list = StyleList();
    TStyleStringList* list = found.list;
    if (styleName_.value.empty()) styleName_.value = GetMsg(StyleKindOf(Kind()).builtInName);
    if (!found.style || found.revision != list->Revision() || found.name != styleName_.value) {
        found.style = &list->GetOrAddStyle(styleName_.value);
        found.revision = list->Revision();
        found.name = styleName_.value;
    }
    return found.style;
}

bool TZKArch::FindStyleWithoutAdding() {
    if (previewStyle_ || !HasStyles(Kind())) return true;
    const FoundStyle& found = foundStyle_;
    if (found.style && found.revision == found.list->Revision() && found.name == styleName_.value) return true;
    const TStyleStringList* list = found.list ? found.list : StyleList();
    if (styleName_.value.empty() || !list->Find(styleName_.value)) return false;
    GetStyleObject();
    return true;
}

void TZKArch::SetPreviewStyle(TStyleStringListObject& style) {
    FinishShapesAhead();
    styleName_.value = PreviewStyleName;
    previewStyle_ = &style;
    network_->Touch();
}

bool TZKArch::CanJoin(TZKArch& other, ForceJoin force) {
    return GroupStamp() == other.GroupStamp() && KindsFit(*this, other, force) &&
           SamePlacement(Placement(), other.Placement());
}

TArchEdgeList TZKArch::Edges() const {
    network_->JoinPostponed();
    return network_->EdgesOf(*this);
}

std::vector<EdgeShape> TZKArch::BuildEdgesFromPoints() const {
    const TZDRKPointList& points = Points();
    std::vector<EdgeShape> edges;
    // One for each pair of points, as every straight one gives: an arc's chords may take more.
    edges.reserve(static_cast<std::size_t>(std::max(points.Count() - 1, 0)));
    for (int i = 0; i + 1 < points.Count(); ++i) {
        const TWallPointDataObject data = points.GetPointData(i);
        const Segment line{AtZ(points.GetPoint(i), GetBaseZ()), AtZ(points.GetPoint(i + 1), GetBaseZ())};
        if (Coincide(line.from, line.to) || !std::isfinite(distance2(line.from, line.to))) continue;

        const EdgeShape segment{line, EdgeEndOf(data), EdgeEndOf(points.GetPointData(i + 1)), i};
        Curved(data) ? AddChords(segment, data.bulge, edges) : edges.push_back(segment);
    }
    return edges;
}

std::vector<std::pair<TZKArch*, bool>> TZKArch::DetachEdges() {
    const EdgeNetwork::Cause cause(*network_, *this);
    edgesToMove_.reset();
    std::vector<std::pair<TZKArch*, bool>> loosened;
    for (TZKArch* other : network_->RemoveEdges(*this)) {
        other->MarkEdgesChanged();
        if (other->IsWall()) {
            network_->MergeCollinearEdges(*other);
        } else {
            network_->RemoveEdges(*other);
            loosened.emplace_back(other, other->IsAssociated());
            other->SetAssociated(false);
        }
    }
    return loosened;
}

void TZKArch::SetAssociated(bool associated) {
    if (associated == associated_) return;
    associated_ = associated;
    network_->grid.AssociationChanged(*this);
}

void TZKArch::MarkEdgesChanged(OnScreen onScreen) {
    if (const TZKArch* cause = network_->CauseOfMarks(); cause && MarkWaitsFor(*cause)) return;
    MarkNow(onScreen);
}

void TZKArch::FinishJoins() { IsWithdrawn() ? network_->FinishLeaving() : network_->JoinPostponed(); }

void TZKArch::MarkNow(OnScreen onScreen) {
    const bool listed = layer_ && GetRebuildState() != RebuildState::NeverDrawn;
    if (listed && onScreen == OnScreen::Outdated) network_->outdatedOnScreen.insert(EntityAddr());
    RetireGeometry(Clearing::Stale);
}

void TZKArch::GeometryCleared(Clearing why) {
    network_->Touch();
    if (keepingEdges_) return;
    FinishShapesAhead();
    network_->grid.Vacate(*this);
    if (why == Clearing::ThisObject) {
        DetachEdges();
    } else {
        edgesToMove_.reset();
        network_->RemoveEdges(*this);
    }
}

void TZKArch::GeometryWithdrawn() {
    FinishShapesAhead();
    network_->Touch();
    std::vector<std::pair<TZKArch*, bool>> loosened;
    PlanGrid::Cells cells;
    keptEdges_ = network_->Keep(*this, [&] {
        cells = network_->grid.Vacate(*this);
        loosened = DetachEdges();
    });
    if (!keptEdges_) return;
    keptEdges_->members.back().cells = std::move(cells);
    for (const auto& [opening, associated] : loosened)
        keptEdges_->loosened.push_back({*opening, opening, associated, opening->WallStamp()});
}

// The last of those that went together puts back the edges of all, which each finds in place at its next change.
void TZKArch::GeometryReturned() {
    FinishShapesAhead();
    const std::shared_ptr<KeptEdges> kept = std::move(keptEdges_);
    edgesBack_ = false;
    if (!kept || !network_->Restore(*this, *kept)) return;
    for (const KeptEdges::Member& member : kept->members) member.object->edgesBack_ = true;
}

void TZKArch::GeometryStale() { network_->Touch(); }

// The shapes that threads work out ahead of a walk read the objects, the network and the styles, which anything but
// the adding of one of those shapes may write.
void TZKArch::Build(TWalkContext&) {
    FinishShapesAheadBeforeBuildOf(*this);
    BuildGeometry();
}

void TZKArch::Changed(const TEntityRec& ent) {
    FinishShapesAhead();
    network_->Touch();
    const EdgeNetwork::Cause cause(*network_, *this);
    edgesInPlace_ = std::exchange(edgesBack_, false) && RegeneratingReturned();
    if (!edgesInPlace_) SetAssociated(true);
    const std::optional<Point> moved = CountChange(ent);
    // A straight wall, or an opening that is fitted into walls, that only moves while the joins wait keeps its edges,
    // for the network to move them with it.
    const bool keepForMove = moved && JoinsLater() && layer_ && !edgesInPlace_ && !edgesToMove_ && Straight();
    {
        const Override keeping(keepingEdges_, edgesInPlace_ || keepForMove);
        RetireGeometry(Clearing::ThisObject);
    }
    if (keepForMove) edgesToMove_ = moved;

    const bool own = ent.addr && ObjectIndex(Owner()).ObjectOf(ent.addr) == this;
    layer_ = own && ent.layer != Owner().Vars().layers.erased ? ent.layer : lgl_addr{};
    OccupyWhereItCuts();
}

// An opening that has no host yet must be found by the wall that comes to it.
void TZKArch::OccupyWhereItCuts() {
    if (const auto cut = layer_ ? Cut() : std::nullopt) {
        network_->grid.Occupy(*this, Box::Around({cut->span.from, cut->span.to}));
    }
}

Bytes TZKArch::ParametersBesidePoints(std::span<const Point> points) {
    TZDRKPointList& list = Points();
    for (int i = 0; i < list.Count(); ++i) list.SetPoint(i, {});
    Bytes rest = SaveToStream();
    for (int i = 0; i < list.Count(); ++i) list.SetPoint(i, points[i]);
    return rest;
}

TZKArch::Written TZKArch::WrittenOf(const TEntityRec& ent) {
    std::vector<Point> points = Points().ToVector();
    Bytes rest = ParametersBesidePoints(points);
    return {std::move(points), std::move(rest), GetEntityStyle(ent), ent.layer};
}

// Back from the journal, it holds the parameters with which it left, since nothing reaches an object while the journal
// keeps it: only what its entity came back with is read again.
TZKArch::Written TZKArch::WrittenOnReturn(const TEntityRec& ent) {
    if (!written_) return WrittenOf(ent);
    return {Points().ToVector(), written_->rest, GetEntityStyle(ent), ent.layer};
}

std::optional<Point> TZKArch::CountChange(const TEntityRec& ent) {
    const bool returned = RegeneratingReturned();
    // Its first change (a load, a paste, a new object) is no move: what a move is told against is recorded when it is
    // first needed, by a Transform or the next change. Back from the journal without having changed since, it comes
    // back as it left.
    if (!written_ && (returned || changes_ == ChangeCount{})) {
        if (!returned) ++changes_.others;
        return std::nullopt;
    }
    Written now = returned ? WrittenOnReturn(ent) : WrittenOf(ent);
    // Back as it left, it is what the builds of its neighbours and its own counted, and a move after the undo that
    // brought it back may find them all as they were built.
    if (returned && written_ && now.points == written_->points && now.style == written_->style &&
        now.layer == written_->layer)
        return std::nullopt;
    const std::optional<Point> by = written_ ? MoveBetween(*written_, now) : std::nullopt;
    if (by) {
        ++changes_.moves;
        changes_.lastMove = *by;
    } else {
        ++changes_.others;
    }
    written_ = std::move(now);
    return by;
}

bool TZKArch::Straight() const {
    for (int i = 0; i < Points().Count(); ++i) {
        if (Curved(Points().GetPointData(i))) return false;
    }
    return true;
}

bool TZKArch::CurvedAt(int point) const {
    return point >= 0 && point < Points().Count() && Curved(Points().GetPointData(point));
}

void TZKArch::LoadFromEntity(const TEntityRec& ent) {
    FinishShapesAhead();
    TZKEntityObj::LoadFromEntity(ent);
    SetStyleName(GetStyleName());
}

bool TZKArch::Assign(const TZKEntityObj& other) {
    if (!TZKEntityObj::Assign(other)) return false;
    const auto& source = static_cast<const TZKArch&>(other);
    TStyleStringList* list = StyleList();
    const std::string& name = styleName_.value;
    if (!list || list->Find(name)) return true;

    const auto* style = source.previewStyle_ ? source.previewStyle_ : source.StyleList()->Find(name);
    if (style) list->AddFromBlock(style->Owner(), style->SaveToBlock(name));
    return true;
}

void TZKArch::Transform(const Matrix& matrix) {
    // The first change that it sees must know what it was before.
    if (!written_) {
        if (const auto ent = EntityAddr() ? DbGetEntity(Owner(), EntityAddr(), ObjectLoad::None) : std::nullopt)
            written_ = WrittenOf(*ent);
    }
    if (mat_isident(Placement()) && (OnlyTranslates(matrix) || !Tilts(MatrixToOcs(matrix))))
        return Points().Transform(matrix);

    const Matrix combined = Placement() * matrix;
    const OcsPlacement parts = MatrixToOcs(combined);
    const Matrix tilt = Tilts(parts) ? OcsToWcsMatrix(parts.normal) : Matrix{};
    Points().Transform(combined * transpose(tilt));
    SetPlacement(tilt);
}

// Each is read over the one before as it was written, which is what a read of that one gives, and a move changes the
// points alone: a line or a marker that shares its head with the one before reads and writes its part alone.
TZKArch::Followed TZKArch::MoveRetired(Point by, MarkerSecond second) {
    PrivateLayer& geometry = Geometry();
    const std::optional<Box> box = RetiredExtents() ? MovedBox(*RetiredExtents(), Placement(), by) : std::nullopt;
    // The box of what the build left out goes along as the sides of a kept box do, or not at all.
    if (const std::optional<Box>& leftOut = geometry.leftOut;
        leftOut && !leftOut->IsEmpty() && !(MovesExactly(leftOut->min, by) && MovesExactly(leftOut->max, by)))
        geometry.leftOut.reset();
    // Nothing has moved yet: the measured build that comes instead may follow.
    if (!box && !FollowMeasuresAll()) return FollowingForBox() ? Followed::WaitsForBox : Followed::Refused;
    TEntityRec ent;
    for (std::size_t index = 0; index < geometry.Count(); ++index) {
        const bool read = index == 0 ? geometry.Read(index, ent) : geometry.ReadAfter(index - 1, index, ent);
        if (!read || !MoveGeneratedEntity(ent, by, second) || !geometry.WritePart(index, ent)) return Followed::Refused;
        if (!box) FollowedEntity(ent);
    }
    if (box) FollowedWithin(*box);
    geometry.AddLeftOutMove(by);
    return Followed::Moved;
}

std::vector<std::string> SortedStyleNames(const TZKArch& object) {
    std::vector<std::string> names;
    if (const TStyleStringList* list = object.StyleList()) {
        for (const auto& item : list->Items()) names.push_back(item.name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace zk
