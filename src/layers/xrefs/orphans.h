// References whose files cannot be found: xrefs that are not loaded, and entities whose image file is missing. The
// orphan manager lists them, and points the chosen ones at another folder or file, or removes them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

struct AttribChain;

// The image file that the entity names and that is neither where it says nor beside the drawing.
std::optional<FilePath> MissingImageOf(const TEntityRec& ent);
// The same from the entity's attributes alone.
std::optional<FilePath> MissingImageOf(const AttribChain& attributes);

class OrphanModel {
public:
    explicit OrphanModel(Drawing& drawing) : drawing_(drawing) { Fill(); }

    // A second orphan of one file is listed with a number: plan.qaf, plan.qaf(1). Each missing image once.
    const std::vector<std::string>& XRefItems() const { return xrefItems_; }
    const std::vector<std::string>& ImageItems() const { return imageItems_; }

    // The items are indexes into the lists, which are filled again afterwards.
    void RepathXRefs(const std::vector<int>& items, const FilePath& folder);
    void DeleteXRefs(const std::vector<int>& items);
    void RedefineXRefs(const std::vector<int>& items, const FilePath& file);
    void RepathImages(const std::vector<int>& items, const FilePath& folder);
    void DeleteImages(const std::vector<int>& items);
    void RedefineImages(const std::vector<int>& items, const FilePath& file);

private:
    void Fill();
    std::vector<TEntityRec> XRefOrphans() const;
    template <class Change>
    void ForImages(const std::vector<int>& items, Change change);

    Drawing& drawing_;
    std::vector<std::string> xrefItems_;
    std::vector<std::string> imageItems_;
};

}  // namespace zk
