// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/IDrawer.h"
#include "platform/Geometry.h"

#include <optional>
#include <string>
#include <vector>

// One box of the lineage tree.
struct LineageNode {
    int id_queen_bee = 0;
    std::u16string name;
    int width = 100;
    int height = 60;
    int x = 0;
    int y = 0;
    bool selected = false;

    platform::Rect Box() const { return {x, y, x + width, y + height}; }
};

// The drawn lineage of one queen bee: her mother above her, her daughters in rows below a dotted line.
// Slot 0 is the mother, slot 1 the queen bee (either may be empty), the daughters follow.
class CLineageTreeDrawer : public CDrawer {
public:
    static constexpr int kBoxWidth = 100;
    static constexpr int kBoxHeight = 60;
    // A box and the gap a row leaves beside it.
    static constexpr int kColumnMinimum = 110;
    static constexpr int kRowStep = 70;
    static constexpr platform::Color kSelectedFill = platform::Rgb(221, 165, 54);

    explicit CLineageTreeDrawer(IWnd* owner) : CDrawer(owner) { Clear(); }

    bool IsKind(int kind) const override { return kind == DRAWER_LINEAGE_TREE; }

    void Clear();
    void SetQueenBee(int id_queen_bee, const std::u16string& name);
    void SetMother(int id_queen_bee, const std::u16string& name);
    void AddDaughter(int id_queen_bee, const std::u16string& name);

    // Places the boxes for the width from left to right; returns the bottom of the content.
    int Layout(int left, int top, int right);
    void Draw(DrawDevice& device, int left, int top, int right, int bottom) override;
    // Selects the first box containing the point and tells the owner its queen bee (UM_BUTTON_PRESSED);
    // false when no box contains it.
    bool HitTest(platform::Point point);
    // The offset is minus the scroll position; the boxes move with it.
    void SetOffset(int offset);
    int Offset() const { return m_offset; }

    const std::vector<std::optional<LineageNode>>& Nodes() const { return m_nodes; }

private:
    static LineageNode Node(int id_queen_bee, const std::u16string& name);
    static void DrawBox(DrawDevice& device, const LineageNode& node);

    int m_offset = 0;
    std::vector<std::optional<LineageNode>> m_nodes;
};
