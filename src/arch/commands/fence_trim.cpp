/*
 * Joins the wall lines that end inside a fence given by two points, or welds the two wall objects
 * whose ends lie there. FenceTrimState asks for the corners and hands them to ApplyFenceTrim,
 * which builds the fence, sorts what it finds by the end points lying inside, and then calls
 * either Weld or JoinLines. When erasing is asked for, an Erasure takes the fence's contents out
 * before that search, and its Finish has to run after the join, because the result decides whether
 * they are deleted or put back. JoinLines uses ExtendOver to stretch one line of a pair over the
 * other.
 */
#include "arch/commands/fence_trim.h"

#include <vector>

#include "arch/walls/messages.h"
#include "arch/walls/wall.h"
#include "arch/walls/wall_line_marks.h"
#include "arch/walls/weld_walls.h"
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/cursor/anchored_drags.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_point.h"
#include "engine/selection/messages.h"
#include "geometry/angles.h"
#include "geometry/box.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/rectangle.h"
#include "geometry/regions/polygons.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

// A ninth line with one end in the fence stops the search and fails the trim, so at most four
// pairs are joined at a time.
constexpr std::size_t MostLines = 8;

// FenceBetween and the drag shown at the second corner both ask this, so the two change together
// when the setting is switched.
bool FenceIsTurned() { return GridIsTurned() && CurrentVars().selection.alignToAngle; }

// Either test is enough: a line that IsWallLine turns down still passes when its group is of the
// kind LinkedWall.
bool IsFencedWallLine(const TEntityRec& line) { return IsWallLine(line) || line.group.kind == GroupWords::LinkedWall; }

// Any answer other than Inside counts as outside.
bool Inside(Point p, const std::vector<Point>& fence) { return pnt_in_poly(p, fence) == Containment::Inside; }

// Without a turned grid the sides run along x and y: (0,0) and (4,3) give (0,0), (4,0), (4,3),
// (0,3). With one, the same two points are opposite corners of a rectangle at the grid's angle.
std::vector<Point> FenceBetween(Point first, Point second) {
    std::array<Point, 4> corners{first, {second.x, first.y, first.z}, second, {first.x, second.y, first.z}};
    if (FenceIsTurned()) corners = rect_from_corners(first, second, sincos(1, GridAngle()));
    poly_fix(corners);
    return {corners.begin(), corners.end()};
}

// Takes the lines out of the drawing's searches and off the screen until the trim has succeeded or failed.
class Erasure {
public:
    // An entity on a locked layer leaves the searches like the others but stays on the screen,
    // since Finish does not delete it either.
    explicit Erasure(const std::vector<Point>& fence) {
        TModeRec search = mode_init1();
        mode_fence(search, fence);
        for (const TEntityRec& ent : Entities(search)) {
            if (LayerUnlocked(ent.layer)) EraseFromScreen(ent, Redraw::Yes);
            ent_setunused(ent);
            held_.push_back(ent.addr);
        }
    }

    // Has to be called on success and on failure alike. No destructor does this, so without the
    // call the held entities would stay marked unused.
    void Finish(bool succeeded) {
        for (const lgl_addr address : held_) {
            auto ent = ent_get(address);
            if (!ent) continue;
            ent_setunused(*ent, false);
            // After a successful trim, an entity on a locked layer just gets its mark taken off
            // and remains in the drawing.
            if (succeeded && LayerUnlocked(ent->layer)) {
                ent_del(*ent);
            } else if (!succeeded) {
                ShowEntityAgain(*ent);
            }
        }
    }

private:
    static void ShowEntityAgain(const TEntityRec& ent) {
        if (LayerIsOn(ent.layer)) ent_draw_dl(ent, DrawMode::Draw);
    }

    std::vector<lgl_addr> held_;
};

// One end of a wall, with the index of the segment that runs up to that end.
struct WallEnd {
    TEntityRec wall;
    int segment;
};

void Weld(WallEnd first, WallEnd second) { WeldWalls(first.wall, second.wall, first.segment, true, second.segment); }

// False with a message on the error line when nothing could be joined.
bool JoinLines(std::vector<TEntityRec>& lines) {
    // Needs at least one line for front(). ApplyFenceTrim calls this with four to eight.
    Box box = Box::Around({lines.front().line.from, lines.front().line.to});
    for (const TEntityRec& line : lines) box.Grow(Box::Around({line.line.from, line.line.to}));
    const double tolerance = 1e-5 * dist2sq(box.min, box.max);

    std::vector<bool> used(lines.size(), false);
    bool joined = false, lockedPair = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The inner loop ends as soon as line i has a partner, so each line belongs to one pair at
        // most.
        for (std::size_t j = i + 1; j < lines.size() && !used[i]; ++j) {
            if (used[j]) continue;
            const LinePart& along = lines[i].line;
            const bool inLine = std::abs(crossz(along.from, along.to, lines[j].line.from)) < tolerance &&
                                std::abs(crossz(along.from, along.to, lines[j].line.to)) < tolerance;
            if (!inLine) continue;
            TEntityRec absorbed = GetEntityOrFail(lines[i].addr);
            TEntityRec kept = GetEntityOrFail(lines[j].addr);
            // Marked before the layers are looked at, so that neither half of a locked pair is
            // matched with a third line instead.
            used[i] = used[j] = true;
            // Joining only one half would leave the other line over the gap or the kept one short of it.
            if (!LayerUnlocked(absorbed.layer) || !LayerUnlocked(kept.layer)) {
                lockedPair = true;
                continue;
            }
            EraseFromScreen(absorbed, Redraw::Yes);
            EraseFromScreen(kept, Redraw::Yes);
            // The later line of the pair survives. It is stored in its new length before the other
            // one is deleted.
            const Segment stretched =
                ExtendOver({kept.line.from, kept.line.to}, {absorbed.line.from, absorbed.line.to});
            kept.line.from = stretched.from;
            kept.line.to = stretched.to;
            ent_update(kept);
            ent_draw_dl(kept, DrawMode::Draw);
            ent_del(absorbed);
            joined = true;
        }
    }
    // A locked pair is reported even when other pairs were joined, and the result is then still
    // true.
    if (lockedPair) wrterri(msg::PairOnLockedLayer);
    if (!joined && !lockedPair) wrterri(msg::NoCollinearLines);
    return joined;
}

void ApplyFenceTrim(Point first, Point second, const FenceTrimArgs& args) {
    const std::vector<Point> fence = FenceBetween(first, second);
    const bool erasing = args.eraseInside && !args.wallsToo;
    std::optional<Erasure> erasure;
    // Comes before the search below, because lines that lie wholly inside would otherwise be met
    // there and end the trim with LineInsideFence.
    if (erasing) erasure.emplace(fence);

    TModeRec search = mode_init1();
    mode_ignore(search);
    mode_enttype(search, EntityKind::Line);
    if (args.wallsToo) mode_enttype(search, EntityKind::Wall);

    bool failed = false, said = false;
    // failed stops the work, while said records that the user has been told why. Where failed is
    // set alone, the checks after the loop may still give the reason.
    const auto fail = [&failed, &said](Msg why) {
        wrterri(why);
        failed = said = true;
    };
    std::vector<TEntityRec> lines;
    std::vector<WallEnd> ends;
    for (const TEntityRec& ent : Entities(search)) {
        if (failed) break;
        if (ent.kind == EntityKind::Wall) {
            const TZKWalls* wall = WallOf(ent);
            const int count = wall ? wall->Points().Count() : 0;
            for (int at = 0; at < count && !failed; ++at) {
                if (!Inside(wall->Points().GetPoint(at), fence)) continue;
                // Just a wall's first or last point can be welded. An inner point in the fence, or
                // a third end, fails the trim.
                const bool end = at == 0 || at == count - 1;
                failed = ends.size() == 2 || !end;
                // A wall of four points has segments 0 to 2: its first point gives segment 0 and
                // its last, at index 3, gives 4 - 2 = 2.
                if (!failed) ends.push_back({ent, at == 0 ? 0 : count - 2});
            }
            continue;
        }
        const bool fromInside = Inside(ent.line.from, fence), toInside = Inside(ent.line.to, fence);
        if (fromInside && toInside) {
            fail(msg::LineInsideFence);
        } else if (fromInside || toInside) {
            lines.push_back(ent);
            failed = lines.size() > MostLines;
        }
    }

    // Wall ends that cannot be welded leave everything as it was, without a word.
    if (!ends.empty()) {
        if (!failed && ends.size() == 2) Weld(ends[0], ends[1]);
        if (erasure) erasure->Finish(false);
        return;
    }
    // The checks run in this order and each is skipped once a message is out, so one reason is
    // shown.
    if (!said && lines.size() < 4) fail(msg::TooFewFencedLines);
    if (!said && lines.size() > MostLines) fail(msg::TooManyFencedLines);
    if (!said && !std::ranges::all_of(lines, IsFencedWallLine)) fail(msg::NotAWallLine);
    const bool joined = !failed && JoinLines(lines);
    if (erasure) erasure->Finish(joined);
}

class FenceTrimState final : public Command {
public:
    explicit FenceTrimState(const FenceTrimArgs& args) : args_(args) {}
    FenceTrimState() = default;

private:
    enum class Step { FirstCorner, SecondCorner };

    Next Prompt() override {
        const bool erasing = args_.eraseInside;
        const Label title = erasing ? lbl::FenceEraseTitle : lbl::FenceTrimTitle;
        Menu menu(title);
        if (step_ == Step::SecondCorner) {
            bool& align = CurrentVars().selection.alignToAngle;
            // Where the grid is not turned, the key leaves the setting as it is.
            menu.Act(
                Key::F2, lbl::AlignBox, [&align] { align = GridIsTurned() ? !align : align; }, SwitchLook(align));
        }
        menu.Toggle(Key::F6, lbl::LayerSearch, CurrentVars().selection.allLayers, msg::LayerSearchOn,
                    msg::LayerSearchOff);

        if (step_ == Step::FirstCorner) {
            // Going back from the second corner arrives here with the box still on the cursor.
            ClearRubberBand();
            return AskPoint(menu.Exit(), erasing ? msg::FenceEraseFirstCorner : msg::FenceFirstCorner, [this](Point p) {
                first_ = p;
                step_ = Step::SecondCorner;
            });
        }
        SetRubberBox(first_);
        if (FenceIsTurned()) SetDrag<GridBoxDrag>();
        return AskPoint(menu.Back(step_, Step::FirstCorner),
                        erasing ? msg::FenceEraseSecondCorner : msg::FenceSecondCorner, [this](Point p) {
                            ClearRubberBand();
                            // Set back before the trim runs, so that whatever its outcome the next
                            // prompt asks for a new fence with the same arguments.
                            step_ = Step::FirstCorner;
                            ApplyFenceTrim(first_, p, args_);
                        });
    }

    FenceTrimArgs args_;
    Step step_ = Step::FirstCorner;
    Point first_;
};

}  // namespace

Segment ExtendOver(Segment kept, const Segment& absorbed) {
    // The smallest of the four distances tells which ends face each other. For a kept line from x
    // = 0 to 4 and an absorbed one from 6 to 10 they are 36, 100, 4 and 36, so c wins and kept.to
    // moves to 10.
    const double a = dist2sq(kept.from, absorbed.from), b = dist2sq(kept.from, absorbed.to);
    const double c = dist2sq(kept.to, absorbed.from), d = dist2sq(kept.to, absorbed.to);
    const auto take = [](Point& end, Point from) { end = AtZ(from, end.z); };
    if (a <= b && a <= c && a <= d) {
        take(kept.from, absorbed.to);
    } else if (b <= a && b <= c && b <= d) {
        take(kept.from, absorbed.from);
    } else if (c <= a && c <= b && c <= d) {
        take(kept.to, absorbed.to);
    } else {
        take(kept.to, absorbed.from);
    }
    return kept;
}

void RegisterFenceTrim() { RegisterState<FenceTrimState, FenceTrimArgs>(StateId::FenceTrim); }

}  // namespace zk
