// The links that entities carry as text attributes: a file, an internet address or a saved view of the drawing. The
// entity that a link command or the entity menu is about is the first of the picked set.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/drawing.h"
#include "kernel/records/entity.h"

namespace zk {

inline constexpr std::string_view FileLinkName = "ZK_FILE", UrlLinkName = "ZK_URL", ViewLinkName = "ZK-LVIEW";

std::optional<TEntityRec> GetLinkEntity(Drawing& drawing);

// Unhighlights the link entity and empties the picked set. The drawing forgets its link highlight in any case.
void ClearLinkHighlight(Drawing& drawing);

// Writes the link, or removes it when the text is blank. The text is kept as typed, leading blanks included.
// False when the entity could not take it.
bool StoreLink(TEntityRec& ent, std::string_view name, std::string_view text);

// The names of the saved views that lists show, in their order.
std::vector<std::string> LinkableViewNames(Drawing& drawing);

// The three forms: each edits the link of the link entity, and then ends its highlight.
void EditFileLink(Drawing& drawing);
void EditUrl(Drawing& drawing);
void EditLinkedView(Drawing& drawing);

// Shows the view that the link entity leads to. Nothing happens without one.
void ShowLinkedView(Drawing& drawing);

// How many entities have a link of the kind sought, on the error line.
void ReportLinkCount(int count);

}  // namespace zk
