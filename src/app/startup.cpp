#include "app/startup.h"

#include "app/messages.h"
#include "base/files/profile.h"
#include "base/settings/preferences.h"
#include "base/settings/program_ini.h"
#include "base/text/label_files.h"
#include "base/text/message_files.h"
#include "kernel/fonts/font_table.h"
#include "platform/box_dialogs.h"

namespace zk {
namespace {

Result<> LoadSettings() {
    LoadProgramPreferences();
    SetBoxLook(Read_Ini_Bool("General", "ZDRKMessageDialogs", true) ? BoxLook::Own : BoxLook::Standard);
    return {};
}

Result<> LoadTexts() {
    if (auto loaded = LoadMsgFiles(); !loaded) return loaded;
    LoadLabelFiles();
    return {};
}

Result<> LoadDefaultFont() {
    if (CheckDefaultFont()) return {};
    return Error{DefaultVectorFontName() + GetMsg(msg::DoesNotExist)};
}

// Each relies on those before it.
constexpr Result<> (*StartupSteps[])() = {[] { return FillProfile(); }, LoadSettings, LoadTexts, LoadDefaultFont};

}  // namespace

bool RunStartupChecks() {
    for (const auto step : StartupSteps) {
        if (const Result<> done = step(); !done) {
            ShowMsgDlg(done.error().text, BoxKind::Error);
            return false;
        }
    }
    return true;
}

}  // namespace zk
