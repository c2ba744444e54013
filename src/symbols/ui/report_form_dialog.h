// The report window: symbols to check, a form and the layers searched, the report at once, and where it is to go.
#pragma once

namespace zk {

class ReportSession;

// Modal. The report is made afresh when the window opens and at every change. True when the user chose to place it in
// the drawing; the session keeps the choices and the report for the next time.
bool ShowReportForm(ReportSession& session);

}  // namespace zk
