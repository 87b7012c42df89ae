/*
 * Opens several folder locks on one temporary folder, in this process and in a forked child, and
 * checks who gets in, who is told the folder is in use and who has to wait. Opening a lock and
 * taking it are separate steps: a second writer opens without trouble while another runs, and
 * learns of it from TakeRun. Readers go through TakeRead, then ask Settled whether a writer's run
 * was under way. Destroying the lock object is how the tests let go, so the order of the reset
 * calls decides what the next holder finds.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "platform/store/FolderLock.h"

// POSIX leaves this variable for the program to declare; posix_spawnp below passes it on as the
// child's environment.
extern char** environ;

namespace {

using Outcome = FolderLock::Outcome;

// The members are public because the lambdas in the table below reach them through a
// FolderLockTest reference. The class TEST_F derives could not use protected members that way.
class FolderLockTest : public ::testing::Test {
public:
    // A failed open is noted with EXPECT_TRUE, since gtest's ASSERT macros return no value and so
    // cannot stand in a function that returns one.
    std::unique_ptr<FolderLock> Writer() {
        std::string error;
        auto lock = FolderLock::OpenForWriting(folder.Path(), error);
        EXPECT_TRUE(lock) << error;
        return lock;
    }
    std::unique_ptr<FolderLock> Reader() {
        std::string error;
        auto lock = FolderLock::OpenForReading(folder.Path(), error);
        EXPECT_TRUE(lock) << error;
        return lock;
    }
    Outcome Run(FolderLock& lock) {
        std::string error;
        Outcome outcome = lock.TakeRun(error);
        // InUse is an ordinary answer and leaves the error empty; Failed must come with a text.
        EXPECT_EQ(error.empty(), outcome != Outcome::Failed) << error;
        return outcome;
    }
    // Whether a reader gets in, and finds the folder settled.
    std::pair<bool, bool> Read() {
        // This lock is local, so the read is let go on return and does not hold up the writer that
        // follows.
        auto lock = Reader();
        std::string error;
        bool taken = lock->TakeRead(error);
        EXPECT_TRUE(error.empty()) << error;
        return {taken, lock->Settled()};
    }
    TempFolder folder;
};

// Each holder (open locks are two opens of the file, in one process as in
// two) against a second writer and a reader.
TEST_F(FolderLockTest, OneWriterAtATimeAndReadersKnowWhetherOneRuns) {
    const struct {
        const char* holder;
        std::function<std::unique_ptr<FolderLock>(FolderLockTest&)> hold;
        Outcome secondWriter;
        bool readerSettled;
    } cases[] = {
        {"nobody", [](FolderLockTest&) { return nullptr; }, Outcome::Taken, true},
        {"a writer's run",
         [](FolderLockTest& t) {
             auto lock = t.Writer();
             EXPECT_EQ(t.Run(*lock), Outcome::Taken);
             return lock;
         },
         Outcome::InUse, false},
        {"a writer's run after its rewrite",
         [](FolderLockTest& t) {
             auto lock = t.Writer();
             std::string error;
             EXPECT_EQ(t.Run(*lock), Outcome::Taken);
             EXPECT_TRUE(lock->BeginRewrite(error)) << error;
             lock->EndRewrite();
             return lock;
         },
         Outcome::InUse, false},
        {"a reader of a settled folder",
         [](FolderLockTest& t) {
             // The unnamed lock is destroyed at the end of this statement and leaves the file
             // behind, without which OpenForReading returns null.
             t.Writer();  // makes the file
             auto lock = t.Reader();
             std::string error;
             EXPECT_TRUE(lock->TakeRead(error) && lock->Settled()) << error;
             return lock;
         },
         Outcome::Taken, true},
    };
    for (const auto& c : cases) {
        auto held = c.hold(*this);
        auto second = Writer();
        EXPECT_EQ(Run(*second), c.secondWriter) << c.holder;
        // A second writer that got the run must let go before the read, or the reader would find
        // its run and report the folder unsettled.
        if (c.secondWriter == Outcome::Taken) second.reset();
        // The reader gets in for every row: a run outside a rewrite does not keep readers out, it
        // just makes Settled false.
        EXPECT_EQ(Read(), std::make_pair(true, c.readerSettled)) << c.holder;
        held.reset();
        second.reset();
        auto after = Writer();
        EXPECT_EQ(Run(*after), Outcome::Taken) << c.holder << ": not let go";
    }
}

// A reader and a writer's rewrite take turns: each waits for the other to
// let go of the store's files.
TEST_F(FolderLockTest, AReaderAndARewriteWaitForEachOther) {
    auto writer = Writer();
    std::string error;
    ASSERT_EQ(Run(*writer), Outcome::Taken);
    ASSERT_TRUE(writer->BeginRewrite(error)) << error;
    auto reading = std::async(std::launch::async, [this] { return Read(); });
    // A future still not ready after 200 ms shows that the read is blocked; a reader let in would
    // have finished.
    EXPECT_EQ(reading.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "a reader got in during a rewrite";
    writer->EndRewrite();
    // The rewrite is over but the run is still held, so the reader gets in and finds the folder
    // unsettled.
    EXPECT_EQ(reading.get(), std::make_pair(true, false));
    writer.reset();

    auto reader = Reader();
    ASSERT_TRUE(reader->TakeRead(error) && reader->Settled()) << error;
    auto starting = Writer();
    // Taking the run does not wait for the reader; the wait comes in BeginRewrite.
    ASSERT_EQ(Run(*starting), Outcome::Taken);
    auto rewriting = std::async(std::launch::async, [&starting] {
        std::string failure;
        return starting->BeginRewrite(failure);
    });
    EXPECT_EQ(rewriting.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout)
        << "a writer changed the files under a reader of a settled folder";
    // This has to come before get(), which would otherwise wait for a rewrite that the reader
    // keeps out.
    reader.reset();
    EXPECT_TRUE(rewriting.get());
}

TEST_F(FolderLockTest, TheSystemLetsGoWhenTheHolderIsKilledAndNoChildKeepsIt) {
    // A killed holder.
    int ready[2];
    // The child reports through this pipe once it has tried for the run, so the parent does not
    // test the lock too early.
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto lock = FolderLock::OpenForWriting(folder.Path(), error);
        char ok = lock && lock->TakeRun(error) == Outcome::Taken ? 'y' : 'n';
        if (write(ready[1], &ok, 1) != 1) _exit(1);
        // Holds the lock until SIGKILL, which runs no destructors: the system alone has to release
        // it.
        pause();
        _exit(0);
    }
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(ok, 'y');
    auto second = Writer();
    EXPECT_EQ(Run(*second), Outcome::InUse);
    kill(child, SIGKILL);
    // Waits until the child is really gone, its descriptors closed with it, before the same lock
    // object tries again.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(Run(*second), Outcome::Taken);
    second.reset();

    // A program the holder started outlives the holder's lock.
    auto holder = Writer();
    ASSERT_EQ(Run(*holder), Outcome::Taken);
    pid_t sleeper = 0;
    const char* argv[] = {"sleep", "30", nullptr};
    // With no file actions given, the program inherits each descriptor not marked close-on-exec. A
    // lock descriptor among them could keep the lock held after the holder's reset.
    ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    holder.reset();
    auto after = Writer();
    EXPECT_EQ(Run(*after), Outcome::Taken) << "the started program kept the lock";
    kill(sleeper, SIGKILL);
    waitpid(sleeper, nullptr, 0);
}

TEST_F(FolderLockTest, AReaderMakesNoFileAndAWriterNeedsTheFolder) {
    std::string error;
    EXPECT_FALSE(FolderLock::OpenForReading(folder.Path(), error));
    // No lock file is not an error for a reader: it gets null and an empty text.
    EXPECT_EQ(error, "");
    EXPECT_FALSE(FolderLock::Exists(folder.Path()));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

    const std::string missing = folder.File("missing");
    EXPECT_FALSE(FolderLock::OpenForWriting(missing, error));
    // Searching from position 0 backwards makes this a test of how the text starts; the system's
    // reason after the colon is left open.
    EXPECT_EQ(error.rfind("cannot open the lock file " + missing + "/zemra.lock: ", 0), 0u) << error;
    EXPECT_FALSE(std::filesystem::exists(missing));

    EXPECT_TRUE(FolderLock::OpenForWriting(folder.Path(), error)) << error;
    EXPECT_TRUE(FolderLock::Exists(folder.Path()));
    EXPECT_TRUE(FolderLock::OpenForReading(folder.Path(), error)) << error;
}

}  // namespace
