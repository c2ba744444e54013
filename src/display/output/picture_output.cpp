/*
 * Finds the picture behind a pipe, if its target is one, and brackets each entity's drawing so
 * that a failure leaves nothing half shown.
 */
#include "display/output/picture_output.h"

#include <typeinfo>

#include "kernel/records/drawing.h"

namespace zk {

PictureOutput* FindPicture(const DrawPipe& pipe) {
    static const std::type_info* lastPictureType = nullptr;  // a cast for every entity would show in a regeneration
    if (!pipe.output) return nullptr;
    const std::type_info* type = &typeid(*pipe.output);
    // A type that passed the cast last time skips it now; only that one type is remembered, so
    // alternating types are cast each time.
    if (type != lastPictureType && !dynamic_cast<PictureOutput*>(pipe.output)) return nullptr;
    lastPictureType = type;
    return static_cast<PictureOutput*>(pipe.output);
}

PictureOutput& PictureOf(const DrawPipe& pipe) {
    static PictureOutput indifferent;
    PictureOutput* picture = FindPicture(pipe);
    return picture ? *picture : indifferent;
}

void OutputEntity(PictureOutput& picture, const DrawPipe& pipe, const TEntityRec& ent, DrawMode mode, Listing listing,
                  FunctionRef<void()> draw) {
    // Stands outside the try, so a failure here calls neither DropEntity nor EndEntity.
    picture.BeginEntity(pipe, ent, mode, listing);
    try {
        draw();
    } catch (...) {
        picture.DropEntity();
        throw;
    }
    picture.EndEntity();
}

Redirection::Redirection(Drawing& drawing, OutputTarget& target)
    : target_(drawing.Get<DefaultOutput>().target, &target) {}

}  // namespace zk
