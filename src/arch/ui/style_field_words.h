// What the rows of a style editor say, and which switches they depend on. The words come from the keys of the
// style's table of fields.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "arch/styles/style_fields.h"

namespace zk {

// "DoCasingAtHead" reads "Casing at head".
std::string StyleFieldWords(std::string_view key);

// A row that switches a part on or off: a box whose key begins with "Do".
bool IsStyleSwitch(const StyleField& field);

// The switches that a row needs on (or off) to mean anything. Most rows of a part follow its first switch; a part
// drawn at its head, jambs and sill has a switch for each; flush and centred parts take no depth or offset.
std::vector<std::pair<std::string, bool>> GovernorsOf(const StyleField& field, const std::string& main);

}  // namespace zk
