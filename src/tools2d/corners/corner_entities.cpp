/*
 * Picks the entities of a corner and writes their changed geometry back. PickCornerEntity hands
 * out a copy of a record, LineOf, ArcOf and CornerLineOf reduce it to plain geometry, and the
 * setters store the result by address. The copies are not refreshed by this, so a record read
 * before a change is out of date after it. The fillet radius and chamfer distances live in the
 * current drawing variables, where the questions here write them and the corner code reads them.
 */
#include "tools2d/corners/corner_entities.h"

#include "arch/walls/wall.h"
#include "base/text/lines.h"
#include "base/units/distance_text.h"
#include "display/picking/messages.h"
#include "display/picking/pick.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/editing.h"
#include "geometry/angles.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/search/search.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"
#include "tools2d/corners/messages.h"

namespace zk {

namespace {

std::string DistanceText(double distance) { return cvdisst(distance, CurrentVars().units.distance); }

}  // namespace

void ShowFilletRadius() {
    WrtReport(GetMsgText(msg::FilletRadiusIs) + DistanceText(CurrentVars().cleanup.filletRadius) + ".");
}

void ShowChamferDistances() {
    const CleanupVars& cleanup = CurrentVars().cleanup;
    WrtReport(GetMsgText(msg::ChamferDistancesAre) + DistanceText(cleanup.firstChamfer) + GetMsgText(msg::ChamferAnd) +
              DistanceText(cleanup.secondChamfer) + ".");
}

Next AskFilletRadius() {
    return AskDistance(msg::EnterFilletRadius, CurrentVars().cleanup.filletRadius, [](double radius) {
        CurrentVars().cleanup.filletRadius = radius;
        ShowFilletRadius();
    });
}

Next AskChamferDistances() {
    CleanupVars& cleanup = CurrentVars().cleanup;
    return AskDistance(msg::EnterFirstChamfer, cleanup.firstChamfer, [&cleanup](double first) {
        // Setting both makes the second question start from the new value: with 3 and 5 stored, an
        // answer of 4 gives 4 and 4. If the user leaves at the second question, the distances stay
        // equal.
        cleanup.firstChamfer = cleanup.secondChamfer = first;
        return AskDistance(msg::EnterSecondChamfer, cleanup.secondChamfer, [&cleanup](double second) {
            cleanup.secondChamfer = second;
            ShowChamferDistances();
        });
    });
}

double PixelTolerance() { return CurrentView(CurrentDrawing()).pixsize_tol(); }

Segment LineOf(const TEntityRec& line) { return {line.line.from, line.line.to}; }

Arc ArcOf(const TEntityRec& ent) {
    const ArcPart& arc = ent.arc;
    // A circle gets the full sweep whatever its angle fields hold.
    if (ent.kind == EntityKind::Circle) return {{arc.centre, arc.radius}, {0, TwoPi}};
    return {{arc.centre, arc.radius}, {arc.startAngle, arc.endAngle}};
}

// Only the nearest entity is considered; when it is refused, no other one is looked for.
std::optional<TEntityRec> PickCornerEntity(Point at, const KindSet& kinds, std::optional<Msg> miss, Refuse refuse) {
    TModeRec search = mode_init1();
    search.kinds = kinds;
    auto ent = ent_near_pnt(at, search);
    if (!ent) {
        wrterri(miss.value_or(msg::NothingPicked));
        return std::nullopt;
    }
    // A wall is never refused for being linked, only the lines and curves grouped with one. With
    // Refuse::LinkedLines the curves pass as well.
    const bool linked = ent->group.kind == GroupWords::LinkedWall && ent->kind != EntityKind::Wall;
    if (linked && (refuse == Refuse::LinkedAnything || ent->kind == EntityKind::Line)) {
        wrterri(msg::LinkedWallLine);
        return std::nullopt;
    }
    if (!LayerUnlocked(ent->layer)) {
        wrterri(msg::CornerOnLockedLayer);
        return std::nullopt;
    }
    return ent;
}

// Geometry is not compared, so an entity that was moved still counts as stored. Callers that need
// its present shape must read it again.
bool EntityStillStored(const TEntityRec& ent) {
    const auto stored = ent_get(ent.addr);
    return stored && stored->addr == ent.addr && stored->kind == ent.kind;
}

// Empty for curves and for a wall where the pick gives no end segment. A filled wallEnd is what
// later tells MoveFreeEnd to treat the entity as a wall.
std::optional<CornerLine> CornerLineOf(const TEntityRec& ent, Point pick) {
    if (ent.kind == EntityKind::Line) return CornerLine{LineOf(ent)};
    if (ent.kind != EntityKind::Wall) return std::nullopt;
    const auto end = PickedWallEnd(ent, pick);
    if (!end) return std::nullopt;
    return CornerLine{end->line, end};
}

// With keepsStart the end point moves, otherwise the start. A line from (0, 0) to (10, 0) that
// keeps its start and is moved to (8, 0) ends up 8 long.
void MoveFreeEnd(const TEntityRec& ent, const CornerLine& line, bool keepsStart, Point to) {
    if (line.wallEnd) {
        const TZKWalls* wall = WallOf(ent);
        if (!wall) return;
        const int count = wall->Points().Count();
        MoveWallEnd(ent.addr, WallPointToMove(count, line.wallEnd->segment, keepsStart), to);
        return;
    }
    Segment moved = line.line;
    Point& end = keepsStart ? moved.to : moved.from;
    end = AtZ(to, end.z);
    SetLineGeometry(ent.addr, moved);
}

void SetLineGeometry(lgl_addr line, const Segment& segment) {
    // The heights come from the stored entity, so the z values in the segment have no effect.
    Modify(line, [&](TEntityRec& ent) {
        ent.line.from = AtZ(segment.from, ent.line.from.z);
        ent.line.to = AtZ(segment.to, ent.line.to.z);
    });
}

void SetArcSweep(lgl_addr arc, Sweep sweep) {
    Modify(arc, [&](TEntityRec& ent) {
        // Guards against an address that holds a circle, whose full sweep must stay.
        if (ent.kind != EntityKind::Arc) return;
        ent.arc.startAngle = sweep.start;
        ent.arc.endAngle = sweep.end;
    });
}

void TrimLineEntity(const TEntityRec& line, Point pick, Point x) {
    SetLineGeometry(line.addr, TrimLineToPoint(LineOf(line), pick, x, PixelTolerance()));
}

// The point comes before the pick here, the other way round from TrimLineEntity. Both are points,
// so a mix-up compiles.
void TrimArcEntity(const TEntityRec& arc, Point x, Point pick) {
    if (arc.kind != EntityKind::Arc) return;
    const TrimmedArc trimmed = TrimArcToPoint(ArcOf(arc), x, pick);
    // When the whole circle remains, the entity changes its kind instead of getting a sweep.
    if (trimmed.full) return MakeCircle(arc.addr);
    SetArcSweep(arc.addr, trimmed.sweep);
}

// The pick and the two angles decide the sweep that stays; centre and radius are left alone.
void CircleToArcEntity(const TEntityRec& circle, Point pick, double angle1, double angle2) {
    const Sweep sweep = CircleToArcAt(circle.arc.centre, pick, angle1, angle2);
    Modify(circle.addr, [&](TEntityRec& ent) {
        ent.kind = EntityKind::Arc;
        ent.arc.startAngle = sweep.start;
        ent.arc.endAngle = sweep.end;
    });
}

void MakeCircle(lgl_addr arc) {
    Modify(arc, [](TEntityRec& ent) {
        // The kind and the angles change together, so that the record agrees with the full sweep
        // that ArcOf gives for a circle.
        ent.kind = EntityKind::Circle;
        ent.arc.startAngle = 0;
        ent.arc.endAngle = TwoPi;
    });
}

}  // namespace zk
