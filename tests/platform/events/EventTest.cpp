/*
 * Exercises Event and the Subscription handle that Subscribe returns, reading the outcome from the
 * calls its lambdas record. The tests count on listeners being called in the order they
 * subscribed, and on the list being free to change while a raise runs. A handle ends its
 * subscription when it goes out of scope, and may itself outlast the event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/events/Event.hpp"

using pimo::platform::Event;
using pimo::platform::Subscription;

TEST(Event, RaisingWithNoListenersDoesNothing) {
    Event<int> event;
    event.Raise(1);
    EXPECT_EQ(event.ListenerCount(), 0u);
}

TEST(Event, ListenersCanUnsubscribeAndSubscribeDuringARaise) {
    Event<int> event;
    std::vector<int> calls;
    Subscription second;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back(v * 10 + 1);
        second.Release();  // removes a listener not yet called
        // Static so that the new subscription lives on after this callback returns; a local would
        // release it, and the second raise could not give 2 * 10 + 3 = 23.
        static Subscription added;
        added = event.Subscribe([&](int w) { calls.push_back(w * 10 + 3); });
    });
    second = event.Subscribe([&](int v) { calls.push_back(v * 10 + 2); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{11})) << "removed listeners are skipped, new ones wait for the next raise";
    calls.clear();
    first.Release();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{23}));
}

TEST(Event, ASubscriptionReleasesItselfAndOutlivesItsEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    {
        Subscription scoped = event->Subscribe([&] { ++calls; });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, 1);
    Subscription late = event->Subscribe([&] { ++calls; });
    event.reset();
    late.Release();  // the event is gone: nothing to do, no crash
    EXPECT_FALSE(late.Active());
}
