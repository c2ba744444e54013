/*
 * Asks the system for the account and host names and keeps them in one shared object; separately,
 * overwrites the shared date locale with the desktop's day and month names, half-day texts and
 * patterns. Each pattern is first rewritten, letter by letter, into the program's own letters.
 */
#include "platform/desktop_names.h"

#include <pwd.h>
#include <unistd.h>

#include <QLocale>
#include <QString>

#include <array>
#include <cstdlib>
#include <string_view>

#include "base/date_format.h"
#include "platform/desktop.h"

namespace zk {
namespace {

constexpr std::size_t MostNameLength = 100;

std::string Limited(std::string_view name) { return std::string(name.substr(0, MostNameLength)); }

// A pattern of the desktop's letters in ours: months are "M" there, minutes "m", the half of the day "AP".
std::string FromDesktopPattern(const QString& pattern) {
    const std::string desktop = FromQString(pattern);
    std::string ours;
    // For example, "h:mm AP" becomes "h:nn ampm", and "dd-MM-yyyy" becomes "dd-mm-yyyy".
    for (std::size_t i = 0; i < desktop.size(); ++i) {
        const char c = desktop[i];
        if (c == '\'') {
            // Quoted text is copied with its quotes, so that its letters are not translated; an
            // unclosed quote runs to the end.
            const std::size_t end = desktop.find('\'', i + 1);
            const std::size_t stop = end == desktop.npos ? desktop.size() : end + 1;
            ours += desktop.substr(i, stop - i);
            i = stop - 1;
        } else if (c == 'M') {
            ours += 'm';
        } else if (c == 'm') {
            ours += 'n';
        } else if (c == 'H') {
            ours += 'h';
        } else if (c == 'A' || c == 'a') {
            ours += "ampm";
            // "AP" or "ap" is one marker, so its second letter is skipped; a lone "A" gives the
            // same "ampm".
            if (i + 1 < desktop.size() && (desktop[i + 1] == 'P' || desktop[i + 1] == 'p')) ++i;
        } else if (c == 't') {
            // the time zone, which our letters do not name
        } else {
            ours += c;
        }
    }
    return ours;
}

std::string AccountName() {
    // The account database goes first, by effective user; the environment counts only when that
    // has no name.
    if (const passwd* account = getpwuid(geteuid()); account && account->pw_name) return Limited(account->pw_name);
    if (const char* user = std::getenv("USER")) return Limited(user);
    return {};
}

std::string HostName() {
    // Filled with zeros and one byte longer than gethostname is told, so even a name cut short
    // ends in a zero.
    std::array<char, 256> host{};
    if (gethostname(host.data(), host.size() - 1) != 0) return {};
    return Limited(host.data());
}

}  // namespace

TZKLanCalls::TZKLanCalls() : user_(AccountName()), computer_(HostName()) {}

const TZKLanCalls& GetLanCalls() {
    // Made at the first call; later calls return the same names without asking again.
    static const TZKLanCalls calls;
    return calls;
}

void ReadDesktopDateLocale() {
    const QLocale desktop = QLocale::system();
    DateLocale& locale = DesktopDateLocale();
    for (int day = 0; day < 7; ++day) {
        // Sunday is at place 0 here but is day 7 there; 1 to 6 agree.
        const int desktopDay = day == 0 ? 7 : day;  // the desktop counts from Monday, 1
        locale.shortDays.at(day) = FromQString(desktop.dayName(desktopDay, QLocale::ShortFormat));
        locale.longDays.at(day) = FromQString(desktop.dayName(desktopDay, QLocale::LongFormat));
    }
    for (int month = 1; month <= 12; ++month) {
        locale.shortMonths.at(month - 1) = FromQString(desktop.monthName(month, QLocale::ShortFormat));
        locale.longMonths.at(month - 1) = FromQString(desktop.monthName(month, QLocale::LongFormat));
    }
    locale.am = FromQString(desktop.amText());
    locale.pm = FromQString(desktop.pmText());
    locale.shortDate = FromDesktopPattern(desktop.dateFormat(QLocale::ShortFormat));
    locale.longDate = FromDesktopPattern(desktop.dateFormat(QLocale::LongFormat));
    locale.shortTime = FromDesktopPattern(desktop.timeFormat(QLocale::ShortFormat));
    locale.longTime = FromDesktopPattern(desktop.timeFormat(QLocale::LongFormat));
    // Our "/" and ":" stand for the locale's separators; the desktop's patterns already write theirs.
    locale.dateSeparator = '/';
    locale.timeSeparator = ':';
}

}  // namespace zk
