// The window of a drawing import: the source's layers, views, multi-views and sheets to check, and how its layers meet
// those of the same name.
#pragma once

#include <functional>
#include <optional>

#include "base/scoped.h"
#include "fileio/crunch/crunch_choices.h"

namespace zk {

// For an import: nothing when it was cancelled. Without a desktop or a stand-in it is cancelled.
std::optional<ReducedCopyOptions> AskImportChoices(CrunchChoices& choices);

class ScopedImportChooser {
public:
    using Chooser = std::function<std::optional<ReducedCopyOptions>(CrunchChoices&)>;
    explicit ScopedImportChooser(Chooser chooser);

private:
    Override<Chooser> installed_;
};

}  // namespace zk
