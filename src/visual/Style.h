// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"

#include <cstdint>
#include <string>

// A holder of one language text id that names a view.
class IStyle : public IBase {
public:
    virtual std::u16string GetText() = 0;
    virtual std::uint32_t GetTextId() = 0;
};

class CStyle : public IStyle {
public:
    explicit CStyle(std::uint32_t textId) : m_textId(textId) {}
    void Release() override;
    std::u16string GetText() override;
    std::uint32_t GetTextId() override { return m_textId; }

protected:
    ~CStyle() override = default;

private:
    std::uint32_t m_textId;
};

// The journal tree view's style.
class CTreeStyle final : public CStyle {
public:
    CTreeStyle() : CStyle(8193) {}
};
