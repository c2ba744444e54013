// The command that cuts openings into walls drawn as lines, one after the other, between two picked points.
#pragma once

namespace zk {

void RegisterCutWallCommand();

}  // namespace zk
