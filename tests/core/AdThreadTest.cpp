/*
 * Tests the threading rules of the ad loader and of the main-thread queue. Workers only post
 * completions; callbacks run when the test's own thread drains the queue, so they can write to
 * local variables without locks. Most tests start loads, wait for the workers, drain and then
 * count what ran. Others cover the delay, the joining of ended workers, cancelling on destruction,
 * outcomes fixed by a seed and posts from several threads at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "AdFakes.h"

namespace {

using AdLoadThreadTest = AdFixture;

TEST_F(AdLoadThreadTest, CompletionOnTheWorkerChangesNothingUntilTheMainThreadDrains) {
    auto service = InstallLoader(0, 0.0);
    Helper::RequestInterstitial();
    service->loader.Wait();  // the worker has finished and posted its completion
    EXPECT_EQ(MainThread::Pending(), 1u);
    // The worker is done, yet the global, the service's list and the log are untouched: these
    // change only inside the Drain below.
    EXPECT_EQ(Helper::interstitialAd, nullptr);
    EXPECT_TRUE(service->loaded.empty());
    EXPECT_TRUE(log->infos.empty());
    EXPECT_EQ(MainThread::Drain(), 1u);
    EXPECT_NE(Helper::interstitialAd, nullptr);
    EXPECT_EQ(log->infos.size(), 1u);
}

TEST_F(AdLoadThreadTest, LoadWaitsForTheConfiguredDelay) {
    // The values are the delay in milliseconds, the failure rate and the seed.
    HouseAdLoader loader({40, 0.0, 1});
    const auto start = std::chrono::steady_clock::now();
    bool succeeded = false;
    loader.Load([&succeeded](bool ok, const std::string&) { succeeded = ok; });
    loader.Wait();
    // Only a lower limit is checked, so a slow machine can't make this fail.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(40));
    MainThread::Drain();
    EXPECT_TRUE(succeeded);
}

TEST_F(AdLoadThreadTest, ALoadWithoutDelayIsPostedBeforeLoadReturns) {
    HouseAdLoader loader({0, 0.0, 1});
    for (int round = 0; round < 20; ++round) {
        bool succeeded = false;
        loader.Load([&succeeded](bool ok, const std::string&) { succeeded = ok; });
        // There is no Wait before this check, so the completion must already be queued when Load
        // returns. Repeating it makes a race more likely to show.
        ASSERT_EQ(MainThread::Pending(), 1u) << "round " << round;
        EXPECT_EQ(MainThread::Drain(), 1u);
        EXPECT_TRUE(succeeded);
    }
}

TEST_F(AdLoadThreadTest, EndedWorkersAreJoinedByTheNextLoad) {
    HouseAdLoader loader({0, 0.0, 1});
    int completed = 0;
    std::size_t most = 0;
    for (int round = 0; round < 50; ++round) {
        loader.Load([&completed](bool, const std::string&) { ++completed; });
        // Wait for this load's completion, as a frame loop would.
        while (MainThread::Drain() == 0) std::this_thread::yield();
        // Sampled right after a drain, to catch the highest number of workers kept over the 50
        // rounds.
        most = std::max(most, loader.WorkerCount());
    }
    EXPECT_EQ(completed, 50);
    // Without the joining every load's thread would stay: 50. A worker may
    // still be between its completion and its end when the next load looks.
    EXPECT_LT(most, 10u);
}

TEST_F(AdLoadThreadTest, DestroyingTheLoaderCancelsWaitingLoads) {
    bool ran = false;
    {
        // The delay is ten minutes, so the test ends quickly only if the destructor at the end of
        // this block wakes the waiting worker instead of sitting the delay out.
        HouseAdLoader loader({600000, 0.0, 1});
        loader.Load([&ran](bool, const std::string&) { ran = true; });
    }
    // A cancelled load posts nothing, not even a failure.
    EXPECT_EQ(MainThread::Drain(), 0u);
    EXPECT_FALSE(ran);
}

TEST_F(AdLoadThreadTest, FailureRateIsFollowedAndSeedFixesTheOutcomes) {
    // Runs 40 loads with a fresh loader and returns their results in the order the completions
    // ran.
    const auto outcomes = [](double rate, std::uint32_t seed) {
        HouseAdLoader loader({0, rate, seed});
        std::vector<bool> results;
        for (int i = 0; i < 40; ++i) {
            loader.Load([&results](bool ok, const std::string& error) {
                // The error text must be empty exactly when the load succeeded.
                EXPECT_EQ(ok, error.empty());
                results.push_back(ok);
            });
        }
        // Wait before Drain, so that the 40 completions are queued by then. They write to the
        // local results through a reference, so they must run before it is returned.
        loader.Wait();
        MainThread::Drain();
        return results;
    };
    const std::vector<bool> never = outcomes(0.0, 3), always = outcomes(1.0, 3), half = outcomes(0.5, 3);
    EXPECT_EQ(std::count(never.begin(), never.end(), true), 40);
    EXPECT_EQ(std::count(always.begin(), always.end(), true), 0);
    const auto successes = std::count(half.begin(), half.end(), true);
    // At a rate of 0.5 about 20 of the 40 succeed. The wide limits rule out a rate that is ignored
    // without depending on the exact random sequence.
    EXPECT_GT(successes, 5);
    EXPECT_LT(successes, 35);
    // Completions may run in any order, but the number of each outcome is fixed by the seed.
    const std::vector<bool> again = outcomes(0.5, 3);
    EXPECT_EQ(std::count(again.begin(), again.end(), true), successes);
}

TEST_F(AdLoadThreadTest, PostsFromManyThreadsRunOnceEachInTheirThreadsOrder) {
    constexpr int Threads = 4, PerThread = 200;
    std::vector<std::vector<int>> seen(Threads);
    std::vector<std::thread> posters;
    for (int t = 0; t < Threads; ++t) {
        // t is captured by value because the loop changes it while threads start. seen can be
        // shared without a lock: the posted functions, not the poster threads, write to it, and
        // they run on this thread.
        posters.emplace_back([t, &seen] {
            for (int i = 0; i < PerThread; ++i) MainThread::Post([t, i, &seen] { seen[t].push_back(i); });
        });
    }
    // Drains while the posters are still at work, until 4 * 200 = 800 functions have run. A lost
    // post would keep this loop from ending.
    std::size_t ran = 0;
    while (ran < static_cast<std::size_t>(Threads * PerThread)) ran += MainThread::Drain();
    for (std::thread& poster : posters) poster.join();
    // With the posters joined nothing new can arrive, so an empty queue shows that no extra
    // function was left over.
    EXPECT_EQ(MainThread::Drain(), 0u);
    for (int t = 0; t < Threads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(PerThread));
        // Value i at place i means each thread's posts ran in the order it made them; the order
        // between threads is left open.
        for (int i = 0; i < PerThread; ++i) EXPECT_EQ(seen[t][i], i);
    }
}

}  // namespace
