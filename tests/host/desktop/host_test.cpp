/*
 * Runs the built game as a child process through Program and judges it from outside, by exit code,
 * printed text and the files it leaves. Runs that should fail go through expectRefusal(), with
 * code 2 for a bad option and 1 for something the machine lacks. Runs that should work are awaited
 * until the main menu is traced, and mostly ended with a signal after that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "host/desktop/program.h"

namespace spades::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The first thing that the main menu reports.
constexpr const char* kMainMenu = "Main Screen";

// Waits for the end first, so that both texts are complete when they are read. Counting line
// breaks holds the message to exactly one finished line, and standard output must stay empty.
void expectRefusal(Program& program, int exitCode, const std::string& advice) {
    EXPECT_EQ(program.waitForExit(), exitCode);
    EXPECT_THAT(program.errors(), HasSubstr(advice));
    EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    EXPECT_EQ(program.output(), "");
}

TEST(DesktopHost, HelpAndVersionNeedNoDisplayAndLeaveNoFiles) {
    Program help({"--help"}, {{"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(help.waitForExit(), 0);
    for (const char* option : {"--size", "--lang", "--locale", "--data-dir", "--ads", "--trace", "Ctrl+R"}) {
        EXPECT_THAT(help.output(), HasSubstr(option));
    }
    EXPECT_FALSE(fs::exists(help.home() + ".local"));

    Program version({"--version"}, {{"SDL_VIDEODRIVER", ""}});
    EXPECT_EQ(version.waitForExit(), 0);
    EXPECT_THAT(version.output(), testing::MatchesRegex("Spades [0-9.]+\n"));
}

TEST(DesktopHost, ABadOptionIsNamedInOneLine) {
    // The first word of a case is the option that the message must name; the last one labels the
    // case in a failure. Among the sizes are a missing half, a zero, trailing text and a number
    // too large for 32 bits.
    const std::vector<std::string> lines[] = {
        {"--coins"},
        {"--size"},
        {"--size", "540"},
        {"--size", "540x"},
        {"--size", "0x960"},
        {"--size", "540x960x"},
        {"--size", "99999999999x960"},
        {"--lang", "english"},
        {"--ads", "some"},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.back());
        Program program(line);
        expectRefusal(program, 2, line.front());
    }
}

TEST(DesktopHost, WhatTheMachineLacksIsSaidInOneLine) {
    // The child gets just the variables that Program lists, so DISPLAY is absent in the first case
    // even when the tests run on a desktop. An empty HOME removes the variable, which leaves the
    // game no place for its data unless --data-dir names one.
    const struct {
        std::vector<std::string> arguments;
        Program::Environment environment;
        const char* advice;
    } cases[] = {
        {{}, {{"SDL_VIDEODRIVER", ""}}, "set DISPLAY"},
        {{}, {{"SDL_VIDEODRIVER", ""}, {"DISPLAY", "/nowhere:0"}}, "set DISPLAY"},
        {{}, {{"SDL_VIDEODRIVER", "dummy"}}, "graphics driver"},
        {{}, {{"HOME", ""}}, "--data-dir"},
        {{"--data-dir", "/dev/null/spades"}, {}, "cannot write to /dev/null/spades"},
        {{"--data-dir", "/proc"}, {}, "cannot write to /proc"},
    };
    for (const auto& [arguments, environment, advice] : cases) {
        SCOPED_TRACE(advice);
        Program program(arguments, environment);
        expectRefusal(program, 1, advice);
    }
}

TEST(DesktopHost, MissingResourcesAreSaidInOneLine) {
    const fs::path built = TestDevice::resourceRoot();
    const fs::path moved = built / "without-resources";
    fs::create_directory(moved);
    fs::copy(built / "spades", moved, fs::copy_options::overwrite_existing);
    // The copy stands in a folder without resources, but still needs the shared libraries beside
    // the original, hence LD_LIBRARY_PATH. Otherwise the loader could fail before the game has a
    // chance to say anything.
    Program program({}, {{"LD_LIBRARY_PATH", built}}, moved / "spades");
    expectRefusal(program, 1, "scripts/play");
    fs::remove_all(moved);
}

TEST(DesktopHost, ASignalSendsTheGameToTheBackgroundAndEndsItWell) {
    for (const int signal : {SIGINT, SIGTERM}) {
        Program game({"--trace"});
        ASSERT_TRUE(game.waitFor(kMainMenu)) << game.errors();
        // Code 0 shows that the game handled the signal and left by itself; killed by SIGTERM it
        // would give 128 + 15 = 143.
        EXPECT_EQ(game.endWith(signal), 0);
        EXPECT_THAT(game.output(), HasSubstr("APPLICATION_DIDENTERBACKGROUND"));
        EXPECT_EQ(game.errors(), "");
        EXPECT_FALSE(engine::Store(game.home() + ".local/share/spades/store.sqlite").contents().empty());
    }
}

TEST(DesktopHost, ADataFolderServesOneGameAtATimeAndIsFreeAfterACrash) {
    const TemporaryFolder data;
    // XDG_DATA_HOME makes this game use the "spades" folder inside data, the same one that the
    // others are given in full by --data-dir.
    Program first({"--trace"}, {{"XDG_DATA_HOME", data.path()}});
    ASSERT_TRUE(first.waitFor(kMainMenu));
    Program second({"--data-dir", data.path() + "spades"});
    expectRefusal(second, 1, "another game");

    // SIGKILL cannot be caught, so the first game has no chance to release the folder itself. The
    // third one must start all the same.
    EXPECT_EQ(first.endWith(SIGKILL), 128 + SIGKILL);
    Program third({"--trace", "--data-dir", data.path() + "spades"});
    EXPECT_TRUE(third.waitFor(kMainMenu));
}

TEST(DesktopHost, ADataFolderThatIsALinkToNowhereIsMadeWhereTheLinkLeads) {
    const struct {
        const char* what;
        const char* given;
        std::vector<std::pair<const char*, std::string>> links;
    } cases[] = {
        {"a link", "link", {{"link", "elsewhere/spades"}}},
        {"a link with a slash after it", "link/", {{"link", "elsewhere/spades"}}},
        {"a chain of links", "link", {{"link", "a"}, {"a", "b"}, {"b", "elsewhere/spades"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TemporaryFolder data;
        // The targets are relative to the folder of the link, and "elsewhere" does not exist yet,
        // so the game has to create both levels. Afterwards the link must still be a link, not a
        // folder put in its place.
        for (const auto& [link, target] : c.links) fs::create_symlink(target, data.path() + link);
        Program game({"--trace", "--data-dir", data.path() + c.given});
        ASSERT_TRUE(game.waitFor(kMainMenu)) << game.errors();
        EXPECT_EQ(game.endWith(SIGTERM), 0);
        EXPECT_EQ(game.errors(), "");
        EXPECT_TRUE(fs::is_regular_file(data.path() + "elsewhere/spades/store.sqlite"));
        EXPECT_TRUE(fs::is_symlink(data.path() + "link"));
    }
}

TEST(DesktopHost, ADataFolderThatIsALoopOfLinksIsRefusedInOneLine) {
    const TemporaryFolder data;
    fs::create_symlink("hop", data.path() + "link");
    fs::create_symlink("link", data.path() + "hop");
    Program game({"--data-dir", data.path() + "link"});
    expectRefusal(game, 1, "cannot write to " + data.path() + "link");
}

TEST(DesktopHost, WithoutASoundCardTheGameRuns) {
    Program game({"--trace"}, {{"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "absent"}});
    ASSERT_TRUE(game.waitFor(kMainMenu));
    EXPECT_EQ(game.endWith(SIGTERM), 0);
    EXPECT_EQ(game.errors(), "no sound device was found: playing without sound\n");
}

// The reminders that every start arms carry a text in the game's language.
TEST(DesktopHost, TheLanguageIsTheSystemsUnlessOneIsGiven) {
    const auto reminder = [](std::vector<std::string> arguments, const char* system) {
        arguments.emplace_back("--trace");
        Program game(std::move(arguments), {{"LANG", system}});
        EXPECT_TRUE(game.waitFor(kMainMenu));
        const std::string trace = game.output();
        // Cuts out the traced call up to the end of its line. Without such a call find() gives
        // npos and substr() throws, which fails the test instead of comparing two empty texts.
        const std::size_t start = trace.find("showLocalNotification");
        return trace.substr(start, trace.find('\n', start) - start);
    };
    const std::string german = reminder({}, "de_DE.UTF-8");
    // The option wins over a French system, and its capitals do not matter.
    EXPECT_EQ(reminder({"--lang", "DE"}, "fr_FR.UTF-8"), german);
    EXPECT_NE(reminder({}, "C"), german);
}

}  // namespace
}  // namespace spades::test
