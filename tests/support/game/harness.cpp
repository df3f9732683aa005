/*
 * Runs the real application against a simulated device and drives it through launches, ends and
 * screen changes. The device holds what outlasts a run, such as stored data and the clock, while
 * the stage and the app are made at launch and dropped when the run ends. Every way of starting
 * goes through the same launch, and every restart ends the run before the platform is replaced.
 * Changes of screen are followed by frames on the virtual clock until the wanted state shows or a
 * limit passes.
 */
#include "support/game/harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_app.h"
#include "engine/audio/audio.h"
#include "engine/ui/scroll_view.h"
#include "services/core/stored_keys.h"
#include "services/sheets.h"
#include "services/third_party_manager.h"

namespace spades::test {

Harness::Harness(const HarnessOptions& options)
    : TestDevice(options.seed, options.language), StageDriver(clock), frameSize_(options.frameSize) {
    // Each device is a process of its own.
    ThirdPartyManager::forgetFirstSession();
}

// The run ends before the report is read, so that misses logged while the app closes count too.
Harness::~Harness() {
    endRun();
    for (const std::string& line : unexpectedlyMissing()) ADD_FAILURE() << line;
}

void Harness::launch() {
    // The stage comes first because the app is launched onto it, and the listener is set before
    // the app exists so that its first sounds are recorded.
    stage_.emplace(engine::StageOptions{.frameSize = frameSize_, .audible = false});
    engine::audio().setListener([this](std::string_view file) { sounds.emplace_back(file); });
    app_ = std::make_unique<GameApp>();
    app_->launch();
    step();
}

void Harness::start() {
    launch();
    if (!waitUntil([this] { return screenName() != "SplashScene"; }, 2))
        throw std::runtime_error("stuck on the splash");
    settle();
}

void Harness::startAsRegular() {
    makeRegular();
    start();
}

void Harness::startOn(std::string_view name, int level, float coins) {
    // Stored before the start, so that the app already finds level and balance when it launches.
    engine::store().setInt("playerXLevel", level);
    engine::store().setFloat("coin", coins);
    startAsRegular();
    open(name);
}

void Harness::makeRegular() {
    const std::pair<IntKey, int> marks[] = {{keys::FIRST_TIME, 0},       {keys::USED_BEFORE, 0},
                                            {keys::first_game_254, 0},   {keys::first_game, 0},
                                            {keys::first_game_ended, 1}, {keys::PRIVACY_POLICY_ACCEPTED, 1}};
    for (const auto& [key, value] : marks) {
        // A value already stored wins, so a test can prepare one mark differently and still start
        // as a regular.
        if (!engine::store().contains(key.name)) key.set(value);
    }
}

void Harness::endRun() {
    // The reverse of the launch order: the app goes while its stage still stands. A second call
    // finds both empty and does nothing.
    app_.reset();
    stage_.reset();
}

void Harness::kill() {
    endRun();
    // What sets this apart from a start in the same process, where this state is kept.
    ThirdPartyManager::forgetFirstSession();
    TestDevice::restart();
}

void Harness::startInTheSameProcess() {
    endRun();
    TestDevice::restart();
    start();
}

void Harness::restart() {
    background();
    kill();
    start();
}

void Harness::background() {
    app_->enterBackground();
}

void Harness::foreground() {
    app_->enterForeground();
    step();
}

void Harness::resize(engine::Size frameSize, bool settle) {
    // Kept for later launches too: a restart after a rotation from 540 by 960 comes up at 960 by
    // 540.
    frameSize_ = frameSize;
    app_->screenSizeChanged(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    if (settle) this->settle();
}

void Harness::rotate(bool settle) {
    resize({frameSize_.height, frameSize_.width}, settle);
}

void Harness::open(std::string_view screenName) {
    // A null sheet means that the route has none to unload or load here.
    const struct {
        std::string_view name;
        const char* sheet;
        void (*go)(Navigator&);
    } routes[] = {
        {"MainMenuScene", "main.plist", [](Navigator& to) { to.openMainMenu(false); }},
        {"GameRoomsScene", "rooms.plist", [](Navigator& to) { to.openRooms(); }},
        {"BetScene", "bet.plist", [](Navigator& to) { to.openBet(); }},
        {"RulesScene", nullptr, [](Navigator& to) { to.openRules(); }},
        {"WheelScene", "wheel.plist", [](Navigator& to) { to.openWheel(); }},
        {"MarketScene", "market.plist", [](Navigator& to) { to.openShop(); }},
        {"ProfileScene", "profile.plist", [](Navigator& to) { to.openProfile(); }},
        {"SettingsScene", nullptr, [](Navigator& to) { to.openOptions(); }},
        {"GameSceneTavrin", "game-1.plist", [](Navigator& to) { to.openTable(); }},
    };
    // No screen may lean on a sheet that only the one before it had loaded.
    for (const auto& route : routes) {
        if (route.sheet) Operations::ImageFileRemove(route.sheet);
    }
    for (const auto& route : routes) {
        if (route.name != screenName) continue;
        if (route.sheet) Operations::ImageFileAdd(route.sheet);
        route.go(navigator());
        step();
        if (waitFor(screenName)) return;
    }
    // Reached for a name without a route, and also when the routed screen did not appear within
    // the wait.
    throw std::runtime_error("cannot open " + std::string(screenName));
}

Screen& Harness::screen() const {
    // Needs a launched stage. The cast is to a reference, so a scene of another kind throws
    // std::bad_cast.
    return dynamic_cast<Screen&>(*stage_->scene());
}

bool Harness::waitFor(std::string_view name, double limit) {
    if (!waitUntil([&] { return screenName() == name; }, limit)) return false;
    settle();
    return true;
}

void Harness::scrollTo(std::string_view path) {
    const engine::Node* target = find(path);
    engine::ScrollView* list = nullptr;
    // Climbs from the node's parent to the nearest enclosing list. A path that finds no node
    // leaves the list null and ends in the same exception.
    for (engine::Node* above = target ? target->parent() : nullptr; above && !list; above = above->parent()) {
        list = dynamic_cast<engine::ScrollView*>(above);
    }
    if (!list) throw std::runtime_error("no list holds " + std::string(path));

    // Really moves the list, then measures where the target's middle has come to lie on the
    // screen.
    const auto placeAt = [&](float percent) {
        list->jumpToPercent(percent);
        return screenBounds(*target).middle();
    };
    const engine::Vec2 first = placeAt(0);
    const engine::Vec2 way = placeAt(100) - first;
    const engine::Vec2 wanted = screenBounds(*list).middle() - first;
    const float length = way.x * way.x + way.y * way.y;
    // Takes the target to move in a straight line with the percentage, and projects the wanted
    // shift onto that line, so it serves either direction. With the target at y 1500 for 0 percent
    // and -500 for 100, and the list's middle at 480, the shift is -1020 of -2000: 51 percent.
    // Targets near an end are clamped, and a list that does not move stays at 0 instead of
    // dividing by zero.
    placeAt(length > 0 ? std::clamp(100 * (wanted.x * way.x + wanted.y * way.y) / length, 0.0f, 100.0f) : 0);
    step();
}

int Harness::eventCount(std::string_view action) const {
    const std::vector<std::string> actions = java.events();
    return static_cast<int>(std::count(actions.begin(), actions.end(), action));
}

std::vector<std::string> Harness::unexpectedlyMissing() const {
    std::vector<std::string> lines = missing;
    // Filters a copy, so the device's own record stays whole. Names are matched at the end of the
    // line: "coin.png" also covers a line that ends in "res/coin.png".
    std::erase_if(lines, [this](const std::string& line) {
        return std::any_of(allowedMissing_.begin(), allowedMissing_.end(),
                           [&](const std::string& name) { return line.ends_with(name); });
    });
    return lines;
}

}  // namespace spades::test
