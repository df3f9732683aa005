/*
 * Plays the game inside a test harness by drawing one random event after another, and has the
 * watchers check the outcome. Each event is picked by weights that depend on the current mood;
 * then the referee and the ledger look, and usually a frame passes, after which they look again.
 * Calls from the game to Java reach the advertisements, the referee and the ledger while they
 * happen. Random choices here come from one set of dice, so adding, dropping or reordering a draw
 * changes what a seed replays. A fault leaves as an exception and ends the run.
 */
#include "monkey/monkey.h"

#include <algorithm>
#include <utility>

#include "monkey/sensible_player.h"
#include "monkey/sight.h"
#include "services/core/java_calls.h"
#include "services/native_callbacks.h"

namespace spades::monkey {

using namespace engine;

namespace {

// An average, since the change is drawn anew at each event. The new mood may equal the old one.
constexpr int kEventsPerMood = 150;
/// Outlasts the hints' delays and a spin of the wheel.
constexpr double kLongestWait = 13;
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

Input& input() {
    return stage().input();
}

// Braces evaluate from left to right, so the width is drawn before the height on every compiler
// and a seed keeps its sizes.
Size drawFrameSize(Dice& dice) {
    if (dice.oneIn(3)) return {dice.between(120, 2600), dice.between(120, 2600)};
    return dice.pick<Size>({{540, 960}, {960, 540}, {720, 960}, {800, 800}, {1080, 2340}, {1600, 1200}, {320, 480}});
}

}  // namespace

// Takes nothing from the dice, so a replay with tracing on plays the same run. The arguments are
// evaluated by the caller even when nothing is printed.
template <class... Args>
void Monkey::trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (!tracing_) return;
    fmt::print(stderr, "{:6} {:9.3f} {:16} {}\n", events_, game_.clock.monotonic(), visibleScreen().name(),
               fmt::format(format, std::forward<Args>(args)...));
}

// The dice must be declared before the members that draw from them here. Store kinds go round with
// the seed: 4, 5, 6 and 7 give kinds 0, 1, 2 and 3, so any four consecutive seeds below the
// wrap-around cover them all.
Monkey::Monkey(std::uint32_t seed, Tally& tally, bool trace)
    : dice_(~seed),
      tally_(tally),
      tracing_(trace),
      storeKind_(static_cast<StoreKind>(seed % 4)),
      eventsPerDrawing_(dice_.oneIn(16) ? 5 : 1000),
      game_({.frameSize = drawFrameSize(dice_),
             .language = dice_.pick({"en", "tr", "de", "fr", "pt", "ja"}),
             .seed = seed}),
      ads_(game_.java, dice_, [this](Ledger::Cause cause) { look(cause); }),
      referee_(tally) {
    // The store has to be filled before the ledger opens its account from it, and before the game
    // is launched on it.
    prepareStore(storeKind_, game_, dice_);
    ++tally_[fmt::format("stores: {}", nameOf(storeKind_))];
    game_.java.answer(std::string(java::kGetLocale.name), std::string(dice_.pick({"IN", "US", ""})));
    game_.java.onCall = [this](const JavaCall& call) {
        ads_.overhear(call);
        referee_.overhear(call);
        ledger_->overhear(call);
    };
    game_.afterFrame = [this] { look(); };
    // Must precede the launch, because the hooks set above use the ledger without asking whether
    // it is there.
    ledger_.emplace(tally_);
    launch();
}

// Walks down the table, subtracting weights until the drawn number is used up. While exploring,
// 4700 becomes 700 after the tap and 100 after the finger down, and the finger's move takes it
// below zero and is chosen. The draw starts at 1, so an event of weight 0 cannot be chosen.
const Monkey::Event& Monkey::drawEvent() {
    // clang-format off
    static constexpr Event kEvents[] = {
        //                          exploring  playing  raging  in the background
        {&Monkey::tap,              {4000,      800,    3000,     0}},
        {&Monkey::fingerDown,       { 600,      400,     900,     0}},
        {&Monkey::fingerMoves,      {1200,      800,    1200,     0}},
        {&Monkey::fingerUp,         { 600,      400,     700,     0}},
        {&Monkey::touchCancelled,   { 100,      100,     300,     0}},
        {&Monkey::turnWheel,        { 150,       50,     100,     0}},
        {&Monkey::pressBack,        { 100,       40,     250,     0}},
        {&Monkey::type,             { 400,       50,     200,     0}},
        {&Monkey::playSensibly,     { 700,     3000,     300,     0}},
        {&Monkey::idle,             { 500,      200,     200,   100}},
        {&Monkey::rotate,           {  30,       30,     200,    40}},
        {&Monkey::resize,           {  20,       20,     100,    20}},
        {&Monkey::toBackground,     {  30,       30,     100,    20}},
        {&Monkey::toForeground,     {   5,        5,      20,   300}},
        {&Monkey::restart,          {   2,        2,       8,    50}},
        {&Monkey::jumpClock,        {  40,       10,      50,    80}},
        {&Monkey::trimMemory,       {  30,       30,     100,    60}},
        {&Monkey::openNotification, {  10,       10,      20,    10}},
        {&Monkey::owedAdEvent,      {1200,     1200,     800,   300}},
        {&Monkey::strayAdEvent,     { 200,      200,    1200,   100}},
        {&Monkey::restockAds,       {  80,       80,     200,    20}},
    };
    // clang-format on
    if (dice_.oneIn(kEventsPerMood)) mood_ = dice_.pick({exploring, exploring, playing, playing, raging});
    // The background only overrides the mood, which is still there when the game returns.
    const Mood mood = inBackground_ ? inBackground : mood_;

    int total = 0;
    for (const Event& event : kEvents) total += event.weights.at(mood);
    int left = dice_.between(1, total);
    return *std::ranges::find_if(kEvents, [&](const Event& event) { return (left -= event.weights.at(mood)) <= 0; });
}

void Monkey::doSomething() {
    ++events_;
    (this->*drawEvent().happen)();
    // Settles what the event itself did before a frame can add to it.
    look();
    // Events also come several to a frame.
    if (!dice_.oneIn(mood_ == raging ? 2 : 4)) game_.step(dice_.pick({0.016, 0.033, 0.033, 0.1, 0.35}));
    if (!inBackground_ && dice_.oneIn(eventsPerDrawing_)) {
        (void)stage().buildFrame();
        ++tally_["events: frames built"];
    }
    // A game that wants to quit is sent to the background first, so this restart is counted as one
    // from there.
    if (stage().wantsToQuit()) {
        toBackground();
        restart();
    }

    noteLayers();
    game_.java.forgetCalls();
    ++tally_["events: in all"];
}

// The back key is lent to the player as our own method, so that the ledger still learns the cause
// of what closes.
void Monkey::finish() {
    trace("the sensible player takes over");
    if (inBackground_) toForeground();
    if (finger_) fingerUp();
    SensiblePlayer(game_, ads_, [this] { pressBack(); }).goHome(dice_.pick({1, 1, 1, 6}));
}

void Monkey::look(Ledger::Cause cause) {
    if (!game_.missing.empty()) throw Fault(game_.missing.front());
    referee_.look();
    ledger_->look(cause);
}

// Counts a layer when it appears, not while it stays: open through ten events it counts once,
// closed for one event and opened again it counts twice.
void Monkey::noteLayers() {
    const std::vector<std::string_view> before = std::exchange(layers_, openLayers());
    if (game_.screenName() == "SettingsScene" && game_.shows("trumpBox")) layers_.emplace_back("trumpBox");
    for (const char* panel : {"bidPanel", "blindNilOfferLayer"}) {
        if (game_.screen().child(panel)) layers_.emplace_back(panel);
    }
    for (const std::string_view layer : layers_) {
        if (std::ranges::count(before, layer) == 0) ++tally_[fmt::format("layers: {}", layer)];
    }
}

// Whole frames only, so the time may be overshot: 0.2 s in frames of 0.25 s pass as one frame.
void Monkey::passTime(double seconds) {
    const double frame = dice_.pick({0.1, 0.25, 0.5});
    for (double left = seconds; left > 0; left -= frame) game_.step(frame);
}

// The player

void Monkey::tap() {
    finger_.reset();
    fingerDown();
    // Without this frame, press and release reach the game within the same one.
    if (dice_.oneIn(4)) game_.step();
    fingerUp();
}

void Monkey::fingerDown() {
    finger_ = aim(dice_);
    trace("finger down at {:.0f}, {:.0f}", finger_->x, finger_->y);
    input().touchBegan(*finger_);
    look();
}

void Monkey::fingerMoves() {
    if (!finger_) fingerDown();
    const float reach = dice_.pick({4.0f, 30.0f, 200.0f});
    // A mouse that is held down may leave the window.
    finger_ = dice_.oneIn(8) ? aim(dice_) : *finger_ + Vec2{dice_.around(0, reach), dice_.around(0, reach)};
    trace("finger moves to {:.0f}, {:.0f}", finger_->x, finger_->y);
    input().touchMoved(*finger_);
}

// The finger is forgotten before the game hears of its release, so it is up even if the game's
// answer throws.
void Monkey::fingerUp() {
    if (!finger_) fingerDown();
    trace("finger up");
    input().touchEnded(*std::exchange(finger_, std::nullopt));
    look();
}

void Monkey::touchCancelled() {
    if (!finger_) fingerDown();
    trace("touch cancelled");
    finger_.reset();
    input().touchCancelled();
}

void Monkey::turnWheel() {
    trace("mouse wheel");
    const Vec2 pointer = anywhere(dice_);
    input().wheel(pointer, dice_.around(0, 12));
}

// The cause must be given in this look. The ledger judges what happened since its last one, and
// the look that follows every event names no cause.
void Monkey::pressBack() {
    trace("back key");
    input().backKey();
    look(Ledger::Cause::backKey);
}

void Monkey::type() {
    trace("typing");
    // Draws from all edit keys as long as enter stays the last of them.
    if (dice_.oneIn(2))
        return input().editKey(static_cast<EditKey>(dice_.between(0, static_cast<int>(EditKey::enter))));
    // Among these are format specifiers, a character of four bytes, bytes that are not valid
    // UTF-8, and no text at all.
    input().typeText(
        dice_.pick({"a", " ", "Çağla Öztürk", "WWWWWWWWWWWWWWWW", "%s%n{}@\"\\", "🂡", "\n\t", "\xff\xc3", ""}));
}

// Without a table it looks for a match or for coins, depending on the mood. A layer over the table
// is closed with the back key, unless it is the prompt for the next hand.
void Monkey::playSensibly() {
    test::TablePlayer player(game_,
                             {.bid = dice_.oneIn(8) ? std::optional(dice_.pick({kNil, kBlindNil, 13})) : std::nullopt});
    if (!player.table()) return mood_ == playing ? tapOneOf({"btnPlayNow", "btnPlay", "btnNewGame"}) : seekCoins();
    if (!openLayers().empty() && player.prompt() != test::TablePlayer::Prompt::nextHand) return pressBack();

    trace("sensible move");
    finger_.reset();
    input().touchCancelled();
    // Gives the table up to 8 times 0.4 s, or 3.2 s, to ask for something.
    for (int waits = 0; waits < 8 && player.prompt() == test::TablePlayer::Prompt::nothing; ++waits) game_.step(0.4);
    try {
        player.act();
    } catch (const std::runtime_error&) {
        // What it wanted to touch is not in its place yet.
    }
}

void Monkey::seekCoins() {
    tapOneOf({"btnGift", "btnDouble", "btnFreeCoins", "btnWheel", "btnSpin", "btnVideo", "btnWatch", "btnOk",
              "framesTab", "btnScore"});
    if (game_.screenName() == "WheelScene" && dice_.oneIn(2)) passTime(kLongestWait);
}

// Names that are not on show are dropped. One time in four it taps anywhere instead, so a button
// that stays on show cannot hold the player for good.
void Monkey::tapOneOf(std::vector<const char*> names) {
    std::erase_if(names, [this](const char* name) { return !game_.shows(name); });
    if (names.empty() || dice_.oneIn(4)) return tap();
    const char* name = dice_.pick(names);
    trace("tap on {}", name);
    finger_.reset();
    game_.tap(name);
}

// The device

void Monkey::idle() {
    const double seconds = dice_.pick({0.2, 0.2, 0.5, 0.5, 1.0, 1.0, 3.0, kLongestWait});
    trace("{} s pass", seconds);
    passTime(seconds);
}

void Monkey::rotate() {
    trace("rotation");
    game_.rotate(false);
}

void Monkey::resize() {
    const Size size = dice_.oneIn(20) ? dice_.pick<Size>({{1, 1}, {3840, 90}, {90, 3840}}) : drawFrameSize(dice_);
    trace("window of {} x {}", size.width, size.height);
    game_.resize(size, false);
}

void Monkey::toBackground() {
    trace("to the background");
    inBackground_ = true;
    finger_.reset();
    game_.background();
    look();
}

void Monkey::toForeground() {
    trace("to the foreground");
    inBackground_ = false;
    game_.foreground();
}

void Monkey::restart() {
    const bool damage = storeKind_ == StoreKind::damaged && dice_.oneIn(2);
    trace("killed and started again{}", damage ? ", with damage to the store" : "");
    ++tally_[inBackground_ ? "events: restarts from the background" : "events: restarts without warning"];
    game_.kill();
    // An undamaged store must still agree with the old account after the restart, so the ledger is
    // kept. Damage may change the balance, so a new account is opened, after the damage and before
    // the launch.
    if (damage) {
        damageStore(game_, dice_);
        ledger_.emplace(tally_);
    }
    launch();
}

void Monkey::launch() {
    inBackground_ = false;
    finger_.reset();
    game_.launch();
}

void Monkey::jumpClock() {
    const int seconds = dice_.pick({60, kHour, kHour, 6 * kHour, kDay, 31 * kDay, 400 * kDay});
    // Either the device sleeps, or somebody sets its date.
    const int direction = dice_.pick({0, 0, 1, -1});
    trace("clock jumps {} s, direction {}", seconds, direction);
    // Sleep is cut to a day, while a change of date takes the full amount: 31 days advance the
    // clock by one day or shift the date by 31.
    direction == 0 ? game_.clock.advance(std::min(seconds, kDay))
                   : game_.clock.shiftWall(std::time_t{seconds} * direction);
}

void Monkey::trimMemory() {
    trace("memory clean-up");
    native::clearMemoryOfGame();
}

void Monkey::openNotification() {
    trace("opened from a notification");
    native::cameFromNotification("24");
}

// With nothing owed, the background gets a stray event; in front that happens one time in four,
// and otherwise the finger moves.
void Monkey::owedAdEvent() {
    if (!ads_.owesCallbacks()) return dice_.oneIn(4) || inBackground_ ? strayAdEvent() : fingerMoves();
    do {
        // The callback is sent while the argument is evaluated, hence also without tracing.
        // Putting this call under a test for tracing would change the run.
        trace("{}", ads_.sendNextOwed());
    } while (ads_.owesCallbacks() && !dice_.oneIn(3));
}

void Monkey::strayAdEvent() {
    trace("{}, unasked", ads_.sendStray());
}

void Monkey::restockAds() {
    trace("other advertisements in stock");
    ads_.restock();
}

}  // namespace spades::monkey
