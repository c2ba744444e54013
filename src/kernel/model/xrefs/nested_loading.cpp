#include "kernel/model/xrefs/nested_loading.h"

#include <algorithm>
#include <vector>

#include "kernel/model/pipe/pipe.h"
#include "kernel/model/search/entity_heads.h"
#include "kernel/model/xrefs/address_spaces.h"
#include "kernel/model/xrefs/xref.h"

namespace zk {
namespace {

// Whether `goal` is the drawing, or is shown within it at any depth.
bool LeadsTo(Drawing& drawing, const Drawing& goal) {
    std::set<const Drawing*> seen{&drawing};
    std::vector<Drawing*> open{&drawing};
    while (!open.empty() && !seen.contains(&goal)) {
        Drawing& next = *open.back();
        open.pop_back();
        for (const TEntityRec& xref : XRefsOf(next)) {
            Drawing* shown = GetEntityDrawing(xref);
            if (shown && seen.insert(shown).second) open.push_back(shown);
        }
    }
    return seen.contains(&goal);
}

class NestedLoad {
public:
    explicit NestedLoad(Drawing& host) : host_(host), hostFile_(FullFileName(host.Path())), spaces_(XRefSpaces(host)) {}

    void Enter(const TEntityRec& xref) {
        Drawing* drawing = GetEntityDrawing(xref);
        if (!drawing || drawing == &host_ || !entered_.insert(xref.xref.space).second) return;
        for (TEntityRec& nested : XRefsOf(*drawing)) {
            if (ShowsNestedXRefs(xref)) {
                Load(nested);
            } else if (!IsEntityDrawingLoaded(nested)) {
                SetXRefSpace(nested, XRefPart::NestingRefused);
            }
        }
    }

    bool missing = false;
    bool circular = false;

private:
    // The old space goes last, so that an unchanged file is not read again.
    void Load(TEntityRec& nested) {
        const std::int32_t old = nested.xref.space;
        const std::int32_t space = SpaceFor(nested);
        SetXRefSpace(nested, space);
        spaces_.ReleaseSpace(old);
        circular |= space == XRefPart::Circular;
        missing |= space == XRefPart::Unbound || space == XRefPart::NoFileName;

        above_.push_back(FullFileName(nested.drawing->Path()));
        Enter(nested);
        above_.pop_back();
    }

    std::int32_t SpaceFor(const TEntityRec& nested) {
        const auto name = GetXRefFileName(nested);
        if (!name) return XRefPart::NoFileName;
        const auto file = LocateXRefFile(host_, *name, &*nested.drawing);
        if (!file || std::ssize(above_) >= MaxNesting) return XRefPart::Unbound;

        // Names are compared in full, and each is made full once: that looks at every folder of it.
        const FilePath full = FullFileName(*file);
        const auto isFile = [&](const FilePath& other) { return !other.empty() && other == full; };
        if (isFile(hostFile_) || std::ranges::any_of(above_, isFile)) return XRefPart::Circular;

        // A drawing may show itself once, through a second copy. A drawing that other xrefs have loaded can lead back
        // here by a way that is not the one walked.
        Drawing& holder = *nested.drawing;
        const std::int32_t space =
            spaces_.AcquireSpace(*file, nested.nestingOff || isFile(FullFileName(holder.Path())));
        Drawing* shown = spaces_.StoreOf(space);
        if (!shown || space == nested.xref.space || !LeadsTo(*shown, holder)) return space;
        spaces_.ReleaseSpace(space);
        return XRefPart::Circular;
    }

    Drawing& host_;
    FilePath hostFile_;  // in full
    TXRefAddrSpcList& spaces_;
    std::vector<FilePath> above_;  // in full, the files through which the walk came to the drawing that it is in
    std::set<std::int32_t> entered_;
};

}  // namespace

XRefTrouble LoadNestedXRefs(const TEntityRec& xref) {
    // A drawing that has just been loaded is walked by its relinking, by the forgetting of its spaces, by the search
    // for a circle and by the load of its own xrefs, with nothing changed in between.
    const SharedEntityHeads loadsShareWalks;
    NestedLoad load(HostOf(*xref.drawing));
    load.Enter(xref);
    XRefTrouble trouble{.missing = load.missing};
    if (load.circular) trouble.circular.insert(GetEntityDrawing(xref)->Path());
    return trouble;
}

}  // namespace zk
