#include "engine/menu/choices.h"

#include "base/text/lines.h"

namespace zk {

// A setting that was chosen went as asked: the report carries no warning glyph.
void ReportChoice(Msg chosen) { WrtReport(chosen); }

}  // namespace zk
