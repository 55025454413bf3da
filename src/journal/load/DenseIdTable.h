// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <vector>

// Values by id for the rows of one load. Journal ids are small and dense, so they index a vector, which
// costs neither a search nor a hash per row; an id that is negative or far beyond goes to a map.
template <class Value> class TDenseIdTable {
public:
    // The value of id, default-constructed when first asked for.
    Value& operator[](int id) {
        constexpr int kMaxDenseId = 1 << 22;
        if (id < 0 || id > kMaxDenseId)
            return m_sparse[id];
        const auto index = static_cast<std::size_t>(id);
        if (m_dense.size() <= index)
            m_dense.resize(index + 1);
        return m_dense[index];
    }

private:
    std::vector<Value> m_dense;
    std::map<int, Value> m_sparse;
};
