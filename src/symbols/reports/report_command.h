// The report command, which the templates menu starts.
#pragma once

namespace zk {

void RegisterReportForm();

}  // namespace zk
