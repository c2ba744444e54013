// The messages of dimension style files and of the style library.
#pragma once

#include "base/message.h"

namespace zk::msg {
// Both file dialogs of the style files pass this as their filter. It and the library's name are
// marked Msg::Data because they are parts of file names, not wording: a changed text would no
// longer match the files that users already have.
inline constexpr Msg DimStyleExtension{4075, ".zds", Msg::Data};
inline constexpr Msg SaveDimStyleTitle{4054, "Save Dimension Style"};
inline constexpr Msg LoadDimStyleTitle{4055, "Load Dimension Style"};
inline constexpr Msg DimStyleLibraryName{1855, "dimstyle.lib", Msg::Data};

inline constexpr Msg ChooseStyleAction{1856, "Load a style from the library, save the settings in it, or delete one."};
inline constexpr Msg TypeStyleToLoad{1857, "Type the name of the style to load, or choose it: "};
inline constexpr Msg TypeStyleToSave{1858,
                                     "Type a name of up to 8 characters for the style, or choose one to replace: "};
inline constexpr Msg TypeStyleToDelete{1859, "Type the name of the style to delete, or choose it: "};
inline constexpr Msg TypeStyleToLoadWithBarStill{
    1860, "Type the name of the style to load with the coordinates held, or choose it: "};
// The last sentence is a promise, so this fits only where the library has not been touched yet.
inline constexpr Msg LibraryFull{1861,
                                 "The library holds as many styles as it can. Delete one first. Nothing was saved."};
inline constexpr Msg NoDimStyleLibrary{1862, "There is no dimension style library yet."};
inline constexpr Msg CreateDimStyleLibrary{1863, "Create an empty library?"};
inline constexpr Msg StyleLibraryCreated{1864, "The dimension style library has been created."};
inline constexpr Msg CurrentStyleIs{1865, "Style in force: "};  // then the style's description
inline constexpr Msg NoCurrentStyle{1884, "No style from the library is in force."};
inline constexpr Msg TypeStyleDescription{1885, "Type a description of the style: "};
// Ends in a space because the name of the style comes straight after it; ReplaceStyle then asks
// the question that this statement leads to.
inline constexpr Msg StyleExistsStart{12752, "The library already holds a style "};  // joined to its name and 1693
inline constexpr Msg StyleExistsEnd{12753, "."};
inline constexpr Msg ReplaceStyle{12754, "Replace it with the settings in force?"};
// Starts with a space since the typed name stands in front. For a typed OAK the whole reads "OAK
// is not a style of", the library, and then the text of StyleNotFoundEnd.
inline constexpr Msg StyleNotFoundStart{12750, " is not a style of "};  // behind the typed name; the library follows
inline constexpr Msg StyleNotFoundEnd{12751, ". Type another name, or choose one."};
inline constexpr Msg StyleSaved{15153, "Style saved in the library: "};        // then its name
inline constexpr Msg StyleDeleted{15154, "Style deleted from the library: "};  // then its name
}  // namespace zk::msg

namespace zk::lbl {
inline constexpr Label DimStyleLibrary{700, "Styles", "Style Library", "Load, save and delete dimension styles"};
inline constexpr Label LoadDimStyle{12757, "Load", "Load Style", "Take the settings of a style from the library"};
inline constexpr Label SaveDimStyle{12758, "Save", "Save Style", "Keep the settings in force as a style"};
inline constexpr Label DeleteDimStyle{12759, "Delete", "Delete Style", "Remove a style from the library"};
// Goes with the prompt TypeStyleToLoadWithBarStill, as LoadDimStyle goes with TypeStyleToLoad.
inline constexpr Label LoadDimStyleBarStill{12760, "LoadHold", "Load, Hold Bar",
                                            "Load a style and hold the coordinates"};
}  // namespace zk::lbl
