// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/tree/LineageTreeDrawer.h"

#include "grid/GridMessages.h"
#include "platform/Canvas.h"
#include "platform/SystemColors.h"

#include <algorithm>

namespace {
// Keeps the boxes of a lineage tree in one vector, places them, draws them and finds the one
// clicked. The vector always has the two fixed slots, either of which may be empty, and filled
// daughter slots after them. Layout has to run after the nodes are set and before Draw or HitTest,
// which both use the stored positions. Draw works out the connecting lines anew from the same
// offset, so its distances have to agree with those in Layout.
constexpr std::size_t kMotherSlot = 0;
constexpr std::size_t kQueenSlot = 1;
constexpr std::size_t kFirstDaughterSlot = 2;
const platform::Color kBlack = platform::Rgb(0, 0, 0);
const platform::Color kWhite = platform::Rgb(255, 255, 255);

const platform::Font& NameFont() {
    static const platform::Font font(u"Arial", 16);
    return font;
}

void Place(std::optional<LineageNode>& node, int x, int y) {
    if (node) {
        node->x = x;
        node->y = y;
    }
}

// The dot is 10 wide and 10 high and hangs from its top, so one at 60 ends at 70, where the line
// between mother and queen bee begins.
void Dot(DrawDevice& device, int centre, int top) {
    device.Ellipse({centre - 5, top, centre + 5, top + 10});
}
} // namespace

LineageNode CLineageTreeDrawer::Node(int id_queen_bee, const std::u16string& name) {
    // A new node is unselected and sits at 0, 0 until the next Layout.
    LineageNode node;
    node.id_queen_bee = id_queen_bee;
    node.name = name;
    return node;
}

void CLineageTreeDrawer::Clear() {
    // Resizing alone would keep the old mother and queen bee; clearing first leaves both slots
    // present but empty. The scroll offset is kept.
    m_nodes.clear();
    m_nodes.resize(kFirstDaughterSlot);
}

void CLineageTreeDrawer::SetQueenBee(int id_queen_bee, const std::u16string& name) {
    m_nodes[kQueenSlot] = Node(id_queen_bee, name);
}

void CLineageTreeDrawer::SetMother(int id_queen_bee, const std::u16string& name) {
    m_nodes[kMotherSlot] = Node(id_queen_bee, name);
}

void CLineageTreeDrawer::AddDaughter(int id_queen_bee, const std::u16string& name) {
    m_nodes.push_back(Node(id_queen_bee, name));
}

int CLineageTreeDrawer::Layout(int left, int top, int right) {
    const int width = right - left;
    const int middle = left + width / 2 - kBoxWidth / 2;
    const int origin = top + m_offset;
    // The mother's box covers 10 to 70 and the queen bee's 80 to 140, which leaves the gaps that
    // Draw fills with lines at 70 to 80 and 140 to 150.
    Place(m_nodes[kMotherSlot], middle, origin + 10);
    Place(m_nodes[kQueenSlot], middle, origin + 80);
    // An area narrower than one column still shows one box a row.
    const int perRow = std::max(1, width / kColumnMinimum);
    int y = origin + 160;
    for (std::size_t first = kFirstDaughterSlot; first < m_nodes.size(); first += perRow, y += kRowStep) {
        // A width of 400 gives 3 boxes a row, so 5 daughters make rows of 3 and 2. The columns are
        // 133 and then 200 wide, and the first boxes start 16 and 50 from the left. The rows lie
        // at 160 and 230, and 300 is returned, all shifted by the offset. The last row may be
        // shorter, but inRow is at least 1, so the division holds.
        const int inRow = static_cast<int>(std::min<std::size_t>(perRow, m_nodes.size() - first));
        const int column = width / inRow;
        for (int j = 0; j < inRow; ++j) {
            LineageNode& node = *m_nodes[first + j];
            node.x = left + (column - kBoxWidth) / 2 + j * column;
            node.y = y;
        }
    }
    return y;
}

void CLineageTreeDrawer::Draw(DrawDevice& device, int left, int top, int right, int bottom) {
    const int centre = (left + right) / 2;
    const int o = top + m_offset;
    device.FillRect({left, top, right, bottom}, kWhite);
    device.SetPen({kBlack});
    device.SetBrush({kBlack});
    device.Line(centre, o + 70, centre, o + 80);
    if (m_nodes[kMotherSlot])
        DrawBox(device, *m_nodes[kMotherSlot]);
    else
        Dot(device, centre, o + 60);
    // DrawBox leaves its own fill as the brush, so black is set again for the dot that marks a
    // missing queen bee.
    device.SetBrush({kBlack});
    if (m_nodes[kQueenSlot])
        DrawBox(device, *m_nodes[kQueenSlot]);
    else
        Dot(device, centre, o + 80);
    device.SetPen({kBlack});
    device.Line(centre, o + 140, centre, o + 150);
    device.SetPen({kBlack, 1, platform::PenStyle::Dot});
    device.Line(left, o + 150, right, o + 150);
    for (std::size_t slot = kFirstDaughterSlot; slot < m_nodes.size(); ++slot)
        DrawBox(device, *m_nodes[slot]);
}

void CLineageTreeDrawer::DrawBox(DrawDevice& device, const LineageNode& node) {
    device.SetPen({kBlack});
    device.SetBrush({node.selected ? kSelectedFill : platform::GetSysColor(platform::COLOR_BTNFACE)});
    device.Rectangle(node.Box());
    device.SetFont(NameFont());
    device.SetTextColor(kBlack);
    device.SetBackTransparent(true);
    // The measuring call wraps at the box's width and only fills in the size. Centring is done by
    // hand because DT_VCENTER works for single lines alone: a text of 60 by 20 in a box at 150, 80
    // goes to 170, 100. A longer name is held to the box's size.
    platform::Rect measured{0, 0, node.width, 0};
    device.DrawText(node.name, measured,
                    platform::DT_CALCRECT | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
    const int width = std::min(measured.Width(), node.width);
    const int height = std::min(measured.Height(), node.height);
    const platform::Rect text = platform::RectOfSize(node.x + (node.width - width) / 2,
                                                     node.y + (node.height - height) / 2, width, height);
    device.DrawText(node.name, text, platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
}

bool CLineageTreeDrawer::HitTest(platform::Point point) {
    auto hit = std::find_if(m_nodes.begin(), m_nodes.end(), [&](const std::optional<LineageNode>& node) {
        return node && node->Box().Contains(point);
    });
    // A miss leaves the earlier selection as it was.
    if (hit == m_nodes.end())
        return false;
    for (auto& node : m_nodes)
        if (node)
            node->selected = false;
    (*hit)->selected = true;
    // Sent after the flags are set, so the owner finds the new selection. The iterator must not be
    // used after this, since an owner that refills the tree would invalidate it.
    ForwardSend(UM_BUTTON_PRESSED, (*hit)->id_queen_bee, 0);
    return true;
}

void CLineageTreeDrawer::SetOffset(int offset) {
    // Moving by the difference spares a new Layout: going from 0 to -50 takes a box from 80 to 30,
    // where Layout would place it too.
    const int delta = offset - m_offset;
    m_offset = offset;
    for (auto& node : m_nodes)
        if (node)
            node->y += delta;
}
