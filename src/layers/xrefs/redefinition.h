// Pointing an xref at another drawing, or at its drawing in another folder, in its place and with what it keeps.
#pragma once

#include <optional>
#include <string_view>

#include "base/files/file_path.h"
#include "kernel/records/entity.h"

namespace zk {

// Whether the xrefs of a run keep their layers, highlighting and clipping: asked for each, until an answer holds for
// the rest.
class RedefineRun {
public:
    explicit RedefineRun(int count) : remaining_(count) {}
    bool Keeps(std::string_view shownName);

private:
    enum : int { YesToAll = -1, NoToAll = -2 };
    int remaining_;
};

struct RedefineOptions {
    bool repath = false;      // the same file in another folder, which keeps everything and asks nothing
    bool last = true;         // of a run, which is when troubles with nested xrefs are told
    bool keepLayers = false;  // without asking
};

// The new xref, which takes the old one's place; nothing, with the old one kept, when the file cannot be loaded.
std::optional<TEntityRec> RedefineXRef(const TEntityRec& xref, const FilePath& file, std::string_view shownName,
                                       RedefineRun& run, const RedefineOptions& options = {});

}  // namespace zk
