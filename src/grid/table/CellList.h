#pragma once

#include "grid/table/ItemTable.h"

#include <cstddef>
#include <string>
#include <vector>

// The cells of a row in column order. Clearing keeps the cells' storage, their texts' buffers included,
// so a row reused by a refill takes its new texts into the old buffers instead of freeing and
// allocating them again: on a table of many rows, that is most of what a refill costs.
class CellList {
public:
    // Appends a cell under the column: a kept one made new, or a new one.
    CTableCel& Add(std::u16string text, CTableHeader& column);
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
    std::vector<CTableCel> m_cells; // the first m_size are the row's; the rest wait for Add
    std::size_t m_size = 0;
};
