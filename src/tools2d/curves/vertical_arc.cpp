// Arcs that stand upright on the current base, in the plane through two points.
#include "base/text/lines.h"
#include "display/draw_entity.h"
#include "engine/cursor/rubber_band.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "geometry/angles.h"
#include "geometry/plan/distance.h"
#include "geometry/space/transforms.h"
#include "kernel/model/entities/entities.h"
#include "kernel/model/storage/new_entity.h"
#include "kernel/vars/drawing_vars.h"
#include "tools2d/curves/messages.h"
#include "tools2d/curves/states.h"

namespace zk {
namespace {

// Its angles rise from the direction of the second point.
TEntityRec MakeVerticalArc(Point centre, Point rim, Sweep sweep) {
    const TDrawingVars& vars = CurrentDrawing().Vars();
    TEntityRec ent = InitEntity(EntityKind::Arc3d);
    // The order matters: the plane of the arc is first tipped up about X, then turned about Z
    // towards the rim, and only then moved to the centre. With centre (0, 0) and rim (0, 5), angle
    // 0 points along y to the rim and a quarter turn points straight up.
    const Matrix upright = catrotate(setrotate(HalfPi, Axis::X), angle(centre, rim), Axis::Z);
    ent.matrix = cattran(upright, AtZ(centre, vars.z.base));
    ent.arc3d.divisions = vars.model.divisions;
    // Measured in plan, so the heights of the two clicked points do not change the radius.
    ent.arc3d.radius = distance2(centre, rim);
    ent.arc3d.startAngle = sweep.start;
    ent.arc3d.endAngle = sweep.end;
    return ent;
}

// The four answers are asked for in turn, and then the next arc begins. sweep_ is not reset, so
// the angles last entered are still there for the next arc.
class VerticalArcState final : public Command {
    enum class Step { Centre, Rim, StartAngle, EndAngle };

    Next Prompt() override {
        switch (step_) {
        case Step::Centre:
            return AskPoint(Menu(lbl::VerticalArc).Exit(), msg::VerticalArcCentre, Keep(centre_, Step::Rim), InPlan);
        case Step::Rim:
            SetRubberLine(centre_);
            return AskPoint(Menu(lbl::VerticalArc).Back(step_, Step::Centre), msg::VerticalArcRadius,
                            Keep(rim_, Step::StartAngle), InPlan);
        case Step::StartAngle: return AskTurn(msg::EnterStartAngle, sweep_.start, Keep(sweep_.start, Step::EndAngle));
        case Step::EndAngle: break;
        }
        return AskTurn(msg::EnterEndAngle, sweep_.end, [this](double end) {
            sweep_.end = end;
            Add();
            // Goes back to the centre even when Add refused the angles, so the whole arc is given
            // again.
            step_ = Step::Centre;
        });
    }

    // Makes the action that stores an answer and moves to the next step. It keeps a reference to
    // the answer, so only members may be passed, not locals of Prompt.
    template <class T>
    Action<T> Keep(T& answer, Step next) {
        return [this, &answer, next](T given) {
            answer = given;
            step_ = next;
        };
    }

    void Add() const {
        // The test is exact: the initial 0 and TwoPi are different and make a full circle, while 0
        // and 0 draw nothing.
        if (sweep_.start == sweep_.end) return wrterri(msg::AnglesAreEqual);
        TEntityRec ent = MakeVerticalArc(centre_, rim_, sweep_);
        // The arc is drawn only if the drawing took it, so nothing appears that is not stored.
        if (ent_add(ent)) ent_draw_dl(ent, DrawMode::Draw);
    }

    Step step_ = Step::Centre;
    Point centre_, rim_;
    Sweep sweep_{0, TwoPi};
};

}  // namespace

void RegisterVerticalArc() { RegisterState<VerticalArcState>(StateId::VerticalArc); }

}  // namespace zk
