// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A node of the row height index: the sum of the heights below it and at most 100 children. A node
// without children is one row's entry. Sums are 64-bit: rows of up to 10,000 pixels pass the 32-bit
// range at about 215,000 rows.
struct heightNode {
    std::int64_t sum = 0;
    std::vector<heightNode> children;
};

// Sums of row heights in a tree of fan-out 100, so that finding the row at a scroll offset, or
// changing one row's height, touches one node per level instead of every row. Rows are entered in
// display order; all nodes of a level but the last are full, so the path to a row is the row index
// written in base 100.
class CHeightIndex {
public:
    static constexpr std::size_t kFanOut = 100;

    struct Location {
        std::size_t row = 0; // index of the row holding the offset
        int top = 0;         // the row's top relative to the offset (0 or negative)
    };

    void Append(int height);
    // Finds the first row whose bottom is at or below offset v (the last row when v lies beyond
    // them all); none when the index is empty.
    std::optional<Location> Locate(std::int64_t v) const;
    // Drops every entry; the depth stays, and so does the nodes' storage, so refilling a table of many
    // rows allocates nothing here.
    void Clear();

    // Adds a height difference to the row's entry and to every node above it.
    void AddToRow(std::size_t row, int difference);
    // Sum of the heights of the rows before this one.
    std::int64_t TopOf(std::size_t row) const;

    std::int64_t Total() const { return m_root.sum; }
    int Depth() const { return m_depth; }
    const heightNode& Root() const { return m_root; }

private:
    bool AddUnder(heightNode& node, int depth, int height);
    // Empties the node, keeping the children lists below it for nodes made later.
    void Reclaim(heightNode& node);

    int m_depth = 0;
    heightNode m_root;
    std::vector<std::vector<heightNode>> m_spareChildren; // empty, with room for kFanOut children
};
