#include "macro/api/saved_vars.h"

#include <array>
#include <cstddef>

#include "kernel/records/drawing.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"

namespace zk::api {

VarsImage& LibraryVarsImage() {
    static VarsImage image;
    return image;
}

LibraryCallVars::LibraryCallVars() {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing) return;
    PackVarsImage(drawing->Vars(), LibraryVarsImage());
    before_ = LibraryVarsImage();
    drawing_ = drawing;
}

namespace {

// The bytes that the library wrote, over what the program holds now.
template <std::size_t Size>
void TakeWritten(const std::array<std::byte, Size>& before, const std::array<std::byte, Size>& library,
                 std::array<std::byte, Size>& now) {
    for (std::size_t i = 0; i < Size; ++i) {
        if (library[i] != before[i]) now[i] = library[i];
    }
}

}  // namespace

// Only the bytes that the library changed are read back: a call that wrote nothing leaves every variable exactly as it
// was, and what the program itself changed during the call, such as the ends of the layer chain after lyr_create,
// stays. Another drawing may have become the active one during the call; the variables are then not its.
LibraryCallVars::~LibraryCallVars() {
    Drawing* drawing = FindCurrentDrawing();
    if (!drawing_ || drawing != drawing_) return;
    const VarsImage& library = LibraryVarsImage();
    if (library.main == before_.main && library.second == before_.second) return;
    VarsImage now;
    PackVarsImage(drawing->Vars(), now);
    TakeWritten(before_.main, library.main, now.main);
    TakeWritten(before_.second, library.second, now.second);
    UnpackVarsImage(now, drawing->Vars());
}

namespace thunks {

void* PGSavevar() { return LibraryVarsImage().main.data(); }
void* PGSv() { return LibraryVarsImage().second.data(); }

}  // namespace thunks

}  // namespace zk::api
