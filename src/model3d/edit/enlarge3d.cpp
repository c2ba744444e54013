// Scales one selection after another about a base point, by a factor along each axis.
#include <fmt/format.h>

#include "base/text/lines.h"
#include "base/text/messages.h"
#include "base/units/distance_text.h"
#include "edit2d/edit_settings.h"
#include "edit2d/messages.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/menu/messages.h"
#include "engine/prompts/ask_number.h"
#include "engine/prompts/ask_point.h"
#include "engine/prompts/ask_value.h"
#include "engine/selection/ask_selection.h"
#include "geometry/space/transforms.h"
#include "kernel/vars/drawing_vars.h"
#include "model3d/edit/centre3d.h"
#include "model3d/edit/messages.h"
#include "model3d/edit/plain_enlarge.h"
#include "model3d/edit/register.h"
#include "symbols/scale_messages.h"

namespace zk {
namespace {

// Compared with the absolute value of a factor: AskFactor refuses anything smaller, and inverting
// turns it into 1 instead of dividing by it.
constexpr double SmallestFactor = 1e-12;

// Asks for the base point until Centre3d has one, then for selections. The factors and the copy
// switch live in the variables of the drawing, so they outlast the command, while the base point
// belongs to this object.
class Enlarge3dState final : public Command {
public:
    Enlarge3dState() { RecallAndCopy(vars_.enlargeCopies); }

private:
    Next Prompt() override {
        centre_.ShowValues([this] { ShowFactors(); });
        if (!centre_.IsGiven()) return centre_.Ask(Keys());
        return AskSelection(Keys(), msg::SelectToEnlarge3d, [this](const Selection& selection) {
            // Built when the selection arrives, so factors changed by a key during the prompt
            // already count. The centre and the view both come from centre_, which keeps the
            // matrix in the coordinates in which the point was given.
            const Matrix m = InDrawing(setscale_about(centre_.Centre(), vars_.enlargeFactors), centre_.View());
            const Edit3d edit{
                .matrices = {m}, .plain = Enlarge2dEntity, .andCopy = vars_.enlargeCopies, .closeGroupsAfter = true};
            ReportEdit3d(ApplyEditMatrix(selection, edit), msg::Enlarged3dOne, msg::Enlarged3dMany);
            centre_.KeepReport();
        });
    }

    void ShowFactors() const {
        const Point f = vars_.enlargeFactors;
        // The g format drops trailing zeros, so factors 2, 1 and 0.5 show as "2", "1" and "0.5".
        WrtReport(fmt::format("{}{:g}{}{:g}{}{:g}", GetMsg(msg::FactorXIs), f.x, GetMsg(msg::FactorYIs), f.y,
                              GetMsg(msg::FactorZIs), f.z));
    }

    Menu Keys() {
        Menu menu(lbl::Enlarge);
        // Refers to the variable of the drawing and not to a local, so the actions below may use
        // it after Keys has returned.
        Point& factors = vars_.enlargeFactors;
        menu.Toggle(Key::F8, lbl::AndCopy3d, vars_.enlargeCopies, msg::Enlarge3dCopiesOn, msg::Enlarge3dCopiesOff);
        centre_.AddKeys(menu);
        menu.Act(Key::ShiftF1, lbl::EnlargeX, [this, &factors] { return AskFactor(msg::EnterFactorX, factors.x); });
        menu.Act(Key::ShiftF2, lbl::EnlargeY, [this, &factors] { return AskFactor(msg::EnterFactorY, factors.y); });
        menu.Act(Key::ShiftF3, lbl::FactorZ, [this, &factors] { return AskFactor(msg::EnterFactorZ, factors.z); });
        menu.Act(Key::ShiftF4, lbl::InvertRotation, [&factors] {
            // A factor of 4 becomes 0.25 and -2 becomes -0.5; one too near 0 to divide by becomes
            // 1.
            for (double* f : {&factors.x, &factors.y, &factors.z}) *f = std::abs(*f) < SmallestFactor ? 1.0 : 1 / *f;
        });
        menu.Act(Key::ShiftF5, lbl::FactorsOne, [&factors] { factors = {1, 1, 1}; });
        menu.Act(Key::ShiftF6, lbl::FactorsTwo, [&factors] { factors = {2, 2, 2}; });
        menu.Act(Key::ShiftF7, lbl::FactorsHalf, [&factors] { factors = {0.5, 0.5, 0.5}; });
        menu.Start(Key::ShiftF9, lbl::IdentifyView, StateId::Viewer);
        return centre_.Exit(menu);
    }

    // The sign is free: -1 is accepted and reflects along that axis, while 0 or 1e-13 is refused
    // and leaves the old factor standing.
    Next AskFactor(Msg prompt, double& factor) {
        return AskReal(prompt, factor, [this, &factor](double value) {
            if (std::abs(value) < SmallestFactor) {
                wrterri(msg::FactorTooSmall);
                centre_.KeepReport();
                return;
            }
            factor = value;
        });
    }

    // Bound before the body of the constructor runs, which already uses it to recall the copy
    // switch.
    Edit3dVars& vars_ = CurrentDrawing().Vars().edit3d;
    Centre3d centre_{{msg::Enlarge3dCentre, msg::EnterEnlargeCentreZ, msg::EnlargeCentreZIs}};
};

}  // namespace

void RegisterEnlarge3d() { RegisterState<Enlarge3dState>(StateId::Enlarge3d); }

}  // namespace zk
