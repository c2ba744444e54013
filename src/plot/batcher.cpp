/*
 * Answers the plotter's questions by passing them to the driver that is registered, and gives a
 * neutral answer when there is none. While both are registered the batch run hides the macro, and
 * the macro answers again once the batch is set to null. The bin is asked of a batch only, the
 * custom paper of a macro only, and then only while no batch runs.
 */
#include "plot/batcher.h"

namespace zk {

PlotSource TBatcher::Source() const {
    if (batch_) return PlotSource::Batch;
    return macro_ ? PlotSource::Macro : PlotSource::User;
}

PlotDriver* TBatcher::ActiveDriver() const { return batch_ ? batch_ : macro_; }
const PlotDriver* TBatcher::Active() const { return ActiveDriver(); }

bool TBatcher::Preview() const { return Active() && Active()->Preview(); }
bool TBatcher::WantsFile() const { return Active() && Active()->WantsFile(); }
bool TBatcher::SetupOnly() const { return Active() && Active()->SetupOnly(); }
std::string TBatcher::BinName() const { return batch_ ? batch_->BinName() : std::string(); }
std::string TBatcher::PrinterName() const { return Active() ? Active()->PrinterName() : std::string(); }
int TBatcher::PrinterIndex() const { return Active() ? Active()->PrinterIndex() : -1; }
std::string TBatcher::PenTableName() const { return Active() ? Active()->PenTableName() : std::string(); }
bool TBatcher::CustomPaper() const { return !batch_ && macro_ && macro_->CustomPaper(); }
int TBatcher::PaperWidth() const { return !batch_ && macro_ ? macro_->PaperWidth() : 0; }
int TBatcher::PaperLength() const { return !batch_ && macro_ ? macro_->PaperLength() : 0; }

std::string TBatcher::OutputFile() const { return Active() ? Active()->OutputFile() : std::string(); }

std::optional<TModeRec> TBatcher::Entities() const { return Active() ? Active()->Entities() : std::nullopt; }
std::optional<PlotPlacement> TBatcher::Placement() const { return Active() ? Active()->Placement() : std::nullopt; }

void TBatcher::SetMessage(const std::string& text) const {
    if (PlotDriver* driver = ActiveDriver()) driver->SetMessage(text);
}

void TBatcher::SetName(std::string name) {
    name_ = std::move(name);
    // A macro is not told, and without a batch the name is just kept for Name().
    if (batch_) batch_->SetOutputFileName(name_);
}

// Made at the first call and shared by all callers, so that a driver registered in one place is
// seen in the others.
TBatcher& Batcher() {
    static TBatcher batcher;
    return batcher;
}

}  // namespace zk
