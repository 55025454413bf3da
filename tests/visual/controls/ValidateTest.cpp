// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPanel.h"

#include <gtest/gtest.h>

namespace {

// Checks how a control on a panel validates its value against its regex attribute and when the
// rule tooltip shows. Without a regex a value passes; with one, the value must be non-empty and
// match as a whole. A failure raises the tooltip if there is rule text, and a later pass hides it.
TEST(Validate, AControlWithoutARegexAlwaysPasses) {
    ControlPanel panel;
    IControl& edit = panel.Add(Describe(u"edit", u"e", u""));
    EXPECT_TRUE(edit.Validate());
    EXPECT_EQ(edit.GetRuleText(), u"");
}

TEST(Validate, FailureShowsTheRuleTooltipAndAPassHidesIt) {
    ControlPanel panel;
    IControl& edit =
        panel.Add(Describe(u"edit", u"year", u"20",
                           {{u"regex", u"\\d{4}"}, {u"rule_describe", u"Four digits"}, {u"regex", u".*"}}));
    const platform::Tooltip& tip = dynamic_cast<CControl&>(edit).RuleTooltip();
    EXPECT_FALSE(edit.Validate()); // a prefix-free partial match is not enough; the first regex counts
    EXPECT_TRUE(tip.IsActive());
    EXPECT_EQ(tip.GetTitle(), u"Four digits");
    edit.Focus();
    // Two digits join the two already there, which makes the four the regex asks for.
    platform::test::Type(u"24");
    EXPECT_TRUE(edit.Validate());
    EXPECT_FALSE(tip.IsActive());
}

TEST(Validate, EmptyValueNeverPassesARegexEvenOneMatchingEmptyText) {
    ControlPanel panel;
    IControl& edit = panel.Add(Describe(u"edit", u"e", u"", {{u"regex", u".*"}}));
    EXPECT_FALSE(edit.Validate());
    const platform::Tooltip& tip = dynamic_cast<CControl&>(edit).RuleTooltip();
    EXPECT_FALSE(tip.IsActive()); // no rule text, nothing to show
}

} // namespace
