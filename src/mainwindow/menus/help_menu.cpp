#include "base/settings/program_ini.h"
#include "kernel/hooks.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {
namespace {

const MenuText FixMinMax{0, "Fix Min Max", "", "Find entities with stray coordinates"};

bool ForumWanted() { return Read_Ini_Bool("General", "Forum", true); }

MenuItem MinMaxItem() {
    return DrawingItem("mCheckZMinMax", FixMinMax, [](Drawing& drawing) { Hooks().scanMinMax(drawing); })
        .EnabledWhen([] { return Hooks().scanMinMax != nullptr; })
        .OnlyIf(ReadDebugFlag("ZMinMax", false));
}

}  // namespace

// A separator that has nothing to separate is not shown.
MenuItem HelpMenu() {
    std::vector<MenuItem> items{
        UnavailableItem("mWhatsNew1", mnu::WhatsNew),
        UnavailableItem("mRevHist1", mnu::RevisionHistory),
        UnavailableItem("mHelpZandrik", mnu::Guide),
        UnavailableItem("mHelpAddOn", mnu::AddOnHelp),
        Separator(),
        UnavailableItem("mZandrikForumMain", mnu::Forum).OnlyIf(ForumWanted()),
        Separator(),
        UnavailableItem("mUpdate", mnu::CheckForUpdates),
        Separator(),
        UnavailableItem("mHelpAbout", mnu::About),
        Separator(),
        MinMaxItem(),
    };
    return Submenu("mHelp", mnu::Help, std::move(items));
}

MenuItem StartHelpMenu() {
    std::vector<MenuItem> items{
        UnavailableItem("mWhatsNew2", mnu::WhatsNew),
        UnavailableItem("mRevHist2", mnu::RevisionHistory),
        UnavailableItem("mCommonHelpZandrik", mnu::Guide),
        Separator(),
        UnavailableItem("mCommonZandrikForum", mnu::Forum).OnlyIf(ForumWanted()),
        Separator(),
        UnavailableItem("mCommonUpdate", mnu::CheckForUpdates),
        Separator(),
        UnavailableItem("mCommonHelpAbout", mnu::About),
    };
    return Submenu("mCommonHelp", mnu::Help, std::move(items));
}

}  // namespace zk
