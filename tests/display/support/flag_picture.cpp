/*
 * Writes a picture byte by byte beside the current drawing's path and returns a fill that names it
 * in another folder.
 */
#include "display/support/flag_picture.h"

#include <string>

#include "kernel/records/drawing.h"

namespace zk::test {

TFillRec FlagFill(const TempDir& folder, bool keepAspect) {
    std::string pcx(128, 0);
    pcx.replace(0, 12, {10, 5, 0, 8, 0, 0, 0, 0, '\xC7', 0, 99, 0});  // unpacked, 200 by 100
    pcx.replace(65, 2, {3, '\xC8'});
    const std::string full(100, '\xFF');
    // Red, green and blue lie one after another in a row, 200 bytes each.
    for (int row = 0; row < 100; ++row) pcx += full + std::string(400, 0) + full;
    folder.Write("flag.pcx", pcx);
    CurrentDrawing().SetPath(folder / "plan");
    return {.isImage = true, .keepAspect = keepAspect, .imageFile = "C:\\Elsewhere\\Flag.pcx"};
}

}  // namespace zk::test
