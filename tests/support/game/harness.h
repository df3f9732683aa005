#pragma once

#include "engine/application.h"
#include "support/stage/stage_driver.h"
#include "views/screen.h"

namespace spades::test {

inline constexpr engine::Size kPortrait{540, 960};
inline constexpr engine::Size kLandscape{960, 540};

struct HarnessOptions {
    /// In pixels.
    engine::Size frameSize = kPortrait;
    std::string language = "en";
    std::uint32_t seed = 1;
};

/// The real application without a window: on a virtual clock, with a seed, a temporary data folder and a scripted Java
/// layer. It is made before the launch, so that `engine::store()` and `java` can be prepared first.
///
///     Harness game;
///     game.startAsRegular();
///     game.tap("btnPlay");
///     ASSERT_TRUE(game.waitFor("BetScene"));
///
/// A resource or text that the game asked for and did not find is reported when the harness ends, and fails a test.
class Harness : public TestDevice, public StageDriver {
public:
    explicit Harness(const HarnessOptions& options = {});
    ~Harness();

    /// Stops at the splash screen's first frame.
    void launch();
    /// Launches, and waits until the screen after the splash has settled.
    void start();
    /// The same for a player who has been here before: no first gift, no hints, the consent question answered.
    void startAsRegular();
    /// Starts as a regular of that level and balance, and opens the named screen.
    void startOn(std::string_view screenName, int level = 1, float coins = 200);
    /// Stores what makes the player a regular, wherever nothing is stored yet.
    static void makeRegular();

    /// Ends the process as a kill between two frames would, and leaves the game ready for another launch.
    void kill();
    /// Ends the run as a host does once the back key has closed the game, and starts another in the same process: the
    /// platform and all above it are made anew, and only what a process keeps stays.
    void startInTheSameProcess();
    /// Goes to the background, is killed there, and starts again.
    void restart();

    void background();
    void foreground();
    /// Both wait for the layout to settle unless told not to.
    void resize(engine::Size frameSize, bool settle = true);
    void rotate(bool settle = true);

    /// Loads the sheets of the named screen and goes straight to it, as its usual opener would, then lets it settle.
    /// For the table no stake is taken. The result screens need a score: use `navigator` for them.
    void open(std::string_view screenName);
    [[nodiscard]] Navigator& navigator() const { return screen().navigator(); }

    [[nodiscard]] Screen& screen() const;
    [[nodiscard]] const std::string& screenName() const { return screen().name(); }
    /// Waits until the named screen runs, and then for it to settle.
    [[nodiscard]] bool waitFor(std::string_view screenName, double limit = 5);
    /// Long enough for a layout to glide into place.
    void settle() { wait(0.35); }

    /// Jumps the list that holds the node at `path` until the node is as near its middle as can be.
    void scrollTo(std::string_view path);

    /// How often an analytics event with that action has been sent.
    [[nodiscard]] int eventCount(std::string_view action) const;
    /// Hides a resource, sheet frame or text from the report: the test has taken it away on purpose.
    void allowMissing(std::string name) { allowedMissing_.push_back(std::move(name)); }
    /// What the game has missed so far, less what was allowed.
    [[nodiscard]] std::vector<std::string> unexpectedlyMissing() const;

    /// The file names of the effects played, in order.
    std::vector<std::string> sounds;

private:
    void endRun();

    engine::Size frameSize_;
    std::vector<std::string> allowedMissing_;
    std::optional<engine::Stage> stage_;
    std::unique_ptr<engine::Application> app_;
};

}  // namespace spades::test
