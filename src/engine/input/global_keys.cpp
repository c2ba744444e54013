/*
 * Looks a key's code up in two tables of inclusive ranges, one for keys that end the running
 * command and one for transparent keys, and keeps the one escape level that its callers share.
 */
#include "engine/input/global_keys.h"

#include <algorithm>
#include <span>

#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {
namespace {

struct Codes {
    int first;
    // An entry with one number covers just that code: {518} runs from 518 to 518.
    int last = first;
};

constexpr Codes Leaving[] = {{518}, {533}, {541, 542}, {545, 555}, {575, 576}};
constexpr Codes Transparent[] = {{27},  {31},  {327, 329}, {331},      {333}, {336, 337},   {384, 390},
                                 {392}, {514}, {530},      {556, 565}, {577}, {6500, 6503}, {6600, 6601}};
constexpr Key Regenerate{517};

bool IsAmong(std::span<const Codes> codes, Key key) {
    return std::ranges::any_of(codes, [code = CodeOf(key)](Codes c) { return c.first <= code && code <= c.last; });
}

}  // namespace

EscapeLevel& GlobalEscapeLevel() {
    static EscapeLevel level = EscapeLevel::Open;
    return level;
}

bool keyForceExit(Key key) { return IsAmong(Leaving, key); }

bool IsTransparentCmdKey(Key key) {
    // Stands in neither table, since its answer follows the current drawing's setting and may
    // differ between calls.
    return key == Regenerate ? CurrentDrawing().Vars().display.displayList : IsAmong(Transparent, key);
}

}  // namespace zk
