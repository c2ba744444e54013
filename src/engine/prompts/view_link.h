// An entity can carry a link to a saved view, which a click on it then shows.
#pragma once

#include "engine/command.h"
#include "kernel/model/attributes/link_names.h"
#include "kernel/records/entity.h"

namespace zk {

// False when the entity links to no view that exists.
bool ShowViewLinkedTo(const TEntityRec& ent);

// Keeps an entity highlighted while the user chooses a view for it.
class ViewLinker : Pinned {
public:
    explicit ViewLinker(lgl_addr entity);
    ~ViewLinker();

    // The caller resumes when the link is made or cancelled.
    Next Prompt();

private:
    Next Turn(int pages);
    void LinkByName(std::string name);
    void Link(std::string_view view) const;
    void Highlight(bool on) const;

    lgl_addr entity_;
    std::vector<std::string> views_;
    int page_ = 0;
};

}  // namespace zk
