// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/changes/RowImages.h"

#include <algorithm>
#include <cstring>

namespace {
// Folds the sign into the lowest bit so that small numbers of either sign give short varints: 0
// becomes 0, -1 becomes 1, 1 becomes 2, -2 becomes 3. The right shift yields all ones for a
// negative value, which flips the other bits.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

// Inverse of ZigZag: the low bit becomes a mask of all zeros or all ones, so 3 gives 1 ^ -1 = -2.
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

// Seven bits per byte, lowest group first; a set high bit says another byte follows. The bytes AC
// 02 read as 44 + (2 << 7) = 300. The position must stand at the start of a complete varint and is
// left just past it.
std::uint64_t ReadVarint(const std::uint8_t*& at) {
    std::uint64_t value = 0;
    for (int shift = 0;; shift += 7) {
        const std::uint8_t byte = *at++;
        value |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0)
            return value;
    }
}

// Reads one value and moves past it.
CRowImages::Value ReadValue(const std::uint8_t*& at) {
    CRowImages::Value value;
    value.type = static_cast<CRowImages::Type>(*at++);
    switch (value.type) {
    case CRowImages::Type::Null:
        break;
    case CRowImages::Type::Integer:
        value.integer = UnZigZag(ReadVarint(at));
        break;
    case CRowImages::Type::Real:
        // Copied rather than dereferenced, because a double may start at any byte offset here.
        std::memcpy(&value.real, at, sizeof(double));
        at += sizeof(double);
        break;
    case CRowImages::Type::Text:
    case CRowImages::Type::Blob: {
        const auto size = static_cast<std::size_t>(ReadVarint(at));
        // No copy is made: the view points into the images' buffer and dangles once that buffer
        // grows or goes away.
        value.bytes = std::string_view(reinterpret_cast<const char*>(at), size);
        at += size;
        break;
    }
    }
    return value;
}
} // namespace

void CRowImages::Values::Read(std::vector<Value>& into) const {
    into.resize(static_cast<std::size_t>(m_count));
    const std::uint8_t* at = m_at;
    for (Value& value : into)
        value = ReadValue(at);
}

// No total length is stored, so the end is found by decoding each value in turn.
const std::uint8_t* CRowImages::Values::End() const {
    const std::uint8_t* at = m_at;
    for (int i = 0; i < m_count; ++i)
        ReadValue(at);
    return at;
}

// Decodes in the order Begin wrote: kind, table index, column count, rowid, then a new rowid for
// updates alone. The after values have no stored offset, so an update's before values are walked
// to reach them.
CRowImages::Change CRowImages::At(std::size_t index) const {
    const std::uint8_t* at = m_bytes.data() + m_starts[index];
    Change change{};
    change.kind = static_cast<Kind>(*at++);
    change.table = m_tables[*at++];
    const int columns = static_cast<int>(ReadVarint(at));
    change.rowid = UnZigZag(ReadVarint(at));
    change.newRowid = change.kind == Kind::Update ? UnZigZag(ReadVarint(at)) : change.rowid;
    if (change.kind != Kind::Insert) {
        change.before = Values(at, columns);
        at = change.before.End();
    }
    if (change.kind != Kind::Delete)
        change.after = Values(at, columns);
    return change;
}

std::size_t CRowImages::Bytes() const {
    std::size_t tableNames = 0;
    for (const std::string& table : m_tables)
        tableNames += sizeof(std::string) + table.capacity();
    return sizeof(*this) + m_bytes.capacity() + m_starts.capacity() * sizeof(std::uint32_t) + tableNames;
}

// Each name is stored once and a change carries its one-byte index, which keeps the table at a
// fixed second byte where TableAt finds it without decoding.
std::uint8_t CRowImages::TableIndex(std::string_view table) {
    const auto found = std::find(m_tables.begin(), m_tables.end(), table);
    if (found != m_tables.end())
        return static_cast<std::uint8_t>(found - m_tables.begin());
    m_tables.emplace_back(table);
    return static_cast<std::uint8_t>(m_tables.size() - 1);
}

void CRowImages::AddVarint(std::uint64_t value) {
    while (value >= 0x80) {
        // The cast keeps the low seven bits and the continuation flag; 300 goes out as AC, then
        // 02.
        m_bytes.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    m_bytes.push_back(static_cast<std::uint8_t>(value));
}

void CRowImages::Begin(Kind kind, std::string_view table, std::int64_t rowid, std::int64_t newRowid,
                       int columns) {
    // The offset is taken before the first byte goes in, since At, KindAt and End find the kind
    // exactly there.
    m_starts.push_back(static_cast<std::uint32_t>(m_bytes.size()));
    m_bytes.push_back(static_cast<std::uint8_t>(kind));
    m_bytes.push_back(TableIndex(table));
    AddVarint(static_cast<std::uint64_t>(columns));
    AddVarint(ZigZag(rowid));
    if (kind == Kind::Update)
        AddVarint(ZigZag(newRowid));
    m_beforeStart = m_bytes.size();
    // Provisional: the Add methods move it once a full row of values is in.
    m_afterStart = m_bytes.size();
    m_columns = columns;
    m_valuesWritten = 0;
}

void CRowImages::AddNull() {
    m_bytes.push_back(static_cast<std::uint8_t>(Type::Null));
    // Equality holds once per change, when the first row is complete. With 3 columns the third
    // value sets the boundary, and an update's values 4 to 6 leave it alone.
    if (++m_valuesWritten == m_columns)
        m_afterStart = m_bytes.size();
}

void CRowImages::AddInteger(std::int64_t value) {
    m_bytes.push_back(static_cast<std::uint8_t>(Type::Integer));
    AddVarint(ZigZag(value));
    if (++m_valuesWritten == m_columns)
        m_afterStart = m_bytes.size();
}

void CRowImages::AddReal(double value) {
    m_bytes.push_back(static_cast<std::uint8_t>(Type::Real));
    const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
    m_bytes.insert(m_bytes.end(), raw, raw + sizeof(double));
    if (++m_valuesWritten == m_columns)
        m_afterStart = m_bytes.size();
}

void CRowImages::AddBytes(Type type, const void* data, std::size_t size) {
    m_bytes.push_back(static_cast<std::uint8_t>(type));
    AddVarint(size);
    const auto* raw = static_cast<const std::uint8_t*>(data);
    m_bytes.insert(m_bytes.end(), raw, raw + size);
    if (++m_valuesWritten == m_columns)
        m_afterStart = m_bytes.size();
}

// Call it once both rows are written, as the comparison relies on m_afterStart splitting them.
void CRowImages::End() {
    const std::size_t start = m_starts.back();
    if (static_cast<Kind>(m_bytes[start]) != Kind::Update)
        return;
    const std::size_t beforeSize = m_afterStart - m_beforeStart;
    // Comparing encoded bytes is enough, since the type byte and the encoding are the same for
    // equal values; a change of storage class, such as integer 1 to real 1.0, counts as a change.
    const bool unchanged = m_bytes.size() - m_afterStart == beforeSize &&
                           std::equal(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_beforeStart),
                                      m_bytes.begin() + static_cast<std::ptrdiff_t>(m_afterStart),
                                      m_bytes.begin() + static_cast<std::ptrdiff_t>(m_afterStart));
    // An update that kept its rowid and every value changed nothing to undo.
    const CRowImages::Change change = At(m_starts.size() - 1);
    // Bytes and start offset go together, or the next change's index would point at the wrong
    // record.
    if (unchanged && change.rowid == change.newRowid) {
        m_bytes.resize(start);
        m_starts.pop_back();
    }
}
