/*
 * Gives converted files names that do not clash, and decides whether a file that exists may be
 * overwritten.
 */
#include "kernel/model/library/converted_files.h"

#include "base/files/file_system.h"
#include "base/text/code_page.h"
#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "kernel/model/messages.h"

namespace zk {

std::string MakeUniqueLineTypeName(std::string_view written, TakenNames& taken) {
    const std::string_view trimmed = Trim(written);
    const std::string clean = trimmed.empty() ? "Unknown_" : ReplaceFileNameChars(trimmed, '_');
    std::string name = clean;
    // The insertion both tests and reserves the name. Numbers start at 0 and are added to the
    // clean name, not to the last attempt; names that differ only in case clash.
    for (int suffix = 0; !taken.insert(name).second; ++suffix) name = clean + cvintst(suffix);
    return name;
}

bool ReplaceQuestion::Allows(const FilePath& file) {
    if (!FileExists(file)) return true;
    // Only the two answers for all are kept; after any other, the next existing file asks again.
    // Cancel refuses this file just as No does, so a caller that should stop has to look at
    // Cancelled.
    if (answer_ != Button::YesToAll && answer_ != Button::NoToAll) {
        answer_ = ShowMsgDlg(GetMsg(fileKind_) + FromUtf8(file.filename().native()) + GetMsg(msg::ExistsAlready) +
                                 '\n' + GetMsg(msg::OverwriteIt),
                             BoxKind::Confirmation,
                             {Button::Yes, Button::No, Button::Cancel, Button::NoToAll, Button::YesToAll});
    }
    return answer_ == Button::Yes || answer_ == Button::YesToAll;
}

}  // namespace zk
