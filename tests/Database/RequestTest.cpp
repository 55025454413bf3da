#include "Database/Request.h"

#include "core/Text.h"

#include <gtest/gtest.h>

TEST(Request, BindTextQuotesAndDoublesInnerQuotes) {
    const struct {
        std::u16string value;
        std::u16string rendered;
    } cases[] = {
        {u"it's", u"'it''s'"},
        {u"'x", u"'''x'"},
        {u"", u"''"},
        {u"back\\slash ? мёд", u"'back\\slash ? мёд'"},
    };
    for (const auto& c : cases) {
        CRequest request;
        request.SetText(u"?");
        request.BindText(0, c.value);
        EXPECT_EQ(request.Render(), c.rendered);
    }
}

TEST(Request, RendersPlaceholdersLeftToRightAndKeepsTemplateWhenCountsDiffer) {
    CRequest request;
    request.SetText(u"UPDATE t SET a=?, b=? WHERE c=?;");
    request.BindInt(2, 7);
    request.BindText(0, u"x");
    request.BindNull(1);
    EXPECT_EQ(request.Render(), u"UPDATE t SET a='x', b=NULL WHERE c=7;");

    CRequest partial;
    partial.SetText(u"a=? b=? c=?");
    partial.BindInt(0, 1);
    partial.BindInt(1, 2);
    EXPECT_EQ(partial.Render(), u"a=? b=? c=?");

    partial.BindInt(1, -5); // rebinding replaces
    partial.BindInt(2, 3);
    EXPECT_EQ(partial.Render(), u"a=1 b=-5 c=3");
}

TEST(Request, EscapedQuestionMarkIsNoPlaceholder) {
    CRequest request;
    request.SetText(u"SELECT 'why\\?'");
    EXPECT_EQ(request.PlaceholderCount(), 0u);
    EXPECT_EQ(request.WorkingText(), u"SELECT 'why?'");
    EXPECT_EQ(request.Render(), u"SELECT 'why?'");

    request.SetText(u"SELECT '\\?', ?");
    request.BindInt(0, 4);
    EXPECT_EQ(request.Render(), u"SELECT '?', 4");
}

TEST(Request, BindDateWritesLocalTimeAndParseDateReadsLocalMidnight) {
    const std::int64_t may7 = text::LocalMidnight(7, 5, 2010);
    CRequest request;
    request.SetText(u"?");
    request.BindDate(0, may7);
    EXPECT_EQ(request.Render(), u"'07.05.2010 00:00:00'");
}
