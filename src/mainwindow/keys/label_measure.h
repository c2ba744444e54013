// How wide and high a function key must be to show every caption of the label files.
#pragma once

#include <QSize>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "mainwindow/appearance.h"
#include "platform/font_outlines.h"

namespace zk {

// Room for every caption of the label files, so that the panel keeps its size from menu to menu.
QSize MeasureLabels(const Appearance& look);

// The line of the panel's bold title, as it was measured in that font and at that resolution.
struct TitleLine {
    std::string font;  // as QFont::toString gives it
    int dpi = 0;
    FontLineMetrics metrics;
};

// What a start measures of the panel: the room of its keys, and the line of its title where one was kept.
struct StoredMeasures {
    QSize room;
    std::optional<TitleLine> title;
};

// The same room, while the loaded label files are as they lie on the disk, as they are at the start. The caption that
// the measure found widest is kept in the profile with what it depends on: the files, the setting that chooses their
// captions and the font. Where none of them has changed, only that caption is measured again, and trusted where the
// font still draws it as wide; so is the title's line kept beside it. The files' times are trusted once they are
// `settled` old, because the clock that stamps files moves in steps (two seconds on some file systems).
inline constexpr std::chrono::seconds LabelFilesSettle{2};
StoredMeasures MeasureStoredLabels(const Appearance& look, std::chrono::nanoseconds settled = LabelFilesSettle);

// Keeps the title's line beside the caption kept for the same files and font, so that the next start makes no bold
// font engine for a title that shows no text. Without such a caption nothing is kept.
void KeepTitleLine(const Appearance& look, const TitleLine& line);

// The profile's file that keeps the widest caption: a line of what it depends on, a line of its width and text, and
// a line of the title's resolution, average character width, line spacing and font, where it was measured.
inline constexpr std::string_view KeptCaptionName = ".key-caption";

}  // namespace zk
