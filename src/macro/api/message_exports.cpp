// The entries of the message, error and title lines, the status fields and the function-key labels.
#include <string>

#include "base/message.h"
#include "base/text/lines.h"
#include "engine/input/global_keys.h"
#include "engine/menu/function_keys.h"
#include "engine/status/status_line.h"
#include "macro/api/thunk_support.h"
#include "macro/api/thunks.h"
#include "macro/builtins/message_builtins.h"
#include "macro/files/macro_output.h"

namespace zk::api::thunks {
namespace {

// Without the flag the text is still written; only its painting is left for later.
Repaint RepaintOf(ZkBool now) { return now ? Repaint::Now : Repaint::Later; }
Label LabelNumbered(std::int32_t label) { return Label{label, "", "", ""}; }

}  // namespace

void wrtmsgi(std::int32_t message, ZkBool now) {
    // The library knows the message by number alone, so the Msg goes without the text that the
    // program's own messages carry beside theirs.
    Guard([&] { zk::wrtmsgi(Msg{message, {}}, RepaintOf(now)); });
}
void wrterri(std::int32_t message, ZkBool now) {
    Guard([&] { zk::wrterri(Msg{message, {}}, RepaintOf(now)); });
}
void wrtmsg(const ZkShortString* text, ZkBool now) {
    Guard([&] { zk::wrtmsg(In(text), RepaintOf(now)); });
}
void wrterr(const ZkShortString* text, ZkBool now) {
    Guard([&] { zk::wrterr(In(text), RepaintOf(now)); });
}
ZkBool keyForceExit(std::int32_t key) { return Bool(zk::keyForceExit(static_cast<Key>(key))); }

// The status fields follow the drawing by themselves; these show them at once.
void wrtscl() {
    // The zk:: matters here and in the entries below that share a name with the function they
    // call: without it, a call with no arguments would find this entry again and recurse without
    // end.
    Guard([] { zk::wrtscl(); });
}
void wrtstat() {
    Guard([] { zk::wrtstat(); });
}
void wrtltype() {
    Guard([] { zk::wrtltype(); });
}
void wrtlyr() {
    Guard([] { zk::wrtlyr(); });
}
void wrtss() {
    // This entry refreshes the status line as a whole, where the ones above each call the function
    // of their own name.
    Guard([] { UpdateStatusLine(); });
}

// The function keys, 1 to 20.
void Lblsinit() {
    Guard([] { zk::Lblsinit(); });
}
void lblson() {
    Guard([] { zk::lblson(); });
}
void lblson1() {
    Guard([] { zk::lblson1(); });
}
void lblsinit1() {
    Guard([] { zk::lblsinit1(); });
}
void Lblseti(std::int32_t key, std::int32_t label) {
    Guard([&] { zk::Lblseti(key, LabelNumbered(label)); });
}
void lblsetti(std::int32_t key, std::int32_t label, ZkBool on) {
    // The label is given by number, as in Lblseti, and the switch counts as on for every value but
    // 0.
    Guard([&] { zk::lblsetti(key, LabelNumbered(label), on != 0); });
}
void Lblset(std::int32_t key, const ZkShortString* caption, const ZkShortString* hint) {
    Guard([&] { zk::Lblset(key, In(caption), In(hint)); });
}
// Answers the switch as the key now shows it.
ZkBool Lblsett(std::int32_t key, const ZkShortString* caption, ZkBool on, const ZkShortString* hint) {
    return Guard([&] {
        zk::Lblsett(key, In(caption), on != 0, In(hint));
        // Asked only after the label is set; before that it would answer for the key's former
        // label. The answer comes from the key, not from the argument.
        return Bool(LblIsOn(key));
    });
}
void lblsettf(std::int32_t key, const ZkShortString* caption, std::int32_t look, const ZkShortString* hint) {
    // This goes to Lblset, not to a function of its own name, with the library's number turned
    // into a look by LookOf.
    Guard([&] { zk::Lblset(key, In(caption), In(hint), LookOf(look)); });
}
void LblMsg(std::int32_t key, const ZkShortString* hint) {
    Guard([&] { zk::LblMsg(key, In(hint)); });
}
// The number as the key's hint.
void LblMsgNumber(std::int32_t key, std::int32_t number) {
    // The number is written in plain decimal, so 12 becomes the hint "12".
    Guard([&] { zk::LblMsg(key, std::to_string(number)); });
}
void SetLblHighlighted(std::int32_t key, const ZkShortString* caption, const ZkShortString* hint) {
    // The same call as in lblsettf, with the look fixed instead of chosen by the library.
    Guard([&] { zk::Lblset(key, In(caption), In(hint), KeyLook::Highlighted); });
}
void wrtlvl(const ZkShortString* title, std::int32_t label) {
    // The title goes as text with the bare number beside it, while wrtlvli wraps its number in a
    // Label.
    Guard([&] { zk::wrtlvl(In(title), label); });
}
void wrtlvli(std::int32_t label) {
    Guard([&] { zk::wrtlvli(LabelNumbered(label)); });
}

// The same with C strings.
void Lblset_C(std::int32_t key, const char* caption, const char* hint) {
    // These differ from their namesakes above only in reading text with InC instead of In, so a
    // change to one of a pair belongs in the other too.
    Guard([&] { zk::Lblset(key, InC(caption), InC(hint)); });
}
ZkBool Lblsett_C(std::int32_t key, const char* caption, ZkBool on, const char* hint) {
    return Guard([&] {
        zk::Lblsett(key, InC(caption), on != 0, InC(hint));
        return Bool(LblIsOn(key));
    });
}
void lblsettf_C(std::int32_t key, const char* caption, std::int32_t look, const char* hint) {
    Guard([&] { zk::Lblset(key, InC(caption), InC(hint), LookOf(look)); });
}
void LblMsg_C(std::int32_t key, const char* hint) {
    Guard([&] { zk::LblMsg(key, InC(hint)); });
}
void wrtlvl_C(const char* title, std::int32_t label) {
    Guard([&] { zk::wrtlvl(InC(title), label); });
}
void wrtMacroOutput_C(const char* text) {
    // The text goes to the macro output, not to the message line that wrtmsg writes.
    Guard([&] { ShowMacroOutput(InC(text)); });
}

}  // namespace zk::api::thunks
