/*
 * Builds two Help menus: HelpMenu, and the shorter StartHelpMenu without the add-on documents and
 * the coordinate check. The shared items come from small builders that take the name as a
 * parameter, so each menu can use its own. Whether an item is there at all is settled while the
 * menu is built; whether it is enabled is asked through a function.
 */
#include "base/settings/program_ini.h"
#include "kernel/records/hooks.h"
#include "mainwindow/help/documents.h"
#include "mainwindow/menus/messages.h"
#include "mainwindow/menus/top_menus.h"

namespace zk {
namespace {

const MenuText FixMinMax{0, "Fix Min Max", "", "Find entities with stray coordinates"};

// The fallback is true, so the forum item is left out only when the setting says so.
bool ForumWanted() { return Read_Ini_Bool("General", "Forum", true); }

MenuItem GuideItem(std::string_view name) { return {name, mnu::Guide, OpenGuide}; }

// The function itself is passed, not its answer, so a document that turns up later can still
// enable the item.
MenuItem WhatsNewItem(std::string_view name) {
    return MenuItem{name, mnu::WhatsNew, OpenWhatsNew}.EnabledWhen(WhatsNewExists);
}

MenuItem RevisionHistoryItem(std::string_view name) {
    return MenuItem{name, mnu::RevisionHistory, OpenRevisionHistory}.EnabledWhen(RevisionHistoryExists);
}

// Without an address the program asks nobody.
MenuItem ForumItem(std::string_view name) {
    // Two separate tests: the address enables the item, while the setting decides whether it
    // exists at all.
    return MenuItem{name, mnu::Forum, OpenForum}
        .EnabledWhen([] { return !ForumAddress().empty(); })
        .OnlyIf(ForumWanted());
}

MenuItem UpdateItem(std::string_view name) {
    return MenuItem{name, mnu::CheckForUpdates, StartUpdateCheck}.EnabledWhen([] { return !UpdateAddress().empty(); });
}

// AddOnDocuments is passed uncalled, so the list is made on request.
MenuItem AddOnsMenu() { return {.name = "mHelpAddOn", .text = mnu::AddOnHelp, .entries = AddOnDocuments}; }

MenuItem MinMaxItem() {
    // The click calls the hook without testing it and relies on the condition below, which keeps
    // the item disabled while no hook is set. The two belong together.
    return DrawingItem("mCheckZMinMax", FixMinMax, [](Drawing& drawing) { Hooks().scanMinMax(drawing); })
        .EnabledWhen([] { return Hooks().scanMinMax != nullptr; })
        .OnlyIf(ReadDebugFlag("ZMinMax", false));
}

}  // namespace

// A separator that has nothing to separate is not shown.
MenuItem HelpMenu() {
    // With the forum turned off, the separators on either side of it meet; with the debug flag
    // off, the last one ends the list.
    std::vector<MenuItem> items{
        WhatsNewItem("mWhatsNew1"),
        RevisionHistoryItem("mRevHist1"),
        GuideItem("mHelpZandrik"),
        AddOnsMenu(),
        Separator(),
        ForumItem("mZandrikForumMain"),
        Separator(),
        UpdateItem("mUpdate"),
        Separator(),
        {"mHelpAbout", mnu::About, ShowAboutBox},
        Separator(),
        MinMaxItem(),
    };
    return Submenu("mHelp", mnu::Help, std::move(items));
}

// Each name differs from its counterpart in HelpMenu, as mWhatsNew2 does from mWhatsNew1.
MenuItem StartHelpMenu() {
    std::vector<MenuItem> items{
        WhatsNewItem("mWhatsNew2"),
        RevisionHistoryItem("mRevHist2"),
        GuideItem("mCommonHelpZandrik"),
        Separator(),
        ForumItem("mCommonZandrikForum"),
        Separator(),
        UpdateItem("mCommonUpdate"),
        Separator(),
        {"mCommonHelpAbout", mnu::About, ShowAboutBox},
    };
    return Submenu("mCommonHelp", mnu::Help, std::move(items));
}

}  // namespace zk
