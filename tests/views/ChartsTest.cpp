// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "ScreenshotPath.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "platform/Bitmap.h"
#include "platform/TestInput.h"
#include "views/charts/FamilyChartView.h"
#include "views/charts/PointChartView.h"
#include "views/charts/SeasonsChartView.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewInspect.h"
#include "visual/LanguageText.h"

#include <filesystem>
#include <fstream>

namespace {

using text::ToUtf8;

class ChartsTest : public JournalWindowTest {
protected:
    explicit ChartsTest(const std::u16string& language = {}) : JournalWindowTest(language) {}

    // The seed's inspections with honey extracted (Amber 5 and 7, Birch 20 in 2024), and Amber's
    // inspection of 2023 with 3 kg.
    void SeedHarvest() {
        SeedJournal();
        Sql(u"UPDATE journal SET evacuation=5 WHERE id_journal=1");
        Sql(u"UPDATE journal SET evacuation=7 WHERE id_journal=2");
        Sql(u"UPDATE journal SET evacuation=20 WHERE id_journal=3");
        Sql(u"INSERT INTO "
            u"journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,"
            u"dieting,disease,note,id_record) VALUES (4,1,'20.07.2023 00:00:00',10,8,1,0,0,3,0,0,'',0)");
        ReloadStores();
        OpenJournal();
    }
    void ShowChartsTab() {
        const platform::Rect item = TreeView().Tabs().GetItemRect(CJournalTabCtrl::kChartsTab);
        ClickAt(TreeView().Tabs(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    }
    template <class View> View& Shown() {
        auto* view = dynamic_cast<View*>(Current());
        EXPECT_NE(view, nullptr);
        return *view;
    }
    // Picks the days with the chart's own period row, as the user does.
    void PickPeriod(CViewChart& chart, const std::u16string& from, const std::u16string& to) {
        chart.Period().StartPicker().SetTime(ParseDate(from));
        chart.Period().EndPicker().SetTime(ParseDate(to));
        ClickAt(chart.Period().ApplyButton(), {10, 10});
    }
    // The spot whose tip starts so; fails the test when the chart painted none.
    static const ChartHit& SpotOf(CViewChart& chart, const std::u16string& tipStart) {
        platform::test::Pump();
        for (const ChartHit& hit : chart.Hits())
            if (hit.tip.starts_with(tipStart))
                return hit;
        ADD_FAILURE() << "no spot " << ToUtf8(tipStart);
        static const ChartHit none;
        return none;
    }
    static platform::Point Middle(const platform::Rect& rect) {
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }
};

// What the journal holds for a family in a period, summed over each inspection's hives independently of
// the chart's own query.
struct Expected {
    std::vector<std::int64_t> dates, strength, frame, honey, brood;
};
Expected FromStore(int id_family, std::int64_t from, std::int64_t to) {
    Expected expected;
    for (const auto& [id_journal, inspect] : GetInspectModel()->GetInspectionsOfFamily(id_family)) {
        if (inspect.date < from || inspect.date > to)
            continue;
        int honey = 0, brood = 0;
        for (const InspectHousingInfo& housing : GetInspectModel()->GetInspectHousings(id_journal)) {
            honey += housing.honey;
            brood += housing.brood;
        }
        expected.dates.push_back(inspect.date);
        expected.strength.push_back(inspect.strength);
        expected.frame.push_back(inspect.frame);
        expected.honey.push_back(honey);
        expected.brood.push_back(brood);
    }
    return expected;
}

} // namespace

// A family's lines are the journal's figures, honey and brood summed over the hives; a family with one
// inspection gets one dot per line, an empty period none. The period is the inspections table's.
TEST_F(ChartsTest, FamilyLinesAreTheJournalsFiguresOverTheSharedPeriod) {
    SeedHarvest();
    ShowChartsTab();
    EXPECT_EQ(TreeView().Tabs().GetItemText(2), LanguageText(13824));
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 1});
    auto& chart = Shown<CFamilyChartView>();
    EXPECT_EQ(TreeView().State().viewCode, VIEW_FAMILY_CHART);
    PickPeriod(chart, u"01.01.2024", u"31.12.2024");
    const struct {
        int family;
        std::size_t dots;
    } cases[] = {{1, 2}, {2, 1}};
    for (const auto& c : cases) {
        ClickTreeItem({KIND_FAMILY, c.family});
        auto& shown = Shown<CFamilyChartView>();
        const Expected expected = FromStore(c.family, ParseDate(u"01.01.2024"), ParseDate(u"01.01.2025") - 1);
        const LineChart& lines = shown.Chart();
        ASSERT_EQ(lines.dates.size(), c.dots) << c.family;
        EXPECT_EQ(lines.dates, expected.dates);
        ASSERT_EQ(lines.series.size(), 4u);
        EXPECT_EQ(lines.series[0].values, expected.strength);
        EXPECT_EQ(lines.series[1].values, expected.frame);
        EXPECT_EQ(lines.series[2].values, expected.honey);
        EXPECT_EQ(lines.series[3].values, expected.brood);
        platform::test::Pump();
        EXPECT_EQ(shown.Hits().size(), 4 * c.dots) << "a dot per figure and inspection";
    }
    // Amber's second inspection has two hives: 6 + 2 kg of honey, 5 + 1 frames of brood.
    ClickTreeItem({KIND_FAMILY, 1});
    EXPECT_EQ(Shown<CFamilyChartView>().Chart().series[2].values, (std::vector<std::int64_t>{4, 8}));
    EXPECT_EQ(Shown<CFamilyChartView>().Chart().series[3].values, (std::vector<std::int64_t>{3, 6}));

    // The inspections table shows the period the chart picked, and a period picked there is the chart's.
    ClickAt(TreeView().Tabs(), Middle(TreeView().Tabs().GetItemRect(CJournalTabCtrl::kJournalTab)));
    auto& inspections = Shown<CViewInspect>();
    EXPECT_EQ(FormatDate(inspections.PeriodStart()), u"01.01.2024");
    EXPECT_EQ(FormatDate(inspections.StartPicker().GetTime()), u"01.01.2024");
    inspections.StartPicker().SetTime(ParseDate(u"01.01.2022"));
    inspections.EndPicker().SetTime(ParseDate(u"31.12.2022"));
    ClickAt(inspections.ApplyPeriodButton(), {10, 10});
    ShowChartsTab();
    auto& empty = Shown<CFamilyChartView>();
    EXPECT_TRUE(empty.Chart().dates.empty());
    EXPECT_EQ(empty.Chart().emptyText, LanguageText(13830));
    EXPECT_EQ(FormatDate(empty.Period().EndPicker().GetTime()), u"31.12.2022");
    platform::test::Pump();
    EXPECT_TRUE(empty.Hits().empty());
}

// A point's bars are the honey extracted per family in the period, most first, with the total; the
// seasons are the point's honey per year; with nothing selected every point has a bar per season.
TEST_F(ChartsTest, HarvestBarsAreTheHoneyExtractedPerFamilyAndSeason) {
    SeedHarvest();
    ShowChartsTab();
    auto& seasons = Shown<CSeasonsChartView>();
    EXPECT_EQ(TreeView().State().viewCode, VIEW_SEASONS_CHART);
    const BarChart& all = seasons.Chart();
    EXPECT_EQ(all.seriesNames, (std::vector<std::u16string>{u"2023", u"2024"}));
    ASSERT_EQ(all.rows.size(), 2u);
    EXPECT_EQ(all.rows[0].label, u"Heath"); // natural order of the names
    EXPECT_EQ(all.rows[0].values, (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(all.rows[1].label, u"Linden Grove");
    EXPECT_EQ(all.rows[1].values, (std::vector<std::int64_t>{3, 32}));

    ClickTreeItem({KIND_POINT, 1});
    auto& point = Shown<CPointChartView>();
    PickPeriod(point, u"01.01.2024", u"31.12.2024");
    // Independently: every family's inspections of the period, their extraction summed.
    std::int64_t total = 0;
    for (const BarChart::Row& row : point.Families().rows) {
        std::int64_t honey = 0;
        for (const auto& [id, inspect] : GetInspectModel()->GetInspectionsOfFamily(row.id_family))
            if (inspect.date >= ParseDate(u"01.01.2024") && inspect.date < ParseDate(u"01.01.2025"))
                honey += inspect.evacuation;
        EXPECT_EQ(row.values, std::vector<std::int64_t>{honey}) << ToUtf8(row.label);
        EXPECT_EQ(row.label, GetPointFamilyModel()->GetFamily(row.id_family).name);
        total += honey;
    }
    ASSERT_EQ(point.Families().rows.size(), 2u);
    EXPECT_EQ(point.Families().rows[0].label, u"Birch"); // 20 kg before Amber's 12
    EXPECT_EQ(total, 32);
    EXPECT_NE(point.Families().title.find(u"32"), std::u16string::npos) << ToUtf8(point.Families().title);
    ASSERT_EQ(point.Seasons().rows.size(), 2u);
    EXPECT_EQ(point.Seasons().rows[0].values, std::vector<std::int64_t>{3});
    EXPECT_EQ(point.Seasons().rows[1].values, std::vector<std::int64_t>{32});

    // A period without inspections: every family with nothing.
    PickPeriod(point, u"01.01.2020", u"31.12.2020");
    for (const BarChart::Row& row : point.Families().rows)
        EXPECT_EQ(row.values, std::vector<std::int64_t>{0});
    // A point without families or inspections.
    ClickTreeItem({KIND_POINT, 70000});
    EXPECT_TRUE(Shown<CPointChartView>().Seasons().rows.empty());
}

// Hovering a dot or a bar shows its date or name and value; a click on a family's bar selects it in the
// tree and shows its chart. Journal events rebuild the chart.
TEST_F(ChartsTest, HoverShowsTheValueAndAClickOnABarSelectsTheFamily) {
    SeedHarvest();
    ShowChartsTab();
    ClickTreeItem({KIND_POINT, 1});
    auto& point = Shown<CPointChartView>();
    PickPeriod(point, u"01.01.2024", u"31.12.2024");
    const ChartHit birch = SpotOf(point, u"Birch");
    EXPECT_EQ(birch.id_family, 2);
    platform::test::MouseMove(point, Middle(birch.area));
    platform::test::Pump();
    EXPECT_EQ(point.HoverTip(), u"Birch: 20 " + LanguageText(13836));
    SaveShot("chart-hover.png");
    platform::test::MouseMove(point, {2, point.ChartArea().bottom - 2});
    platform::test::Pump();
    EXPECT_TRUE(point.HoverTip().empty());

    // Journal events: Birch's inspection goes, its bar with it.
    GetInspectModel()->DeleteInspect(3);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return point.Families().rows.front().label == u"Amber"; }));

    ClickAt(point, Middle(SpotOf(point, u"Amber").area));
    EXPECT_TRUE(platform::test::PumpUntil([&] { return TreeView().Tree().SelectedKey().id == 1; }));
    EXPECT_EQ(TreeView().Tree().SelectedKey().kind, KIND_FAMILY);
    auto& family = Shown<CFamilyChartView>();
    // The first dot, which lies on the offscreen screen whatever the window's size.
    const ChartHit dot = SpotOf(family, u"01.05.2024");
    platform::test::MouseMove(family, Middle(dot.area));
    platform::test::Pump();
    EXPECT_EQ(family.HoverTip().substr(0, 10), u"01.05.2024");
    EXPECT_NE(family.HoverTip().find(u": "), std::u16string::npos);
}

// Rows of bars that do not fit scroll with the wheel and the bar; the picture holds every row.
TEST_F(ChartsTest, ManyFamiliesScroll) {
    SeedJournal();
    std::u16string families;
    for (int i = 10; i < 70; ++i)
        families += (families.empty() ? u"(" : u",(") + text::FromInt(i) + u",'Hive row " + text::FromInt(i) +
                    u"',1,1,'',0)";
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES " + families);
    ReloadStores();
    OpenJournal();
    ShowChartsTab();
    ClickTreeItem({KIND_POINT, 1});
    auto& point = Shown<CPointChartView>();
    platform::test::Pump();
    ASSERT_EQ(point.Families().rows.size(), 62u);
    EXPECT_TRUE(point.ScrollBar().IsVisible());
    const std::u16string firstShown = point.Families().rows[0].label;
    EXPECT_EQ(SpotOf(point, firstShown).id_family, point.Families().rows[0].id_family);
    platform::test::Wheel(point, {300, point.ChartArea().bottom - 40}, -120);
    platform::test::Pump();
    EXPECT_EQ(point.FirstRow(), 3);
    const ChartHit& fourth = SpotOf(point, point.Families().rows[3].label + u":");
    EXPECT_EQ(fourth.id_family, point.Families().rows[3].id_family);
    const std::filesystem::path file = workDir.Path() / "all.png";
    ASSERT_TRUE(point.SavePicture(file));
    // Still the view's scroll position after the picture.
    EXPECT_EQ(point.FirstRow(), 3);
}

// "Save as PNG" asks where and writes the chart as a picture.
TEST_F(ChartsTest, SaveAsPngWritesThePicture) {
    SeedHarvest();
    ShowChartsTab();
    auto& seasons = Shown<CSeasonsChartView>();
    const std::filesystem::path file = workDir.Path() / "harvest.png";
    script.QueueFileAnswer(file);
    ClickAt(seasons.SaveButton(), {10, 10});
    ASSERT_EQ(script.FileQuestions().size(), 1u);
    EXPECT_EQ(script.FileQuestions()[0].suggestion.extension(), ".png");
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    // Cancelled: nothing written, nothing said.
    script.QueueFileAnswer(std::nullopt);
    ClickAt(seasons.SaveButton(), {10, 10});
    EXPECT_EQ(script.FileQuestions().size(), 2u);
    EXPECT_TRUE(script.Boxes().empty());
    // A folder that is not there: the box names the file.
    const std::filesystem::path nowhere = workDir.Path() / "gone" / "harvest.png";
    script.QueueFileAnswer(nowhere);
    ClickAt(seasons.SaveButton(), {10, 10});
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_NE(script.Boxes()[0].text.find(nowhere.u16string()), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

namespace {

struct Language {
    std::u16string name;
    std::string suffix;
};

class ChartScreenshots : public ChartsTest, public testing::WithParamInterface<Language> {
protected:
    ChartScreenshots() : ChartsTest(GetParam().name) {}
};

} // namespace

// The three charts in each language, on a journal of a few seasons.
TEST_P(ChartScreenshots, ThreeCharts) {
    SeedJournal();
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (2,'Orchard','',0)");
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES (3,'Dawn',1,1,'',0),"
        u"(4,'Ember',1,2,'',0),(5,'Fern',2,1,'',0)");
    // Amber's season of 2024, an inspection every fortnight, and the harvests of three seasons.
    int id = 10;
    const int families[] = {1, 2, 3, 4, 5, 70001};
    for (int year : {2022, 2023, 2024})
        for (int family : families)
            for (int month = 5; month <= 8; ++month) {
                for (int day : {3, 17}) {
                    ++id;
                    const int strength = 4 + (month - 4) * 2 + day / 10 - (family % 3);
                    const int frames = strength + 2;
                    const int extracted = month >= 7 ? (family * 3 + year % 7 + day) % 17 : 0;
                    Sql(u"INSERT INTO "
                        u"journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,ambrosia,"
                        u"evacuation,dieting,disease,note,id_record) VALUES (" +
                        text::FromInt(id) + u"," + text::FromInt(family) + u",'" + (day < 10 ? u"0" : u"") +
                        text::FromInt(day) + u".0" + text::FromInt(month) + u"." + text::FromInt(year) +
                        u" 00:00:00'," + text::FromInt(frames) + u"," + text::FromInt(strength) + u",1,0,0," +
                        text::FromInt(extracted) + u",0,0,'',0)");
                    Sql(u"INSERT INTO inspect(id_journal,id_housing,name_housing,honey,brood,open_brood,"
                        u"close_brood,goods_honey) VALUES (" +
                        text::FromInt(id) + u",0,'Hive 1'," + text::FromInt(month * 3 - 10 + day % 5) + u"," +
                        text::FromInt(9 - month + day % 3) + u",1,1,0),(" + text::FromInt(id) +
                        u",0,'Hive 2'," + text::FromInt(month * 2 - 6) + u"," + text::FromInt(8 - month) +
                        u",1,1,0)");
                }
            }
    ReloadStores();
    OpenJournal();
    Journal().Move(platform::RectOfSize(20, 20, 1000, 640));
    ShowChartsTab();
    SaveShot("chart-seasons-" + GetParam().suffix + ".png");
    ExpandPoint(1);
    ClickTreeItem({KIND_POINT, 1});
    auto& point = Shown<CPointChartView>();
    PickPeriod(point, u"01.01.2024", u"31.12.2024");
    SaveShot("chart-point-" + GetParam().suffix + ".png");
    ClickTreeItem({KIND_FAMILY, 1});
    auto& family = Shown<CFamilyChartView>();
    const ChartHit dot = SpotOf(family, u"17.05.2024");
    platform::test::MouseMove(family, Middle(dot.area));
    platform::test::Pump();
    SaveShot("chart-family-" + GetParam().suffix + ".png");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ChartScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });
