// Plot stamps: keywords in drawing text, such as "@PLTDATE", that show a value (the plot date, the drawing's name, the
// plot scale) wherever the text is drawn, plotted or exported, while the stored text keeps the keyword. Their
// settings are those of [Stamp] in the program's settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/scoped.h"
#include "kernel/records/hooks.h"

namespace zk {

class Drawing;
class TZKIniFile;

// A text as it goes to the given place: with its stamps' values where that place wants them, else as stored. Without
// the stamps registered, always as stored.
std::string ExpandStamps(Drawing& drawing, std::string_view text, StampContext context, bool plotScale = false);

// What tells, while the stamps' settings stand, whether ShownText shows a text as it is stored whatever values its
// stamps take: where the stamps are registered, a text without their prefix; where nothing expands stamps, any text;
// where something else does, none.
class StampMark {
public:
    static StampMark Now();

    bool LeavesAsStored(std::string_view text) const {
        return mark_ == NothingExpands || (mark_ >= 0 && text.find(static_cast<char>(mark_)) == text.npos);
    }
    bool operator==(const StampMark&) const = default;

private:
    static constexpr int NothingExpands = -1;
    static constexpr int OtherExpands = -2;

    explicit StampMark(int mark) : mark_(mark) {}

    int mark_;  // the prefix as an unsigned char, or one of the above
};

// A line of Insert > Plot Stamp.
struct StampMenuLine {
    std::string caption;  // its name, a tab, and its value now; empty for a separator
    int token = -1;       // to choose
    std::string keyword;
};

class PlotStamper : Pinned {
public:
    struct Token;

    // Reads [Stamp] of the program's settings.
    PlotStamper();
    ~PlotStamper();

    // `drawing` gives the drawing's names, files and scales, and may be null.
    std::string ExpandTokens(const Drawing* drawing, std::string_view text, StampContext context,
                             bool plotScale = false);

    // Takes the time of the stamps from the clock, and reads the drawings' file dates again when next asked for.
    void Refresh();
    void Refresh(const ClockParts& now);

    bool Enabled() const { return enabled_; }
    // What every keyword begins with; a text without it expands to itself.
    char Prefix() const { return prefix_; }
    void SetEnabled(bool on);

    // Refreshed, with each stamp's value as the drawing would show it now.
    std::vector<StampMenuLine> UpdateMenu(const Drawing* drawing);
    void Choose(int token);
    // The keyword of the stamp last chosen, with one more prefix in front for a text in capitals, which shows its
    // value in capitals.
    std::vector<std::string> CurrentKeywordList(bool allCaps) const;

    // Whether the DXF export and the clipboard get the values. Setting writes the setting when it changes, into the
    // given settings file, or into the program's when there is none.
    bool DWGExpand() const { return export_; }
    void SetDWGExpand(bool on, TZKIniFile* ini = nullptr);
    bool ClipboardExpand() const { return clipboard_; }
    void SetClipboardExpand(bool on, TZKIniFile* ini = nullptr);

    // Writes the settings back, with every keyword, so that the settings show what the user can set.
    void SaveSettings() const;

private:
    bool InContext(StampContext context) const;
    std::string ValueOf(const Token& token, const Drawing* drawing, bool plotScale);
    std::string ModifiedDate(const Drawing* drawing, bool withTime, bool withDate);
    void Shorten(std::string& menuText) const;

    char prefix_ = '@';
    bool enabled_ = true;
    bool caseSensitive_ = true;
    bool export_ = false;
    bool clipboard_ = false;
    bool allowFileModified_ = true;
    int maxMenuChars_ = 60;
    std::string customTimeFormat_ = "t";
    std::string customDateFormat_ = "ddddd";
    ClockParts stampTime_;
    std::vector<std::unique_ptr<Token>> tokens_;  // in the order in which they are tried
    int current_ = 0;                             // the token chosen last, by its place in the menu
    struct FileDate;
    std::unique_ptr<FileDate> fileDate_;  // of the drawing last asked about, since the refresh
};

PlotStamper& GetPlotStamper();
// At the end of the program, when the stamps were used.
void SavePlotStampSettings();

// Fills the kernel's hook, and refreshes the stamps whenever a drawing opens, is activated, or waits for input.
void RegisterPlotStamps();

}  // namespace zk
