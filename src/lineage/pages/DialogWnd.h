// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "platform/Window.h"

#include <string>

// What the queen bee manager's tree has selected: the kind of the item and its record's whole id.
enum PickKind : int { PICK_NONE = 0, PICK_POINT = 1, PICK_FAMILY = 2, PICK_QUEEN_BEE = 3 };

struct TreePick {
    int kind = PICK_NONE;
    int id = 0;
    friend bool operator==(const TreePick&, const TreePick&) = default;
};

// A page of the queen bee manager: one of its two page areas shows a queen bee (SetId) in the light of
// what the dialog's tree has selected (SetParam), and may write a change (Apply).
class IDialogWnd : public IBase {
public:
    // Creates the page window in the dialog.
    virtual bool Open(platform::Window& parent) = 0;
    virtual void Close() = 0;
    // The queen bee shown; 0 for none.
    virtual void SetId(int id_queen_bee) = 0;
    virtual int GetId() const = 0;
    virtual void SetParam(TreePick pick) = 0;
    virtual TreePick GetParam() const = 0;
    // Whether Apply may write what is picked now.
    virtual bool CanApply() const = 0;
    // Writes the page's change to the stores; false when there was nothing the page could write.
    virtual bool Apply() = 0;
};

// The common part of the pages: a bordered child window at the page's place in the dialog, the stored
// id and parameter, and the texts and fonts the pages paint with.
class CDialogWnd : public IDialogWnd, public platform::Window {
public:
    void Release() override;
    bool Open(platform::Window& parent) override;
    void Close() override;
    void SetId(int id_queen_bee) override;
    int GetId() const override { return m_id; }
    void SetParam(TreePick pick) override;
    TreePick GetParam() const override { return m_param; }
    bool CanApply() const override { return true; }
    bool Apply() override { return false; }

    // The page's area inside its border.
    platform::Rect InnerRect() const;

    // Where the two page areas lie in the dialog's client area, in pixels.
    static constexpr platform::Rect kLeftArea{193, 11, 510, 385};
    static constexpr platform::Rect kRightArea{519, 11, 845, 385};
    // The child ids of the pages in the two areas.
    static constexpr int kLeftAreaId = 1033;
    static constexpr int kRightAreaId = 1036;

protected:
    // Left page area (tree and change of family or mother) or right one (details, add and change).
    enum class Area { Left, Right };

    explicit CDialogWnd(Area area) : m_area(area) {}
    ~CDialogWnd() override = default;

    // Paints the page inside its border; the border is the base's.
    virtual void PaintPage(platform::Canvas& canvas, const platform::Rect& area) = 0;
    void OnPaint(platform::Canvas& canvas) override;

    int m_id = 0;
    TreePick m_param;

private:
    Area m_area;
};

// Text of the language file.
std::u16string PageText(int textId);
