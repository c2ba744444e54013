/*
 * Replaces keywords in texts with values such as the plot date, the drawing's name or its scale.
 * One stamper, made at first use, reads its keywords and switches from the program's settings and
 * keeps them as a list of tokens, whose order is the order of replacement. Texts reach it through
 * the hook expandTextTokens, which RegisterPlotStamps sets. The time and the cached file date stay
 * fixed between two calls of Refresh, which the drawing events trigger, so texts expanded in
 * between agree with each other.
 */
#include "kernel/model/texts/plot_stamps.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>

#include "base/date_format.h"
#include "base/files/file_system.h"
#include "base/message.h"
#include "base/settings/ini_file.h"
#include "base/settings/program_ini.h"
#include "base/text/code_page.h"
#include "base/text/strings.h"
#include "kernel/model/texts/messages.h"
#include "kernel/records/drawing.h"
#include "kernel/records/events.h"
#include "kernel/vars/drawing_vars.h"
#include "kernel/vars/scales.h"
#include "platform/desktop_names.h"

namespace zk {

// Tells ValueOf how to work out a token's value. Fixed, UserName and ComputerName return the text
// stored in the token; the others are computed at each expansion.
enum class StampValue {
    Fixed,
    ShortDate,
    LongDate,
    Time,
    Time24,
    ShortWeekday,
    LongWeekday,
    DrawingName,
    DrawingNameExt,
    DrawingFolder,
    DrawingFullName,
    DrawingFullNameExt,
    ModifiedDate,
    ModifiedTime,
    ModifiedDateTime,
    CustomDate,
    CustomTime,
    UserName,
    ComputerName,
    PlotScale,
};

// Tokens are held by pointer, so a reference to one stays valid while the list grows, is sorted
// and is rotated.
struct PlotStamper::Token {
    std::string iniKey;
    std::string valueKey;  // of the fixed value, which the user sets
    std::string menuText;  // without one, the menu does not show it
    std::string fixedValue;
    std::string keyword;
    StampValue value = StampValue::Fixed;
    int group = 0;  // the menu puts a line between groups
    // Identifies the token to the menu and to Choose, since its place in the list changes with the
    // sorting.
    int index = 0;  // of creation, which is the menu's order
};

// Remembers the last file asked about, so that a text with several of these stamps inspects the
// file once. Refresh empties it.
struct PlotStamper::FileDate {
    FilePath file;
    std::string date;  // empty when unknown
    std::string time;
};

namespace {

constexpr std::string_view Section = "Stamp";
// Longer texts are cut there, as every text of the drawing is.
constexpr std::size_t MostTextLength = 255;

// A setting that is empty or blank is none.
std::optional<std::string> IniText(std::string_view key) {
    // Trimming serves the test alone; a value that has text is returned with its blanks.
    std::string value = Read_Ini_String(Section, key);
    if (Trim(value).empty()) return std::nullopt;
    return value;
}

struct BuiltInStamp {
    int group;
    std::string_view name;    // the keyword after the prefix
    std::string_view iniKey;  // of a keyword that replaces it
    Msg menuText;             // none: the setting iniKey + "MenuText" gives it
    StampValue value;
};

// The number 0 is what the constructor tests for; CustomDate then gets its menu text from the
// setting CustomDateMenuText.
constexpr Msg NoMessage{0, ""};
constexpr int ModifiedGroup = 3;
constexpr int NamesGroup = 5;

// The order here is the menu's order, and members of a group have to stand together, since the
// menu draws a line at each change of group. The first entry must not depend on a condition: its
// keyword sets the prefix for the rest.
constexpr BuiltInStamp BuiltInStamps[] = {
    {1, "PLTDATE", "PlotDate", msg::StampPlotDate, StampValue::ShortDate},
    {1, "PLTDATELONG", "PlotDateLong", msg::StampPlotDateLong, StampValue::LongDate},
    {1, "PLTTIME", "PlotTime", msg::StampPlotTime, StampValue::Time},
    {1, "PLTTIME24", "PlotTime24", msg::StampPlotTime24, StampValue::Time24},
    {1, "PLTDAY", "PlotDay", msg::StampPlotDay, StampValue::ShortWeekday},
    {1, "PLTDAYLONG", "PlotDayLong", msg::StampPlotDayLong, StampValue::LongWeekday},
    {2, "DWGNAME", "DwgName", msg::StampDrawingName, StampValue::DrawingName},
    {2, "DWGNAMEEXT", "DwgNameExt", msg::StampDrawingNameExt, StampValue::DrawingNameExt},
    {2, "DWGPATH", "DwgPath", msg::StampDrawingFolder, StampValue::DrawingFolder},
    {2, "DWGFULLNAME", "DwgFullName", msg::StampDrawingFullName, StampValue::DrawingFullName},
    {2, "DWGFULLNAMEEXT", "DwgFullNameExt", msg::StampDrawingFullNameExt, StampValue::DrawingFullNameExt},
    {ModifiedGroup, "DWGMODIFIEDDATE", "DwgModifiedDate", msg::StampModifiedDate, StampValue::ModifiedDate},
    {ModifiedGroup, "DWGMODIFIEDTIME", "DwgModifiedTime", msg::StampModifiedTime, StampValue::ModifiedTime},
    {ModifiedGroup, "DWGMODIFIEDDATETIME", "DwgModifiedDateTime", msg::StampModifiedDateTime,
     StampValue::ModifiedDateTime},
    {4, "PLTDATECUSTOM", "CustomDate", NoMessage, StampValue::CustomDate},
    {4, "PLTTIMECUSTOM", "CustomTime", NoMessage, StampValue::CustomTime},
    {NamesGroup, "USERNAME", "UserName", msg::StampUserName, StampValue::UserName},
    {NamesGroup, "COMPUTERNAME", "ComputerName", msg::StampComputerName, StampValue::ComputerName},
    {6, "PLOTSCALE", "PlotScale", NoMessage, StampValue::PlotScale},
};

constexpr int FurtherScalesGroup = 7;
constexpr int UsersGroup = 8;
// Despite its low number the group comes last in the menu, which goes by creation, and the
// substitute is created last.
constexpr int SubstituteGroup = 0;

std::string AsText(const FilePath& name) { return FromUtf8(name.string()); }

std::optional<ClockParts> LocalTimeOf(std::filesystem::file_time_type written) {
    const auto system = std::chrono::file_clock::to_sys(written);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    // Times at or before the start of 1970 count as unknown.
    if (seconds <= 0) return std::nullopt;
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return std::nullopt;
    // The C library counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return ClockParts{
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, {local.tm_hour, local.tm_min, local.tm_sec}};
}

// Where the keyword stands in the text from `from` on, in the given case rule.
std::size_t Find(std::string_view text, std::string_view keyword, std::size_t from, bool caseSensitive) {
    if (caseSensitive) return text.find(keyword, from);
    // The position found in the capitalised copy is used on the text itself, which relies on
    // UpperCase keeping the number of characters.
    return UpperCase(text).find(UpperCase(keyword), from);
}

// Hands out the pointer rather than the stamper, so that SavePlotStampSettings can tell whether
// one has been made without making it.
std::unique_ptr<PlotStamper>& TheStamper() {
    static std::unique_ptr<PlotStamper> stamper;
    return stamper;
}

// A named function, because StampMark::Now recognises the stamper's hook by this address.
std::string ExpandWithStamper(Drawing& drawing, std::string_view text, StampContext context, bool plotScale) {
    return GetPlotStamper().ExpandTokens(&drawing, text, context, plotScale);
}

}  // namespace

PlotStamper::PlotStamper() : fileDate_(std::make_unique<FileDate>()) {
    // The member's initial value serves as the default, here and for the two custom formats.
    maxMenuChars_ = Read_Ini_Integer(Section, "MaxMenuChars", maxMenuChars_);
    export_ = Read_Ini_Bool(Section, "DWGExpand", false);
    clipboard_ = Read_Ini_Bool(Section, "ClipboardExpand", false);
    caseSensitive_ = Read_Ini_Bool(Section, "CaseSensitive", true);
    enabled_ = Read_Ini_Bool(Section, "DoStamp", true);
    customTimeFormat_ = IniText("CustomTimeFormat").value_or(customTimeFormat_);
    customDateFormat_ = IniText("CustomDateFormat").value_or(customDateFormat_);
    allowFileModified_ = Read_Ini_Bool(Section, "AllowFileModified", true);

    // Appends a token, with the keyword from the settings or else the prefix and the built-in
    // name. The returned reference lets the caller fill in the value afterwards.
    const auto add = [this](int group, std::string_view name, std::string_view iniKey, std::string menuText,
                            StampValue value) -> Token& {
        auto token = std::make_unique<Token>();
        token->iniKey = iniKey;
        token->keyword = IniText(iniKey).value_or(prefix_ + std::string(name));
        // The first token decides the prefix. If the setting PlotDate holds "#D", the prefix
        // becomes '#', and the next keyword defaults to "#PLTDATELONG". IniText lets no empty
        // keyword through, so there is a first character.
        if (tokens_.empty()) prefix_ = token->keyword[0];
        token->menuText = std::move(menuText);
        token->value = value;
        token->group = group;
        // The size before the token is added, so indexes run from 0 without gaps, which Choose
        // relies on.
        token->index = static_cast<int>(tokens_.size());
        tokens_.push_back(std::move(token));
        return *tokens_.back();
    };
    const auto menuTextOf = [](std::string_view iniKey) {
        return IniText(std::string(iniKey) + "MenuText").value_or(std::string());
    };

    const std::string& user = GetLanCalls().UserName();
    const std::string& computer = GetLanCalls().ComputerName();
    for (const BuiltInStamp& stamp : BuiltInStamps) {
        if (stamp.group == ModifiedGroup && !allowFileModified_) continue;
        if (stamp.value == StampValue::UserName && user.empty()) continue;
        if (stamp.value == StampValue::ComputerName && computer.empty()) continue;
        const std::string menuText = stamp.menuText.number ? GetMsg(stamp.menuText) : menuTextOf(stamp.iniKey);
        Token& token = add(stamp.group, stamp.name, stamp.iniKey, menuText, stamp.value);
        if (stamp.value == StampValue::UserName) token.fixedValue = user;
        if (stamp.value == StampValue::ComputerName) token.fixedValue = computer;
    }
    // The first of each of these always exists; the others while their settings are there.
    for (int n = 1;; ++n) {
        const std::string key = fmt::format("PLOTSCALE_{}", n);
        // Numbering ends at the first gap: with PLOTSCALE_2 and PLOTSCALE_4 set, the fourth is not
        // read.
        if (n > 1 && !IniText(key)) break;
        add(FurtherScalesGroup, key, key, menuTextOf(key), StampValue::PlotScale);
    }
    for (int n = 1;; ++n) {
        const std::string key = fmt::format("User_{}", n);
        const std::string valueKey = fmt::format("UserChangeTo_{}", n);
        // From the second on, a user's stamp needs both its keyword and its value; one without the
        // other ends the list.
        if (n > 1 && (!IniText(key) || !IniText(valueKey))) break;
        Token& token = add(UsersGroup, key, key, menuTextOf(key), StampValue::Fixed);
        // Having a value key is what makes SaveSettings write the value back.
        token.valueKey = valueKey;
        token.fixedValue = IniText(valueKey).value_or(std::string());
    }
    // A keyword that begins another is replaced after it.
    std::ranges::stable_sort(tokens_,
                             [](const auto& a, const auto& b) { return a->keyword.size() > b->keyword.size(); });
    // The substitute goes first, so that its value may hold other stamps.
    Token& substitute =
        add(SubstituteGroup, "PLTSUBSTITUTE", "Substitute", menuTextOf("Substitute"), StampValue::Fixed);
    substitute.valueKey = "SubstituteTo";
    substitute.fixedValue = IniText("SubstituteTo").value_or(std::string());
    // Brings the token just added from the end to the front and leaves the others in order of
    // length. It has to follow the sort, which would move the substitute to a place by its length.
    std::rotate(tokens_.begin(), tokens_.end() - 1, tokens_.end());
    Refresh();
}

// Defined here, where Token and FileDate are complete, as the unique pointers need that to delete
// them.
PlotStamper::~PlotStamper() = default;

void PlotStamper::Refresh() { Refresh(GetClockParts()); }

void PlotStamper::Refresh(const ClockParts& now) {
    // Time and file date are renewed together; the file is inspected again when a stamp next asks
    // for it.
    stampTime_ = now;
    *fileDate_ = {};
}

void PlotStamper::SetEnabled(bool on) {
    // The time may have gone stale while the stamps were off.
    if (on && !enabled_) Refresh();
    enabled_ = on;
}

bool PlotStamper::InContext(StampContext context) const {
    // Menu and drawing texts are not subject to a switch here; the clipboard and exports each have
    // their own.
    switch (context) {
    case StampContext::Menu: return true;
    case StampContext::Clipboard: return clipboard_;
    case StampContext::Drawing: return true;
    case StampContext::Export: return export_;
    }
    return false;
}

std::string PlotStamper::ExpandTokens(const Drawing* drawing, std::string_view text, StampContext context,
                                      bool plotScale) {
    std::string result(text);
    // A text without the prefix character is returned at once, before the tokens are searched. A
    // keyword from the settings that begins with another character is therefore found just in
    // texts that hold the prefix somewhere.
    if (!enabled_ || text.find(prefix_) == text.npos || !InContext(context)) return result;
    // Each token works on the result of those before it. Longer keywords come earlier: were
    // DWGNAME replaced before DWGNAMEEXT, the latter would end up as the name followed by "EXT".
    for (const auto& token : tokens_) {
        const std::string_view keyword = token->keyword;
        std::size_t at = Find(result, keyword, 0, caseSensitive_);
        if (at == result.npos) continue;
        const std::string value = ValueOf(*token, drawing, plotScale);
        // Without a value the keyword stays readable in the text, as for the drawing's name before
        // it has a file.
        if (value.empty()) continue;
        while (at != result.npos) {
            std::size_t start = at;
            std::string written = value;
            // Further prefixes before the keyword choose the case and are swallowed with it. With
            // '%' as the prefix and a drawing named Plan, "%DWGNAME" gives "Plan", "%%DWGNAME"
            // gives "PLAN" and "%%%DWGNAME" gives "plan". Two are tested before one, since the
            // second case also holds for the third form.
            if (at >= 2 && result[at - 1] == prefix_ && result[at - 2] == prefix_) {
                start = at - 2;
                written = LowerCase(value);
            } else if (at >= 1 && result[at - 1] == prefix_) {
                start = at - 1;
                written = UpperCase(value);
            }
            result.replace(start, at + keyword.size() - start, written);
            // The search goes on behind the inserted value, so a value that contains its own
            // keyword does not make the loop endless. Tokens later in the list do search the
            // value.
            at = Find(result, keyword, start + written.size(), caseSensitive_);
        }
    }
    if (result.size() > MostTextLength) result.resize(MostTextLength);
    // Compared with the original text, so a menu entry whose keyword was not replaced keeps its
    // full length.
    if (context == StampContext::Menu && result != text) Shorten(result);
    return result;
}

void PlotStamper::Shorten(std::string& menuText) const {
    // A negative limit means none.
    if (maxMenuChars_ < 0 || menuText.size() <= static_cast<std::size_t>(maxMenuChars_)) return;
    // Keeps four tenths of the limit from each end, rounded down: with a limit of 30, a text of 50
    // becomes 12 characters, three dots and 12 characters, 27 in all.
    const auto kept = static_cast<std::size_t>(maxMenuChars_ * 4 / 10);
    menuText = menuText.substr(0, kept) + "..." + menuText.substr(menuText.size() - kept);
}

std::string PlotStamper::ValueOf(const Token& token, const Drawing* drawing, bool plotScale) {
    // Empty without a drawing or a file. The stamps of its name and folder are empty then, and
    // ExpandTokens leaves their keywords standing.
    const FilePath file = drawing ? drawing->Path() : FilePath();
    const auto folder = [&] { return file.empty() ? std::string() : AsText(file.parent_path()) + "/"; };
    switch (token.value) {
    case StampValue::Fixed: return token.fixedValue;
    // The number of d's picks the form: five give the short date, six the long one, three and four
    // the short and the long weekday.
    case StampValue::ShortDate: return FormatDateTime("ddddd", stampTime_);
    case StampValue::LongDate: return FormatDateTime("dddddd", stampTime_);
    case StampValue::Time: return FormatDateTime("h:nn ampm", stampTime_);
    case StampValue::Time24: return FormatDateTime("h:nn", stampTime_);
    case StampValue::ShortWeekday: return FormatDateTime("ddd", stampTime_);
    case StampValue::LongWeekday: return FormatDateTime("dddd", stampTime_);
    case StampValue::DrawingName: return AsText(file.stem());
    case StampValue::DrawingNameExt: return AsText(file.filename());
    case StampValue::DrawingFolder: return folder();
    case StampValue::DrawingFullName: return file.empty() ? std::string() : folder() + AsText(file.stem());
    case StampValue::DrawingFullNameExt: return AsText(file);
    case StampValue::ModifiedDate: return ModifiedDate(drawing, false, true);
    case StampValue::ModifiedTime: return ModifiedDate(drawing, true, false);
    case StampValue::ModifiedDateTime: return ModifiedDate(drawing, true, true);
    case StampValue::CustomDate: return FormatDateTime(customDateFormat_, stampTime_);
    case StampValue::CustomTime: return FormatDateTime(customTimeFormat_, stampTime_);
    case StampValue::UserName: return token.fixedValue;
    case StampValue::ComputerName: return token.fixedValue;
    case StampValue::PlotScale: {
        if (!drawing) return {};
        const TDrawingVars& vars = drawing->Vars();
        // The caller chooses between the scale of the plot and that of the current view.
        const int index = plotScale ? vars.plot.scaleIndex : ViewScaleIndex(vars);
        return ScaleName(vars.lists.scales, index);
    }
    }
    return {};
}

std::string PlotStamper::ModifiedDate(const Drawing* drawing, bool withTime, bool withDate) {
    const FilePath file = drawing ? drawing->Path() : FilePath();
    // An empty path is not taken from the cache. A file whose time could not be read is, with
    // empty strings, until the next Refresh.
    if (fileDate_->file != file || file.empty()) {
        *fileDate_ = {.file = file};
        const auto info = file.empty() ? std::nullopt : InspectFile(file);
        if (const auto written = info ? LocalTimeOf(info->modified) : std::nullopt) {
            fileDate_->date = FormatDateTime("ddddd", *written);
            fileDate_->time = FormatDateTime("t", *written);
        }
    }
    std::string value;
    if (withDate) value = fileDate_->date;
    if (withDate && withTime) value += ' ';
    if (withTime) value += fileDate_->time;
    // With both parts unknown the value is a single blank, hence the trimming. As the message is
    // not empty, these stamps are replaced even in a drawing without a file.
    if (Trim(value).empty()) return GetMsg(msg::StampUnknownDate);
    return value;
}

std::vector<StampMenuLine> PlotStamper::UpdateMenu(const Drawing* drawing) {
    Refresh();
    // The menu shows what each stamp would give even while stamps are switched off; the former
    // setting returns at the end of the function.
    const Override on(enabled_, true);
    std::vector<const Token*> created;
    for (const auto& token : tokens_) created.push_back(token.get());
    // Sorts a list of pointers and leaves tokens_ alone, whose order the expansion below depends
    // on.
    std::ranges::sort(created, {}, &Token::index);

    const bool allCaps = drawing && drawing->Vars().text.allCaps;
    std::vector<StampMenuLine> lines;
    std::optional<int> group;
    for (const Token* token : created) {
        // Skipped before the group is noted, so a group without shown tokens adds no line of its
        // own.
        if (token->menuText.empty()) continue;
        if (group && *group != token->group && !lines.empty() && !lines.back().caption.empty()) lines.emplace_back();
        group = token->group;
        // One more prefix makes ExpandTokens write the value in capitals, as the drawing's texts
        // are set to be.
        const std::string keyword = allCaps ? prefix_ + token->keyword : token->keyword;
        // The value stands behind a tab, in the menu's second column.
        lines.push_back({token->menuText + "\t" + ExpandTokens(drawing, keyword, StampContext::Menu), token->index,
                         token->keyword});
    }
    while (!lines.empty() && lines.back().caption.empty()) lines.pop_back();
    return lines;
}

void PlotStamper::Choose(int token) {
    // A number out of range is ignored, and the former choice stays.
    if (token >= 0 && token < static_cast<int>(tokens_.size())) current_ = token;
}

std::vector<std::string> PlotStamper::CurrentKeywordList(bool allCaps) const {
    // Searched by index, because the list is ordered by the length of the keywords.
    const auto token = std::ranges::find(tokens_, current_, [](const auto& t) { return t->index; });
    if (token == tokens_.end()) return {};
    return {allCaps ? prefix_ + (*token)->keyword : (*token)->keyword};
}

namespace {

void WriteSwitch(std::string_view key, bool on, TZKIniFile* ini) {
    const std::string_view value = on ? "TRUE" : "FALSE";
    // Without a file from the caller, the switch goes into the program's own settings.
    if (ini) {
        ini->WriteString(Section, key, value);
    } else {
        EditProgramIni([&](TZKIniFile& program) { program.WriteString(Section, key, value); });
    }
}

}  // namespace

void PlotStamper::SetDWGExpand(bool on, TZKIniFile* ini) {
    // An unchanged switch writes nothing, not even into a file that the caller passes.
    if (on == export_) return;
    export_ = on;
    WriteSwitch("DWGExpand", on, ini);
}

void PlotStamper::SetClipboardExpand(bool on, TZKIniFile* ini) {
    if (on == clipboard_) return;
    clipboard_ = on;
    WriteSwitch("ClipboardExpand", on, ini);
}

// Writes the settings under the keys that the constructor reads. The switches for export and
// clipboard are missing here because their setters write them at once.
void PlotStamper::SaveSettings() const {
    std::vector<const Token*> created;
    for (const auto& token : tokens_) created.push_back(token.get());
    std::ranges::sort(created, {}, &Token::index);
    EditProgramIni([&](TZKIniFile& ini) {
        ini.WriteString(Section, "DoStamp", enabled_ ? "TRUE" : "FALSE");
        ini.WriteString(Section, "CustomTimeFormat", customTimeFormat_);
        ini.WriteString(Section, "CustomDateFormat", customDateFormat_);
        ini.WriteInteger(Section, "MaxMenuChars", maxMenuChars_);
        ini.WriteString(Section, "AllowFileModified", allowFileModified_ ? "TRUE" : "FALSE");
        ini.WriteString(Section, "CaseSensitive", caseSensitive_ ? "TRUE" : "FALSE");
        for (const Token* token : created) {
            // The keyword is written even where it is the built-in one, so from then on it comes
            // from the settings.
            ini.WriteString(Section, token->iniKey, token->keyword);
            if (!token->valueKey.empty()) ini.WriteString(Section, token->valueKey, token->fixedValue);
            // An empty entry reads back as none, so the menu goes on leaving the token out.
            if (token->menuText.empty()) ini.WriteString(Section, token->iniKey + "MenuText", "");
        }
    });
}

PlotStamper& GetPlotStamper() {
    auto& stamper = TheStamper();
    // The settings are read here, at first use; later changes to them in the file do not reach the
    // stamper.
    if (!stamper) stamper = std::make_unique<PlotStamper>();
    return *stamper;
}

void SavePlotStampSettings() {
    // Without a stamper nothing can have changed, and none is made just to be saved.
    if (const auto& stamper = TheStamper()) stamper->SaveSettings();
}

std::string ExpandStamps(Drawing& drawing, std::string_view text, StampContext context, bool plotScale) {
    // Before a hook is registered, texts pass through unchanged.
    if (!Hooks().expandTextTokens) return std::string(text);
    return Hooks().expandTextTokens(drawing, text, context, plotScale);
}

StampMark StampMark::Now() {
    const auto& expand = Hooks().expandTextTokens;
    if (!expand) return StampMark(NothingExpands);
    using Expansion = decltype(&ExpandWithStamper);
    // Gives null when the hook holds something other than a plain function of this signature.
    // Another function of the same signature would pass, so the address is compared as well.
    const Expansion* registered = expand.target<Expansion>();
    if (!registered || *registered != &ExpandWithStamper) return StampMark(OtherExpands);
    // The cast keeps a prefix above 127 from turning into a negative number.
    return StampMark(static_cast<unsigned char>(GetPlotStamper().Prefix()));
}

void RegisterPlotStamps() {
    ReadDesktopDateLocale();
    Hooks().expandTextTokens = ExpandWithStamper;
    // Static, so the subscriptions last until the program ends and a second call does not add
    // further listeners.
    static const Subscription opened = Events().drawingOpened.Listen([](Drawing&) { GetPlotStamper().Refresh(); });
    static const Subscription activated =
        Events().drawingActivated.Listen([](Drawing*) { GetPlotStamper().Refresh(); });
    static const Subscription waiting = Events().waitingForInput.Listen([](Drawing&) { GetPlotStamper().Refresh(); });
}

}  // namespace zk
