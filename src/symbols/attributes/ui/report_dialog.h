// The window that lists the attribute values of the drawing's symbols, a tab for each set of tags.
#pragma once

namespace zk {

void ShowAttributeReport();

}  // namespace zk
