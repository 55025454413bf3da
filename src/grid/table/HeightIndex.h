#pragma once

#include <cstddef>
#include <optional>
#include <vector>

// A node of the row height index: the sum of the heights below it and at most 100 children. A node
// without children is one row's entry.
struct heightNode {
    int sum = 0;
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
    std::optional<Location> Locate(int v) const;
    // Drops every entry; the depth stays.
    void Clear();

    // Adds a height difference to the row's entry and to every node above it.
    void AddToRow(std::size_t row, int difference);
    // Sum of the heights of the rows before this one.
    int TopOf(std::size_t row) const;

    int Total() const { return m_root.sum; }
    int Depth() const { return m_depth; }
    const heightNode& Root() const { return m_root; }

private:
    static bool AddUnder(heightNode& node, int depth, int height);

    int m_depth = 0;
    heightNode m_root;
};
