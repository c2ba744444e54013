#include "display/output/picture_output.h"

#include "kernel/drawing.h"

namespace zk {

PictureOutput& PictureOf(const DrawPipe& pipe) {
    static PictureOutput indifferent;
    auto* picture = dynamic_cast<PictureOutput*>(pipe.output);
    return picture ? *picture : indifferent;
}

Redirection::Redirection(Drawing& drawing, OutputTarget& target)
    : target_(drawing.Get<DefaultOutput>().target, &target) {}

}  // namespace zk
