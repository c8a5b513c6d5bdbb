/*
 * Checks that key notation text and key scripts convert into each other, and that a script queued
 * on a headless console can be written out again from the point reading has reached. Two tables
 * drive the parser: one pairs text with the exact entries it must yield, the other pairs bad text
 * with a piece of the error message. The remaining tests run parser and formatter against each
 * other, so a change to one side of the notation shows up as a failed round trip.
 */
#include "console/KeyNotation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/HeadlessConsole.h"

namespace tw {
namespace {

// The code goes in the first byte and 0 in the second. The cast keeps only the low eight bits, so
// codes must stay within 0 to 255; 256 would silently become 0.
KeyScriptEntry Plain(int code) {
  return {Key{static_cast<std::uint8_t>(code), 0}, false};
}
// The first byte stays 0 and the scan code goes in the second. Letters passed here stand for their
// ASCII values: Extended('H') is the pair 0, 72, which is what {Up} must give.
KeyScriptEntry Extended(int scan) {
  return {Key{0, static_cast<std::uint8_t>(scan)}, false};
}
// The flag, not the key, marks a dump; it keeps this entry apart from a key entry such as
// Plain(0).
const KeyScriptEntry kDump{Key{}, true};

struct ParseCase {
  const char* name;
  const char* text;
  KeyScript expected;
};

class KeyNotationParse : public testing::TestWithParam<ParseCase> {};

TEST_P(KeyNotationParse, GivesTheKeys) {
  EXPECT_EQ(ParseKeyNotation(GetParam().text), GetParam().expected);
}

// A doubled opening brace gives one literal brace, and a closing brace outside a name stands for
// itself, so "{{}{{x}" reads as {, }, {, x, }. Each name becomes part of a gtest test name, so it
// must be unique in its table and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyNotationParse,
    testing::Values(
        ParseCase{"Characters", "1a ", {Plain('1'), Plain('a'), Plain(' ')}},
        ParseCase{"LineEndsIgnored", "1\r\n2\n\r3", {Plain('1'), Plain('2'), Plain('3')}},
        ParseCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBFy", {Plain('y')}},
        ParseCase{
            "OrdinaryNames", "{Enter}{Esc}{Tab}{Bksp}", {Plain(13), Plain(27), Plain(9), Plain(8)}},
        ParseCase{"ExtendedNames",
                  "{Up}{Down}{Left}{Right}{PgUp}{PgDn}{Home}{End}{Ins}{Del}",
                  {Extended('H'), Extended('P'), Extended('K'), Extended('M'), Extended('I'),
                   Extended('Q'), Extended('G'), Extended('O'), Extended('R'), Extended('S')}},
        ParseCase{"FunctionKeys", "{F1}{F9}{F10}", {Extended(59), Extended(67), Extended(68)}},
        ParseCase{"Codes", "{#0}{#1}{#223}{#255}", {Plain(0), Plain(1), Plain(223), Plain(255)}},
        ParseCase{"LiteralBraces",
                  "{{}{{x}",
                  {Plain('{'), Plain('}'), Plain('{'), Plain('x'), Plain('}')}},
        ParseCase{"Dump", "1{Dump}{Enter}{Dump}", {Plain('1'), kDump, Plain(13), kDump}},
        ParseCase{"Cp437Characters",
                  "\xE2\x96\x80\xC3\xA9\xE2\x95\x94",  // upper half block, e acute, box corner
                  {Plain(223), Plain(130), Plain(201)}},
        ParseCase{"NonBreakingSpaceIs255", "\xC2\xA0", {Plain(255)}}, ParseCase{"Empty", "", {}}),
    [](const auto& info) { return info.param.name; });

struct ErrorCase {
  const char* name;
  const char* text;
  // Matched as a substring, so a case may leave out the line number or the end of the message.
  const char* message_part;
};

class KeyNotationError : public testing::TestWithParam<ErrorCase> {};

TEST_P(KeyNotationError, IsAUsageErrorNamingThePlace) {
  try {
    ParseKeyNotation(GetParam().text);
    // Reached only when the parser accepts the text. An exception of another type is not caught
    // here and fails the test through gtest.
    FAIL() << "no error for " << GetParam().text;
  } catch (const UsageError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(GetParam().message_part));
  }
}

// Columns start at 1 and count characters, not bytes: in the two-accents case the bad character
// begins at the fifth byte but is reported at column 3. Errors in a name point at its opening
// brace, so "12{Return}" also gives column 3.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyNotationError,
    testing::Values(
        ErrorCase{"UnknownName", "12{Return}", "line 1, column 3: unknown key name {Return}"},
        ErrorCase{"NamesAreExact", "{enter}", "unknown key name {enter}"},
        ErrorCase{"EmptyBraces", "{}", "column 1: unknown key name {}"},
        ErrorCase{"UnclosedAtEnd", "ab\n{Enter", "line 2, column 1: \"{\" without its closing"},
        ErrorCase{"UnclosedAtLineEnd", "{Ent\ner}", "line 1, column 1: \"{\" without"},
        ErrorCase{"CodeTooLarge", "{#256}", "{#256} is not a code from 0 to 255"},
        ErrorCase{"CodeNegative", "{#-1}", "{#-1} is not a code"},
        ErrorCase{"CodeNotANumber", "{#1a}", "{#1a} is not a code"},
        ErrorCase{"ColumnsCountCharacters", "\xC3\xA9\xC3\xA9\xE2\x82\xAC",
                  "line 1, column 3: \"\xE2\x82\xAC\" has no code-page-437 code"},
        ErrorCase{"NotUtf8", "ab\xFF", "line 1, column 3: bytes that are not UTF-8"},
        ErrorCase{"TruncatedUtf8", "x\xE2\x96", "column 2: bytes that are not UTF-8"},
        // Forms a decoder must refuse although their bits would make a character.
        ErrorCase{"OverlongDigit", "x\xC0\xB1", "column 2: bytes that are not UTF-8"},
        ErrorCase{"OverlongBrace", "\xC1\xBB", "column 1: bytes that are not UTF-8"},
        ErrorCase{"OverlongThreeBytes", "\xE0\x80\xB1", "column 1: bytes that are not UTF-8"},
        ErrorCase{"OverlongFourBytes", "\xF0\x82\x82\xAC", "column 1: bytes that are not UTF-8"},
        ErrorCase{"Surrogate", "ab\xED\xA0\x80", "column 3: bytes that are not UTF-8"},
        ErrorCase{"LowSurrogate", "\xED\xBF\xBF", "column 1: bytes that are not UTF-8"},
        ErrorCase{"TheLastCodeIsUtf8", "\xF4\x8F\xBF\xBF", "has no code-page-437 code"},
        ErrorCase{"PastTheLastCode", "\xF4\x90\x80\x80", "column 1: bytes that are not UTF-8"}),
    [](const auto& info) { return info.param.name; });

// A headless run hands its unread keys on in key notation: what the
// successor parses must be exactly what was left, dumps and all.
TEST(KeyNotationFormat, ReadsBackAsTheScriptItWasMadeFrom) {
  KeyScript every_key;
  // Takes in the codes that cannot stand for themselves in the text, such as the opening brace and
  // the line ends, which the parser skips when they appear bare.
  for (int code = 0; code <= 255; ++code) every_key.push_back(Plain(code));
  for (int scan :
       std::initializer_list<int>{'H', 'P', 'K', 'M', 'I', 'Q', 'G', 'O', 'R', 'S', 59, 64, 68})
    every_key.push_back(Extended(scan));
  every_key.push_back(kDump);
  EXPECT_EQ(ParseKeyNotation(FormatKeyNotation(every_key)), every_key);
  // The round trip would accept any spelling that parses, so this fixes the spelling itself: names
  // where there are some, and {#10} for a code that would be lost as a bare line end.
  EXPECT_EQ(FormatKeyNotation({Plain('a'), Plain('{'), Plain(13), kDump, Plain(10), Extended('I')}),
            "a{{{Enter}{Dump}{#10}{PgUp}");
}

TEST(KeyNotationFormat, PendingScriptIsWhatReadKeyHasNotReached) {
  HeadlessConsole console;
  QueueKeyScript(console, ParseKeyNotation("12{Dump}{Esc}y"));
  console.ReadKey();
  EXPECT_EQ(FormatKeyNotation(PendingKeyScript(console)), "2{Dump}{Esc}y");
  // This read takes the 2. The next one goes through the dump and takes Esc in the same call, so
  // three reads use up four entries and leave only y.
  console.ReadKey();
  console.ReadKey();  // passes the dump
  EXPECT_EQ(FormatKeyNotation(PendingKeyScript(console)), "y");
}

}  // namespace
}  // namespace tw
