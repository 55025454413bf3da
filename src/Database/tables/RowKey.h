// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A record field that also chooses the rows a select or delete addresses. "No filter" is a state of its
// own, the one Reset gives: every value a journal can hold (0 and -1 too) addresses the rows holding
// exactly that value, never every row.
template <class T> class RowKey {
public:
    RowKey() = default;
    RowKey(T value) : m_value(value), m_set(true) {}
    RowKey& operator=(T value) {
        m_value = value;
        m_set = true;
        return *this;
    }

    operator T() const { return m_value; }
    // Whether a value was given; an unset key reads as 0.
    bool IsSet() const { return m_set; }

private:
    T m_value{};
    bool m_set = false;
};
