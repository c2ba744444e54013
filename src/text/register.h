// Paragraphs of plain and formatted text, and the fonts that they can be set in.
#pragma once

namespace zk {

void RegisterText();

}  // namespace zk
