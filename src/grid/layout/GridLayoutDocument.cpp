// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/layout/GridLayoutDocument.h"

#include "grid/layout/LayoutStores.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <tinyxml2.h>
#include <vector>

namespace {

constexpr const char* kHeader = "header";
constexpr const char* kCellRow = "cell_row";
// A table's order: <sort table="512" column="515" descending="1"/>, after the sizes.
constexpr const char* kSort = "sort";

// Sizes beyond this are not something a user dragged: they would only overflow the grid's sums, so
// such an entry reads as absent (0), like any other value that is not a usable integer.
constexpr int kLargestSize = 10000;

// The attribute as an integer when its whole text is one ("12", "-3"); 0 otherwise, so "1.5", "12px"
// and numbers out of range read as missing.
int IntAttribute(const tinyxml2::XMLElement& element, const char* name) {
    const char* text = element.Attribute(name);
    if (!text)
        return 0;
    const std::string_view value(text);
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

int SizeAttribute(const tinyxml2::XMLElement& element) {
    const int size = IntAttribute(element, "size");
    return size >= 0 && size <= kLargestSize ? size : 0;
}

void ReadStores(const tinyxml2::XMLElement& root) {
    for (auto* row = root.FirstChildElement(kCellRow); row; row = row->NextSiblingElement(kCellRow))
        RowHeightStore()[IntAttribute(*row, "type")][IntAttribute(*row, "id")] = SizeAttribute(*row);
    for (auto* header = root.FirstChildElement(kHeader); header; header = header->NextSiblingElement(kHeader))
        ColumnWidthStore()[IntAttribute(*header, "id")] = SizeAttribute(*header);
    for (auto* sort = root.FirstChildElement(kSort); sort; sort = sort->NextSiblingElement(kSort)) {
        const int table = IntAttribute(*sort, "table");
        const int column = IntAttribute(*sort, "column");
        if (table != 0 && column != 0)
            SortChoiceStore()[table] = {column, IntAttribute(*sort, "descending") != 0};
    }
}

constexpr const char* kDeclaration = R"(xml version="1.0" encoding="UTF-8")";

void AppendEmptyLayout(tinyxml2::XMLDocument& document) {
    document.Clear();
    document.InsertEndChild(document.NewDeclaration(kDeclaration));
    document.InsertEndChild(document.NewElement("table"));
}

// The reader accepts a few things around the root that XML does not allow, such as text or a second
// element after it; written back, they would make the file unreadable. Only the declaration and the
// root (its name and attributes) are kept.
void KeepOnlyDeclarationAndRoot(tinyxml2::XMLDocument& document) {
    const tinyxml2::XMLElement* root = document.RootElement();
    for (tinyxml2::XMLNode* node = document.FirstChild(); node;) {
        tinyxml2::XMLNode* next = node->NextSibling();
        if (node != root)
            document.DeleteNode(node);
        node = next;
    }
    document.InsertFirstChild(document.NewDeclaration(kDeclaration));
}

void WriteStores(tinyxml2::XMLDocument& document, tinyxml2::XMLElement& root) {
    for (const auto& [id, width] : ColumnWidthStore()) {
        auto* header = document.NewElement(kHeader);
        header->SetAttribute("id", id);
        header->SetAttribute("size", width);
        root.InsertEndChild(header);
    }
    struct StoredRow {
        int kind;
        int id;
        int height;
        bool operator<(const StoredRow& other) const {
            return kind != other.kind ? kind < other.kind : id < other.id;
        }
    };
    std::vector<StoredRow> rows;
    // Rows that would take their height without an entry are left out, so the file holds what the user
    // resized rather than every row ever shown.
    for (const auto& [kind, heights] : RowHeightStore()) {
        for (const auto& [id, height] : heights) {
            if (IsKeptRowHeight(height))
                rows.push_back({kind, id, height});
        }
    }
    std::sort(rows.begin(), rows.end());
    for (const StoredRow& stored : rows) {
        auto* row = document.NewElement(kCellRow);
        row->SetAttribute("id", stored.id);
        row->SetAttribute("type", stored.kind);
        row->SetAttribute("size", stored.height);
        root.InsertEndChild(row);
    }
    for (const auto& [table, choice] : SortChoiceStore()) {
        auto* sort = document.NewElement(kSort);
        sort->SetAttribute("table", table);
        sort->SetAttribute("column", choice.column);
        sort->SetAttribute("descending", choice.descending ? 1 : 0);
        root.InsertEndChild(sort);
    }
}

} // namespace

CGridLayoutDocument::CGridLayoutDocument(std::string fileName)
    : m_fileName(std::move(fileName)), m_document(std::make_unique<tinyxml2::XMLDocument>()) {}

CGridLayoutDocument::~CGridLayoutDocument() = default;

void CGridLayoutDocument::Load() {
    ColumnWidthStore().clear();
    RowHeightStore().clear();
    SortChoiceStore().clear();
    if (m_document->LoadFile(m_fileName.c_str()) != tinyxml2::XML_SUCCESS) {
        AppendEmptyLayout(*m_document);
        m_document->SaveFile(m_fileName.c_str());
    }
    if (const auto* root = m_document->RootElement())
        ReadStores(*root);
}

void CGridLayoutDocument::Save() {
    // A document without a root element (a file holding only a declaration or comments) gets the
    // layout's own root, so the sizes are still written.
    if (!m_document->RootElement())
        AppendEmptyLayout(*m_document);
    KeepOnlyDeclarationAndRoot(*m_document);
    auto* root = m_document->RootElement();
    root->DeleteChildren();
    WriteStores(*m_document, *root);
    m_document->SaveFile(m_fileName.c_str());
}

namespace {

CGridLayoutDocument& ProcessLayoutDocument() {
    static CGridLayoutDocument document("table.xml");
    return document;
}

} // namespace

void LoadGridLayout() {
    ProcessLayoutDocument().Load();
}

void SaveGridLayout() {
    ProcessLayoutDocument().Save();
}
