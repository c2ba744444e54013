// What the boxes of the font dialog hold, read into a text-style record; and named text styles, one file each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"
#include "base/message.h"
#include "base/result.h"
#include "base/settings/ini_file.h"
#include "text/styles/text_style.h"

namespace zk {

// As typed: an empty text is an empty box.
struct StyleEntries {
    std::string fontName;  // as the font box shows it
    FontKind fontKind = FontKind::Shx;
    std::string height, aspect, slant, weight, lineFactor;
    bool lineFactorEnabled = true;
    LetterStyle style = LetterStyle::Normal;  // for TrueType fonts, in place of slant and weight
    TrueTypePaint paint = TrueTypePaint::Fill;
    bool allCaps = false;
    bool plotScaleEnabled = false;
    bool plotScaleChecked = false;
};

struct ReadStyle {
    TTextStyleRec style;
    bool trueTypeChosen = false;  // the dialog's fill and outline go to the caller
    std::vector<Msg> invalid;     // the names of the boxes that hold something wrong
};

// Starts from `shown`. With blanks allowed an empty box leaves its field blank; otherwise it is wrong. Sizes typed
// while plot scale is on are converted to paper sizes.
ReadStyle ReadStyleEntries(Drawing& drawing, const StyleEntries& entries, const TTextStyleRec& shown,
                           FontDialogMode mode, bool allowBlank);

// The warning that lists the wrong boxes; empty when there are none.
std::string InvalidEntriesText(const std::vector<Msg>& invalid);

// A font name as it is typed or stored, with or without an extension. A name of a text-style file is kept whole.
struct TypedFont {
    std::string name;
    FontKind kind = FontKind::Shx;
    bool styleFile = false;
};
TypedFont ParseFontName(std::string_view typed);
std::string FontNameWithExtension(std::string_view name, FontKind kind);

// The extension of text-style files, with its dot.
std::string TextStyleFileExt();
FilePath TextStyleFolder();
FilePath TextStyleFile(std::string_view name);
// The names of the styles in the folder, without extension.
std::vector<std::string> TextStyleNames();

// What a style file holds, laid over a record. The font name is as the file has it, for ParseFontName.
struct StoredTextStyle {
    std::string fontName;
    TTextStyleRec style;
    TTFProperties trueType;
    std::optional<TrueTypePaint> paint;  // only for a TrueType font
};
StoredTextStyle ReadTextStyle(const TZKIniFile& ini, const TTextStyleRec& base, const TTFProperties& trueType,
                              bool plotScaleEnabled);
void WriteTextStyle(TZKIniFile& ini, const TTextStyleRec& style, const TTFProperties& trueType, TrueTypePaint paint);

[[nodiscard]] Result<> SaveTextStyleFile(std::string_view name, const TTextStyleRec& style,
                                         const TTFProperties& trueType, TrueTypePaint paint);

}  // namespace zk
