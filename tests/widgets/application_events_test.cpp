#include "widgets/application_events.h"

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "support/test_desktop.h"

namespace zk {
namespace {

using testing::ElementsAre;

class ApplicationEvents : public testing::Test {
protected:
    // Each listener writes its name as it sees an event, and uses up those that it is told to.
    Subscription Listen(std::string name, std::initializer_list<QEvent::Type> types, bool usesUp = false) {
        return ListenToApplicationEvents(types, [this, name, usesUp](QObject* target, QEvent*) {
            if (target == &target_) seen.push_back(name);
            return usesUp;
        });
    }

    void Send(QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(&target_, &event);
    }

    const test::TestDesktop desktop_;
    QWidget target_;
    std::vector<std::string> seen;
};

TEST_F(ApplicationEvents, ReachEachListenerOfTheirKindTheNewestFirst) {
    const Subscription shows = Listen("shows", {QEvent::Show});
    const Subscription both = Listen("both", {QEvent::Show, QEvent::Hide});
    Send(QEvent::Show);
    Send(QEvent::Hide);
    Send(QEvent::Enter);
    EXPECT_THAT(seen, ElementsAre("both", "shows", "both"));
}

// An event that a listener uses up reaches neither the older listeners nor its target.
TEST_F(ApplicationEvents, StopAtTheListenerThatUsesThemUp) {
    const Subscription older = Listen("older", {QEvent::FontChange});
    const Subscription newer = Listen("newer", {QEvent::FontChange}, true);
    Send(QEvent::FontChange);
    EXPECT_THAT(seen, ElementsAre("newer"));
}

// A listener that is dropped hears no more, even in the middle of an event; one that comes then hears the next.
TEST_F(ApplicationEvents, FollowListenersThatComeAndGoMeanwhile) {
    Subscription dropped = Listen("dropped", {QEvent::Show});
    Subscription added;
    const Subscription changer = ListenToApplicationEvents({QEvent::Show}, [&](QObject* target, QEvent*) {
        if (target != &target_) return false;
        seen.push_back("changer");
        dropped.reset();
        if (!added) added = Listen("added", {QEvent::Show});
        return false;
    });
    Send(QEvent::Show);
    Send(QEvent::Show);
    EXPECT_THAT(seen, ElementsAre("changer", "added", "changer"));
}

}  // namespace
}  // namespace zk
