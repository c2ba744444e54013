// The registration of spreadsheets, which RegisterText calls.
#pragma once

namespace zk {

void RegisterSpreadsheets();

}  // namespace zk
