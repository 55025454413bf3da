#include "visual/LaunchVisualComponent.h"

#include "visual/LanguageText.h"
#include "visual/VisualManager.h"

CLaunchVisualComponent::CLaunchVisualComponent(LaunchSpec spec, std::unique_ptr<CWndImpl> window)
    : m_spec(std::move(spec)), m_window(std::move(window)) {}

CLaunchVisualComponent::~CLaunchVisualComponent() = default;

void CLaunchVisualComponent::Release() {
    delete this;
}

IWnd* CLaunchVisualComponent::GetLaunchButton() {
    if (!m_button) {
        m_button = std::make_unique<CPictureButton>(m_spec.bitmapId, m_spec.placement,
                                                    LanguageText(m_spec.buttonTextId));
        if (platform::Window* main = PlatformWindowOf(GetVisualManager()->GetMainWindow()))
            m_button->Create(*main, m_spec.buttonRect(main->GetClientRect().Width()), m_spec.buttonId);
    }
    return m_button.get();
}

void CLaunchVisualComponent::Show() {
    if (!m_window->IsValid())
        m_window->Create({nullptr, LanguageText(m_spec.windowTextId),
                          m_spec.windowStyle | platform::WS_VISIBLE, m_spec.windowRect, 0, 128});
    m_window->SetFocus();
}

IWnd* CLaunchVisualComponent::GetWindow() {
    return m_window.get();
}

void CLaunchVisualComponent::Refresh() {
    m_window->Invalidate();
}
