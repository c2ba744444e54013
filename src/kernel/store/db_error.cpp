/*
 * Raising an error builds its text from the number and the last operation code, shows it unless a
 * QuietDbErrors is alive, then throws; the code and the quiet flag are shared by all callers.
 */
#include "kernel/store/db_error.h"

#include <fmt/format.h>

#include "base/text/lines.h"
#include "kernel/store/messages.h"
#include "platform/boxes.h"

namespace zk {
namespace {

bool quiet = false;
int lastOperationCode = 0;

std::string ErrorText(DbError number) {
    constexpr std::size_t LongestText = 81;
    std::string text = fmt::format("{} {} ", GetMsg(msg::DatabaseError), static_cast<int>(number));
    if (lastOperationCode != 0) text += fmt::format("{} {}", GetMsg(msg::InOperation), lastOperationCode);
    return text.substr(0, LongestText);
}

}  // namespace

// Shown is fixed here from the quiet flag, so it tells whether showing was allowed when the error
// was built.
EZandrikInvalidOperation::EZandrikInvalidOperation(DbError number, const std::string& text)
    : std::runtime_error(text), number_(number), shown_(!quiet) {}

void RaiseDbError(DbError number) {
    const EZandrikInvalidOperation error(number, ErrorText(number));
    if (error.Shown()) {
        wrterr(error.what());
        ShowMsgDlg(error.what(), BoxKind::Error);
    }
    throw error;
}

void SetLastOperationCode(int code) { lastOperationCode = code; }

QuietDbErrors::QuietDbErrors() : quiet_(quiet, true) {}

}  // namespace zk
