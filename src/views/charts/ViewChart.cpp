// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ViewChart.h"

#include "core/EventManager.h"
#include "core/Text.h"
#include "grid/ScrollRequest.h"
#include "language/TextIds.h"
#include "platform/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/SystemColors.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/ViewMessages.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Runs a chart as a window: a derived view builds and paints the figures, and the code here adds
// refilling, scrolling, hover tips, clicks and PNG export. Refill rebuilds the figures, Layout
// then places the controls and bounds the first row, and the next paint records in m_hits the
// spots that hovering and clicking look up. Tips and clicks therefore refer to the chart as
// painted last. A saved picture goes through the same PaintChart without a hit list, so it leaves
// that state alone.
constexpr int kScrollBarWidth = 16;
constexpr int kWheelRows = 3;
// The tallest picture a chart of many rows is saved as.
constexpr int kLargestPicture = 8000;

// A file name without the characters a path gives a meaning to.
std::u16string FileNameOf(std::u16string name) {
    // Slashes, backslashes and control characters become hyphens, so "2023/24" turns into
    // "2023-24". An empty name falls back to "chart", so the suggestion is not a bare extension.
    std::replace_if(
        name.begin(), name.end(), [](char16_t c) { return c == u'/' || c == u'\\' || c < 32; }, u'-');
    return name.empty() ? u"chart" : name;
}

} // namespace

CViewChart::CViewChart(NavigationState* state, bool hasPeriod)
    : CEmptyViewJournal(state), m_fonts(TableChartFonts()), m_hasPeriod(hasPeriod),
      m_refill(*this, {EVENT_POINTS_CHANGED, EVENT_FAMILIES_CHANGED, EVENT_INSPECTIONS_CHANGED}) {}

CViewChart::~CViewChart() {
    // Destroys the window while the controls and m_refill are still alive; in a base class
    // destructor they would already be gone.
    Destroy();
}

void CViewChart::ActivateAs(int viewCode) {
    WriteState(viewCode, false);
    // Reset before the refill, because Layout scrolls to m_firstRow. A plain Refill keeps the row
    // instead, so journal changes do not throw the user back to the top.
    m_firstRow = 0;
    Refill();
}

void CViewChart::Refill() {
    m_refill.Refilled();
    Build();
    m_hoverTip.clear();
    // Without a window only the figures are refreshed; OnCreate sets the period and the layout
    // itself.
    if (!Exists())
        return;
    if (m_hasPeriod)
        m_period.Show(State().period.Current());
    Layout();
    Invalidate();
}

platform::Rect CViewChart::ChartArea() const {
    const platform::Rect client = GetClientRect();
    const int right = m_scroll.IsVisible() ? client.right - kScrollBarWidth : client.right;
    return {0, 0, std::max(0, right), std::max(0, client.bottom - kBandHeight)};
}

void CViewChart::OnCreate() {
    using namespace platform;
    m_refill.Refilled();
    if (m_hasPeriod) {
        m_period.Create(*this);
        m_period.Show(State().period.Current());
    }
    m_save.Create(*this, {}, kSaveButton, BS_PUSHBUTTON, LanguageText(text_id::kSaveChartPng));
    m_scroll.Create(*this, {}, kScrollBar, true, false);
    Layout();
}

void CViewChart::OnSize(int, int) {
    Layout();
}

void CViewChart::Layout() {
    const platform::Rect client = GetClientRect();
    const int bandTop = client.bottom - kBandHeight;
    if (m_hasPeriod)
        m_period.Move(0, bandTop + 3);
    const int saveWidth = m_save.MeasureText(m_save.GetText()).width + 28;
    m_save.Move(platform::RectOfSize(client.right - saveWidth - 8, bandTop + 6, saveWidth, 24));
    const platform::Rect withBar{0, 0, client.right - kScrollBarWidth, bandTop};
    const int rows = ScrolledRows();
    const int shown = std::max(1, RowsShown(withBar));
    // The need for the bar is judged on the full width, so the bar's own width cannot be what
    // makes it appear. The page size above assumes the bar is there.
    m_scroll.Show(rows > RowsShown({0, 0, client.right, bandTop}));
    m_scroll.Move({client.right - kScrollBarWidth, 0, client.right, std::max(0, bandTop)});
    m_scroll.SetRange(0, std::max(0, rows - 1));
    m_scroll.SetPage(shown);
    // Must come after the bar is shown or hidden, since ChartArea depends on its visibility. It
    // also pulls the first row back when there are fewer rows or the view has grown.
    ScrollTo(m_firstRow);
}

void CViewChart::ScrollTo(int row) {
    // With 20 rows and 6 shown the last first row is 14. Counting at least one row as shown keeps
    // the limit at the last row when the area is too small for any.
    const int last = std::max(0, ScrolledRows() - std::max(1, RowsShown(ChartArea())));
    const int clamped = std::clamp(row, 0, last);
    // Set even when the first row stays the same, so the bar agrees with the clamped row after a
    // request beyond either end.
    m_scroll.SetPos(clamped);
    if (clamped == m_firstRow)
        return;
    m_firstRow = clamped;
    m_hoverTip.clear();
    Invalidate();
}

void CViewChart::OnPaint(platform::Canvas& canvas) {
    canvas.FillRect(GetClientRect(), platform::GetSysColor(platform::COLOR_BTNFACE));
    m_hits.clear();
    const platform::Rect area = ChartArea();
    PaintChart(canvas, area, m_firstRow, &m_hits);
    if (!m_hoverTip.empty())
        PaintChartTip(canvas, area, m_hoverAt, m_hoverTip, m_fonts);
}

void CViewChart::Hover(platform::Point at) {
    // The spots painted last lie on top.
    const auto hit = std::find_if(m_hits.rbegin(), m_hits.rend(),
                                  [&](const ChartHit& spot) { return spot.area.Contains(at); });
    std::u16string tip = hit == m_hits.rend() ? std::u16string() : hit->tip;
    // Moves over empty chart cost no repaint. While a tip shows, each move repaints, because the
    // tip follows the pointer.
    if (tip.empty() && m_hoverTip.empty())
        return;
    m_hoverTip = std::move(tip);
    m_hoverAt = at;
    Invalidate();
}

int CViewChart::FamilyAt(platform::Point at) const {
    // Spots without a family are passed over, so one painted on top of a bar does not hide the bar
    // from a click, while Hover takes the topmost spot of either kind.
    const auto hit = std::find_if(m_hits.rbegin(), m_hits.rend(), [&](const ChartHit& spot) {
        return spot.id_family != 0 && spot.area.Contains(at);
    });
    return hit == m_hits.rend() ? 0 : hit->id_family;
}

bool CViewChart::OnMouse(const platform::MouseEvent& event) {
    switch (event.kind) {
    case platform::WM_MOUSEMOVE:
        Hover({event.x, event.y});
        return true;
    case platform::WM_MOUSELEAVE:
        // The toolkit also says so when the pointer is moved onto the view by the program; only a
        // pointer outside the chart leaves it.
        if (!ChartArea().Contains(ScreenToClient(platform::GetPointerPosition())))
            Hover({-1, -1});
        return true;
    // A click on a family's bar selects the family once the button is up: the selection replaces this
    // view, which should not go while the button is down.
    case platform::WM_LBUTTONDOWN:
        m_pressedFamily = FamilyAt({event.x, event.y});
        return true;
    case platform::WM_LBUTTONUP: {
        // Cleared whatever the outcome, so a press counts for one release. Pressing on one
        // family's bar and releasing on another's selects nothing.
        const int family = std::exchange(m_pressedFamily, 0);
        if (family != 0 && family == FamilyAt({event.x, event.y}))
            if (platform::Window* journal = FindJournalWindow())
                journal->PostMsg(UM_SHOW_IN_TREE, KIND_FAMILY, family);
        return true;
    }
    case platform::WM_MOUSEWHEEL:
        // A positive delta moves towards the first row: from row 5, a delta of 120 asks for row 2
        // and -240 for row 11. ScrollTo bounds the result.
        ScrollTo(m_firstRow - event.wheelDelta / 120 * kWheelRows);
        return true;
    default:
        return false;
    }
}

void CViewChart::OnScroll(const platform::ScrollEvent& event) {
    if (event.bar == &m_scroll)
        ScrollTo(RequestedPosition(m_scroll, event.code, {1, kWheelRows}));
}

void CViewChart::OnCommand(int id, int code, platform::Window*) {
    // The m_hasPeriod test comes first because OnCreate leaves m_period uncreated in views without
    // a period.
    if (m_hasPeriod && m_period.Apply(id, code, State().period))
        Refill();
    else if (id == kSaveButton && code == platform::CN_CLICKED)
        AskAndSave();
}

void CViewChart::AskAndSave() {
    const std::optional<std::filesystem::path> path =
        platform::AskSaveFile(this, LanguageText(text_id::kSaveChartCaption),
                              std::filesystem::path(FileNameOf(PictureName()) + u".png"),
                              {{LanguageText(text_id::kPngImages), u"png"}});
    // A cancelled chooser and a written picture both end silently; only a failed save is reported.
    if (!path || SavePicture(*path))
        return;
    std::u16string message = LanguageText(text_id::kChartNotSaved);
    text::ReplaceFirst(message, u"%s", path->u16string());
    platform::MessageBox(this, message, LanguageText(text_id::kJournal),
                         platform::MB_OK | platform::MB_ICONERROR);
}

bool CViewChart::SavePicture(const std::filesystem::path& path) const {
    const platform::Rect area = ChartArea();
    const int width = std::max(area.Width(), 640);
    int height = std::max(area.Height(), 400);
    // Every row when they fit in a picture of reasonable height.
    for (int rows = ScrolledRows(); height < kLargestPicture && RowsShown({0, 0, width, height}) < rows;)
        height = std::min(kLargestPicture, height * 2);
    platform::Bitmap picture(width, height);
    platform::Canvas canvas(picture);
    // Starts at row 0 wherever the view is scrolled to.
    PaintChart(canvas, {0, 0, width, height}, 0, nullptr);
    return picture.SavePng(path.string());
}

std::intptr_t CViewChart::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message == UM_REFILL_VIEW) {
        if (m_refill.Due())
            Refill();
        return 0;
    }
    return CEmptyViewJournal::OnMessage(message, first, second);
}
