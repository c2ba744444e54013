/*
 * Holds the switches shared by all drawings and, as the INI says, either keeps a remembered switch
 * or turns it off.
 */
#include "edit2d/edit_settings.h"

#include "base/settings/program_ini.h"
#include "edit2d/messages.h"

namespace zk {

EditSwitches& TheEditSwitches() {
    static EditSwitches switches;
    return switches;
}

// This can only turn a switch off; one that is off already stays so without a look at the INI.
void RecallAndCopy(bool& andCopy) { andCopy = andCopy && Read_Ini_Bool("General", "AndCopyRemembersStatus", true); }

void RecallMulti(bool& multi) { multi = multi && Read_Ini_Bool("General", "MultiRemembersStatus", true); }

void RecallCopyKeepsGroups() {
    constexpr std::string_view Name = "Copy Keeps Groups";
    const bool isWord = Read_Ini_String("General", Name).size() > 1;
    // An entry of one character or none leaves the drawing's own setting alone.
    if (isWord) EditSettings().copyKeepsGroups = Read_Ini_Bool("General", Name, false);
}

void AddKeepGroupsKey(Menu& menu) {
    menu.Toggle(Key::ShiftF8, lbl::CopyKeepsGroups, EditSettings().copyKeepsGroups, msg::CopyKeepsGroupsOn,
                msg::CopyKeepsGroupsOff);
}

}  // namespace zk
