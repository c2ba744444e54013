// What is said while SketchUp models are exchanged.
#pragma once

#include "base/message.h"

namespace zk::msg {

// "/home/anna/house.skp is not a SketchUp model. Nothing was imported."
inline constexpr Msg NotASketchUpFile{2538, " is not a SketchUp model. Nothing was imported."};
inline constexpr Msg NoSketchUpReader{2539,
                                      "The SketchUp reader is missing from this installation. Nothing was imported."};
inline constexpr Msg SketchUpNotHere{13420, "SketchUp files can't be read or written on this system."};
inline constexpr Msg SketchUpReadInPart{
    13421, "Parts of the SketchUp model could not be read; the rest was imported. Check the symbol."};
inline constexpr Msg SketchUpExtension{13422, ".SKP", Msg::Data};

// Exporting
inline constexpr Msg NoSketchUpWriter{13423,
                                      "The SketchUp writer is missing from this installation. Nothing was written."};
inline constexpr Msg SketchUpNotWritten{13424, "The SketchUp model could not be written. Fault number: "};
inline constexpr Msg SketchUpWriterFailed{
    13425, "The SketchUp writer failed, and the model may not have been written. It said: "};
// The writer asks for these two by number.
inline constexpr Msg ExportingSymbol{-1796, "Exporting symbol "};     // followed by its name
inline constexpr Msg ExportingModel{-1797, "Exporting the model: "};  // followed by "40%"

}  // namespace zk::msg
