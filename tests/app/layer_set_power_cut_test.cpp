// The power fails just before any file call of saving a layer set over an older one: the next load finds the old set
// or the new one, whole, and never a set cut in two.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "driver/driver.h"
#include "fileio/crunch/layer_sets.h"
#include "kernel/model/layers/current_layer.h"
#include "kernel/model/layers/layers.h"
#include "kernel/model/layers/names.h"
#include "kernel/model/search/search.h"
#include "support/own_process.h"
#include "support/temp_dir.h"

namespace zk::test {
namespace {

using namespace testing;

constexpr int Refused = 98;  // the child's answer when the set did not load

// A layer of that name with a line on it.
void AddLayerWithLine(Driver& app, std::string_view name, double y) {
    TLayerRec layer = *CreateLayer();
    ASSERT_TRUE(StoreLayerName(layer, name));
    SetCurrentLayer(layer.addr);
    app.Line({0, y}, {120, y});
}

// The layers that a new drawing gets from the set, and their lines: 10 times the one and the other.
int LoadedFrom(const FilePath& profile, const FilePath& setFile) {
    const int status = InProcessOfItsOwn([&] {
        Driver app({.profile = profile});
        const int before = numlayer(CurrentDrawing());
        const Result<int> loaded = LoadLayerSet(CurrentDrawing(), setFile);
        if (!loaded) return Refused;
        const int lines = static_cast<int>(Entities(CurrentDrawing()).Count());
        return numlayer(CurrentDrawing()) - before == *loaded ? *loaded * 10 + lines : Refused + 1;
    });
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LayerSetPowerCut, LeavesTheOldSetOrTheNewOneAtEveryFileCall) {
    const TempDir round;
    setenv("ZANDRIK_ROUND", round.Path().c_str(), true);
    const FilePath profile = round / "profile";
    const FilePath setFile = round / "sets" / "plan.zls";
    int n = 1;
    for (;; ++n) {
        SCOPED_TRACE(n);
        std::filesystem::remove_all(round / "sets");
        std::filesystem::create_directories(round / "sets");
        // Two layers with a line each in the old set; in the new one three, and a second line on the first.
        const int status = InProcessOfItsOwn([&] {
            Driver app({.profile = profile});
            AddLayerWithLine(app, "WALLS", 0);
            AddLayerWithLine(app, "DOORS", 12);
            if (!SaveLayerSet(CurrentDrawing(), setFile, {})) return 1;
            AddLayerWithLine(app, "NAMES", 24);
            SetCurrentLayer(FindLayerByName(CurrentDrawing(), "WALLS")->addr);
            app.Line({0, 36}, {120, 36});
            app.KillBeforeFileCall(n);
            return SaveLayerSet(CurrentDrawing(), setFile, {}) ? 0 : 2;
        });
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
        // The drawing's own first layer goes into the sets too.
        EXPECT_THAT(LoadedFrom(profile, setFile), AnyOf(32, 44));
    }
    EXPECT_GT(n, 10);
    EXPECT_EQ(LoadedFrom(profile, setFile), 44);
}

}  // namespace
}  // namespace zk::test
