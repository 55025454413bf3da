// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/LaunchVisualComponent.h"

#include "visual/LanguageText.h"
#include "visual/VisualManager.h"

// Ties a launch button to the window it opens, and owns both. The window object is handed over at
// construction, but Show creates the actual window, while GetLaunchButton makes the button on its
// first call and returns the same one afterwards.
CLaunchVisualComponent::CLaunchVisualComponent(LaunchLayout layout, std::unique_ptr<CWndImpl> window)
    : m_layout(std::move(layout)), m_window(std::move(window)) {}

CLaunchVisualComponent::~CLaunchVisualComponent() = default;

void CLaunchVisualComponent::Release() {
    // The object must come from new, and the caller's pointer is dead after this.
    delete this;
}

IWnd* CLaunchVisualComponent::GetLaunchButton() {
    if (!m_button) {
        m_button = std::make_unique<CPictureButton>(m_layout.bitmapId, m_layout.placement,
                                                    LanguageText(m_layout.buttonTextId));
        // The main window has to exist by the first request, because later calls return the kept
        // button without creating it.
        if (platform::Window* main = PlatformWindowOf(GetVisualManager()->GetMainWindow()))
            m_button->Create(*main, m_layout.buttonRect(main->GetClientRect().Width()), m_layout.buttonId,
                             true);
    }
    return m_button.get();
}

void CLaunchVisualComponent::Show() {
    // A closed window is no longer valid, so the same object is created again from the layout.
    if (!m_window->IsValid())
        m_window->Create({nullptr, LanguageText(m_layout.windowTextId),
                          m_layout.windowStyle | platform::WS_VISIBLE, m_layout.windowRect, 0, 128});
    m_window->SetFocus();
}

IWnd* CLaunchVisualComponent::GetWindow() {
    return m_window.get();
}

void CLaunchVisualComponent::Refresh() {
    m_window->Invalidate();
}
