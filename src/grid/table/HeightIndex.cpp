// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/HeightIndex.h"

#include <algorithm>
#include <limits>
#include <utility>

// Keeps row heights in a tree of sums, so that appending, locating and resizing follow one path
// from the root. Append fills the tree from left to right and adds a level when the root is full;
// WalkPath relies on that filling to turn a row index into a path. Clear moves the children lists
// into a spare pool, from which AddUnder takes them again.
bool CHeightIndex::AddUnder(heightNode& node, int depth, int height) {
    if (depth == 0) {
        if (node.children.size() >= kFanOut)
            return false;
        node.children.reserve(kFanOut);
        node.children.push_back(heightNode{height, {}});
    } else if (node.children.empty() || !AddUnder(node.children.back(), depth - 1, height)) {
        // Failure is reported before any sum has changed, so Append can try again without counting
        // the height twice.
        if (node.children.size() >= kFanOut)
            return false;
        node.children.reserve(kFanOut);
        heightNode& child = node.children.emplace_back();
        if (!m_spareChildren.empty()) {
            child.children = std::move(m_spareChildren.back());
            m_spareChildren.pop_back();
        }
        AddUnder(child, depth - 1, height);
    }
    node.sum += height;
    return true;
}

void CHeightIndex::Append(int height) {
    // After 100 rows the root at depth 0 is full: it becomes the first child of a new root, and
    // the next try puts row 100 under a second child.
    while (!AddUnder(m_root, m_depth, height)) {
        heightNode grown;
        grown.sum = m_root.sum;
        grown.children.push_back(std::move(m_root));
        m_root = std::move(grown);
        ++m_depth;
    }
}

std::optional<CHeightIndex::Location> CHeightIndex::Locate(std::int64_t v) const {
    if (m_root.children.empty())
        return std::nullopt;
    const heightNode* node = &m_root;
    std::size_t row = 0;
    for (int level = m_depth; level >= 0; --level) {
        std::size_t chosen = 0;
        std::int64_t s = 0;
        // The last child is taken untested, which catches offsets beyond the end. With heights 40,
        // 30 and 50, offset 60 skips the first row and stops at the second, giving row 1 and top
        // -20; offset 40 still belongs to row 0.
        for (; chosen + 1 < node->children.size(); ++chosen) {
            if (s + node->children[chosen].sum >= v)
                break;
            s += node->children[chosen].sum;
        }
        v -= s;
        row = row * kFanOut + chosen;
        node = &node->children[chosen];
    }
    // v exceeds the row's height only for an offset beyond the last row.
    return Location{row, static_cast<int>(-std::min<std::int64_t>(v, std::numeric_limits<int>::max()))};
}

void CHeightIndex::Clear() {
    Reclaim(m_root);
}

void CHeightIndex::Reclaim(heightNode& node) {
    for (heightNode& child : node.children) {
        if (child.children.capacity() > 0) {
            // Empties the child's own list first, so it joins the pool with its capacity but no
            // nodes.
            Reclaim(child);
            m_spareChildren.push_back(std::move(child.children));
        }
    }
    node.children.clear();
    node.sum = 0;
}

namespace {

// Calls visit(node, childIndex) from the root down along the path to the row; false when the index
// does not hold the row.
template <class Node, class Visit> bool WalkPath(Node& root, int depth, std::size_t row, Visit visit) {
    std::size_t divisor = 1;
    for (int level = 0; level < depth; ++level)
        divisor *= CHeightIndex::kFanOut;
    // At depth 1, row 12345 gives 123 here; without this test the modulo below would wrap it onto
    // child 23.
    if (row / divisor >= CHeightIndex::kFanOut)
        return false;
    Node* node = &root;
    for (int level = depth; level >= 0; --level, divisor /= CHeightIndex::kFanOut) {
        const std::size_t child = row / divisor % CHeightIndex::kFanOut;
        if (child >= node->children.size())
            return false;
        visit(*node, child);
        node = &node->children[child];
    }
    return true;
}

} // namespace

void CHeightIndex::AddToRow(std::size_t row, int difference) {
    // A trial walk comes first, because the second one changes sums on its way down and must not
    // stop halfway.
    if (!WalkPath(std::as_const(m_root), m_depth, row, [](const heightNode&, std::size_t) {}))
        return;
    heightNode* entry = nullptr;
    WalkPath(m_root, m_depth, row, [&](heightNode& node, std::size_t child) {
        node.sum += difference;
        entry = &node.children[child];
    });
    entry->sum += difference;
}

std::int64_t CHeightIndex::TopOf(std::size_t row) const {
    std::int64_t top = 0;
    WalkPath(m_root, m_depth, row, [&](const heightNode& node, std::size_t child) {
        // For row 345 at depth 1 this adds children 0 to 2 of the root, then the first 45 rows of
        // child 3.
        for (std::size_t i = 0; i < child; ++i)
            top += node.children[i].sum;
    });
    return top;
}
