// The entities that the corner tools pick and change: lines, arcs, circles and the end segments of walls.
#pragma once

#include <optional>

#include "arch/walls/wall_ends.h"
#include "base/message.h"
#include "engine/command.h"
#include "geometry/plan/corners.h"
#include "kernel/model/search/mode.h"
#include "kernel/records/entity.h"

namespace zk {

// On the error line: the fillet radius, or the two chamfer distances.
void ShowFilletRadius();
void ShowChamferDistances();

// The questions of the keys that change them. The second chamfer distance is offered as the first.
Next AskFilletRadius();
Next AskChamferDistances();

// The current pixel in drawing units, at most 1.
double PixelTolerance();

Segment LineOf(const TEntityRec& line);
Arc ArcOf(const TEntityRec& arcOrCircle);
inline bool IsCurve(const TEntityRec& ent) { return ent.kind == EntityKind::Arc || ent.kind == EntityKind::Circle; }

// The nearest entity of the kinds on the layers that the layer search takes. One that is missing, a linked wall line
// or on a locked layer is explained on the error line.
enum class Refuse { LinkedLines, LinkedAnything };
std::optional<TEntityRec> PickCornerEntity(Point at, const KindSet& kinds, std::optional<Msg> miss = {},
                                           Refuse refuse = Refuse::LinkedAnything);

// The entity at the record's address is still there.
bool EntityStillStored(const TEntityRec& ent);

// The line, or the picked end segment of a wall, with the wall's numbers.
struct CornerLine {
    Segment line;
    std::optional<WallEndSegment> wallEnd;
};
std::optional<CornerLine> CornerLineOf(const TEntityRec& ent, Point pick);

// Moves the end of a line or wall that does not stay to a point, in plan.
void MoveFreeEnd(const TEntityRec& ent, const CornerLine& line, bool keepsStart, Point to);

// These write the changed entity back and draw it.
void SetLineGeometry(lgl_addr line, const Segment& segment);
void SetArcSweep(lgl_addr arc, Sweep sweep);
void TrimLineEntity(const TEntityRec& line, Point pick, Point x);
void TrimArcEntity(const TEntityRec& arc, Point x, Point pick);
void CircleToArcEntity(const TEntityRec& circle, Point pick, double angle1, double angle2);
void MakeCircle(lgl_addr arc);

}  // namespace zk
