#include "platform/web/web_fetch.h"

#include <gmock/gmock.h>

#include <QTest>
#include <optional>

#include "base/message.h"
#include "platform/messages.h"
#include "support/test_desktop.h"

namespace zk {
namespace {

using testing::HasSubstr;
using testing::Not;

TEST(FetchWebText, AsksNothingButAnHttpsAddress) {
    for (const char* address : {"http://127.0.0.1:9/version.ini", "ftp://127.0.0.1/v", "127.0.0.1:9", ""}) {
        std::optional<Result<std::string>> answer;
        FetchWebText(address, 100, [&](Result<std::string> given) { answer = std::move(given); });
        ASSERT_TRUE(answer.has_value()) << address;  // at once: nothing was sent
        ASSERT_FALSE(*answer) << address;
        EXPECT_EQ(answer->error().text, GetMsg(msg::WebAddressNotSecure)) << address;
    }
}

// A port of this machine that takes no connection, so nothing leaves it; the refusal must come from the network code in
// the module, and on the event loop.
TEST(FetchWebText, LoadsItsModuleAndAnswersLaterWithTheNetworksReason) {
    const test::TestDesktop desktop;
    std::optional<Result<std::string>> answer;
    FetchWebText("https://127.0.0.1:9/version.ini", 100, [&](Result<std::string> given) { answer = std::move(given); });
    EXPECT_FALSE(answer.has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 20'000));
    ASSERT_FALSE(*answer);
    EXPECT_THAT(answer->error().text, Not(HasSubstr(GetMsg(msg::WebModuleNotLoaded))));
    EXPECT_THAT(answer->error().text, Not(testing::IsEmpty()));
}

}  // namespace
}  // namespace zk
