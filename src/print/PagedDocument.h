// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrintJob.h"
#include "print/PageFlow.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A printed document: its title on the first page, then blocks placed down the pages, and on every
// page a foot with the title and "page n of m". Laid out again for each paper and resolution.
class CPagedDocument : public platform::PrintDocument {
public:
    // Places a part of the document (a heading, fields, a table) on the flow.
    using Block = std::function<void(CPageFlow&, const CPrintStyle&)>;

    explicit CPagedDocument(std::u16string title, bool landscape = false);

    void Add(Block block) { m_blocks.push_back(std::move(block)); }
    const std::u16string& Title() const { return m_title; }

    bool Landscape() const override { return m_landscape; }
    int Paginate(platform::Size page, int dpi) override;
    void DrawPage(int index, platform::Canvas& canvas) override;

private:
    void DrawFoot(int index, platform::Canvas& canvas) const;

    std::u16string m_title;
    bool m_landscape;
    std::vector<Block> m_blocks;
    platform::Size m_page;
    std::unique_ptr<CPrintStyle> m_style;
    std::unique_ptr<CPageFlow> m_flow;
};
