// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditItem.h"

#include "grid/editor/CheckBoxDraw.h"
#include "grid/editor/DateDraw.h"
#include "grid/editor/DoubleEditDraw.h"
#include "grid/editor/NumberEditDraw.h"
#include "grid/table/TextMeasure.h"
#include "platform/Canvas.h"

namespace {

// Builds an editable row from a caption and a control chosen by type, and forwards focus, keys,
// mouse and value requests to that control. Measure splits the width in half and makes row and
// control equally high. Paint then moves the control to the row's current position, so the
// control's rectangle matches the row on screen only after a paint.
const platform::Color kLabelColour = platform::Rgb(221, 165, 54);
const platform::Color kBlack = platform::Rgb(0, 0, 0);
// Space the control keeps below the caption's height.
constexpr int kControlSlack = 5;

// Types without a case of their own, EDIT_TEXT and EDIT_LIST among them, get the plain text
// editor.
std::unique_ptr<CDrawControl> MakeControl(int controlType, const std::u16string& value) {
    switch (controlType) {
    case EDIT_NUMBER:
        return std::make_unique<CNumberEditDraw>(value);
    case EDIT_REAL:
        return std::make_unique<CDoubleEditDraw>(value);
    case EDIT_CHECKBOX:
        return std::make_unique<CCheckBoxDraw>(value);
    case EDIT_DATE:
        return std::make_unique<CDateDraw>(value);
    default:
        return std::make_unique<CEditDraw>(value);
    }
}

} // namespace

CEditItem::CEditItem(std::u16string caption, int id, int type, std::u16string value)
    : CEditItem(std::move(caption), id, type, MakeControl(type, value)) {
    // Moved only here, after MakeControl has read the value.
    initialValue = std::move(value);
}

CEditItem::CEditItem(std::u16string caption, int id, int type, std::unique_ptr<CDrawControl> madeControl)
    : CEditorItem(std::move(caption), id) {
    controlType = type;
    control = std::move(madeControl);
    // Lets an edit that changes the control's size lay out the whole row again instead of the
    // control alone.
    control->SetOwnerRow(this);
}

void CEditItem::Measure() {
    const platform::Size captionSize = MeasureText(caption, width / 2, platform::Font());
    labelWidth = width / 2;
    labelHeight = captionSize.height;
    x = 0;
    // The width comes first, because setting it measures the control and gives the height compared
    // below. With a caption 16 high the row is at least 21: a control of 20 is stretched to 21,
    // while one of 36 makes the row 36.
    control->SetWidth(width / 2 - kControlSlack);
    if (control->GetHeight() > labelHeight + kControlSlack) {
        height = control->GetHeight();
    } else {
        control->SetHeight(labelHeight + kControlSlack);
        height = labelHeight + kControlSlack;
    }
}

void CEditItem::Paint(DrawDevice& device) {
    const int half = width / 2;
    // For a row 300 wide at x 0, the control starts at 152 and, being 145 wide, ends at 297,
    // inside the border drawn at 299.
    control->MoveTo(half + 2, y);
    control->Paint(device);
    device.FillRect({x, y, x + half, y + height}, kLabelColour);
    device.SetPen({kBlack});
    device.MoveTo(x, y);
    device.LineTo(x + width - 1, y);
    device.LineTo(x + width - 1, y + height);
    device.LineTo(x, y + height);
    device.LineTo(x, y);
    device.Line(x + half, y, x + half, y + height);
    device.SetFont(platform::Font());
    device.SetTextColor(kBlack);
    device.SetBackTransparent(true);
    // Centres the caption when a taller control has stretched the row.
    const int captionTop = y + (height - labelHeight) / 2;
    device.DrawText(caption, platform::Rect{x, captionTop, x + half, captionTop + labelHeight},
                    platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
}

bool CEditItem::CanFocus() const {
    return true;
}

void CEditItem::SetFocused(bool focused) {
    control->SetActive(focused);
}

bool CEditItem::OnKey(int key, int modifiers, char16_t character) {
    return control->OnKey(key, modifiers, character);
}

bool CEditItem::OnMouse(int event, int pointX, int pointY, int extra) {
    // The dividing line itself counts as the caption side, where presses are not handled.
    if (pointX <= x + width / 2)
        return false;
    return control->OnMouse(event, pointX, pointY, extra);
}

std::u16string CEditItem::GetValue() const {
    return control->GetValue();
}
