// Brings a drawing that has just been read up to this version of the program, and to the user's settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zk {

class Drawing;
struct TDrawingVars;

// Whether someone is there to answer what a load asks: the drawing's password, and the boxes that say what its
// fix-ups found. A batch run is attended by nobody, and a box would stop it until someone came.
enum class Attended : bool { No, Yes };

// What the boxes would have said, in the order in which they would have come.
using LoadWarnings = std::vector<std::string>;

// None, with nothing done, when the drawing has a password that the user does not know, or that nobody is there to
// type. Attended, the warnings are shown in boxes, and none come back.
[[nodiscard]] std::optional<LoadWarnings> ApplyLoadFixups(Drawing& drawing, Attended attended = Attended::Yes);

// Starts the editing clocks, and takes over the settings that the program INI overrides.
void StartSession(TDrawingVars& vars);

// Those of the 3D object viewer, from the program INI.
void LoadViewerSettings(Drawing& drawing);

}  // namespace zk
