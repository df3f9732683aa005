/*
 * Checks that posted jobs run in order on the thread that drains, and that each post calls the
 * waker.
 */
#include "engine/core/main_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <thread>

namespace engine {
namespace {

TEST(MainQueue, WhatWorkPostsWaitsForTheNextDrain) {
    MainQueue queue;
    std::string order;
    queue.post([&] {
        order += 'a';
        queue.post([&] { order += 'c'; });
    });
    queue.post([&] { order += 'b'; });

    // The inner job is posted during this drain, so it waits: "ab" now, "abc" after the next one.
    queue.drain();
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(queue.empty());
    queue.drain();
    EXPECT_EQ(order, "abc");
    EXPECT_TRUE(queue.empty());
}

TEST(MainQueue, ThreadsKeepTheirOrderAndEveryPostWakesTheLoop) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    MainQueue queue;
    std::atomic<int> wakes = 0;
    queue.setWaker([&] { ++wakes; });

    std::array<int, kThreads> next{};
    int done = 0;
    std::vector<std::jthread> posters;
    posters.reserve(kThreads);
    for (int& expected : next) {
        // Jobs run only on the draining thread, so `done` and the slots need no lock.
        posters.emplace_back([&queue, &done, slot = &expected] {
            for (int i = 0; i < kPosts; ++i) {
                queue.post([&done, slot, i] {
                    EXPECT_EQ((*slot)++, i);
                    ++done;
                });
            }
        });
    }
    while (done < kThreads * kPosts) queue.drain();
    // Joins the threads. A job can be drained before its `post` has returned, so the wakes are
    // final only now.
    posters.clear();
    EXPECT_EQ(wakes, kThreads * kPosts);
}

}  // namespace
}  // namespace engine
