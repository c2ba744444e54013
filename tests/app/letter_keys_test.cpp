// The letters and signs of the key list, typed where a point is asked for. Each starts what the list says, or says in
// a user's words that it is not there; none may fall through to a bare state number.
#include <gmock/gmock.h>

#include "base/text/label_files.h"
#include "base/text/lines.h"
#include "base/text/messages.h"
#include "driver/driver.h"
#include "engine/machine/machine.h"
#include "kernel/records/drawing.h"
#include "tools2d/figures/messages.h"

namespace zk::test {
namespace {

// Every key of the list in the guide, in its order.
constexpr std::string_view Keys = ",.-aAbBcCdDeEfFgGhHiIjJkKlmMnNoOpPrRsStTuUvVwWxXyYzZ!&'*+/:;<=>?[\\]^_`~{";

struct Place {
    const char* name;
    std::vector<std::string_view> route;  // the keys that lead there from the root menu
};

void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

const Place Places[] = {
    {"RootMenu", {}},
    {"MoveFrom", {"F1"}},
};

class LetterKey : public testing::TestWithParam<Place> {};

TEST_P(LetterKey, NeverReachesAMissingState) {
    Driver app;
    app.Line({0, 0}, {12, 0});
    for (const char key : Keys) {
        const std::string name(1, key);
        SCOPED_TRACE(name);
        CurrentMachine().AbortToRoot();
        for (const std::string_view step : GetParam().route) app.Key(step);
        app.Settle();
        wrterr("");
        app.Key(name).Settle();
        EXPECT_THAT(app.ErrorLine(), testing::Not(testing::HasSubstr("There is no state")));
        app.TakeBoxes();
    }
}

TEST(LetterKey, BStartsTheAngleSetting) {
    Driver app;
    app.Key("b");
    EXPECT_EQ(app.MenuTitle(), LblGetText(lbl::AngleSetting));
    EXPECT_THAT(app.ErrorLine(), testing::Not(testing::StartsWith(GetMsg(msg::NotAvailable))));
}

INSTANTIATE_TEST_SUITE_P(Keys, LetterKey, testing::ValuesIn(Places), testing::PrintToStringParamName());

}  // namespace
}  // namespace zk::test
