// The texts of the message boxes.
#pragma once

#include "base/message.h"

namespace zk::msg {

// The letter after "&" is the button's keyboard mnemonic. No two of these texts mark the same
// letter, so they can stand in one box: "A&bort" leaves A to "&All", and "N&o to all" leaves N to
// "&No". Keep them distinct when a text changes.
inline constexpr Msg ButtonOk{4520, "OK"};
inline constexpr Msg ButtonCancel{4521, "Cancel"};
inline constexpr Msg ButtonYes{4522, "&Yes"};
inline constexpr Msg ButtonNo{4523, "&No"};
inline constexpr Msg ButtonAbort{4524, "A&bort"};
inline constexpr Msg ButtonRetry{4525, "&Retry"};
inline constexpr Msg ButtonIgnore{4526, "&Ignore"};
inline constexpr Msg ButtonAll{4527, "&All"};
inline constexpr Msg ButtonNoToAll{4528, "N&o to all"};
inline constexpr Msg ButtonYesToAll{4529, "Y&es to all"};
inline constexpr Msg ButtonHelp{4530, "&Help"};

inline constexpr Msg WarningCaption{4531, "Warning"};
inline constexpr Msg ErrorCaption{4532, "Error"};
inline constexpr Msg InformationCaption{4533, "Information"};
inline constexpr Msg ConfirmationCaption{4534, "Confirm"};

// Neither this text nor the question after it has a space at its ends, so whatever joins them has
// to add one.
inline constexpr Msg FileAlreadyExists{2670, "A file of that name already exists."};
inline constexpr Msg ReplaceIt{2671, "Do you want to replace it?"};
inline constexpr Msg CannotWriteFile{
    2830, "That file cannot be written. It may be in use, or it or its folder may be read-only."};

inline constexpr Msg WebModuleNotLoaded{17400, "the program's web module could not be loaded: "};
inline constexpr Msg WebAddressNotSecure{17401, "only an address that begins with https:// is asked."};
// DesktopSpooler puts the loader's reason straight after this text, so the last space belongs to
// it. The pieces of the literal are joined as they stand, hence the space before each inner
// closing quote.
inline constexpr Msg PrintModuleNotLoaded{
    17402,
    "Zandrik could not load its print module, so the desktop's printers cannot be used until it is installed "
    "again. Plots can still be written as PDF files. The reason: "};

inline constexpr Msg PictureModuleNotLoaded{
    20240,
    "Zandrik could not load its picture module, so TIFF and JPEG pictures and interlaced PNG pictures cannot be "
    "saved until it is installed again. Other kinds can still be saved. The reason: "};
// Then what the picture library said.
inline constexpr Msg PictureNotEncoded{20241, "The picture could not be written, and was not saved: "};
// DrawSvgPicture appends the reason in the same way, so this too must end in a space.
inline constexpr Msg SvgModuleNotLoaded{
    20242,
    "Zandrik could not load its SVG module, so SVG pictures cannot be written until it is installed again. Other "
    "kinds can still be saved. The reason: "};

inline constexpr Msg RunningButSilent{9520, "Zandrik is already running, but does not answer. End it and try again."};

}  // namespace zk::msg
