// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/layout/GridLayoutDocument.h"

#include "TempWorkDir.h"
#include "grid/layout/LayoutStores.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks how sizes and sort choices travel between the global layout stores and table.xml. Load
// replaces the contents of the stores with what the file holds, and Save writes the stores back,
// so a test loads first and changes the stores afterwards. Each test works on a relative file name
// in its own work directory and compares either the exact bytes written or the maps read back.
// Damaged, odd and unwritable files are covered as well as good ones.
class GridLayoutDocumentTest : public testing::Test {
protected:
    void SetUp() override {
        // Starts the stores with entries that no test file contains, so a load that leaves old
        // contents in place is noticed.
        ColumnWidthStore() = {{999, 1}};
        RowHeightStore() = {{9, {{9, 9}}}};
    }

    static void LoadFromFile() { CGridLayoutDocument("table.xml").Load(); }

    // The stores are filled after Load, which would otherwise overwrite them, and with their keys
    // out of order, so that ascending output cannot come from the order of entry. In the row
    // heights the outer key is the row's type and the inner one its id.
    static std::string SaveStores() {
        CGridLayoutDocument document("table.xml");
        document.Load();
        ColumnWidthStore() = {{257, 120}, {256, 80}};
        RowHeightStore() = {{2, {{7, 60}, {3, 50}}}, {1, {{4, 44}}}};
        document.Save();
        return ReadFileBytes("table.xml");
    }

    TempWorkDir m_dir;
};

TEST_F(GridLayoutDocumentTest, StartingWithoutAFileCreatesAnEmptyLayout) {
    LoadFromFile();
    EXPECT_TRUE(ColumnWidthStore().empty());
    EXPECT_TRUE(RowHeightStore().empty());
    EXPECT_EQ(ReadFileBytes("table.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table/>\n");
}

TEST_F(GridLayoutDocumentTest, SavingWritesHeadersFirstThenRowsInAscendingOrder) {
    // Rows are ordered by type first and id second, which is why id 4 of type 1 comes before id 3
    // of type 2.
    EXPECT_EQ(SaveStores(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<table>\n"
                            "    <header id=\"256\" size=\"80\"/>\n"
                            "    <header id=\"257\" size=\"120\"/>\n"
                            "    <cell_row id=\"4\" type=\"1\" size=\"44\"/>\n"
                            "    <cell_row id=\"3\" type=\"2\" size=\"50\"/>\n"
                            "    <cell_row id=\"7\" type=\"2\" size=\"60\"/>\n"
                            "</table>\n");
}

TEST_F(GridLayoutDocumentTest, SavedSizesComeBackOnTheNextStart) {
    SaveStores();
    // With the stores emptied, the sizes compared below can only come from the file.
    ColumnWidthStore().clear();
    RowHeightStore().clear();
    LoadFromFile();
    EXPECT_EQ(ColumnWidthStore(), (ColumnWidthMap{{256, 80}, {257, 120}}));
    EXPECT_EQ(RowHeightStore(), (RowHeightMap{{1, {{4, 44}}}, {2, {{3, 50}, {7, 60}}}}));
}

// The order a user chose for each table: after the sizes, by table; an element without a usable table or
// column is no choice.
TEST_F(GridLayoutDocumentTest, TableOrdersAreWrittenAfterTheSizesAndComeBack) {
    CGridLayoutDocument document("table.xml");
    document.Load();
    EXPECT_TRUE(SortChoiceStore().empty());
    ColumnWidthStore() = {{256, 80}};
    SortChoiceStore() = {{512, {515, true}}, {256, {256, false}}};
    document.Save();
    EXPECT_EQ(ReadFileBytes("table.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                          "<table>\n"
                                          "    <header id=\"256\" size=\"80\"/>\n"
                                          "    <sort table=\"256\" column=\"256\" descending=\"0\"/>\n"
                                          "    <sort table=\"512\" column=\"515\" descending=\"1\"/>\n"
                                          "</table>\n");
    SortChoiceStore().clear();
    LoadFromFile();
    EXPECT_EQ(SortChoiceStore(), (SortChoiceMap{{256, {256, false}}, {512, {515, true}}}));

    // Column "x" and table 0 make their elements void. Table 778 has no descending attribute and
    // so counts as ascending. Table 512 appears twice, and the later element wins.
    WriteFileBytes("table.xml", R"(<table>
  <sort table="768" column="x" descending="1"/>
  <sort table="0" column="770"/>
  <sort table="778" column="779"/>
  <sort table="512" column="513" descending="1"/>
  <sort table="512" column="516" descending="0"/>
</table>)");
    LoadFromFile();
    EXPECT_EQ(SortChoiceStore(), (SortChoiceMap{{512, {516, false}}, {778, {779, false}}}));
}

TEST_F(GridLayoutDocumentTest, RowsBeforeAndAfterHeadersAreAllReadAndForeignElementsDropped) {
    WriteFileBytes("table.xml", R"(<?xml version="1.0"?>
<table>
  <cell_row id="1" type="2" size="50"/>
  <header id="512" size="90"/>
  <note text="kept only in memory"/>
  <cell_row id="2" type="2" size="55"/>
  <cell_row id="1" type="2" size="65"/>
  <header id="513" size="abc"/>
  <header id="x" size="70"/>
  <cell_row id="3" type="1.5" size="20000"/>
  <cell_row id="4" type="2" size="12px"/>
  <cell_row id="5" type="2" size="99999999999"/>
</table>)");
    CGridLayoutDocument document("table.xml");
    document.Load();
    // Text that is not a number reads as 0, as an id as well as a size: "x" becomes header 0 with
    // size 70, and "abc" gives header 513 the size 0.
    EXPECT_EQ(ColumnWidthStore(), (ColumnWidthMap{{0, 70}, {512, 90}, {513, 0}}));
    // Type "1.5" and the sizes "12px", 20000 and 99999999999 all read as 0 too, yet their entries
    // stay. Row 1 of type 2 appears twice and keeps the later 65.
    EXPECT_EQ(RowHeightStore(), (RowHeightMap{{0, {{3, 0}}}, {2, {{1, 65}, {2, 55}, {4, 0}, {5, 0}}}}));
    document.Save();
    const std::string saved = ReadFileBytes("table.xml");
    EXPECT_EQ(saved.find("note"), std::string::npos);
    // The last header stands before the first row, so all headers were moved ahead of the rows
    // although the file mixed them.
    EXPECT_LT(saved.rfind("<header"), saved.find("<cell_row"));
}

TEST_F(GridLayoutDocumentTest, BrokenFilesStartWithDefaultsAndAreReplaced) {
    const std::string deep = std::string(5000, '<') + "table";
    // The wrong end tag comes after 200000 entries, so the error shows up only once all of them
    // have been read; none may be left in the stores.
    std::string manyEntries = "<table>";
    for (int i = 0; i < 200000; ++i)
        manyEntries += "<cell_row id=\"" + std::to_string(i) + "\" type=\"3\" size=\"1e99999\"/>";
    manyEntries += "</tabl>";
    // The text with zero bytes is given its length, 6, because a plain literal would end at the
    // first zero.
    const std::string cases[] = {
        "",
        "this is not XML",
        "<table><header id=\"1\" size=\"5\">",
        "<?xml version=\"1.0\"?>\n<!-- only a comment -->",
        std::string("\xff\xfe<\0t\0", 6),
        deep,
        std::string(200000, '<'),
        manyEntries,
    };
    for (const std::string& content : cases) {
        WriteFileBytes("table.xml", content);
        LoadFromFile();
        // Only the first 40 characters go into the failure message, since some cases are hundreds
        // of thousands long.
        EXPECT_TRUE(ColumnWidthStore().empty()) << content.substr(0, 40);
        EXPECT_TRUE(RowHeightStore().empty()) << content.substr(0, 40);
    }
}

// Found by fuzzing: the reader takes text and elements around the root, and writing them back made a
// file that is not XML, whose sizes the next start could lose. What was loaded is written well-formed.
TEST_F(GridLayoutDocumentTest, StrayContentAroundTheRootIsNotWrittenBack) {
    const std::string layout =
        R"(<table><header id="256" size="75"/><cell_row id="4" type="1" size="44"/></table>)";
    // The second table in one case holds header 257, which must not be taken in: only the first
    // root counts. Another case declares a different encoding, which the saved file replaces with
    // UTF-8.
    const std::string cases[] = {
        layout + "x<note/>",
        layout + "\n<table><header id=\"257\" size=\"5\"/></table>",
        "stray text" + layout,
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + layout + "<!-- c -->x<![CDATA[y]]>",
        "<!DOCTYPE table>" + layout + "<!DOCTYPE other><table/>",
    };
    // Every case has to end in these same bytes, whatever surrounded the root.
    const std::string wellFormed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                   "<table>\n"
                                   "    <header id=\"256\" size=\"75\"/>\n"
                                   "    <cell_row id=\"4\" type=\"1\" size=\"44\"/>\n"
                                   "</table>\n";
    for (const std::string& content : cases) {
        SCOPED_TRACE(content);
        WriteFileBytes("table.xml", content);
        CGridLayoutDocument document("table.xml");
        document.Load();
        EXPECT_EQ(ColumnWidthStore(), (ColumnWidthMap{{256, 75}}));
        document.Save();
        EXPECT_EQ(ReadFileBytes("table.xml"), wellFormed);

        // A second start from the rewritten file must give the same sizes, so nothing was lost in
        // the saving.
        ColumnWidthStore().clear();
        LoadFromFile();
        EXPECT_EQ(ColumnWidthStore(), (ColumnWidthMap{{256, 75}}));
        EXPECT_EQ(RowHeightStore(), (RowHeightMap{{1, {{4, 44}}}}));
    }
}

TEST_F(GridLayoutDocumentTest, AFileWithoutRootStillSavesTheSizes) {
    // The file has no root element to write into, so saving has to supply one.
    WriteFileBytes("table.xml", "<?xml version=\"1.0\"?>\n<!-- only a comment -->\n");
    CGridLayoutDocument document("table.xml");
    document.Load();
    // Set after Load, which would discard it.
    ColumnWidthStore()[256] = 75;
    document.Save();
    EXPECT_NE(ReadFileBytes("table.xml").find("<header id=\"256\" size=\"75\"/>"), std::string::npos);
}

TEST_F(GridLayoutDocumentTest, AnUnwritablePlaceLosesOnlyTheSavedSizes) {
    // A directory in the file's place cannot be written even by a privileged user; a read-only
    // working directory is tried as well where permissions apply.
    std::filesystem::create_directory("table.xml");
    CGridLayoutDocument blocked("table.xml");
    // Neither Load nor Save may throw when the path is a directory, and the directory has to
    // survive.
    blocked.Load();
    ColumnWidthStore()[256] = 75;
    blocked.Save();
    EXPECT_TRUE(std::filesystem::is_directory("table.xml"));
    // Removed while the working directory is still writable; the second half needs the name to be
    // free.
    std::filesystem::remove("table.xml");

    ASSERT_EQ(chmod(".", 0555), 0);
    CGridLayoutDocument readOnly("table.xml");
    readOnly.Load();
    // The 75 put in before the first save is gone: loading without a file empties the store.
    EXPECT_TRUE(ColumnWidthStore().empty());
    ColumnWidthStore()[256] = 75;
    readOnly.Save();
    // The superuser is not bound by permission bits and may create the file, so its absence is
    // checked only for other users.
    if (geteuid() != 0) {
        EXPECT_FALSE(std::filesystem::exists("table.xml"));
    }
    // Write permission is given back so that the work directory can be cleared away afterwards.
    chmod(".", 0755);
}

} // namespace
