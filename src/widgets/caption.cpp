#include "widgets/caption.h"

#include "base/text/label_files.h"
#include "platform/desktop.h"

namespace zk {

Caption::Caption(Msg message) {
    const QString both = ToQString(GetMsgText(message));
    text = both.section('|', 0, 0);
    hint = both.section('|', 1);
}

Caption::Caption(Label label) : text(ToQString(LblGetText(label)).trimmed()), hint(ToQString(LblGetHint(label))) {}

Caption::Caption(const std::string& words) : text(ToQString(words)) {}

}  // namespace zk
