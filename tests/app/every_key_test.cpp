// Every function key that the everyday commands show does something a user can see: it changes the keys, a line or
// the drawing, opens a box, or says that it is not available. A key that does nothing would leave the user guessing.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "commands/root/messages.h"
#include "driver/driver.h"
#include "driver/entity_dump.h"
#include "driver/script.h"
#include "engine/keys.h"
#include "engine/machine/machine.h"
#include "engine/menu/function_keys.h"
#include "kernel/journal/journal.h"
#include "kernel/support/store_checker.h"
#include "kernel/vars/drawing_vars.h"
#include "layers/layer_views.h"
#include "text/objects/text_object_template.h"

namespace zk::test {
namespace {

// How a menu is reached from the edit page of the root menu, in the verbs of a script.
struct Route {
    const char* name;
    std::vector<const char*> lines;
};

void PrintTo(const Route& route, std::ostream* out) { *out << route.name; }

const Route Routes[] = {
    {"Move", {"key F1"}},
    {"MoveSelection", {"key F1", "pick 2 2", "pick 3 2"}},
    {"Copy", {"key F2"}},
    {"CopySelection", {"key F2", "pick 2 2", "pick 3 2"}},
    {"RectArray", {"key F2", "key F1"}},
    {"CircArray", {"key F2", "key F2"}},
    {"CircArrayCentre", {"key F2", "key F2", "pick 2 2"}},
    {"RectArrayFrom", {"key F2", "key F1", "pick 2 2"}},
    {"Rotate", {"key F3"}},
    {"RotateAbout", {"key F3", "pick 2 2"}},
    {"Erase", {"key F7"}},
    {"Curves", {"key Shift+F5"}},
    {"Arc2Point", {"key Shift+F5", "key F1"}},
    {"Arc2PointEnd", {"key Shift+F5", "key F1", "pick 2 2"}},
    {"Arc3PointSecond", {"key Shift+F5", "key F2", "pick 2 2"}},
    {"ArcCentreAngle", {"key Shift+F5", "key F3"}},
    {"ArcEndsRadius", {"key Shift+F5", "key F6", "pick 2 2"}},
    {"Circle", {"key Shift+F5", "key Shift+F1"}},
    {"Ellipse", {"key Shift+F5", "key Shift+F5"}},
    {"Polyline", {"key Shift+F5", "key Shift+F6"}},
    {"PolylineSegments", {"key Shift+F5", "key Shift+F6", "pick 2 2"}},
    {"Bezier", {"key Shift+F5", "key Shift+F7"}},
    {"BezierPoints", {"key Shift+F5", "key Shift+F7", "pick 2 2", "pick 3 3"}},
    {"BSpline", {"key Shift+F5", "key Shift+F8"}},
    {"ArcSolver", {"key Shift+F5", "key Shift+F9"}},
    {"Text", {"key Shift+F6"}},
    {"TextJustification", {"key Shift+F6", "key Shift+F5"}},
    {"TextAligned", {"key Shift+F6", "key Shift+F5", "key F9", "pick 2 2"}},
    {"LineStyle", {"key Shift+F7"}},
    {"Layers", {"key Shift+F10", "key F3"}},
    {"DeleteLayer", {"key Shift+F10", "key F3", "key Shift+F1"}},
};

constexpr std::string_view Untouched = "(untouched)";

class EveryKey : public testing::TestWithParam<Route> {
protected:
    EveryKey() {
        for (const char* line : {"pick 1 1", "pick 4 1", "key Shift+F10"}) Do(line);
        start_ = Dump();
        settings_ = CurrentDrawing().Vars();
    }

    void Do(const std::string& line) {
        std::istringstream in(line);
        std::ostringstream unread;
        if (const auto done = RunScript(app, in, unread); !done)
            throw std::runtime_error(line + ": " + done.error().text);
    }

    // The route, and then these keys.
    void Follow(const std::vector<int>& keys) {
        Reset();
        for (const char* line : GetParam().lines) Do(line);
        for (const int key : keys) Do("key " + KeyName(key));
    }

    void Explore(const std::vector<int>& path, int depth) {
        Follow(path);
        const std::string menu = app.MenuTitle();
        const std::vector<int> keys = ShownKeys();
        ASSERT_FALSE(keys.empty());
        for (const int key : keys) {
            SCOPED_TRACE(KeyName(key));
            Follow(path);
            const std::string caption = app.Caption(key);
            wrterr(Untouched);
            app.Settle();
            const std::string before = app.Status();
            app.TakeBoxes();
            app.TakeFileDialogs();
            Do("key " + KeyName(key));
            // A choice that is already made may be chosen again.
            const bool chosen = before.find(fmt::format(" {}={}*", FunctionKeyName(key), caption)) != std::string::npos;
            const bool answered = app.Status() != before || !app.TakeBoxes().empty() ||
                                  !app.TakeFileDialogs().empty() || Dump() != start_;
            EXPECT_TRUE(answered || chosen) << "\"" << caption << "\" did nothing visible.\n" << before;
            EXPECT_NE(app.ErrorLine(), GetMsg(msg::NotAvailable))
                << "\"" << caption << "\" does not say what is missing";
            EXPECT_TRUE(IsSound(CurrentDrawing()));

            // The keys that write a value into the input field are the same for every command.
            const bool asksAValue = app.Status().find("\nfield: ") != std::string::npos;
            const bool opensAMenu = app.MenuTitle() != menu && app.MenuTitle() != LblGetText(lbl::EditMenu) &&
                                    app.MenuTitle() != LblGetText(lbl::UtilityMenu) && !asksAValue;
            if (depth > 1 && opensAMenu && key != FunctionKeyCount) {
                std::vector<int> further = path;
                further.push_back(key);
                Explore(further, depth - 1);
            }
        }
    }

    // Back to the root menu, with the drawing as it was.
    void Reset() {
        CurrentMachine().AbortToRoot();
        app.Settle();
        for (int n = 0; n < 20 && Dump() != start_; ++n) {
            if (!CurrentDrawing().Journal().GetUndoItem().enabled) break;
            app.Undo();
        }
        ASSERT_EQ(Dump(), start_) << GetParam().name;
        CurrentDrawing().Vars() = settings_;
        // The template of text objects is the program's, not the drawing's, and so is the way layers are looked at.
        TextObjectTemplate() = {};
        TheLayerViewOptions() = {};
        if (app.MenuTitle() != LblGetText(lbl::EditMenu)) Do("key Shift+F10");
    }

    std::vector<int> ShownKeys() const {
        std::vector<int> keys;
        for (int key = 1; key <= FunctionKeyCount; ++key) {
            if (!app.Caption(key).empty()) keys.push_back(key);
        }
        return keys;
    }

    std::vector<std::string> Dump() const {
        std::vector<std::string> lines;
        for (const TEntityRec& ent : app.Entities()) lines.push_back(DumpEntity(ent));
        return lines;
    }

    static std::string KeyName(int key) {
        return fmt::format("{}F{}", key > FunctionKeysPerRow ? "Shift+" : "", (key - 1) % FunctionKeysPerRow + 1);
    }

    Driver app;
    std::vector<std::string> start_;
    TDrawingVars settings_;
};

// The route's own menu and each menu that one of its keys opens.
TEST_P(EveryKey, AnswersEachKeyThatItShows) {
    constexpr int Depth = 2;
    Explore({}, Depth);
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryKey, testing::ValuesIn(Routes), testing::PrintToStringParamName());

}  // namespace
}  // namespace zk::test
