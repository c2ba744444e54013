// The settings that the editing commands share, and the keys that switch them.
#pragma once

#include "engine/menu/menu.h"
#include "kernel/records/drawing.h"
#include "kernel/vars/drawing_vars.h"

namespace zk {

inline EditVars& EditSettings() { return CurrentDrawing().Vars().edit; }

// These hold for all drawings, until the program ends.
struct EditSwitches {
    bool moveCopies = false;
    bool rotateCopies = false;
    bool rotateByDragging = false;
    bool mirrorCopies = false;
    bool enlargeCopies = false;
    bool stretchCopies = false;
};
EditSwitches& TheEditSwitches();

// The program INI may have these switches start afresh with each command.
void RecallAndCopy(bool& andCopy);
void RecallMulti(bool& multi);
void RecallCopyKeepsGroups();

void AddKeepGroupsKey(Menu& menu);

}  // namespace zk
