// Asks for a name that can serve as a file or folder name and is not taken yet.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/message.h"

namespace zk {

enum class NameRequest { NewFolder = 0, NewMaterial = 3 };

// `taken` are refused, whatever their case. The name is proposed, and on OK it is the one typed, trimmed; after
// Cancel it is left as it was.
bool GetNameDialog(NameRequest kind, const std::vector<std::string>& taken, std::string& name);

// A name asked for by a caller with texts and rules of its own.
struct NameQuestion {
    Msg title;
    std::optional<Msg> prompt;  // none: the line stands alone
    int maxLength = 0;          // 0: any
    // Whether the characters that no file name may hold are dropped as they are typed. A name that may be a path
    // keeps them, and its check says what will not do.
    bool dropsRefused = true;
    // Whether the typed name, trimmed, will do. One that will not has been explained by the check, and the dialog
    // stays open. Without a check, any name but an empty one will do.
    std::function<bool(const std::string&)> mayTake;
};

// The name is proposed; on OK it is the one typed, trimmed, and after Cancel it is left as it was.
bool AskName(const NameQuestion& question, std::string& name);

// What a name may not hold.
bool IsRefusedNameCharacter(char c);

}  // namespace zk
