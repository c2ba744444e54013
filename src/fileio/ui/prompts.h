// The dialog that asks for a drawing's password, and the file dialogs. With neither a desktop nor a stand-in, they are
// cancelled.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/scoped.h"
#include "widgets/file_dialog.h"

namespace zk {

inline constexpr std::size_t MaxPasswordLength = 80;
std::optional<std::string> AskDrawingPassword(std::string_view label);

class ScopedPasswordTypist {
public:
    using Typist = std::function<std::optional<std::string>(std::string_view label)>;
    explicit ScopedPasswordTypist(Typist typist);

private:
    Override<Typist> installed_;
};

}  // namespace zk
