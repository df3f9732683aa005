#include <filesystem>

#include "engine/core/files.h"
#include "support/match/blind_table.h"
#include "support/match/match_fixture.h"

namespace spades::test {
namespace {

using SavedGameReplay = MatchFixture;

// The folder holds the fuzzer's seeds, named "sound_...", which also pin the format, and what it has found.
TEST_F(SavedGameReplay, EveryStoredDocumentIsPlayedOutOrRefused) {
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(SPADES_SAVED_GAMES)) {
        const std::string name = entry.path().filename();
        SCOPED_TRACE(name);
        const bool accepted = playOutSavedGame(engine::readWholeFile(entry.path()).value());
        EXPECT_TRUE(accepted || !name.starts_with("sound_"));
        ++replayed;
    }
    EXPECT_GT(replayed, 0);
}

}  // namespace
}  // namespace spades::test
