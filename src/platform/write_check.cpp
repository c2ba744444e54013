/*
 * Adds the user's consent to the plain test for writing.
 */
#include "platform/write_check.h"

#include "base/files/file_system.h"
#include "platform/boxes.h"
#include "platform/messages.h"

namespace zk {

// With a question, a writable name that does not exist yet passes at once; an existing file passes
// only when the user presses Yes.
bool CanWriteFile(const FilePath& name, AskUser ask) {
    const bool writable = CanWriteFile(name);
    if (ask == AskUser::No) return writable;
    if (!writable) {
        ShowMsgDlg(GetMsg(msg::CannotWriteFile), BoxKind::Error, {Button::Yes});
        return false;
    }
    if (!FileExists(name)) return true;
    const std::string question = GetMsg(msg::FileAlreadyExists) + '\r' + GetMsg(msg::ReplaceIt);
    return ShowMsgDlg(question, BoxKind::Warning, {Button::Yes, Button::No}) == Button::Yes;
}

}  // namespace zk
