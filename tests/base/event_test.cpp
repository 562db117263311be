/*
 * Raises events whose handlers write to a local vector or sum, then compares what ran and in which
 * order. A handler leaves by the id Subscribe returned, by the end of the handle Scoped returned,
 * or when Replace puts another in its place. The cases also change the handlers while a raise is
 * under way and let a handle live longer than its event.
 */
#include "base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace NUX::CORE {
namespace {

TEST(EventTest, HandlersRunInOrderAndLeaveById) {
    Event<const std::string&> event;
    std::vector<std::string> heard;
    const auto a = event.Subscribe([&](const std::string& s) { heard.push_back("a" + s); });
    event.Subscribe([&](const std::string& s) { heard.push_back("b" + s); });
    // An id is not 0, so 0 can stand for no subscription, as `second` does in the next test before
    // it is assigned.
    EXPECT_NE(a, 0);
    event("1");
    event.Unsubscribe(a);
    event.Unsubscribe(a);  // twice, or an id never given: nothing happens
    event.Unsubscribe(0);
    event("2");
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(EventTest, ChangesDuringARaiseApplyFromTheNextOne) {
    Event<> event;
    std::vector<int> heard;
    Event<>::Id second = 0;
    event.Subscribe([&] {
        heard.push_back(1);
        // The lambda holds `second` by reference, so it reads the id assigned further down.
        // Handler 2 is removed here but still runs in this raise, and handler 3 is not heard in
        // it.
        event.Unsubscribe(second);
        event.Subscribe([&] { heard.push_back(3); });
    });
    second = event.Subscribe([&] { heard.push_back(2); });
    event();
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

TEST(EventTest, AScopedHandlerLeavesWithItsSubscription) {
    Event<int> event;
    int sum = 0;
    {
        auto kept = event.Scoped([&](int v) { sum += v; });
        auto moved = std::move(kept);  // the handler follows the move, once
        event(1);
        EXPECT_EQ(event.Count(), 1u);
    }
    event(10);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(event.HasListeners());

    auto early = event.Scoped([&](int v) { sum += v; });
    early.reset();
    event(100);
    EXPECT_EQ(sum, 1);
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    Event<>::Subscription outlives;
    {
        auto event = std::make_unique<Event<>>();
        outlives = event->Scoped([] {});
    }
    outlives.reset();  // the event is gone: nothing to remove, nothing touched
    SUCCEED();
}

TEST(EventTest, ReplaceTakesTheEventOver) {
    Event<> event;
    std::vector<int> heard;
    auto scoped = event.Scoped([&] { heard.push_back(1); });
    event.Subscribe([&] { heard.push_back(2); });
    event.Replace([&] { heard.push_back(3); });
    event();
    // Ending the old handle must not take out the replacement, so the second raise still records a
    // 3.
    scoped.reset();  // its handler was already gone
    event();
    EXPECT_EQ(heard, (std::vector<int>{3, 3}));
}

}  // namespace
}  // namespace NUX::CORE
