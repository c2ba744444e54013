/*
 * Turns a string with format codes into runs, in one pass from front to back. Plain characters
 * gather in pending_, and a code that changes the format first closes them off as a run under the
 * old format. The formats form a stack: an opening brace copies the top, codes alter that copy,
 * and the closing brace drops it. Parse prepares the format at the bottom of the stack and hands
 * back the finished runs.
 */
#include "text/rich/rich_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/text/numbers.h"
#include "base/text/strings.h"
#include "geometry/angles.h"

namespace zk {
namespace {

// Braces beyond the start format, which has a level of its own, so levels_ grows to ten entries at
// most.
constexpr std::size_t DeepestLevel = 9;
constexpr std::size_t LongestFontName = 64;
constexpr int BoldWeight = 3;
constexpr double ItalicSlant = radians(30);
// Both factors refer to the height at the start, not the current one. From 10, heights of 2.5 to
// 80 are accepted, and a row of \H2x; codes stops at 80.
constexpr double LeastHeightFactor = 0.25;
constexpr double GreatestHeightFactor = 8;
constexpr double TightestTracking = 0.75;
constexpr double WidestTracking = 4;

void ApplyFontCode(TMTextFormatRec& format, std::string_view parameter) {
    std::string_view name = TakeField(parameter, '|').substr(0, LongestFontName);
    // Without a slash find_last_of gives npos, and adding one wraps to zero, which keeps the whole
    // name.
    name = Trim(name.substr(name.find_last_of("/\\") + 1));
    // With no name the font stays, but the options after it still count.
    if (!name.empty()) format.font = AvailableFont(SplitFontKind(name));

    while (!parameter.empty()) {
        const std::string_view option = TakeField(parameter, '|');
        const bool on = option.ends_with('1');
        if (option == "b0" || option == "b1") {
            format.bold = on;
            format.weight = on ? BoldWeight : 0;
        } else if (option == "i0" || option == "i1") {
            format.italic = on;
            format.slant = on ? ItalicSlant : 0;
        }
    }
}

// Whatever is neither 1 nor 2 means the bottom, an empty parameter too.
RunAlignment AlignmentOf(std::string_view parameter) {
    return parameter == "1" ? RunAlignment::Middle : parameter == "2" ? RunAlignment::Top : RunAlignment::Bottom;
}

int ColourOrDefault(int colour) { return colour > 0 ? colour : 1; }

class Parser {
public:
    Parser(std::string_view content, const TMTextFormatRec& start)
        : rest_(content), startHeight_(start.height), levels_{start} {}

    TRTFText Read() && {
        while (!rest_.empty()) ReadCharacter(Take());
        // The last characters have no code behind them that would close their run.
        FlushRun();
        return std::move(text_);
    }

private:
    char Take() {
        const char next = rest_.front();
        rest_.remove_prefix(1);
        return next;
    }
    std::string_view TakeParameter() { return TakeField(rest_, ';'); }
    double TakeNumber(double fallback) { return PasStrToRealDef(TakeParameter(), fallback); }

    void FlushRun() {
        // Nothing pending gives no run, so codes in a row leave no empty ones. The run takes a
        // copy of the format, which is why NewRun must flush before its caller changes anything.
        if (!pending_.empty()) text_.runs.push_back({std::exchange(pending_, {}), levels_.back()});
    }

    // The format of what follows.
    TMTextFormatRec& NewRun() {
        FlushRun();
        return levels_.back();
    }

    void ReadCharacter(char c) {
        if (c == '{') {
            if (levels_.size() <= DeepestLevel) levels_.push_back(NewRun());
        } else if (c == '}') {
            FlushRun();
            // The start format is never dropped, so back() stays valid after a closing brace too
            // many.
            if (levels_.size() > 1) levels_.pop_back();
        } else if (c == '\\' && !rest_.empty()) {
            ReadCode(Take());
        } else {
            // A backslash at the very end also lands here and stays as a character.
            pending_ += c;
        }
    }

    void ReadCode(char code) {
        if (std::string_view("QSTW").find(code) != std::string_view::npos) text_.codesUsed += {'\\', code, ' '};
        switch (code) {
        case 'A': NewRun().alignment = AlignmentOf(TakeParameter()); break;
        case 'C': NewRun().colour = ColourOrDefault(PasStrToIntDef(TakeParameter(), 0)); break;
        case 'F':
        case 'f': ApplyFontCode(NewRun(), TakeParameter()); break;
        case 'H': ReadHeight(NewRun()); break;
        case 'L':
        case 'l': NewRun().underline = code == 'L'; break;
        case 'O':
        case 'o': NewRun().overline = code == 'O'; break;
        case 'P': AddParagraphBreak(); break;
        case 'Q': ReadSlant(NewRun()); break;
        case 'S': ReadStack(); break;
        // Out of range is drawn to the nearest limit, so \T9; gives 4, whereas ReadHeight ignores
        // such a value.
        case 'T': NewRun().tracking = std::clamp(TakeNumber(1), TightestTracking, WidestTracking); break;
        case 'W': ReadWidth(NewRun()); break;
        case '~': pending_ += ' '; break;
        case '\\':
        case '{':
        case '}': pending_ += code; break;
        default: pending_ += {'\\', code};
        }
    }

    void ReadHeight(TMTextFormatRec& format) {
        std::string_view number = TakeParameter();
        const bool relative = number.ends_with('x') || number.ends_with('X');
        if (relative) number.remove_suffix(1);
        // An x makes the number a factor of the current height: at 10, \H2x; gives 20.
        const double height = PasStrToRealDef(number, 0) * (relative ? format.height : 1);
        if (height >= LeastHeightFactor * startHeight_ && height <= GreatestHeightFactor * startHeight_) {
            format.height = height;
        }
    }

    void ReadSlant(TMTextFormatRec& format) {
        if (const double angle = TakeNumber(0); angle > 0) format.slant = radians(angle);
    }

    void ReadWidth(TMTextFormatRec& format) {
        // The aspect divides the width, so the factor is stored inverted: \W0.8; gives 1.25. Zero
        // is refused before the division.
        if (const double factor = TakeNumber(0); factor > 0) format.aspect = 1 / factor;
    }

    void AddParagraphBreak() {
        FlushRun();
        pending_ = ParagraphBreak;
        FlushRun();
    }

    // The word before a fraction goes into its run, so that no line ends between the two.
    void ReadStack() {
        // From "about 3\S1/2;" come the run "about " and the stacked run "3\S1/2". Without a blank
        // the whole pending text is the word.
        const std::size_t wordStart = pending_.rfind(' ') + 1;
        std::string word = pending_.substr(wordStart);
        pending_.resize(wordStart);
        FlushRun();
        pending_ = word.append(StackCode).append(TakeParameter());
        FlushRun();
        // Marks the stored run and not the level, so what follows is not stacked.
        text_.runs.back().format.stacked = true;
    }

    std::string_view rest_;
    double startHeight_;
    std::vector<TMTextFormatRec> levels_;
    std::string pending_;
    TRTFText text_;
};

}  // namespace

TRTFText TRTFText::Parse(std::string_view content, FontChoice font, double height, int colour) {
    // A height of nearly zero becomes 1, because the limits for \H are multiples of it and would
    // shrink to nothing.
    constexpr double LeastHeight = 1e-6;
    if (font.name.empty()) font.kind = FontKind::TrueType;
    const TMTextFormatRec start{.font = AvailableFont(std::move(font)),
                                .height = std::abs(height) < LeastHeight ? 1 : height,
                                .colour = ColourOrDefault(colour)};
    return Parser(content, start).Read();
}

}  // namespace zk
