// Brings a drawing that has just been read up to this version of the program, and to the user's settings.
#pragma once

namespace zk {

class Drawing;
struct TDrawingVars;

// False, with nothing done, when the user does not know the drawing's password.
[[nodiscard]] bool ApplyLoadFixups(Drawing& drawing);

// Starts the editing clocks, and takes over the settings that the program INI overrides.
void StartSession(TDrawingVars& vars);

// Those of the 3D object viewer, from the program INI.
void LoadViewerSettings(Drawing& drawing);

}  // namespace zk
