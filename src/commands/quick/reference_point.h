// Asks for the point that relative coordinates are to count from, without drawing anything.
#pragma once

#include "engine/command.h"
#include "geometry/point.h"

namespace zk {

class ReferencePointState final : public Command {
    Next Prompt() override;
    Next AskReference();
    Next AskDirection(Point from);

    std::optional<Override<bool>> marks_;
    std::optional<Point> reference_;
};

}  // namespace zk
