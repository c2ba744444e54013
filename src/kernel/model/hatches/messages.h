// What hatch patterns and hatching tell the user.
#pragma once

#include "base/message.h"

namespace zk::msg {

inline constexpr Msg HatchPatternExtension{4470, ".zhp", Msg::Data};
inline constexpr Msg OldHatchPatternFileName{429, "zdrkwin.pat", Msg::Data};
// The names of the attributes in which older files kept a hatch and the lines of its pattern
inline constexpr Msg OldHatchDefinitionAttrib{2092, "HATCHDEF", Msg::Data};
inline constexpr Msg OldHatchLineAttrib{2093, "HATCHLIN", Msg::Data};
inline constexpr Msg TheHatchPatternFile{4563, "The hatch pattern file "};  // joined with its name and ExistsAlready
inline constexpr Msg HatchPatternsPurged{5216, " unused hatch patterns were removed."};
inline constexpr Msg HatchTooDense{9411, "A hatch is too dense to show in full. Give it a larger scale."};

}  // namespace zk::msg
