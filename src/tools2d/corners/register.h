#pragma once

namespace zk {

void RegisterFilletAndChamfer();
void RegisterTwoLineTrim();

}  // namespace zk
