// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"
#include "visual/controls/RegexMatch.h"
#include "visual/controls/SymbolValidate.h"
#include "visual/controls/ValueValidate.h"

#include <gtest/gtest.h>

namespace {

struct RegexCase {
    const char16_t* pattern;
    const char16_t* subject;
    bool matches;
};

TEST(RegexMatch, AcceptsOnlyAWholeNonEmptyMatchOfACompilablePattern) {
    const RegexCase cases[] = {
        {u"\\d+", u"2024", true},
        {u"\\d+", u"2024a", false}, // a prefix match is not enough
        {u"\\d+", u"a2024", false}, // nor a match that starts later
        {u"\\d*", u"", false},      // the empty text never passes
        {u"^0$|^0?\\.\\d*$|^[1-9]\\d*\\.?\\d*$", u"0.5", true},
        {u"^0$|^0?\\.\\d*$|^[1-9]\\d*\\.?\\d*$", u"05", false},
        {u"(\\d+)\\.(\\d\\d)", u"12.50", true}, // capturing groups do not spoil a whole match
        {u"([a-", u"a", false},                 // does not compile
        {u"Пасека \\d", u"Пасека 3", true},     // wide text is matched as it is
    };
    for (const RegexCase& c : cases)
        EXPECT_EQ(IsRegexMatch(c.pattern, c.subject), c.matches)
            << "pattern " << text::ToUtf8(c.pattern) << " subject " << text::ToUtf8(c.subject);
}

struct CheckCase {
    const char16_t* candidate;
    bool partial;
    bool passes;
};

void ExpectChecks(IValidate& rule, std::initializer_list<CheckCase> cases) {
    for (const CheckCase& c : cases)
        EXPECT_EQ(rule.Check(c.candidate, c.partial), c.passes)
            << "candidate " << text::ToUtf8(c.candidate) << " partial " << c.partial;
}

TEST(SymbolValidation, DateMaskAcceptsDigitsAndAnyPrefixOfADate) {
    CSymbolValidate date(u"**.**.****");
    ExpectChecks(date, {
                           {u"", true, true},
                           {u"1", true, true},
                           {u"15.0", true, true},
                           {u"15.06.2024", true, true},
                           {u"15.06.2024", false, true},  // the partial flag plays no part
                           {u"1a", true, false},          // a letter where a digit belongs
                           {u"15-06", true, false},       // another character than the mask's own
                           {u"15.06.20245", true, false}, // longer than the mask
                       });
}

TEST(SymbolValidation, HashStandsForALetterOfAnyScript) {
    CSymbolValidate code(u"##-*");
    ExpectChecks(
        code, {{u"Ab-1", true, true}, {u"Жу-7", true, true}, {u"A1", true, false}, {u"Ab-x", true, false}});
}

TEST(ValueValidate, UpperLimitAndSignAreEnforcedWhileTyping) {
    CValueValidate percent(u"0 100");
    ExpectChecks(percent, {
                              {u"0.5", true, true},
                              {u"100", true, true},
                              {u"100.01", true, false},
                              {u"-1", true, false},
                              {u"", true, true},   // no number counts as 0
                              {u"7x", true, true}, // only the leading number counts
                          });
}

TEST(ValueValidate, FinishedValueMustReachTheLowLimit) {
    CValueValidate rule(u"1.5 10");
    ExpectChecks(rule,
                 {{u"1", true, true}, {u"1", false, false}, {u"1.5", false, true}, {u"10", false, true}});
}

TEST(ValueValidate, HighOfMinusOneLiftsTheUpperLimitAndAllowsNegatives) {
    CValueValidate open(u"0 -1");
    ExpectChecks(open, {{u"123456789", true, true}, {u"-42.5", true, true}, {u"0", true, true}});
}

TEST(ValueValidate, NumbersAreComparedInWholeHundredths) {
    EXPECT_EQ(CValueValidate::Hundredths(100.019), 10001);
    EXPECT_EQ(CValueValidate::Hundredths(-0.999), -99);
    EXPECT_DOUBLE_EQ(CValueValidate::LeadingNumber(u"  +3.25kg"), 3.25);
    EXPECT_DOUBLE_EQ(CValueValidate::LeadingNumber(u"-"), 0);
    EXPECT_DOUBLE_EQ(CValueValidate::LeadingNumber(u"1e999"), 0);
}

} // namespace
