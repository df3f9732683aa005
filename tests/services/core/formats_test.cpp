/*
 * Pins down the exact output of the helpers that format money and times, edit strings and supply
 * colours. Each test runs a table of inputs and expected results, with the edge cases in the
 * table: rounding at a change of unit, empty arguments and overlapping matches. Several string
 * helpers edit their argument in place, so the loops hand them copies.
 */
#include <gmock/gmock.h>

#include "services/core/colorutils.h"
#include "services/core/money_format.h"
#include "services/core/operations.h"
#include "services/core/stringhelper.h"
#include "services/core/timer_operations.h"

namespace spades {
namespace {

using testing::ElementsAre;

// The long form rounds to a whole number, 999.9 to 1,000, and from 1e9 on drops the last three
// digits for a K. The short form cuts amounts below 1000, and leaves negative ones without a unit.
// It picks the unit before it rounds to one decimal, so 999950 becomes 1000K and not 1M.
TEST(Money, IsWrittenWithCommasOrInShort) {
    struct Case {
        double amount;
        const char* whole;
        const char* brief;
    };
    // clang-format off
    const Case cases[] = {
        {0,            "0",              "0"},
        {999,          "999",            "999"},
        {999.9,        "1,000",          "999"},
        {1000,         "1,000",          "1K"},
        {1050,         "1,050",          "1K"},
        {1099,         "1,099",          "1.1K"},
        {1500,         "1,500",          "1.5K"},
        {9999,         "9,999",          "10K"},
        {10000,        "10,000",         "10K"},
        {10050,        "10,050",         "10.1K"},
        {100000,       "100,000",        "100K"},
        {999949,       "999,949",        "999.9K"},
        {999950,       "999,950",        "1000K"},
        {999999,       "999,999",        "1000K"},
        {1000000,      "1,000,000",      "1M"},
        {2000000,      "2,000,000",      "2M"},
        {1234567,      "1,234,567",      "1.2M"},
        {1e9 - 1,      "999,999,999",    "1000M"},
        {1e9,          "1,000,000K",     "1B"},
        {1e9 + 999,    "1,000,000K",     "1B"},
        {2.5e9,        "2,500,000K",     "2.5B"},
        {999999995903, "999,999,995K",   "1000B"},
        {999999995904, "999,999,995K",   "1T"},
        {1e12,         "1,000,000,000K", "1T"},
        {-1500,        "-1,500",         "-1500"},
        {-999.9,       "-1,000",         "-999"},
    };
    // clang-format on
    for (const Case& each : cases) {
        EXPECT_EQ(moneyFormat::money(each.amount), each.whole);
        // Single precision shows in the short form. The nearest float to 1.05 lies just below it,
        // so 1050 gives 1K, while the one to 10.05 lies just above, so 10050 gives 10.1K. Likewise
        // the float nearest to 1e12 is 999999995904, which is where T begins.
        EXPECT_EQ(moneyFormat::BytesToSize(each.amount), each.brief);
    }
}

// Neither form has an hours part: 3600 seconds are 60:00 and 6000 are 100:00. They differ in
// whether minutes below ten get a leading zero.
TEST(Time, IsWrittenAsMinutesAndSeconds) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "0:00", "00:00"},    {9, "0:09", "00:09"},     {59, "0:59", "00:59"},
        {60, "1:00", "01:00"},   {125, "2:05", "02:05"},   {599, "9:59", "09:59"},
        {600, "10:00", "10:00"}, {3600, "60:00", "60:00"}, {6000, "100:00", "100:00"}};
    for (const auto& [seconds, plain, padded] : cases) {
        EXPECT_EQ(timeconversion::convertToTimeFormat(seconds), plain);
        EXPECT_EQ(timeconversion::convertToHourFormat(seconds), padded);
    }
}

// The search goes on after the inserted text, so replacing "a" by "aa" ends. Matches do not
// overlap: "aaa" holds one "aa" and a rest. An empty search text changes nothing.
TEST(Strings, ReplacingNeverLooksIntoWhatItPutIn) {
    const std::array<std::string, 4> cases[] = {
        {"aaa", "aa", "b", "ba"}, {"a-a", "a", "aa", "aa-aa"}, {"a\nb\n", "\n", "", "ab"}, {"abc", "", "x", "abc"}};
    // Taken by value, because the call below changes the text and the table is const.
    for (auto [text, from, to, expected] : cases) {
        Operations::replaceAll(text, from, to);
        EXPECT_EQ(text, expected);
    }
}

TEST(Strings, SplitAndTrim) {
    // An empty piece between two separators is kept, but the one after a final separator is
    // dropped.
    EXPECT_THAT(stringhelper::splitStringToString("a,,b,", ','), ElementsAre("a", "", "b"));
    // A piece that is not a number becomes 0.
    EXPECT_THAT(stringhelper::splitString("4;-12;x", ';'), ElementsAre(4, -12, 0));
    // The text, the set, and the text trimmed at both ends, at its start only and at its end only.
    const std::array<std::string, 5> cases[] = {
        {" -a b- ", " -", "a b", "a b- ", " -a b"}, {"--", "-", "", "", ""}, {" a ", "", " a ", " a ", " a "}};
    for (const auto& [text, set, both, start, end] : cases) {
        // Trimming changes its argument, so each of the three calls starts from a new copy. An
        // empty set trims nothing, not even spaces.
        std::string trimmed = text;
        EXPECT_EQ(stringhelper::trim(trimmed, set.c_str()), both);
        trimmed = text;
        EXPECT_EQ(stringhelper::ltrim(trimmed, set.c_str()), start);
        trimmed = text;
        EXPECT_EQ(stringhelper::rtrim(trimmed, set.c_str()), end);
    }
}

// The text is not searched again after the first match, and an empty or absent substring leaves it
// alone.
TEST(Strings, OnlyTheFirstOccurrenceIsErased) {
    const std::array<std::string, 3> cases[] = {{"a.0b.0", ".0", "ab.0"}, {"a.0", "", "a.0"}, {"a.0", "x", "a.0"}};
    for (auto [text, sub, expected] : cases) {
        stringhelper::eraseSubStr(text, sub);
        EXPECT_EQ(text, expected);
    }
}

TEST(Colours, AreTheApplicationsOwn) {
    using engine::Color;
    // Skins 0 and 7 are both expected to have the background colour.
    const std::pair<Color, Color> bytes[] = {
        {colorutils::appYellowColor(), {255, 255, 216, 255}}, {colorutils::appBGColor(), {3, 127, 127, 255}},
        {colorutils::getSkinColor(0), {3, 127, 127, 255}},    {colorutils::getSkinColor(7), {3, 127, 127, 255}},
        {colorutils::appPopUpBGColor(), {1, 136, 135, 255}},  {colorutils::baseComponentColor(), {18, 52, 86, 195}},
        {colorutils::simpleHeaderColor(), {10, 71, 73, 233}}, {colorutils::getHeaderBgColor(), {40, 40, 40, 150}},
    };
    for (const auto& [color, expected] : bytes) EXPECT_EQ(color, expected);
    // These two are fractions of one, written as bytes out of 255.
    EXPECT_EQ(colorutils::switchBackColor(), (engine::ColorF{0, 160 / 255.0f, 160 / 255.0f, 1}));
    EXPECT_EQ(colorutils::switchPadColor(), (engine::ColorF{4 / 255.0f, 57 / 255.0f, 57 / 255.0f, 1}));
}

}  // namespace
}  // namespace spades
