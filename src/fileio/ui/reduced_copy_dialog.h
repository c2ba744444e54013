// The window of reduced copies and drawing imports: the source's layers, views, multi-views and sheets to check, and
// what to leave out or how to meet layers of the same name.
#pragma once

#include <functional>
#include <optional>

#include "base/scoped.h"
#include "fileio/crunch/crunch_choices.h"

namespace zk {

// For the drawing itself: the user saves reduced copies, or exports the checked layers, from its File menu.
void ShowReducedCopyWindow(Drawing& drawing);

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
