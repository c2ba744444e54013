// The messages and labels of the links that entities carry.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg FileLinkTitle{3629, "Link to a File"};
inline constexpr Msg FileLinkPrompt{3630, "&File that the entity leads to; leave it empty to remove the link:"};
inline constexpr Msg UrlLinkTitle{3567, "Link to an Internet Address"};
inline constexpr Msg UrlLinkPrompt{3568, "&Address that the entity leads to; leave it empty to remove the link:"};
inline constexpr Msg ViewLinkTitle{3565, "Link to a Saved View"};
inline constexpr Msg ViewLinkPrompt{3566, "&Saved view that the entity leads to; any other name removes the link:"};
inline constexpr Msg ChooseLinkedFile{3631, "Choose the File to Link To"};
inline constexpr Msg LinkedFileFilter{3632, "All files|*|", Msg::Data};
inline constexpr Msg LinkFileButton{9231, "F&ile..."};
inline constexpr Msg SelectLinkEntity{9232, "Select the entity whose link you want to enter, change or remove."};

}  // namespace zk::msg

namespace zk::lbl {

inline constexpr Label Links{9233, "Links", "Links", "Enter, change or remove the links of entities"};
inline constexpr Label FileLink{9234, "File", "File Link", "Link an entity to a file"};
inline constexpr Label UrlLink{9235, "Address", "Internet Address", "Link an entity to an internet address"};
inline constexpr Label ViewLink{9236, "View", "Saved View", "Link an entity to a saved view of the drawing"};

}  // namespace zk::lbl
