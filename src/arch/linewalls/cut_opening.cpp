/*
 * Cuts an opening into a wall that consists of separate lines. Cut finds the line nearest to the
 * first point and the other lines of its wall, orders them across the wall and has PlanWallCut
 * work out the geometry. Commit then writes the plan to the drawing; a doubtful plan is first
 * shown and put to the user. Lines and plan share one index: kept[n] and added[n] belong to
 * wall_[n]. The caller's record is held by reference, so each way out must leave its attempted and
 * done flags right.
 */
#include "arch/linewalls/cut_opening.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "arch/commands/cut_out_command.h"
#include "arch/linewalls/line_wall_chain.h"
#include "arch/linewalls/messages.h"
#include "arch/linewalls/wall_cut.h"
#include "base/settings/program_ini.h"
#include "base/text/lines.h"
#include "base/text/strings.h"
#include "display/draw_entity.h"
#include "display/picking/pick.h"
#include "engine/command.h"
#include "engine/drags/temporary_figure.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/plan/lines.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/pipe/redraw.h"
#include "kernel/model/search/search.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/model/views/view.h"
#include "kernel/vars/current_vars.h"

namespace zk {
namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr double CandidateSpread = 60 * Degree;  // how far a wall line may turn from the opening
constexpr double ParallelSpread = 5 * Degree;    // how far the lines of one wall may turn from each other
constexpr double SameSense = 1 * Degree;

// The lines of one wall kind, as the cut knows them; the raised tags of a run being drawn do not count.
std::optional<int> LineCount(std::uint8_t tag) {
    switch (tag) {
    case TwoLineWallTag:
    case TwoLineSideFaceTag: return 2;
    case ThreeLineWallTag: return 3;
    case FourLineWallTag: return 4;
    // Nearest takes the missing value to mean that a line belongs to no wall, and skips it.
    default: return std::nullopt;
    }
}

// The angle between two directions, their senses ignored: 0 to 90 degrees.
double Spread(double a, double b) {
    // Directions of 170 and -175 degrees differ by 345, which leaves 165 after the remainder. That
    // is more than 90, so the result is 180 - 165 = 15.
    double d = std::fmod(std::abs(a - b), std::numbers::pi);
    return d > std::numbers::pi / 2 ? std::numbers::pi - d : d;
}

double Direction(const TEntityRec& line) {
    return std::atan2(line.line.to.y - line.line.from.y, line.line.to.x - line.line.from.x);
}

// Without a layer the search covers the layers that are on. It finds lines only, so a search for
// another kind must reset the kinds first.
TModeRec SearchMode(std::optional<lgl_addr> layer) {
    TModeRec mode = mode_init(CurrentDrawing());
    if (layer) {
        mode_1lyr(mode, *layer);
    } else {
        mode_lyr(mode, Scan::LayersOn);
    }
    mode_enttype(mode, EntityKind::Line);
    return mode;
}

class CutOpeningState final : public Command {
public:
    explicit CutOpeningState(CutWallArgs& args) : args_(args), given1_(args.point1), given2_(args.point2) {}

private:
    Next Prompt() override {
        // Once the user was asked or the other command took over, the work is finished. Running
        // Cut again would search a wall that may already be split.
        if (asked_ || handedOver_) return Next::Return();
        // Set before the search, so that a locked layer or a missing wall reads as attempted but
        // not done. Only a user who declines turns attempted off again.
        args_.attempted = true;
        args_.done = false;
        return Cut();
    }

    void Leave() override {
        // Leaving while the question is still open counts as a no. After an answer nothing may be
        // reset here, since the cut may have been made.
        if (!asked_ || answered_) return;
        HidePlan();
        args_.attempted = args_.done = false;
        Abandon();
    }

    // While the user is asked, the wall shows as it would be cut.
    void ShowPlan() {
        // With cutting off the wall's lines stay whole, so there is no changed wall to show.
        if (!CurrentVars().openings.cutWall) return;
        std::vector<TEntityRec> planned;
        const auto add = [&](const Segment& line) {
            // The first line lends its record to all planned lines. The address is cleared because
            // the copies stand for no stored entity.
            TEntityRec ent = wall_.front();
            ent.addr = {};
            ent.line = {line.from, line.to};
            planned.push_back(ent);
        };
        for (std::size_t n = 0; n < wall_.size(); ++n) {
            // Only the screen changes. The stored line stays whole until Commit, which lets
            // HidePlan bring it back.
            EraseFromScreen(wall_[n], Redraw::Yes);
            add(plan_.kept[n]);
            add(plan_.added[n]);
        }
        add(plan_.jamb1);
        add(plan_.jamb2);
        for (const Segment& extra : plan_.extra) add(extra);
        preview_.Show(std::move(planned));
    }

    void HidePlan() {
        preview_.Clear();
        if (!CurrentVars().openings.cutWall) return;
        // Read from the drawing by address, because the copies in wall_ may have had their ends
        // swapped.
        for (const TEntityRec& line : wall_) DrawOnScreen(GetEntityOrFail(line.addr), Redraw::Yes);
    }

    Next Cut();
    std::optional<TEntityRec> Nearest(const TModeRec& mode, std::optional<int> lines, std::optional<double> angle);
    void Commit();
    void Abandon();

    CutWallArgs& args_;
    // Kept apart from args_, whose points are overwritten with the places on the near face.
    const Point given1_, given2_;
    std::vector<TEntityRec> wall_;  // face A, the inner lines, face B
    // Lines already found for this wall, which Nearest passes over so that each search yields
    // another one.
    std::vector<lgl_addr> taken_;
    WallCutPlan plan_;
    // Empty unless a face carries the side face tag; the jambs then take the style of face A.
    std::optional<TEntityStyleRec> jambStyle_;
    TemporaryFigure preview_;
    bool asked_ = false, answered_ = false;
    bool handedOver_ = false;  // to the command that cuts wall objects
};

// Finds the wall line nearest to the first point. `lines` limits the search to walls with that
// many lines, and `angle` is the direction that the result must share.
std::optional<TEntityRec> CutOpeningState::Nearest(const TModeRec& mode, std::optional<int> lines,
                                                   std::optional<double> angle) {
    const double reference = std::atan2(given1_.y - given2_.y, given1_.x - given2_.x);
    std::optional<TEntityRec> best;
    double bestDistance = 1e30;
    for (const TEntityRec& ent : Entities(mode)) {
        const std::optional<int> count = LineCount(ent.tag);
        if (!count || (lines && *count != *lines) || std::ranges::count(taken_, ent.addr) > 0) continue;
        // For an opening along the x axis, a line at 45 degrees is still a candidate and one at 70
        // is not.
        if (Spread(Direction(ent), reference) > CandidateSpread) continue;
        // Both ends of the opening must fall within the line's extent, so a line that stops short
        // of either is passed over.
        if (!IsOnSegment(between(ent.line.from, ent.line.to, given1_, 0)) ||
            !IsOnSegment(between(ent.line.from, ent.line.to, given2_, 0))) {
            continue;
        }
        const double distance = dist2sq(given1_, project(ent.line.from, ent.line.to, given1_));
        if (distance >= bestDistance) continue;
        bestDistance = distance;
        best = ent;
    }
    // The angle is tested on the nearest line only. If that one is 7 degrees off, the search fails
    // and does not go on to a farther line that is parallel.
    if (best && angle && Spread(Direction(*best), *angle) > ParallelSpread) return std::nullopt;
    return best;
}

Next CutOpeningState::Cut() {
    const OpeningVars& openings = CurrentVars().openings;
    const lgl_addr searched = openings.onWallLayer ? openings.wallLayer : CurrentVars().layers.current;
    if (!LayerUnlocked(searched)) {
        wrterri(msg::WallLayerLocked);
        return Next::Return();
    }
    // The wall layer takes precedence over the choice of all layers. With neither set, only the
    // current layer is searched.
    const std::optional<lgl_addr> layer = openings.onWallLayer ? std::optional(openings.wallLayer)
                                          : openings.allLayers ? std::nullopt
                                                               : std::optional(CurrentVars().layers.current);

    const std::optional<TEntityRec> first = Nearest(SearchMode(layer), std::nullopt, std::nullopt);
    if (args_.objects && HasState(StateId::CutOutObject)) {
        // A wall object nearer than the nearest line wall is cut by its own command.
        TModeRec objects = SearchMode(layer);
        // SearchMode has limited the search to lines; that must go before wall objects can be
        // asked for.
        objects.kinds.reset();
        mode_enttype(objects, EntityKind::Wall);
        DrawPipe pipe = pipe_init(CurrentDrawing());
        pipe.undoTrack = false;
        double nearestObject = NoDistance;
        for (const TEntityRec& ent : Entities(objects)) {
            const Matrix identity;
            nearestObject = std::min({nearestObject, ent_dist(pipe, ent, given1_, CentreCounts::No, identity),
                                      ent_dist(pipe, ent, given2_, CentreCounts::No, identity)});
        }
        const double nearestLine =
            first ? dist2sq(given1_, project(first->line.from, first->line.to, given1_)) : NoDistance;
        // Both distances start from NoDistance, so when neither an object nor a line was found
        // this is false and the search ends below. A tie goes to the lines.
        if (nearestObject < nearestLine) {
            args_.point1 = given1_;
            args_.point2 = given2_;
            // The other command returns the corners as near face first, then far face. No lines
            // are split on this path, so `pieces` is not filled and a caller must not rely on it.
            return Ask(StateId::CutOutObject, CutOutArgs{.points = {given1_, given2_}}, [this](CutOutArgs& cut) {
                handedOver_ = true;
                args_.done = cut.corners.has_value();
                if (cut.corners) {
                    args_.point1 = (*cut.corners)[0];
                    args_.point2 = (*cut.corners)[1];
                    args_.far1 = (*cut.corners)[2];
                    args_.far2 = (*cut.corners)[3];
                }
                return Next::Return();
            });
        }
    }
    if (!first) return Next::Return();

    const int lines = *LineCount(first->tag);
    // The width comes from the current wall settings and is not measured on the lines found.
    // Leaves of 100 and 140 with a cavity of 60 give 300.
    const double width =
        lines == 4 ? CurrentVars().walls.outerLeaf + CurrentVars().walls.innerLeaf + CurrentVars().walls.cavity
                   : CurrentVars().walls.width;
    wall_ = {*first};
    taken_ = {first->addr};
    // If the first search went over all layers, the rest of the wall is sought on the layer of the
    // first line, so that lines from different layers are not taken for one wall.
    const std::optional<lgl_addr> further =
        openings.onWallLayer || !openings.allLayers ? layer : std::optional(first->layer);
    // A wall of four lines needs three more. If one is missing, the cut ends here with the drawing
    // unchanged and done still false.
    for (int n = 1; n < lines; ++n) {
        const std::optional<TEntityRec> next = Nearest(SearchMode(further), lines, Direction(*first));
        if (!next) return Next::Return();
        wall_.push_back(*next);
        taken_.push_back(next->addr);
    }

    // Every line runs the way of the first; then they are ordered across the wall.
    for (TEntityRec& line : wall_) {
        if (std::abs(std::remainder(Direction(line) - Direction(*first), 2 * std::numbers::pi)) > SameSense) {
            std::swap(line.line.from, line.line.to);
        }
    }
    for (std::size_t at = 0; at < wall_.size(); ++at) {
        for (std::size_t later = at + 1; later < wall_.size(); ++later) {
            const Segment line{wall_[at].line.from, wall_[at].line.to};
            // A positive cross product means that the later line lies to the left, so the leftmost
            // line ends up first as face A. For a line along x at y = 0 and another at y = 5, the
            // product is positive and the one at 5 moves to the front.
            if (vec_cross(line.to - line.from, wall_[later].line.from - line.from).z > 0)
                std::swap(wall_[at], wall_[later]);
        }
    }
    for (const TEntityRec* face : {&wall_.front(), &wall_.back()}) {
        // Must follow the ordering, since only then are the first and last lines the faces. If
        // both carry the tag, face A decides.
        if (face->tag == TwoLineSideFaceTag && !jambStyle_) jambStyle_ = GetEntityStyle(*face);
    }

    WallCutInput input{.point1 = given1_, .point2 = given2_, .side = args_.side, .width = width};
    for (const TEntityRec& line : wall_) input.lines.push_back({line.line.from, line.line.to});
    // When the jambs lie inside the opening, a widening asked for by the caller is ignored.
    if (args_.widen && !openings.jambsInside) input.widening = args_.widening;
    input.pocket = args_.pocket;
    input.jambWidth = openings.jambWidth;
    input.jambsInside = openings.jambsInside;
    input.leafThickness = CurrentVars().doors.leafThickness;
    // Only a cut wall of four lines can have its cavity left open. The setting is compared in
    // capitals, so "true" counts as well as "TRUE".
    input.cavityOpen = openings.cutWall && lines == 4 &&
                       StrApplyCase(Read_Ini_String("General", "CavWall"), CaseRule::Upper) == "TRUE";
    plan_ = PlanWallCut(input);

    // A caller that turned `ask` off gets even a doubtful cut without a question.
    if (plan_.doubtful && args_.ask) {
        asked_ = true;
        ShowPlan();
        return AskAnswer(msg::CutFarFromWall, [this](bool yes) {
            answered_ = true;
            // Comes before Commit, which expects the stored lines on the screen and erases them
            // itself.
            HidePlan();
            if (yes) return Commit();
            // Tells the caller that the user declined, as opposed to no wall being found, where
            // attempted stays true.
            args_.attempted = false;
            Abandon();
        });
    }
    Commit();
    return Next::Return();
}

void CutOpeningState::Abandon() {
    args_.done = false;
    if (CurrentVars().openings.cutWall) args_.point1 = given1_, args_.point2 = given2_;
}

// Reports the points first, then takes one of two ways: with cutting off it adds only the two
// jambs, otherwise it shortens each line, adds its other half and closes the cut.
void CutOpeningState::Commit() {
    args_.done = true;
    args_.point1 = plan_.near1;
    args_.point2 = plan_.near2;
    args_.far1 = plan_.far1;
    args_.far2 = plan_.far2;
    const bool keptAt1 = plan_.keptEndsAtPoint1;
    // The lines are ordered from face A to face B, so the near face is the last one when the plan
    // says that B is near.
    const std::size_t near = plan_.nearIsB ? wall_.size() - 1 : 0, far = plan_.nearIsB ? 0 : wall_.size() - 1;

    if (!CurrentVars().openings.cutWall) {
        const ElevationVars& z = CurrentVars().z;
        std::array<lgl_addr, 2> jambs{};
        for (int n = 0; n < 2; ++n) {
            const Segment& jamb = n == 0 ? plan_.jamb1 : plan_.jamb2;
            TEntityRec ent = InitEntity(EntityKind::Line);
            ent.line = {AtZ(jamb.from, z.base), AtZ(jamb.to, z.height)};
            if (AddEntityToLayer(ent, CurrentVars().style, CurrentVars().layers.current)) {
                ent_draw_dl(ent, DrawMode::Draw);
                jambs[n] = ent.addr;
            }
        }
        // Nothing was split, so each face appears twice with the same line. A jamb that the layer
        // refused leaves an empty address.
        args_.pieces = {wall_[near].addr, wall_[near].addr,       wall_[far].addr,
                        wall_[far].addr,  jambs[keptAt1 ? 0 : 1], jambs[keptAt1 ? 1 : 0]};
        return;
    }

    const TEntityRec& faceA = wall_.front();
    // Stores a new line with the layer and other properties of `like`, in its style unless `look`
    // gives another. Returns an empty address if the layer refuses it.
    const auto copyOf = [&](const TEntityRec& like, const Segment& line, const std::optional<TEntityStyleRec>& look) {
        TEntityRec copy = like;
        copy.addr = {};
        copy.line = {line.from, line.to};
        if (!AddEntityToLayer(copy, look ? *look : GetEntityStyle(like), like.layer)) return lgl_addr{};
        // Read afresh, because `like` can be older than the stored record: the copy of face A
        // dates from before its line was shortened.
        TEntityRec anchor = GetEntityOrFail(like.addr);
        (void)ent_relink(anchor, copy);
        ent_draw_dl(copy, DrawMode::Draw);
        return copy.addr;
    };

    std::vector<lgl_addr> added(wall_.size());
    std::array<lgl_addr, 2> jambs{};
    for (std::size_t n = 0; n < wall_.size(); ++n) {
        TEntityRec line = GetEntityOrFail(wall_[n].addr);
        EraseFromScreen(line, Redraw::Yes);
        // The existing entity keeps its address and becomes the piece at the kept end; the piece
        // beyond the opening is a new entity.
        line.line = {plan_.kept[n].from, plan_.kept[n].to};
        if (ent_update(line)) ent_draw_dl(line, DrawMode::Draw);
        added[n] = copyOf(line, plan_.added[n], std::nullopt);
        // The jambs and extra lines are added once, in the pass for face A, whose record they
        // copy.
        if (n == 0) {
            jambs[0] = copyOf(faceA, plan_.jamb1, jambStyle_);
            jambs[1] = copyOf(faceA, plan_.jamb2, jambStyle_);
            for (const Segment& extra : plan_.extra) (void)copyOf(faceA, extra, jambStyle_);
        }
    }
    // If the kept pieces lie at point 2, asking for point 1 gives the added piece and asking for
    // point 2 the original line. The jambs follow the same rule, as jamb1 stands at the kept end.
    const auto keptAt = [&](std::size_t n, bool atPoint1) { return atPoint1 == keptAt1 ? wall_[n].addr : added[n]; };
    args_.pieces = {keptAt(near, true), keptAt(near, false),    keptAt(far, true),
                    keptAt(far, false), jambs[keptAt1 ? 0 : 1], jambs[keptAt1 ? 1 : 0]};
}

}  // namespace

void RegisterCutOpening() { RegisterState<CutOpeningState, CutWallArgs>(StateId::CutOpening); }

}  // namespace zk
