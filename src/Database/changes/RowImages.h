// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The rows one command changed, as SQLite changed them, in order: for each change its table, kind, rowid
// and the whole row before and after, kept as compact bytes so that recording costs no SQL and no text
// formatting per row. Values keep their storage class (integer, real, text in the file's encoding, blob,
// null), so a row written back from its image is the row that was there.
class CRowImages {
public:
    enum class Kind : std::uint8_t { Insert, Delete, Update };
    enum class Type : std::uint8_t { Null, Integer, Real, Text, Blob };

    // One value of a row image; text and blob point into the images.
    struct Value {
        Type type = Type::Null;
        std::int64_t integer = 0;
        double real = 0;
        std::string_view bytes;
    };

    // One value after another, as long as the row has columns.
    class Values {
    public:
        Values() = default;
        Values(const std::uint8_t* at, int count) : m_at(at), m_count(count) {}
        int Count() const { return m_count; }
        // The values into a buffer the caller keeps (no allocation once it is large enough).
        void Read(std::vector<Value>& into) const;
        // Where the values end.
        const std::uint8_t* End() const;

    private:
        const std::uint8_t* m_at = nullptr;
        int m_count = 0;
    };

    struct Change {
        Kind kind;
        std::string_view table;
        std::int64_t rowid;    // the row's rowid before the change (after it for an insert)
        std::int64_t newRowid; // after the change; rowid but for an update that moved the row
        Values before;         // none for an insert
        Values after;          // none for a delete
    };

    explicit CRowImages(bool utf16Text = false) : m_utf16Text(utf16Text) {}

    // Texts are UTF-16 in the file's byte order, else UTF-8.
    bool Utf16Text() const { return m_utf16Text; }
    std::size_t Count() const { return m_starts.size(); }
    bool Empty() const { return m_starts.empty(); }
    Change At(std::size_t index) const;
    // Kind and table alone, without reading the row.
    Kind KindAt(std::size_t index) const { return static_cast<Kind>(m_bytes[m_starts[index]]); }
    std::string_view TableAt(std::size_t index) const { return m_tables[m_bytes[m_starts[index] + 1]]; }
    // Memory the images hold.
    std::size_t Bytes() const;

    // Writing, as the recorder hears the changes: Begin, the before values and the after values as the kind
    // has them, then End; End drops an update that changed nothing.
    void Begin(Kind kind, std::string_view table, std::int64_t rowid, std::int64_t newRowid, int columns);
    void AddNull();
    void AddInteger(std::int64_t value);
    void AddReal(double value);
    void AddBytes(Type type, const void* data, std::size_t size);
    void End();

private:
    std::uint8_t TableIndex(std::string_view table);
    void AddVarint(std::uint64_t value);

    bool m_utf16Text;
    std::vector<std::string> m_tables;
    std::vector<std::uint8_t> m_bytes;
    std::vector<std::uint32_t> m_starts;
    std::size_t m_beforeStart = 0; // of the change being written: where its before and after values start
    std::size_t m_afterStart = 0;
    int m_columns = 0;
    int m_valuesWritten = 0;
};
