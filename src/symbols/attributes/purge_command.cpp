// Deletes the symbols that the drawing does not use, after the question whether the undo steps may go.
#include "symbols/attributes/purge_command.h"

#include "base/text/lines.h"
#include "engine/command.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "engine/prompts/ask_answer.h"
#include "symbols/attributes/messages.h"
#include "symbols/attributes/register.h"
#include "symbols/attributes/symbol_purge.h"

namespace zk {
namespace {

// Runs the purge in one of two ways, chosen by the report flag, and returns to the caller in both.
class PurgeSymbolsState final : public Command {
public:
    PurgeSymbolsState() = default;
    explicit PurgeSymbolsState(const PurgeSymbolsArgs& args) : report_(args.report) {}

private:
    Next Prompt() override {
        // Without a report there is no yes/no question and no count, but the journal may still ask
        // before its undo steps are cleared.
        if (!report_) {
            PurgeSymbolsClearingUndo(CurrentDrawing());
            return Next::Return();
        }
        return AskAnswer(msg::PurgeSymbolsQuestion, [](bool yes) {
            if (yes) {
                // A refusal to clear the undo steps also comes back as 0, and is reported as no
                // symbols deleted.
                const int deleted = PurgeSymbolsClearingUndo(CurrentDrawing());
                WrtReport(std::to_string(deleted) + GetMsg(deleted == 1 ? msg::SymbolPurged : msg::SymbolsPurged));
            }
            // Reached after yes and no alike; a no simply leaves the drawing as it is.
            return Next::Return();
        });
    }

    bool report_ = true;
};

}  // namespace

void RegisterPurgeSymbols() { RegisterState<PurgeSymbolsState, PurgeSymbolsArgs>(StateId::PurgeSymbols); }

}  // namespace zk
