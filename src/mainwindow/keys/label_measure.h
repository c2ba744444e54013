// How wide and high a function key must be to show every caption of the label files.
#pragma once

#include <QSize>
#include <chrono>
#include <string_view>

#include "mainwindow/appearance.h"

namespace zk {

// Room for every caption of the label files, so that the panel keeps its size from menu to menu.
QSize MeasureLabels(const Appearance& look);

// The same room, while the loaded label files are as they lie on the disk, as they are at the start. The caption that
// the measure found widest is kept in the profile with what it depends on: the files, the setting that chooses their
// captions and the font. Where none of them has changed, only that caption is measured again, and trusted where the
// font still draws it as wide. The files' times are trusted once they are `settled` old, because the clock that stamps
// files moves in steps (two seconds on some file systems).
inline constexpr std::chrono::seconds LabelFilesSettle{2};
QSize MeasureStoredLabels(const Appearance& look, std::chrono::nanoseconds settled = LabelFilesSettle);

// The profile's file that keeps the widest caption: a line of what it depends on, and a line of its width and text.
inline constexpr std::string_view KeptCaptionName = ".key-caption";

}  // namespace zk
