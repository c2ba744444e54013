// Batch plot sessions: the drawings that a run plots, as the user lists them or as a project plot file gives them with
// options and command lines, and the run's commands that they become.
//
//     ZKPLOT Project Plot File Version 1.0
//     ZKPLOT "plans/ground floor.qaf" /V:12 /PW:3
//     copy out/*.pdf /archive
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/files/file_path.h"
#include "base/result.h"
#include "plot/batch/batch_commands.h"

namespace zk {

inline constexpr std::string_view ProjectFileHeader = "ZKPLOT Project Plot File Version 1.0";

enum class SessionEntryKind { Drawing = 1, Project = 2 };

// One drawing of a session, with what a project file says of it.
struct TBPFileOverrides {
    SessionEntryKind kind = SessionEntryKind::Drawing;
    FilePath file;
    std::vector<std::string> commands;  // "*/KEY:value" options and "_" command lines, in the order they run
    std::string printer;                // of a PR or PRINTER option
    int lastPlotIndex = -1;             // in `commands`
    int firstPlotIndex = -1;

    bool operator==(const TBPFileOverrides&) const = default;
};

// [BatchPlot] of the program's settings, and the first line of ZKPLOT.OPT in the program's folder.
struct ProjectSettings {
    std::string commandWord = "ZKPLOT";
    bool commandLines = false;  // "DOSCommandSupport": a project's command lines are kept and run
    bool debugging = false;     // they are echoed
    std::string defaultOptions;
};
ProjectSettings ReadProjectSettings();

// A drawing list or a project plot file. A file that cannot be read, or whose first line is neither, is refused with
// its name.
Result<std::vector<TBPFileOverrides>> ReadSessionFile(const FilePath& file, const ProjectSettings& settings);
Result<std::vector<TBPFileOverrides>> ParseSessionText(std::string_view text, const FilePath& file,
                                                       const ProjectSettings& settings);
// The drawings alone, whatever the session held besides.
Result<> WriteDrawingList(const FilePath& file, const std::vector<FilePath>& drawings);

// What the run does for each drawing of a session, and its end.
BatchCommandList BuildFilesSession(const std::vector<TBPFileOverrides>& entries);

}  // namespace zk
