// The two lines through which commands talk to the user: the message line prompts, the error line reports.
// They keep what was written last. Whatever shows or logs them is an observer.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/message.h"
#include "base/scoped.h"

namespace zk {

// Long work, which does not return to the event loop, asks for a repaint now.
enum class Repaint : bool { Later, Now };

void wrtmsg(std::string_view text, Repaint repaint = Repaint::Later);
void wrterr(std::string_view text, Repaint repaint = Repaint::Later);
// On the error line, for what went as asked: it carries no warning.
void WrtReport(std::string_view text, Repaint repaint = Repaint::Later);

// These three are silent while messages are off.
void wrtmsgi(Msg message, Repaint repaint = Repaint::Later);
void wrterri(Msg message, Repaint repaint = Repaint::Later);
void WrtReport(Msg message, Repaint repaint = Repaint::Later);

std::string GetMsgLineText();
std::string GetErrLineText();

// Reports on the error line. Counts and switches are reports; a pair may be a warning.
void WrtErrPair(Msg first, Msg second);
void ToggleWithMsg(bool& setting, Msg nowOn, Msg nowOff);
void WrtCountMsg(int count);                 // "3 entities selected"
void WrtCountMsg(int count, Msg outcome);    // "3 entities", then the outcome
void WrtCountMsgB(int count);                // "3 entities restored"
void WrtCountMsgPair(int count, int total);  // "3 entities selected   5 entities in all"

// The one answer to a request for something that the program cannot do.
void NotAvailable(std::string_view what);

// Each drawing can switch its numbered messages off. The layer that knows the active drawing supplies the answer.
bool MessagesOff();
void SetMessagesOffQuery(std::function<bool()> query);

enum class TextLine { Message, Error };

// Whether a text of the error line warns of something, or says that all went as asked.
enum class Tone : bool { Warning, Report };

struct LineWrite {
    TextLine line;
    std::string_view text;
    bool changed;  // false when the line held this text already
    Repaint repaint;
    Tone tone = Tone::Warning;
};

// Hears of every write for as long as it lives.
class [[nodiscard]] LineObserver : Pinned {
public:
    explicit LineObserver(std::function<void(const LineWrite&)> onWrite);
    ~LineObserver();

    void operator()(const LineWrite& write) const { onWrite_(write); }

private:
    std::function<void(const LineWrite&)> onWrite_;
};

// What a drawing's log records of a write: nothing when the text is empty or repeated.
std::optional<std::string> LogEntryFor(const LineWrite& write);

}  // namespace zk
