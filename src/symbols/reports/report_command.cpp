// The report command: the report window, and then the report placed in the drawing as often as the user clicks.
#include "symbols/reports/report_command.h"

#include <optional>

#include "base/scoped.h"
#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/command_flags.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "kernel/vars/current_vars.h"
#include "symbols/messages.h"
#include "symbols/reports/messages.h"
#include "symbols/reports/report_output.h"
#include "symbols/reports/report_session.h"
#include "symbols/ui/report_form_dialog.h"
#include "text/command/states.h"
#include "text/messages.h"

namespace zk {
namespace {

class ReportFormState final : public Command {
    enum class Step { Window, Place };

    Next Prompt() override {
        switch (step_) {
        case Step::Window: return ShowWindow();
        case Step::Place: return AskPlace();
        }
        return Next::Return();
    }

    Next ShowWindow() {
        Menu(lbl::ReportForm).Exit().Show();
        if (!session_) {
            session_.emplace(CurrentDrawing());
            session_->Run();
        }
        if (!ShowReportForm(*session_)) return Next::Return();
        step_ = Step::Place;
        return AskPlace();
    }

    // The lettering keys come first; a point places the report, and their Exit goes back to the window.
    Next AskPlace() {
        Menu(lbl::PlaceMeasure).Exit().Show();
        wrtmsgi(msg::PickTextStart);
        return Ask(StateId::TextSettings, TextSettingsArgs{.edit = LetteringOf::SecondFont},
                   [this](TextSettingsArgs& answer) {
                       if (answer.key) {
                           step_ = Step::Window;
                           return;
                       }
                       PlaceReportInDrawing(session_->Lines(), answer.point);
                   });
    }

    const Override<bool> input_{Flags().inputFlag, false};
    Step step_ = Step::Window;
    std::optional<ReportSession> session_;
};

}  // namespace

void RegisterReportForm() { RegisterState<ReportFormState>(StateId::ReportForm); }

}  // namespace zk
