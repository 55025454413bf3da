// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/PictureButton.h"

#include "platform/Canvas.h"
#include "visual/Hls.h"

#include <algorithm>

namespace {
// Both faces of the button: white becomes the launcher's background, and the pressed face is darker.
void BuildFaces(int bitmapId, platform::Bitmap& normal, platform::Bitmap& pressed) {
    normal = platform::Bitmap::Load(bitmapId);
    // After a failed load both faces stay as they were, and Layout tries again at the next paint.
    if (normal.IsNull())
        return;
    const int count = normal.Width() * normal.Height();
    std::uint32_t* pixels = normal.Bits();
    const std::uint32_t background = platform::PixelOf(kLauncherBackground);
    // Only pure white is replaced, whatever the top byte holds; a nearly white pixel keeps its
    // colour.
    std::replace_if(
        pixels, pixels + count, [](std::uint32_t p) { return (p & 0xFFFFFF) == 0xFFFFFF; }, background);
    // Copied after the white is replaced, so the pressed face's background becomes
    // Darken(kLauncherBackground), the colour OnPaint fills around it.
    pressed = normal;
    std::uint32_t* dark = pressed.Bits();
    for (int i = 0; i < count; ++i)
        dark[i] = platform::PixelOf(Darken(platform::ColorOf(dark[i])));
}

// One more than the line breaks: a text with one break has 2 lines, an empty text 0.
std::u16string::size_type LineCount(const std::u16string& text) {
    return text.empty() ? 0 : std::count(text.begin(), text.end(), u'\n') + 1;
}
} // namespace

// Fills each line with as many words as fit and breaks only at spaces, so a word wider than the
// width stands uncut on its own line. With width 100, a space of 5 and words of 40, 50 and 30, the
// first two make 95 and share a line; the third would make 130 and starts the next.
std::u16string WrapCaption(const std::u16string& caption, const platform::Font& font, int width) {
    const int space = font.Measure(u" ").width;
    std::u16string wrapped;
    int line = 0;
    std::u16string::size_type start = 0;
    // The end position itself is allowed, so an empty caption passes once and yields an empty
    // text. The loop ends because start then moves one past the size.
    while (start <= caption.size()) {
        // Without a further space find returns npos, which min brings down to the end of the
        // caption.
        const auto end = std::min(caption.find(u' ', start), caption.size());
        const std::u16string word = caption.substr(start, end - start);
        const int wordWidth = font.Measure(word).width;
        if (start == 0) {
            wrapped = word;
            line = wordWidth;
        } else if (line + space + wordWidth > width) {
            wrapped += u'\n' + word;
            line = wordWidth;
        } else {
            wrapped += u' ' + word;
            line += space + wordWidth;
        }
        start = end + 1;
    }
    return wrapped;
}

CPictureButton::CPictureButton(int bitmapId, int placement, std::u16string caption)
    : m_bitmapId(bitmapId), m_placement(placement), m_caption(std::move(caption)) {}

CPictureButton::~CPictureButton() {
    // Destroyed here, while the overrides of this class can still be reached.
    Destroy();
}

bool CPictureButton::Create(platform::Window& parent, const platform::Rect& rect, int id, bool tabStop) {
    const unsigned style = platform::WS_CHILD | platform::WS_VISIBLE | (tabStop ? platform::WS_TABSTOP : 0u);
    return platform::Window::Create({&parent, m_caption, style, rect, id, 0, platform::Pointer::Hand});
}

void CPictureButton::OnCreate() {
    m_font = std::make_unique<platform::Font>(u"Book Antiqua", 22, platform::FW_BOLD, true);
    m_wrapped.clear();
}

void CPictureButton::OnSize(int, int) {
    // An empty m_wrapped marks the layout as out of date; the next paint works it out for the new
    // size.
    m_wrapped.clear();
    Invalidate();
}

// Brings the faces and the layout up to date before a paint. The faces are kept once loaded, the
// rectangles and the wrapped text until m_wrapped is cleared. A button without a caption always
// has an empty m_wrapped, so its rectangles are worked out at each paint.
void CPictureButton::Layout() {
    if (m_normal.IsNull())
        BuildFaces(m_bitmapId, m_normal, m_pressedBitmap);
    if (!m_wrapped.empty())
        return;
    // Taken from the loaded face, so BuildFaces has to run first.
    const int bw = m_normal.Width(), bh = m_normal.Height();
    const platform::Rect client = GetClientRect();
    const int w = client.right, h = client.bottom;
    switch (m_placement) {
    case PICTURE_ABOVE:
        m_imageRect = platform::RectOfSize((w - bw) / 2, 0, bw, bh);
        m_textRect = {0, bh, w, h};
        break;
    case PICTURE_LEFT:
        m_imageRect = platform::RectOfSize(0, 0, bw, bh);
        m_textRect = {bw, 0, w, h};
        break;
    case PICTURE_BELOW:
        m_imageRect = platform::RectOfSize((w - bw) / 2, h - bh, bw, bh);
        m_textRect = {0, 0, w, h - bh};
        break;
    default:
        m_imageRect = platform::RectOfSize(w - bw, 0, bw, bh);
        m_textRect = {0, 0, w, h};
        break;
    }
    // Wrapping needs the text rectangle's width, and the centring below needs the number of lines,
    // hence this order.
    m_wrapped = WrapCaption(m_caption, *m_font, m_textRect.Width());
    const int lines = static_cast<int>(LineCount(m_wrapped));
    // Half the height left over, taken off at both ends to centre the lines. A height of 100 with
    // two lines of 20 gives 30. Text taller than its rectangle makes this negative and spills over
    // evenly at top and bottom.
    const int spare = (m_textRect.Height() - m_font->Height() * lines) / 2;
    m_textRect.top += spare;
    m_textRect.bottom -= spare;
}

void CPictureButton::OnPaint(platform::Canvas& canvas) {
    Layout();
    const platform::Color background = m_pressed ? Darken(kLauncherBackground) : kLauncherBackground;
    canvas.FillRect(GetClientRect(), background);
    canvas.DrawBitmap(m_pressed ? m_pressedBitmap : m_normal, m_imageRect.left, m_imageRect.top);
    canvas.SetFont(*m_font);
    canvas.SetBackColor(background);
    canvas.SetTextColor(platform::Rgb(0, 0, 0));
    // The line breaks come from WrapCaption alone, and DT_NOPREFIX draws an ampersand as it is
    // instead of underlining the next letter.
    canvas.DrawText(m_wrapped, m_textRect, platform::DT_CENTER | platform::DT_NOPREFIX);
    if (HasFocus()) {
        platform::Rect mark = GetClientRect();
        mark.left += 3, mark.top += 3, mark.right -= 3, mark.bottom -= 3;
        canvas.FocusRect(mark);
    }
}

void CPictureButton::SetPressed(bool pressed) {
    // Mouse moves during a press call this again and again; only a real change repaints.
    if (pressed == m_pressed)
        return;
    m_pressed = pressed;
    Invalidate();
}

void CPictureButton::Click() {
    // Sent, so the parent's handler has run by the time Click returns. The pointer is cast to
    // platform::Window* before it becomes a number, so a receiver must turn it back into that same
    // type.
    if (platform::Window* parent = GetParent())
        parent->SendMsg(platform::WM_COMMAND, platform::MakeParam(GetId(), platform::BN_CLICKED),
                        reinterpret_cast<std::intptr_t>(static_cast<platform::Window*>(this)));
}

void CPictureButton::OnFocus(bool gained) {
    // The release of Space would go to the window that now has the focus, so the press is given up
    // here without a click.
    if (!gained && m_spaceDown) {
        m_spaceDown = false;
        SetPressed(false);
    }
    Invalidate();
}

// Space presses the button and clicks on release; Enter clicks at once; Escape lets a held Space go
// without a click.
bool CPictureButton::OnKey(const platform::KeyEvent& event) {
    const bool down = event.kind == platform::WM_KEYDOWN;
    const bool up = event.kind == platform::WM_KEYUP;
    switch (event.key) {
    case platform::VK_SPACE:
        // Auto-repeat of a held key is left out, so holding Space stays one press.
        if (down && !event.autoRepeat) {
            m_spaceDown = true;
            SetPressed(true);
        } else if (up && m_spaceDown) {
            // The press is cleared before Click, because the parent's handler runs inside that
            // call.
            m_spaceDown = false;
            SetPressed(false);
            Click();
        }
        // Both halves of the key count as handled, even when they changed nothing.
        return down || up;
    case platform::VK_RETURN:
        // Leaving out the repeats gives one click per stroke, however long Enter is held.
        if (down && !event.autoRepeat)
            Click();
        return down || up;
    case platform::VK_ESCAPE:
        if (down && m_spaceDown) {
            m_spaceDown = false;
            SetPressed(false);
        }
        return down || up;
    default:
        return false;
    }
}

bool CPictureButton::OnMouse(const platform::MouseEvent& event) {
    const bool inside = GetClientRect().Contains({event.x, event.y});
    switch (event.kind) {
    case platform::WM_LBUTTONDOWN:
    // The second press of a quick pair arrives as a double click; taking it as a press lets both
    // clicks count.
    case platform::WM_LBUTTONDBLCLK:
        m_tracking = true;
        SetPressed(true);
        return true;
    case platform::WM_MOUSEMOVE:
        // While the button is held, the face comes up when the pointer leaves and goes down again
        // when it returns.
        if (m_tracking)
            SetPressed(inside);
        return true;
    case platform::WM_LBUTTONUP: {
        // A click needs a press that began on this button and a release inside it. The flag is
        // read before the next line clears it.
        const bool clicked = m_tracking && inside;
        m_tracking = false;
        SetPressed(false);
        if (clicked)
            Click();
        return true;
    }
    default:
        return false;
    }
}
