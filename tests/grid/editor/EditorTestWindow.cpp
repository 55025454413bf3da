/*
 * Fills a form once with a header, edit rows, a breed list and a section with a button, then
 * passes what the platform window receives on to it. Painting first lays the rows out to the
 * current client width and then draws them. Mouse and key input goes to the form before anything
 * else; a wheel turn the form refuses scrolls it instead, and a repaint is asked for afterwards.
 * Button messages sent back to this window are recorded in order, so that a test can compare them.
 */
#include "EditorTestWindow.h"

#include "grid/editor/ButtonDraw.h"
#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/HeaderItem.h"
#include "grid/editor/SectionItem.h"
#include "platform/Canvas.h"
#include "platform/Keyboard.h"

#include <algorithm>

namespace {

// Pixels scrolled for one wheel event, whatever the size of its delta; the sign alone gives the
// direction.
constexpr int kWheelStep = 30;

const char16_t* const kBreeds[] = {u"Carniolan",     u"Italian",    u"Caucasian",        u"Buckfast",
                                   u"Dark European", u"Carpathian", u"Ukrainian steppe", u"Far Eastern"};

} // namespace

CEditorTestWindow::CEditorTestWindow() : m_form(this) {
    m_form.AddItem(std::make_unique<CHeaderItem>(u"Inspection of family 12"));
    m_form.AddItem(std::make_unique<CEditItem>(u"Frames of brood", ROW_NUMBER, EDIT_NUMBER, u"8"));
    m_form.AddItem(std::make_unique<CEditItem>(u"Honey, kg", ROW_REAL, EDIT_REAL, u"12.5"));
    m_form.AddItem(
        std::make_unique<CEditItem>(u"Note", ROW_TEXT, EDIT_TEXT, u"Calm colony, queen seen on frame 4"));
    m_form.AddItem(std::make_unique<CEditItem>(u"Queen marked", ROW_CHECK, EDIT_CHECKBOX, u"+"));
    m_form.AddItem(std::make_unique<CEditItem>(u"Date of inspection", ROW_DATE, EDIT_DATE, u"14.09.2024"));
    m_list = m_form.AddItem(std::make_unique<CComboBoxItem>(u"Breed", ROW_LIST));
    // Keys start at 1, so key 1 is Carniolan and key 8 Far Eastern, hence the key - 1 when
    // indexing the array.
    for (int key = 1; key <= static_cast<int>(std::size(kBreeds)); ++key)
        m_list->AddChoice(key, kBreeds[key - 1]);
    m_list->AddFirstChoice(u"Unknown");
    m_section = m_form.AddItem(std::make_unique<CSectionItem>(u"Housings", ROW_SECTION, this));
    m_section->AttachButton(u"Add");
}

void CEditorTestWindow::Open(int width, int height) {
    platform::WindowParams params;
    params.caption = u"Editor form";
    params.style = platform::WS_VISIBLE | platform::WS_OVERLAPPEDWINDOW;
    params.rect = platform::RectOfSize(40, 40, width, height);
    Create(params);
}

// The id must belong to an edit row of the form: the search result is dereferenced as it is, and
// the reference cast throws std::bad_cast on a row of another type.
CEditItem& CEditorTestWindow::Row(RowId id) const {
    const auto& items = m_form.Items();
    const auto found =
        std::find_if(items.begin(), items.end(), [id](const auto& row) { return row->Id() == id; });
    return dynamic_cast<CEditItem&>(**found);
}

void CEditorTestWindow::OnPaint(platform::Canvas& canvas) {
    const platform::Rect client = GetClientRect();
    m_form.LayoutItems(client.Width());
    m_form.Draw(canvas, 0, 0, client.right, client.bottom);
}

bool CEditorTestWindow::OnMouse(const platform::MouseEvent& event) {
    const int extra = event.kind == platform::WM_MOUSEWHEEL ? event.wheelDelta : (event.leftDown ? 1 : 0);
    const bool handled = m_form.ForwardMouse(static_cast<int>(event.kind), event.x, event.y, extra);
    if (!handled && event.kind == platform::WM_MOUSEWHEEL) {
        // The offset runs from 0 at the top down to -hidden at the end. With 700 pixels of rows in
        // a client area of 500, hidden is 200, and a step down from -190 stops at -200 instead of
        // -220. The lower limit of 0 for hidden keeps the clamp's bounds in order when the whole
        // form fits.
        const int hidden = std::max(m_form.TotalHeight() - GetClientRect().Height(), 0);
        const int step = event.wheelDelta > 0 ? kWheelStep : -kWheelStep;
        m_form.SetVerticalOffset(std::clamp(m_form.VerticalOffset() + step, -hidden, 0));
    }
    // A cursor query changes nothing on the form, so it costs no repaint.
    if (event.kind != platform::WM_SETCURSOR)
        Invalidate();
    return handled;
}

bool CEditorTestWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN)
        return false;
    const bool handled =
        m_form.HandleKey(event.key, static_cast<int>(event.modifiers), platform::TranslateKey(event));
    Invalidate();
    return handled;
}

std::intptr_t CEditorTestWindow::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message == UM_BUTTON_PRESSED) {
        m_pressed.push_back(static_cast<int>(first));
        return 0;
    }
    return CWndImpl::OnMessage(message, first, second);
}
