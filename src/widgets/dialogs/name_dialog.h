// Asks for a name that can serve as a file or folder name and is not taken yet.
#pragma once

#include <string>
#include <vector>

namespace zk {

enum class NameRequest { NewFolder = 0, NewMaterial = 3 };

// `taken` are refused, whatever their case. The name is proposed, and on OK it is the one typed, trimmed; after
// Cancel it is left as it was.
bool GetNameDialog(NameRequest kind, const std::vector<std::string>& taken, std::string& name);

// What a name may not hold.
bool IsRefusedNameCharacter(char c);

}  // namespace zk
