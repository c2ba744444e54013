// The built-ins that move, rotate, enlarge and transform entity variables, draw entities and search modes, and start
// the drags of the input states.
#pragma once

namespace zk {

class MacroMachine;
struct TModeRec;
struct Point;

// Moves every entity of the mode by the vector, on the screen and in the drawing; the count of those moved.
int movemode(TModeRec& mode, Point by);

void MacroMoveEnt(MacroMachine& m);       // 182
void MacroMoveMode(MacroMachine& m);      // 222/2
void MacroRotateEnt(MacroMachine& m);     // 222/74
void MacroEnlargeEnt(MacroMachine& m);    // 222/75
void MacroTextCorners(MacroMachine& m);   // 222/81
void MacroTransformEnt(MacroMachine& m);  // 222/145
void MacroDrawMode(MacroMachine& m);      // 222/160
void MacroDragBoxMov(MacroMachine& m);    // 222/165
void MacroDragModeMove(MacroMachine& m);  // 222/166
void MacroDragModeRot(MacroMachine& m);   // 222/168
void MacroDrag2Pt(MacroMachine& m);       // 222/186
void MacroDragDia(MacroMachine& m);       // 222/191
void MacroDragRad(MacroMachine& m);       // 222/192
void MacroDragCrc3(MacroMachine& m);      // 222/193
void MacroDragPly(MacroMachine& m);       // 222/194
void MacroDragPlyRot(MacroMachine& m);    // 222/195
void MacroDragBar(MacroMachine& m);       // 222/217
void MacroEntTranOk(MacroMachine& m);     // 222/219
void MacroEntDrawDl(MacroMachine& m);     // 222/220
void MacroEntDraw2d(MacroMachine& m);     // 222/221

}  // namespace zk
