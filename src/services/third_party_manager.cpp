/*
 * Passes analytics events and other calls to the Java layer, draws for interstitials, limits the
 * offers of the other game and reloads sprite sheets after a clean-up. Both forms of `logEvent`
 * end in the one that adds the first-session flag and the level. The launch source is guarded by a
 * mutex, but the sheet's name and flags are not, so `clearMemory` posts its work to the main queue
 * instead of touching them itself.
 */
#include "services/third_party_manager.h"

#include <fmt/core.h>

#include <mutex>
#include <optional>

#include "engine/render/picture_cache.h"
#include "services/core/settings.h"
#include "services/sheets.h"

namespace spades {
namespace {

constexpr const char* kMemoryEvents = "MEMORY_EVENT";

void logMemoryStep(const char* step) {
    ThirdPartyManager::logEvent(kMemoryEvents, step, step);
}

/// Whether this process is the installation's first, worked out by its first event. A process may hold several runs,
/// and it is the process that counts, so this outlives them all.
struct FirstSession {
    std::mutex mutex;
    // Empty until the first event, and again after `forgetFirstSession`.
    std::optional<int> value;

    static FirstSession& ofThisProcess() {
        static FirstSession session;
        return session;
    }
};

}  // namespace

// The lock spans the read and the reset of FIRST_TIME, so two threads that log the first event at
// once get the same answer. The answer is kept because the stored flag is 0 from then on: a second
// read would say 0 where the first may have said 1.
int ThirdPartyManager::firstSession() {
    FirstSession& session = FirstSession::ofThisProcess();
    const std::scoped_lock lock(session.mutex);
    if (!session.value) {
        session.value = keys::FIRST_TIME.get();
        if (session.value == 1) {
            keys::FIRST_TIME.set(0);
            session.value = keys::USED_BEFORE.get() != 0 ? 1 : 0;
        }
    }
    return *session.value;
}

// Clears only the kept answer. FIRST_TIME stays as stored, so after a first session the next event
// reads 0.
void ThirdPartyManager::forgetFirstSession() {
    FirstSession& session = FirstSession::ofThisProcess();
    const std::scoped_lock lock(session.mutex);
    session.value.reset();
}

void ThirdPartyManager::logEvent(AnalyticsEvent event) {
    // An event may be logged before the settings exist; its level is then -1.
    const int level = Settings::exists() ? Settings::storedLevel() : -1;
    std::vector<engine::JavaValue> args{
        std::move(event.category), std::move(event.action), std::move(event.label), event.value, firstSession(), level};
    // Empty extras are passed too, so the call has 13 arguments each time: four from the event,
    // two added here and seven extras.
    for (std::string& extra : event.extras) args.emplace_back(std::move(extra));
    java::kLogEvent.call(std::move(args));
}

void ThirdPartyManager::logScreen(std::string name) {
    java::kLogScreen.call({std::move(name)});
}

void ThirdPartyManager::setSourceOfAppLaunch(std::string source) {
    // Has to come before the move below, which may leave `source` without its text.
    logEvent("APP_INIT_BY_NOTIFICATION", "NOTIFICATION", source);
    const std::scoped_lock lock(instance().mutex_);
    instance().launchSource_ = std::move(source);
}

void ThirdPartyManager::sendSourceOfAppLaunch() {
    const std::scoped_lock lock(instance().mutex_);
    instance().launchSource_ = kNone;
}

std::string ThirdPartyManager::sourceOfAppLaunch() {
    const std::scoped_lock lock(instance().mutex_);
    return instance().launchSource_;
}

bool ThirdPartyManager::showInterstitialAdNow(bool usePercent, int percent) {
    constexpr int kUsualPercent = 75;
    if (!AdMostManager::isInterstitialAdAvailable()) return false;
    // With a `percent` of 30, a draw of 30 goes on and one of 31 gives up.
    if (Operations::getRandomNumber(0, 100) > (usePercent ? percent : kUsualPercent)) return false;
    AdMostManager::showInterstitialAd();
    return true;
}

std::string ThirdPartyManager::getLocale() {
    const engine::JavaValue answer = java::kGetLocale.call();
    const auto* locale = std::get_if<std::string>(&answer);
    return locale ? *locale : "";
}

bool ThirdPartyManager::ifLaunchMorvathGame() {
    constexpr int kEnoughOpenings = 4;
    constexpr int kOffersOnAnyDay = 3;
    if (const std::string locale = getLocale(); locale != "IN" && locale != "in") return false;
    if (keys::morvath.get() >= kEnoughOpenings) return false;

    const std::tm now = engine::platform().clock.localNow();
    const std::string today = fmt::format("{}-{}-{}", now.tm_year, now.tm_mon, now.tm_mday);
    // The count is a total and does not start again with the day. After three offers today a
    // fourth is refused; on another day the offer goes out, the count becomes 4, and the next one
    // has to wait for yet another day.
    if (keys::morvathDay.get() == today && keys::morvathDNo.get() >= kOffersOnAnyDay) return false;
    keys::morvathDNo.increment();
    keys::morvathDay.set(today);
    return true;
}

void ThirdPartyManager::launchMorvathGameNow() {
    java::kLaunchMorvathGameNow.call();
}

void ThirdPartyManager::setImageFileName(const std::string& name) {
    // Compared before the name is replaced. Setting the same name again leaves the flag alone, so
    // an earlier change still counts.
    if (name != instance().sheet_) setImageFileNameChanged(true);
    instance().sheet_ = name;
}

void ThirdPartyManager::loadImageFileName() {
    const std::string sheet = instance().sheet_;
    logEvent(kMemoryEvents, "MEMORY_CLEAR_IMAGE_FILE", sheet);
    if (sheet != kNone) Operations::ImageFileAdd(sheet);
}

void ThirdPartyManager::clearMemory() {
    logMemoryStep("MEMORY_CLEAR_STARTED");
    engine::platform().mainQueue.post([] {
        // The instance may be gone by the time the queue gets here.
        if (exists()) dropUnusedPictures();
    });
    logMemoryStep("MEMORY_CLEAR_ENDED");
}

void ThirdPartyManager::dropUnusedPictures() {
    // While a load is in progress the flag stays set, so a later clean-up can still do the work.
    if (!getImageFileNameChanged() || getImageFileIsInProgress()) {
        logMemoryStep("MEMORY_CLEAR_NOTNEEDED");
        return;
    }
    setImageFileNameChanged(false);
    engine::pictures().dropUnused();
    logMemoryStep("MEMORY_CLEAR_COMMON_FILE");
    Operations::ImageFileAdd("common-1.plist");
    loadImageFileName();
}

std::string revenueLabel(double revenue, std::string_view first, std::string_view second, std::string_view kind) {
    // For example, 0.0123 with "a", "b" and "rewarded" gives "0.012300;a;b;rewarded".
    return fmt::format("{:.6f};{};{};{}", revenue, first, second, kind);
}

}  // namespace spades
