/*
 * Keeps the current text of the message line and the error line, and tells the registered
 * observers of each write. The writing functions all end in Write, which stores the text before it
 * calls anyone. Those that take a single Msg first ask MessagesOff, while those that take ready
 * text write regardless. Texts, observers and the query share one object.
 */
#include "base/text/lines.h"

#include <fmt/format.h>

#include <utility>
#include <vector>

#include "base/text/messages.h"

namespace zk {
namespace {

struct Lines {
    std::string message, error;
    std::vector<const LineObserver*> observers;
    std::function<bool()> messagesOff;
};

// Built on first use, so a static LineObserver can register before main and still find the list
// when it is destroyed.
Lines& TheLines() {
    static Lines lines;
    return lines;
}

// The text is a copy, because an observer may write to the same line.
void Write(TextLine line, std::string text, Repaint repaint, Tone tone = Tone::Warning) {
    Lines& lines = TheLines();
    std::string& shown = line == TextLine::Message ? lines.message : lines.error;
    // The exchange stores the new text and compares the old one with it, so an observer that reads
    // the line back sees the new text. Writing the same text again still calls the observers, with
    // changed false.
    const LineWrite write{line, text, std::exchange(shown, text) != text, repaint, tone};
    // By index, because an observer may add or remove others.
    for (std::size_t i = 0; i < lines.observers.size(); ++i) (*lines.observers[i])(write);
}

// Only 1 takes the singular; 0 takes the plural.
std::string CountText(int count, Msg outcome) {
    return fmt::format("{}{}{}", count, GetMsg(count == 1 ? msg::CountEntity : msg::CountEntities), GetMsg(outcome));
}

}  // namespace

void wrtmsg(std::string_view text, Repaint repaint) { Write(TextLine::Message, std::string(text), repaint); }

void wrterr(std::string_view text, Repaint repaint) { Write(TextLine::Error, std::string(text), repaint); }

void WrtReport(std::string_view text, Repaint repaint) {
    Write(TextLine::Error, std::string(text), repaint, Tone::Report);
}

void wrtmsgi(Msg message, Repaint repaint) {
    if (!MessagesOff()) wrtmsg(GetMsgText(message), repaint);
}

void wrterri(Msg message, Repaint repaint) {
    if (!MessagesOff()) wrterr(GetMsgText(message), repaint);
}

void WrtReport(Msg message, Repaint repaint) {
    if (!MessagesOff()) WrtReport(GetMsgText(message), repaint);
}

std::string GetMsgLineText() { return TheLines().message; }

std::string GetErrLineText() { return TheLines().error; }

void WrtErrPair(Msg first, Msg second) { wrterr(GetMsgText(first) + GetMsgText(second), Repaint::Now); }

void ToggleWithMsg(bool& setting, Msg nowOn, Msg nowOff) {
    // The setting flips even while messages are off; only the report is dropped.
    setting = !setting;
    WrtReport(setting ? nowOn : nowOff);
}

void WrtCountMsg(int count) { WrtCountMsg(count, msg::CountSelected); }

// CountText returns a string, which picks the overload that does not ask MessagesOff, so counts
// are shown regardless.
void WrtCountMsg(int count, Msg outcome) { WrtReport(CountText(count, outcome)); }

void WrtCountMsgB(int count) { WrtCountMsg(count, msg::CountRestored); }

void WrtCountMsgPair(int count, int total) {
    WrtReport(CountText(count, msg::CountSelected) + "   " + CountText(total, msg::CountInAll));
}

void NotAvailable(std::string_view what) { wrterr(GetMsg(msg::NotAvailable).append(what)); }

// With no query set, messages are on.
bool MessagesOff() { return TheLines().messagesOff && TheLines().messagesOff(); }

void SetMessagesOffQuery(std::function<bool()> query) { TheLines().messagesOff = std::move(query); }

LineObserver::LineObserver(std::function<void(const LineWrite&)> onWrite) : onWrite_(std::move(onWrite)) {
    // The list holds the bare address, so the destructor has to take it out.
    TheLines().observers.push_back(this);
}

LineObserver::~LineObserver() { std::erase(TheLines().observers, this); }

std::optional<std::string> LogEntryFor(const LineWrite& write) {
    // Clearing a line or repeating its text makes no entry.
    if (!write.changed || write.text.empty()) return std::nullopt;
    return std::string(write.line == TextLine::Message ? "Message line: " : "Error line: ").append(write.text);
}

}  // namespace zk
