// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "views/charts/ChartPaint.h"
#include "views/right/BurstRefill.h"
#include "views/right/PeriodRow.h"
#include "views/right/ViewJournal.h"

#include <filesystem>
#include <vector>

// A view of the charts tab: a chart drawn over the view, above a row with the journal window's period
// (where the chart has one) and "Save as PNG". Hovering a dot or a bar shows its date or name and its
// value beside the pointer; a click on a family's bar selects the family in the tree. Rows of bars that do
// not fit scroll with the bar at the right and the wheel. Journal events rebuild the chart once per burst.
class CViewChart : public CEmptyViewJournal {
public:
    static constexpr int kSaveButton = 13825;
    static constexpr int kScrollBar = 13826;
    static constexpr int kBandHeight = 36; // the row of the period and the save button

    ~CViewChart() override;

    // Reads the chart's figures from the journal again and repaints.
    void Refill();
    // Paints the chart into the rectangle with its scrolled rows from firstRow on: the view, a picture
    // and a printed page draw alike.
    virtual void PaintChart(platform::Canvas& canvas, const platform::Rect& rect, int firstRow,
                            std::vector<ChartHit>* hits) const = 0;
    // Saves the chart as a PNG picture of the chart area's width and as tall as its rows need (within
    // reason); false when the file could not be written.
    bool SavePicture(const std::filesystem::path& path) const;

    platform::Rect ChartArea() const;
    // The tip shown now; empty while the pointer is over no dot or bar.
    const std::u16string& HoverTip() const { return m_hoverTip; }
    // The spots of the chart as painted last.
    const std::vector<ChartHit>& Hits() const { return m_hits; }
    int FirstRow() const { return m_firstRow; }
    platform::Button& SaveButton() { return m_save; }
    platform::ScrollBar& ScrollBar() { return m_scroll; }
    CPeriodRow& Period() { return m_period; }

protected:
    CViewChart(NavigationState* state, bool hasPeriod);

    // Reads the figures.
    virtual void Build() = 0;
    // The rows the scroll bar walks, and how many of them the rectangle shows.
    virtual int ScrolledRows() const { return 0; }
    virtual int RowsShown(const platform::Rect& /*rect*/) const { return 0; }
    // The suggested file name of the picture, without its extension.
    virtual std::u16string PictureName() const = 0;
    // Writes the view's code, then refills.
    void ActivateAs(int viewCode);

    const ChartFonts& Fonts() const { return m_fonts; }

    void OnCreate() override;
    void OnSize(int width, int height) override;
    void OnPaint(platform::Canvas& canvas) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    void OnCommand(int id, int code, platform::Window* from) override;
    void OnScroll(const platform::ScrollEvent& event) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void Layout();
    void ScrollTo(int row);
    void Hover(platform::Point at);
    // The family whose bar lies at the spot; 0 for none.
    int FamilyAt(platform::Point at) const;
    void AskAndSave();

    ChartFonts m_fonts;
    bool m_hasPeriod;
    CPeriodRow m_period;
    platform::Button m_save;
    platform::ScrollBar m_scroll;
    int m_firstRow = 0;
    std::vector<ChartHit> m_hits;
    std::u16string m_hoverTip;
    platform::Point m_hoverAt;
    int m_pressedFamily = 0;
    CBurstRefill m_refill;
};
