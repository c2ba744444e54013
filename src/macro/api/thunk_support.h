// What every thunk of the program's interface shares: the guard that keeps faults inside the program, and the
// passing of short strings and C strings.
#pragma once

#include <algorithm>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/text/lines.h"
#include "macro/api/api_records.h"
#include "macro/api/messages.h"
#include "macro/api/zandrik_api.h"
#include "macro/library/library_run.h"

namespace zk::api {

// Runs the body; a fault costs the run, never the program. The settings that the library holds by address are in
// step with the drawing on both sides of it.
template <class Body>
auto Guard(Body body) -> decltype(body()) {
    const LibraryEntry entry;
    try {
        return body();
    } catch (const std::exception& fault) {
        wrterr(fault.what());
    } catch (...) {
        wrterri(msg::LibraryEntryFailed);
    }
    RequestLibraryStop();
    if constexpr (!std::is_void_v<decltype(body())>) return {};
}

inline ZkBool Bool(bool value) { return value ? 1 : 0; }

inline constexpr std::size_t LongestText = 255;  // of a short string, and of a C string that the program writes

// A short string is its length byte and that many characters.
inline std::string In(const ZkShortString* text) {
    return text ? std::string(reinterpret_cast<const char*>(text + 1), text[0]) : std::string();
}
// Cut to what the caller's buffer takes, which is never more than a short string holds.
inline void Out(ZkShortString* buffer, std::int32_t maxLength, std::string_view text) {
    const auto room = static_cast<std::size_t>(std::clamp<std::int32_t>(maxLength, 0, LongestText));
    const std::size_t length = std::min(text.size(), room);
    std::memmove(buffer + 1, text.data(), length);
    buffer[0] = static_cast<ZkShortString>(length);
}
inline std::string InC(const char* text) {
    return text ? std::string(text, strnlen(text, LongestText)) : std::string();
}
// A C string out goes into a buffer of 256 bytes.
inline void OutC(char* buffer, std::string_view text) {
    const std::size_t length = std::min(text.size(), LongestText);
    std::memmove(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The library's entity record, read before the call and written back after it.
class EntityIn {
public:
    explicit EntityIn(ZkEntityRec* ent) : c_(ent), ent_(FromC(*ent)) {}
    ~EntityIn() { *c_ = ToC(ent_); }
    EntityIn(const EntityIn&) = delete;
    EntityIn& operator=(const EntityIn&) = delete;
    TEntityRec& operator*() { return ent_; }

private:
    ZkEntityRec* c_;
    TEntityRec ent_;
};

// The header's search mode, read before the call and written back after it.
class ModeIn {
public:
    explicit ModeIn(ZkModeRec* mode) : c_(mode), mode_(FromC(*mode)) {}
    ~ModeIn() { *c_ = ToC(mode_); }
    ModeIn(const ModeIn&) = delete;
    ModeIn& operator=(const ModeIn&) = delete;
    TModeRec& operator*() { return mode_; }

private:
    ZkModeRec* c_;
    TModeRec mode_;
};

}  // namespace zk::api
