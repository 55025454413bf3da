// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/QueenDetailsPage.h"

#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "lineage/pages/PagePaint.h"
#include "platform/Canvas.h"

namespace {
// Shows one queen bee from copies: SetId fetches her record and her colony's name, and painting
// then works from those members without asking the stores again. Fields turns them into pairs of
// label and value, and PaintPage stacks the pairs below her name and state, each block starting
// where the last one ended.
constexpr int kFirstBreedText = 9248;
constexpr int kMargin = 5;
constexpr int kFieldGap = 5;
} // namespace

std::u16string BreedText(int breed) {
    // Breeds 0 to 33 have consecutive texts, so breed 3 reads text 9251; -1 or 34 falls back to
    // 9248.
    return PageText(kFirstBreedText + (breed >= 0 && breed < kBreedCount ? breed : 0));
}

void CQueenDetailsPage::SetId(int id_queen_bee) {
    m_queen = GetQueenBeeModel()->GetQueenBee(id_queen_bee);
    // Family id 0 means no colony, so text 9235 stands in and the store is not asked.
    m_family =
        m_queen.id_family != 0 ? GetPointFamilyModel()->GetFamily(m_queen.id_family).name : PageText(9235);
    CDialogWnd::SetId(id_queen_bee);
}

std::vector<CQueenDetailsPage::Field> CQueenDetailsPage::Fields() const {
    // A date of 0 keeps its row with an empty value, whereas an empty description drops its row
    // altogether.
    std::vector<Field> fields{
        {9234, m_family},
        {9222, m_queen.fert},
        {9221, BreedText(m_queen.breed)},
        {9220, m_queen.date != 0 ? text::FormatLocalTime(m_queen.date, "%d.%m.%Y") : std::u16string()},
    };
    if (!m_queen.description.empty())
        fields.push_back({9232, m_queen.description});
    return fields;
}

void CQueenDetailsPage::PaintPage(platform::Canvas& canvas, const platform::Rect& area) {
    using namespace page_paint;
    if (m_id == 0) {
        PaintNothingChosen(canvas, area);
        return;
    }
    const int left = area.left + kMargin;
    const int right = area.right - kMargin;
    int y = area.top + kMargin;
    // Adding the drawn height lets a name that wraps push everything below it down.
    y += DrawWrapped(canvas, m_queen.name, TitleFont(), {left, y, right, area.bottom}, platform::DT_CENTER);
    y += DrawWrapped(canvas, PageText(m_queen.is_dead ? 9224 : 9223), StateFont(),
                     {left, y, right, area.bottom}, platform::DT_CENTER);
    y += 10;
    for (const Field& field : Fields()) {
        y += DrawWrapped(canvas, PageText(field.label) + u":", LabelFont(), {left, y, right, area.bottom},
                         platform::DT_LEFT);
        y +=
            DrawWrapped(canvas, field.value, ValueFont(), {left, y, right, area.bottom}, platform::DT_CENTER);
        y += kFieldGap;
    }
}
