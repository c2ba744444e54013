/*
 * Makes the walls, openings, style prompt and drawing commands known to the program, by calling
 * the registration function of each in turn.
 */
#include "arch/register.h"

#include "arch/commands/cut_out_command.h"
#include "arch/commands/fence_trim.h"
#include "arch/commands/style_replace.h"
#include "arch/commands/wall_edit_tools.h"
#include "arch/commands/walls_menu.h"
#include "arch/lines/draw_lines_walls.h"
#include "arch/lines/rectangle_state.h"
#include "arch/linewalls/cut_opening.h"
#include "arch/linewalls/cut_wall_command.h"
#include "arch/linewalls/line_doors.h"
#include "arch/linewalls/line_windows.h"
#include "arch/openings/register.h"
#include "arch/styles/style_prompt.h"
#include "arch/walls/register.h"
#include "engine/machine/state_table.h"

namespace zk {

void RegisterArch() {
    RegisterWalls();
    RegisterOpenings();
    RegisterStylePrompt();
    // Registered here by its type, with GetEscArgs as its arguments, under the id DrawLinesWalls;
    // the other entries go through functions of their own.
    RegisterState<DrawLinesWallsState, GetEscArgs>(StateId::DrawLinesWalls);
    RegisterRectangle();
    RegisterWallEditTools();
    RegisterWallsMenu();
    RegisterStyleReplace();
    RegisterFenceTrim();
    RegisterCutOuts();
    RegisterCutOpening();
    RegisterCutWallCommand();
    RegisterLineWindows();
    RegisterLineDoors();
}

}  // namespace zk
