// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/table/ItemTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The cells of a row in column order. Clearing keeps the cells' storage, their texts' buffers included,
// so a row reused by a refill takes its new texts into the old buffers instead of freeing and
// allocating them again: on a table of many rows, that is most of what a refill costs.
class CellList {
public:
    // Appends a cell under the column: a kept one made new, its buffer taking a copy of the text, or a
    // new one, taking a string by move.
    template <class Text> CTableCel& Add(Text&& text, CTableHeader& column) {
        if (m_size < m_cells.size()) {
            CTableCel& cell = m_cells[m_size++];
            cell.Renew(std::u16string_view(text), column);
            return cell;
        }
        ++m_size;
        return m_cells.emplace_back(std::u16string(std::forward<Text>(text)), column);
    }
    // Empties the list, keeping the cells for Add.
    void clear() { m_size = 0; }
    void reserve(std::size_t count) { m_cells.reserve(count); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    CTableCel& operator[](std::size_t index) { return m_cells[index]; }
    const CTableCel& operator[](std::size_t index) const { return m_cells[index]; }
    CTableCel* begin() { return m_cells.data(); }
    CTableCel* end() { return m_cells.data() + m_size; }
    const CTableCel* begin() const { return m_cells.data(); }
    const CTableCel* end() const { return m_cells.data() + m_size; }

private:
    // The first m_size are the row's; the rest wait for Add and are looked at by nobody (they may still
    // name a header of the table's earlier content).
    std::vector<CTableCel> m_cells;
    std::size_t m_size = 0;
};
