// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfTools.h"
#include "PrintFixture.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "print/ColonyCard.h"
#include "print/Pedigree.h"
#include "print/TableDocument.h"
#include "print/YardSheet.h"
#include "views/tables/ViewTable.h"

#include <iterator>
#include <regex>
#include <sstream>

namespace {

// Prints colony cards, yard sheets, pedigrees and a long table to PDF and reads the files back,
// once in Russian and once in English. Each case makes a document, writes it with WritePdf and
// checks the extracted text, along with fonts, page size or page count where they matter. Captions
// are looked up in the language under test, while names, dates and figures of the sample journal
// are written out. Patterns put " +" between columns because the extracted text pads them with a
// varying number of spaces. The language suffix keeps the output files of the two runs apart.
std::string Utf8(TextId id) {
    return text::ToUtf8(GetText(id));
}

// Every font of the PDF is embedded: pdffonts' "emb" column says "yes" on each font's line.
void ExpectFontsEmbedded(const std::filesystem::path& pdf) {
    const std::string fonts = PdfFonts(pdf);
    EXPECT_NE(fonts.find("Liberation"), std::string::npos) << fonts;
    std::istringstream lines(fonts);
    std::string line;
    int fontLines = 0;
    while (std::getline(lines, line)) {
        // Skips the two heading lines of the listing and blank lines; rfind with position 0 tests
        // whether the line begins with the text.
        if (line.rfind("name", 0) == 0 || line.rfind("---", 0) == 0 || line.empty())
            continue;
        ++fontLines;
        // Reads the line from its end: three yes/no columns and the two numbers of the object id.
        // The first of the three must be yes; the other two may be either.
        EXPECT_TRUE(std::regex_search(line, std::regex(R"(\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+$)")))
            << line;
    }
    // Without this, a listing with no font lines at all would pass, since the loop would have
    // checked nothing.
    EXPECT_GT(fontLines, 0);
}

// The pattern may match anywhere in the text. A caption that can hold characters special to
// regular expressions has to go through Literal first.
bool HasRow(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

// A text to find as it is within a pattern.
std::string Literal(const std::string& text) {
    // Puts a backslash before each special character; in the replacement, $& stands for the
    // character matched. "(a.b)" becomes "\(a\.b\)".
    return std::regex_replace(text, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
}

} // namespace

TEST_P(PrintInBothLanguages, ColonyCardShowsTheFamilyItsHivesItsQueensLineAndItsLastInspections) {
    auto card = MakeColonyCard(1);
    const auto pdf = WritePdf(*card, "colony-card-" + GetParam().suffix);
    const std::string text = PdfText(pdf);
    for (const std::string& piece :
         {Utf8(text_id::kColonyCard) + ": Amber", std::string("Linden Grove"), std::string("calm"),
          Utf8(text_id::kColumnBase + 9), text::ToUtf8(GetText(text_id::kHousingTypeBase + 1)),
          text::ToUtf8(GetText(text_id::kFrameTypeBase + 2)), std::string("Queen A"), std::string("Mila"),
          std::string("Gala"), Utf8(text_id::kGrandmother), Utf8(text_id::kLastInspections),
          std::string("15.05.2024"), std::string("01.05.2024"), std::string("first")})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    // The hives and their types; the inspections newest first with frames and strength; each one's hive
    // figures (honey, brood, open, capped, marketable honey).
    EXPECT_TRUE(HasRow(text, "Dadant 2 +" + Literal(text::ToUtf8(GetText(text_id::kHousingTypeBase + 3)))))
        << text;
    // The space that ends the pattern closes the last number, so a strength of 7 is not confused
    // with 70.
    EXPECT_TRUE(HasRow(text, R"(15\.05\.2024 +9 +7 )")) << text;
    EXPECT_LT(text.find("15.05.2024"), text.find("01.05.2024"));
    // The columns are honey, brood, open, capped and marketable honey. Brood is open plus capped
    // in these rows: 5 = 2 + 3, then 1 = 0 + 1 and 3 = 1 + 2. A change to the sample figures has
    // to keep that.
    EXPECT_TRUE(HasRow(text, R"(Dadant 1 +6 +5 +2 +3 +1)")) << text;
    EXPECT_TRUE(HasRow(text, R"(Dadant 2 +2 +1 +0 +1 +0)")) << text;
    EXPECT_TRUE(HasRow(text, R"(Dadant 1 +4 +3 +1 +2 +0)")) << text;
    // Olga, five generations up, is no part of a card.
    EXPECT_EQ(text.find("Olga"), std::string::npos);
    ExpectFontsEmbedded(pdf);
    RenderPages(pdf, "colony-card-" + GetParam().suffix);
}

TEST_P(PrintInBothLanguages, CyrillicNamesAndFiguresComeOutAsTextAndOnTheLetterPaperAsked) {
    auto card = MakeColonyCard(2);
    // The paper is passed explicitly here; the yard sheet, written without one, comes out as A4.
    const auto pdf = WritePdf(*card, "colony-card-cyrillic-" + GetParam().suffix, platform::Paper::Letter);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Медуница"), std::string::npos) << text;
    EXPECT_NE(text.find("Заречье"), std::string::npos) << text;
    EXPECT_TRUE(HasRow(text, R"(15\.05\.2024 +11 +9 )")) << text;
    EXPECT_TRUE(HasRow(text, R"(Улей 7 +13 +4 +2 +2 +0)")) << text;
    // Her queen bee Ida, and Ida's mother.
    EXPECT_TRUE(HasRow(text, Utf8(text_id::kQueenBeeTextBase + 9) + " +Ida")) << text;
    EXPECT_NE(text.find("Queen A"), std::string::npos) << text;
    // The heading is compared as a whole only in Russian, where caption and name are both
    // Cyrillic; in English the name alone is checked above.
    if (Russian()) {
        EXPECT_NE(text.find("Карточка семьи: Медуница"), std::string::npos) << text;
    }
    EXPECT_NE(PdfPageSize(pdf).find("(letter)"), std::string::npos) << PdfPageSize(pdf);
    ExpectFontsEmbedded(pdf);
}

TEST_P(PrintInBothLanguages, YardSheetHasARowPerFamilyWithItsLastFiguresAndABoxPerShownField) {
    auto sheet = MakeYardSheet(1);
    const auto pdf = WritePdf(*sheet, "yard-sheet-" + GetParam().suffix);
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find(Utf8(text_id::kYardSheet) + ": Linden Grove"), std::string::npos) << text;
    // Amber's last inspection: 9 frames, strength 7, honey and brood summed over its two hives.
    EXPECT_TRUE(HasRow(text, R"(Amber +15\.05\.2024 +9 +7 +8 +6)")) << text;
    EXPECT_EQ(text.find("Медуница"), std::string::npos) << "a family of another point";
    // A box for the figures every inspection has, the switched-on fields and the user field.
    for (const std::string& caption : {Utf8(text_id::kColumnBase + 10), std::string("Weather")})
        EXPECT_NE(text.find(caption), std::string::npos) << caption << "\n" << text;
    // On its side: wider than tall.
    EXPECT_TRUE(HasRow(PdfPageSize(pdf), R"(^842 x 595 pts \(A4\))")) << PdfPageSize(pdf);
    ExpectFontsEmbedded(pdf);
    RenderPages(pdf, "yard-sheet-" + GetParam().suffix);
}

TEST_P(PrintInBothLanguages, PedigreeGoesUpFiveGenerationsAndListsTheDaughters) {
    auto pedigree = MakePedigree(1);
    const auto pdf = WritePdf(*pedigree, "pedigree-" + GetParam().suffix);
    const std::string text = PdfText(pdf);
    // Each ancestor under her generation's name, in order up the line.
    std::size_t at = 0;
    for (const char* name : {"Queen A", "Mila", "Gala", "Vera", "Zoya", "Olga"}) {
        // Each search starts where the previous name was found, so the names must appear in this
        // order and not merely somewhere on the page.
        const std::size_t found = text.find(name, at);
        EXPECT_NE(found, std::string::npos) << name << "\n" << text;
        // A missing name leaves the position as it was, so the names after it are still checked
        // and reported on their own.
        at = found == std::string::npos ? at : found;
    }
    for (TextId generation :
         {text_id::kGrandmother, text_id::kGreatGrandmother, text_id::kGreatGreatGrandmother})
        EXPECT_NE(text.find(Utf8(generation)), std::string::npos) << Utf8(generation);
    EXPECT_NE(text.find(Utf8(text_id::kDaughters)), std::string::npos);
    EXPECT_TRUE(HasRow(text, R"(Ida +01\.06\.2024)")) << text;
    EXPECT_TRUE(HasRow(text, R"(Ада +02\.06\.2024)")) << text;
    ExpectFontsEmbedded(pdf);
    RenderPages(pdf, "pedigree-" + GetParam().suffix);
}

TEST_P(PrintInBothLanguages, LongTableRunsOverPagesWithItsHeadingOnEachAndItsPageNumbers) {
    // The order matters: the families are added before the journal is opened, and the point is
    // expanded and selected before the table is fetched, so that the table shows that point's
    // families.
    AddFamilies(1, 150);
    OpenJournal();
    ExpandPoint(1);
    ClickTreeItem({KIND_POINT, 1});
    CViewTable& table = Table();
    // The document is built from the drawer of the grid on screen, so it prints the table as the
    // window has it.
    auto document = MakeTableDocument(table.PrintTitle(), table.GridWindow().Grid().Drawer());
    const auto pdf = WritePdf(*document, "table-families-" + GetParam().suffix);
    const int pages = PdfPages(pdf);
    // Three pages give at least one that is neither first nor last.
    ASSERT_GE(pages, 3);
    const std::string typeCaption = Utf8(text_id::kColumnBase + 3);
    int rows = 0;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PdfText(pdf, page);
        // Exactly one: the heading is repeated on each page but not printed twice on it.
        EXPECT_EQ(Occurrences(text, typeCaption), 1) << text;
        std::string pageOf = Utf8(text_id::kPrintPageOf);
        // The text must contain both marks: find would otherwise return npos, and replace throws
        // for a position past the end.
        pageOf.replace(pageOf.find("%1"), 2, std::to_string(page));
        pageOf.replace(pageOf.find("%2"), 2, std::to_string(pages));
        EXPECT_NE(text.find(pageOf), std::string::npos) << pageOf;
        const std::regex row(R"(Colony \d+)");
        // Counts the matches on this page and adds them up over the pages. Amber's row does not
        // match, so the total is the 150 added families without her.
        rows += static_cast<int>(
            std::distance(std::sregex_iterator(text.begin(), text.end(), row), std::sregex_iterator()));
    }
    // Every family once, none lost at a page break nor printed twice; Amber as well.
    EXPECT_EQ(rows, 150);
    const std::string all = PdfText(pdf);
    // The word boundary ends the number, so "Colony 1" does not also match Colony 10 or Colony
    // 150.
    for (const char* name : {R"(Colony 1\b)", R"(Colony 75\b)", R"(Colony 150\b)", "Amber"}) {
        const std::regex pattern(name);
        EXPECT_EQ(
            std::distance(std::sregex_iterator(all.begin(), all.end(), pattern), std::sregex_iterator()), 1)
            << name;
    }
    RenderPages(pdf, "table-families-" + GetParam().suffix);
}

// The suffix names the test instances as well as the files, and GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BothLanguages, PrintInBothLanguages,
                         testing::Values(PrintLanguage{u"Русский", "ru"}, PrintLanguage{u"English", "en"}),
                         [](const testing::TestParamInfo<PrintLanguage>& info) { return info.param.suffix; });
