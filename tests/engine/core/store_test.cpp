/*
 * Checks that the store keeps its values through restarts, kills, damaged files, full disks and a
 * file held by another store. The tests write through one `Store`, end it by scope or by killing
 * its process, and read the same path through a new one. What the device logged shows which
 * troubles were reported.
 */
#include "engine/core/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "support/core/test_device.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// While it lives, no file of this process can grow.
class FullDisk {
public:
    // Writing past the size limit raises SIGXFSZ, which by default ends the process. Ignored, it
    // lets the write fail with an error instead, as on a full disk.
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // Only the soft limit drops to 0. The hard limit stays, as an ordinary process could not
        // raise it again.
        const rlimit nothing{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        // The limit goes back first, so that no write can meet the old handler while the limit is
        // still 0.
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit limit_{};
};

class StoreTest : public testing::Test {
protected:
    /// Runs `work` on the store in another process, which is then killed with the store open. If `work` does not
    /// return, the kill comes `delay` after it has called its second argument.
    void inKilledProcess(const std::function<void(Store&, std::function<void()>)>& work,
                         std::chrono::microseconds delay = {}) const {
        // No byte is ever sent through the pipe. Its closing is the signal, whether the child
        // closes its end or dies.
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store store(path);
            work(store, [&] { close(ends[1]); });
            // SIGKILL runs no destructors, so the store has no chance to save on its way out.
            raise(SIGKILL);
        }
        // While the parent held a writing end too, the `read` below would see no end of file and
        // would wait for ever.
        close(ends[1]);
        char nothing = 0;
        EXPECT_EQ(read(ends[0], &nothing, 1), 0);
        close(ends[0]);
        std::this_thread::sleep_for(delay);
        // A child that has killed itself keeps its process id until `waitpid`, so this cannot hit
        // another process.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    void overwrite(const std::string& bytes) const { std::ofstream(path, std::ios::binary) << bytes; }

    spades::test::TestDevice device;
    const std::string path = device.dataFolder() + "test.sqlite";
};

TEST_F(StoreTest, ValuesAreSeenAtOnceAndSurviveARestart) {
    // The explicit length of 26 takes in the zero byte and the one after it. Without it the string
    // would stop at 24.
    const std::string awkward("Zo\xc3\xab'; DROP TABLE store;\0\xff", 26);
    const auto check = [&](const Store& store) {
        EXPECT_EQ(store.getInt("coin"), -2147483647);
        EXPECT_EQ(store.getFloat("speed"), 0.1f);
        EXPECT_TRUE(store.getBool("sound"));
        EXPECT_EQ(store.getString("name"), awkward);
        EXPECT_EQ(store.getString("empty", "fallback"), "");
        EXPECT_EQ(store.getString("digits"), "007");
        // Numbers and texts are not converted into each other: the text "007" read as a number
        // gives the fallback, and so does a number read as text.
        EXPECT_EQ(store.getInt("digits", 5), 5);
        EXPECT_EQ(store.getString("coin", "fallback"), "fallback");
        EXPECT_FALSE(store.contains("other"));
    };
    {
        Store store(path);
        store.setInt("coin", -2147483647);
        store.setFloat("speed", 0.1f);
        store.setBool("sound", true);
        store.setString("name", awkward);
        store.setString("empty", "");
        store.setString("digits", "007");
        check(store);
    }
    // Nothing was committed by hand, so the values found here were saved when the first store was
    // destroyed.
    check(Store(path));
    EXPECT_THAT(device.logLines, IsEmpty());
}

TEST_F(StoreTest, AKilledProcessLosesOnlyItsCurrentFrameEvenIfItFlushed) {
    inKilledProcess([](Store& store, const auto&) {
        store.setInt("coin", 500);
        store.commit();
        store.setInt("coin", 100);
        // `flush` without `commit` does not make the 100 final: the next start goes back to the
        // committed 500.
        store.flush();
        store.setBool("bought", true);
    });
    const Store store(path);
    EXPECT_EQ(store.getInt("coin"), 500);
    EXPECT_FALSE(store.contains("bought"));
}

TEST_F(StoreTest, AProcessKilledAtRandomNeverLeavesHalfAPair) {
    // The texts are long enough to put the two keys on different pages of the file.
    const auto textFor = [](int n) { return std::string(9000, 'x') + std::to_string(n); };
    int reached = 0;
    for (int round = 0; round < 40; ++round) {
        inKilledProcess(
            [&](Store& store, const auto& ready) {
                // The child works on a copy of `reached`, so the parent learns how far it came
                // only from the file. After 12, for instance, the child starts at 13.
                for (int n = reached + 1;; ++n) {
                    store.setInt("a", n);
                    store.setString("z", textFor(n));
                    if (n % 7 == 0) store.flush();
                    store.commit();
                    // The kill is timed from the first commit, so every round gets at least one
                    // step further, as the first assertion below demands.
                    if (n == reached + 1) ready();
                }
            },
            std::chrono::microseconds(platform().random.between(0, 4000)));

        const Store store(path);
        ASSERT_GT(store.getInt("a"), reached);
        reached = store.getInt("a");
        ASSERT_TRUE(store.getString("z") == textFor(reached)) << "round " << round;
    }
    EXPECT_THAT(device.logLines, IsEmpty());
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheStoreStartsAfresh) {
    {
        Store store(path);
        // Fills several pages, so that the file can be cut in half or spoilt in the middle.
        for (int i = 0; i < 500; ++i) store.setString(std::to_string(i), std::string(50, 'x'));
    }
    const std::string sound = *readWholeFile(path);
    // In turn: no database at all, one cut in half, and one with 4096 bytes overwritten from
    // offset 8192. The suffix counts up because the files set aside earlier are still there.
    const std::pair<const char*, std::string> cases[] = {
        {".damaged", "This is no database, though it is long enough to be taken for one."},
        {".damaged-2", sound.substr(0, sound.size() / 2)},
        {".damaged-3", std::string(sound).replace(8192, 4096, 4096, '\x55')},
    };
    for (const auto& [suffix, bytes] : cases) {
        SCOPED_TRACE(suffix);
        device.logLines.clear();
        overwrite(bytes);
        {
            Store store(path);
            EXPECT_THAT(store.contents(), IsEmpty());
            store.setInt("coin", 7);
        }
        EXPECT_EQ(Store(path).getInt("coin"), 7);
        // Two stores were opened, but the second found a sound file and added no line.
        EXPECT_THAT(device.logLines, ElementsAre(HasSubstr(path + suffix)));
    }
    for (const auto& [suffix, bytes] : cases) EXPECT_TRUE(readWholeFile(path + suffix) == bytes) << suffix;
}

TEST_F(StoreTest, OnAFullDiskWritesAreKeptAndTriedAgain) {
    {
        Store store(path);
        store.setInt("coin", 500);
        ASSERT_TRUE(store.commit());
        store.setInt("coin", 100);
        // The outcome is kept and checked after the block, because the limit also holds for test
        // output that goes to a file.
        bool anyStored = false;
        {
            const FullDisk full;
            anyStored = store.commit();
            store.setBool("bought", true);
            // `sync` stands on the left so that it runs whatever the commit gave.
            anyStored = store.sync() || anyStored;
        }
        EXPECT_FALSE(anyStored);
        EXPECT_EQ(store.getInt("coin"), 100);
        EXPECT_THAT(device.logLines, ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_TRUE(store.commit());
        EXPECT_FALSE(store.hasUncommittedWrites());
    }
    const Store store(path);
    EXPECT_EQ(store.getInt("coin"), 100);
    EXPECT_TRUE(store.getBool("bought"));
}

TEST_F(StoreTest, AStartOnAFullDiskFindsItsProgressAndSavesOnceThereIsRoom) {
    // With 0 the store starts without a file, with 500 it finds one. The final counts are 1 and
    // 501.
    for (const int stored : {0, 500}) {
        std::filesystem::remove(path);
        if (stored > 0) Store(path).setInt("coin", stored);

        // An optional lets the disk gain room while the store is still open.
        std::optional<FullDisk> full(std::in_place);
        std::optional<Store> store(path);
        store->setInt("coin", store->getInt("coin") + 1);
        const bool committed = store->commit();
        full.reset();
        EXPECT_FALSE(committed);
        store.reset();
        EXPECT_EQ(Store(path).getInt("coin"), stored + 1);
    }
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
}

TEST_F(StoreTest, ProgressThatCouldNotBeReadIsNotOverwritten) {
    std::optional<Store> holder(path);
    holder->setInt("coin", 5000);
    holder->commit();
    {
        Store lockedOut(path);
        // The file is free from here on, but `lockedOut` could not read it at its start. Saving
        // its 100 would wipe out the 5000.
        holder.reset();
        lockedOut.setInt("coin", 100);
        EXPECT_FALSE(lockedOut.commit());
    }
    EXPECT_EQ(Store(path).getInt("coin"), 5000);
}

}  // namespace
}  // namespace engine
