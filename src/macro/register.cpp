/*
 * Puts the macro side of the program in place with one call: the states, services and windows of
 * macros are registered first, then the settings they work by are applied.
 */
#include "macro/register.h"

#include "base/settings/program_ini.h"
#include "engine/machine/state_id.h"
#include "engine/machine/state_table.h"
#include "macro/aliases/alias_command.h"
#include "macro/api/skp_writer_host.h"
#include "macro/builtins/entity_access.h"
#include "macro/builtins/plot_builtins.h"
#include "macro/library/library_states.h"
#include "macro/records/macro_values.h"
#include "macro/run/run_macro.h"
#include "macro/service/macro_service.h"
#include "macro/ui/macro_dialog_form.h"
#include "macro/ui/macro_output_window.h"

namespace zk {

void RegisterMacro() {
    RegisterState<AliasCommandState>(StateId::Aliases);
    RegisterRunMacro();
    RegisterMacroServices();
    RegisterMacroPlotStates();
    RegisterLibraryStates();
    api::RegisterSkpWriterHost();
    RegisterMacroDialogForm();
    RegisterMacroOutputWindow();
    ReadEntityAccessSettings();
    // SafePointConversion counts as true when the settings have no such entry, so the conversion
    // changes only where a user turns it off.
    SelectPointConversion(Read_Ini_Bool("General", "SafePointConversion", true));
}

}  // namespace zk
