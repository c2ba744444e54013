// What the conversions of the older, single-file libraries share: the names of the files they write, and the question
// before one is replaced.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/text/code_page.h"
#include "platform/boxes.h"

namespace zk {

using TakenNames = std::set<std::string, LessNoCase>;

// Trimmed, fit for a file, and numbered while the name is taken. An empty name becomes "Unknown_".
std::string MakeUniqueLineTypeName(std::string_view written, TakenNames& taken);

// Asks before each file that would be replaced, until the user answers for all.
class ReplaceQuestion {
public:
    // `fileKind` begins the question: "The hatch pattern file ".
    ReplaceQuestion(Msg fileKind, bool ask) : fileKind_(fileKind), answer_(ask ? Button::No : Button::YesToAll) {}

    bool Allows(const FilePath& file);
    bool Cancelled() const { return answer_ == Button::Cancel; }

private:
    Msg fileKind_;
    Button answer_;
};

}  // namespace zk
