// The hatch patterns that a drawing holds, so that it shows its hatches without the library. Names are compared
// without regard to case, and changes are not journalled.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "geometry/regions/hatch_line.h"
#include "kernel/store/chain_range.h"

namespace zk {

// What a hatch starts with when the pattern is chosen.
struct HatchDefaults {
    double scale = 200;
    double angle = 0;
    int displayScale = 1;  // the entry of the drawing's scale list at which it is previewed

    bool operator==(const HatchDefaults&) const = default;
};

struct THatchHeader {
    Handle<Drawing> drawing;
    lgl_addr addr;
    lgl_addr next;
    lgl_addr prev;
    std::string name;
    lgl_addr nameOverflow;  // the blob that holds the end of a long name
    ChainEnds lines;
    HatchDefaults defaults;
};

std::optional<THatchHeader> ReadHatchHeader(Drawing& drawing, lgl_addr address);
ChainRange<THatchHeader> HatchPatterns(Drawing& drawing);
std::optional<THatchHeader> FindHatchPattern(Drawing& drawing, std::string_view name);
inline bool HatchPatternExists(Drawing& drawing, std::string_view name) {
    return FindHatchPattern(drawing, name).has_value();
}

// The families of lines, up to the first that cannot be read. The first has its flag set.
std::vector<THatchLineRec> HatchPatternLines(const THatchHeader& pattern);

using PatternLines = std::shared_ptr<const std::vector<THatchLineRec>>;
// Those of the pattern of this name; null when the drawing holds none. What was read is kept for the next hatch that
// asks for the same name while the store holds what it held, so that the hatches of a drawing read each pattern once.
PatternLines FindHatchPatternLines(Drawing& drawing, std::string_view name);

// A pattern without lines, at the end of the chain. Nothing when the store is full.
[[nodiscard]] std::optional<THatchHeader> CreateHatchPattern(Drawing& drawing, std::string_view name,
                                                             const HatchDefaults& defaults = {});
// The same with all of these lines. When the store is full, nothing, and nothing is left of it: a pattern that lacked
// some of its lines would hatch wrongly, and would keep blocks that the rest of the drawing may need.
[[nodiscard]] std::optional<THatchHeader> CreateHatchPattern(Drawing& drawing, std::string_view name,
                                                             const HatchDefaults& defaults,
                                                             std::span<const THatchLineRec> lines);
// Writes the defaults and the ends of the lines.
void WriteHatchHeader(const THatchHeader& pattern);
// False, with the old name kept, when the store is full.
[[nodiscard]] bool RenameHatchPattern(THatchHeader& pattern, std::string_view name);

// These write the header back.
[[nodiscard]] bool AppendHatchPatternLine(THatchHeader& pattern, const THatchLineRec& line);
void ClearHatchPatternLines(THatchHeader& pattern);
// With the defaults that the record holds. A store without room for all the lines changes nothing and answers false.
[[nodiscard]] bool SetHatchPatternLines(THatchHeader& pattern, std::span<const THatchLineRec> lines);

void DeleteHatchPattern(THatchHeader pattern);

// A pattern of that name in the target gets the lines, and keeps its own defaults. False when the target is full.
[[nodiscard]] bool CopyHatchPattern(const THatchHeader& source, Drawing& target);

}  // namespace zk
