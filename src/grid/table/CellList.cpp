/*
 * Reuses the next kept cell if there is one, and otherwise appends a newly built cell.
 */
#include "grid/table/CellList.h"

#include <utility>

CTableCel& CellList::Add(std::u16string text, CTableHeader& column) {
    if (m_size == m_cells.size()) {
        ++m_size;
        return m_cells.emplace_back(std::move(text), column);
    }
    CTableCel& cell = m_cells[m_size++];
    cell.Renew(std::move(text), column);
    return cell;
}
