// The texts of help, documents, links, the update check and the about box.
#pragma once

#include "base/message.h"

namespace zk::msg {

// OpenGuide joins this name to the help folder. The .md ending is what makes ShowOrOpen show the
// file in the program's own window.
inline constexpr Msg GuideFile{5034, "guide.md", Msg::Data};
inline constexpr Msg WhatsNewFile{5036, "whatsnew.md", Msg::Data};
// Looked for in the install folder, unlike the two above, which belong to the help folder.
inline constexpr Msg RevisionHistoryFile{5250, "history.md", Msg::Data};

inline constexpr Msg HelpMissing{4060, "The help is not installed."};
// ReportMissingHelp puts the full path of the document on the line after this.
inline constexpr Msg HelpMissingWhere{4061, "It is looked for as:"};
inline constexpr Msg HelpMissingWhat{4062, "Install the program again to put it back,"};
// On a line of its own after HelpMissingWhat.
inline constexpr Msg HelpMissingOr{4063, "or choose the help folder under Tools > Preferences > Paths."};
// Then NoViewerForHelp2 and NoViewerForHelp3.
inline constexpr Msg NoViewerForHelp{4341, "No program on this computer opens this document. "};
inline constexpr Msg NoViewerForHelp2{4342, "Install a viewer for its kind of file, "};  // after NoViewerForHelp
inline constexpr Msg NoViewerForHelp3{4343, "and choose it again."};                     // after NoViewerForHelp2
// Then NoViewerForNews2 and NoViewerForNews3.
inline constexpr Msg NoViewerForNews{4362, "No program on this computer opens the list of what is new. "};
inline constexpr Msg NoViewerForNews2{4363, "Install a viewer for its kind of file, "};  // after NoViewerForNews
inline constexpr Msg NoViewerForNews3{4364, "and choose it again."};                     // after NoViewerForNews2

inline constexpr Msg OutOfResources{9975, "The operating system is out of memory or resources."};
// Shown when the folder of the file exists but the file does not.
inline constexpr Msg DocumentNotFound{9976, "File not found."};
// Shown in place of DocumentNotFound when the folder itself is missing.
inline constexpr Msg FolderNotFound{9320, "Path not found."};
// Appears only if the caller of ShellOpenFile sets both noProgramMessage and showMessages.
inline constexpr Msg NoProgramForFile{9977, "There is no application associated with the given file."};

// Links that drawings carry
inline constexpr Msg NoLink{-1801, "(none)"};
// The link follows on the same line, hence the space at the end.
inline constexpr Msg LinkIsProgram{9978, "This link leads to a program, which is never started from a drawing: "};
// The link stands on a line of its own between this and ConfirmLinkQuestion.
inline constexpr Msg ConfirmLink{9979, "The drawing links to something that another program will open:"};
inline constexpr Msg ConfirmLinkQuestion{9980, "Open it only if you trust the drawing. Open it?"};

// The update check
inline constexpr Msg UpdateNewer{9981, "A newer version of the program is available: "};
// Also shown when this program is newer than the version that was offered.
inline constexpr Msg UpdateCurrent{9982, "This is the newest version of the program."};
// Ends open: the error of the fetch or UpdateUnreadable completes it.
inline constexpr Msg UpdateFailed{9983, "The program could not find out whether there is a newer version: "};
// A box of its own, not joined to UpdateFailed, because no request was made.
inline constexpr Msg UpdateNotSecure{9984, "The update address must begin with https://, so it was not asked."};
// Begins in lower case because it continues the sentence of UpdateFailed.
inline constexpr Msg UpdateUnreadable{9985, "the answer held no version number."};

// The about box
inline constexpr Msg AboutTitle{9986, "About Zandrik"};
// GetVersionText appends the version number directly, so the space at the end is needed.
inline constexpr Msg VersionPrefix{9987, "Version: "};
inline constexpr Msg AboutComment{9988, "Drafting and modelling for architects"};
inline constexpr Msg AboutNotice{9989, "This program is free of any warranty. Keep copies of your drawings."};

}  // namespace zk::msg
