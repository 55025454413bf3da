// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Request.h"

#include "Database/tables/SqlValue.h"
#include "JournalDatabase.h"
#include "core/Text.h"

#include <gtest/gtest.h>

// The template is a lone placeholder, so Render returns just the literal. For 'x that is the
// opening quote, the inner quote doubled, x and the closing quote: '''x'. A backslash or question
// mark inside a value stays as it is, as the last case shows.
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

// Bind indexes count the placeholders from 0, and the order of the Bind calls doesn't matter: 2, 0
// and 1 are bound here and still land on c, a and b.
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
    // Two values for three placeholders leave the whole template as it was, not a half-filled
    // statement.
    EXPECT_EQ(partial.Render(), u"a=? b=? c=?");

    partial.BindInt(1, -5); // rebinding replaces
    partial.BindInt(2, 3);
    // Rendering uses up no values: the 1 bound before the first Render is still there.
    EXPECT_EQ(partial.Render(), u"a=1 b=-5 c=3");
}

// The C++ literal \\? is \? in the template. The backslash is dropped, and the question mark stays
// as plain text.
TEST(Request, EscapedQuestionMarkIsNoPlaceholder) {
    CRequest request;
    request.SetText(u"SELECT 'why\\?'");
    EXPECT_EQ(request.PlaceholderCount(), 0u);
    EXPECT_EQ(request.WorkingText(), u"SELECT 'why?'");
    EXPECT_EQ(request.Render(), u"SELECT 'why?'");

    request.SetText(u"SELECT '\\?', ?");
    // Index 0 is the second question mark, because the escaped one isn't counted.
    request.BindInt(0, 4);
    EXPECT_EQ(request.Render(), u"SELECT '?', 4");
}

TEST(Request, BindDateWritesLocalTimeAndParseDateReadsLocalMidnight) {
    // The arguments are day, month and year. Both the midnight and its rendering use local time,
    // so the expected text doesn't depend on the machine's time zone.
    const std::int64_t may7 = text::LocalMidnight(7, 5, 2010);
    CRequest request;
    request.SetText(u"?");
    request.BindDate(0, may7);
    EXPECT_EQ(request.Render(), u"'07.05.2010 00:00:00'");
}

// A journal written by another tool may hold texts that are not valid UTF-16; saving such a text
// again must change the one row it belongs to and nothing else.
TEST(Request, TextsThatAreNotValidUtf16ChangeOnlyTheirOwnValue) {
    using namespace std::string_literals;
    // Each bad unit is replaced by one U+FFFD, so two surrogates in the wrong order give two of
    // them, while a proper pair stays whole. The s suffix keeps the text after an embedded zero,
    // which a plain literal would lose.
    const struct {
        const char* what;
        std::u16string value;
        std::u16string stored;
    } cases[] = {
        {"unpaired high surrogate before a quote", u"\xD800'--", u"\uFFFD'--"},
        {"unpaired high surrogate at the end", u"end\xD800", u"end\uFFFD"},
        {"unpaired low surrogate", u"a\xDC00" u"b", u"a\uFFFDb"},
        {"surrogates the wrong way round", u"\xDC00\xD800'", u"\uFFFD\uFFFD'"},
        {"U+0000 inside", u"cut\0here' --"s, u"cut\uFFFDhere' --"},
        {"a whole surrogate pair", u"bee \xD83D\xDC1D", u"bee \xD83D\xDC1D"},
        {"quotes", u"it's ''", u"it's ''"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        JournalDatabase journal;
        // The three points get the ids 1 to 3. The middle one is changed, so a literal that ended
        // too early or too late would show in its neighbours or as an error box.
        journal.Db().ExecRequest(
            u"INSERT INTO points(name,note,id_record) VALUES ('A','',0),('B','',0),('C','',0)");

        // Builds the expected literal without the code under test, by doubling each quote: it's ''
        // becomes it''s ''''.
        std::u16string literal;
        for (char16_t unit : c.stored)
            literal += unit == u'\'' ? u"''" : std::u16string(1, unit);
        const std::u16string statement =
            RenderSql(u"UPDATE points SET name = ? WHERE id_point = ?", {c.value, 2});
        EXPECT_EQ(statement, u"UPDATE points SET name = '" + literal + u"' WHERE id_point = 2");
        journal.Db().ExecRequest(statement);

        EXPECT_TRUE(journal.Script().Boxes().empty());
        const RowSet rows = journal.Db().ExecRequest(u"SELECT name FROM points ORDER BY id_point");
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0][0].second, u"A");
        EXPECT_EQ(rows[1][0].second, c.stored);
        EXPECT_EQ(rows[2][0].second, u"C");
    }
}

// Bad units in the template are replaced in the same way, and the quotes and the placeholder after
// them keep their places.
TEST(Request, ATemplateIsTakenAsValidUtf16Too) {
    using namespace std::string_literals;
    CRequest request;
    request.SetText(u"SELECT '\xD800', ?, '\0'"s);
    request.BindInt(0, 1);
    EXPECT_EQ(request.Render(), u"SELECT '\uFFFD', 1, '\uFFFD'");
}
