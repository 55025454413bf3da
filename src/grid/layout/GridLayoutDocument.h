// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

namespace tinyxml2 {
class XMLDocument;
} // namespace tinyxml2

// "table.xml": the column widths, row heights and orders of the table grids, kept from one run to the
// next.
// The document is read once before the application starts and written once when the process ends.
class CGridLayoutDocument {
public:
    explicit CGridLayoutDocument(std::string fileName);
    ~CGridLayoutDocument();
    CGridLayoutDocument(const CGridLayoutDocument&) = delete;
    CGridLayoutDocument& operator=(const CGridLayoutDocument&) = delete;

    // Empties the stores and fills them from the file. A missing or unreadable file is replaced at
    // once by an empty layout file, so the grids start with their defaults.
    void Load();
    // Writes the stores into the document and saves it; a failure to write is not reported.
    void Save();

private:
    std::string m_fileName;
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
};

// Start-up and shutdown hooks: load "table.xml" from the working directory before the application
// runs, and save it when the process ends (after every window, and so every grid, is gone).
void LoadGridLayout();
void SaveGridLayout();
