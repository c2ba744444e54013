// The messages and labels of the links that entities carry.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg FileLinkTitle{3629, "Link to a File"};
inline constexpr Msg FileLinkPrompt{3630, "&File that the entity leads to; leave it empty to remove the link:"};
inline constexpr Msg UrlLinkTitle{3567, "Link to an Internet Address"};
inline constexpr Msg UrlLinkPrompt{3568, "&Address that the entity leads to; leave it empty to remove the link:"};
inline constexpr Msg ViewLinkTitle{3565, "Link to a Saved View"};
// EditLinkAttribute keeps the answer when it equals a name from LinkableViewNames and otherwise
// removes the link, so this warning has to stay in step with that test.
inline constexpr Msg ViewLinkPrompt{3566, "&Saved view that the entity leads to; any other name removes the link:"};
inline constexpr Msg ChooseLinkedFile{3631, "Choose the File to Link To"};
// A name and its pattern, divided by bars. The bars must survive a change of the wording.
inline constexpr Msg LinkedFileFilter{3632, "All files|*|", Msg::Data};
inline constexpr Msg LinkFileButton{9231, "F&ile..."};
// The prompt adds a full stop of its own behind this word, so none belongs here.
inline constexpr Msg ToLink{4240, "link"};                                           // ends "Select the entity to ..."
// ReportLinkCount puts the number directly behind this text, so the blank at the end is needed.
inline constexpr Msg EntitiesWithLink{4242, "Entities with a link of this kind: "};  // then their count
inline constexpr Msg ClickToReadLink{4243, "Click an entity to read its link."};
inline constexpr Msg HasNoSuchLink{4244, "That entity has no link of this kind."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Links{1175, "Links", "Links", "Enter, change or remove the links of entities"};
// The kind is the one chosen in the menu at that moment, and the search covers all layers.
inline constexpr Label FindLinks{1176, "Find", "Find Links", "Show every entity that has a link of this kind"};
inline constexpr Label FileLink{1177, "File", "File Link", "Link entities to a file"};
inline constexpr Label UrlLink{1178, "Address", "Internet Address", "Link entities to an internet address"};
inline constexpr Label ViewLink{1179, "View", "Saved View", "Link entities to a saved view of the drawing"};

}  // namespace zk::lbl
