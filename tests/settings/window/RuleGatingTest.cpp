// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWindowFixture.h"
#include "app/Application.h"
#include "app/Component.h"
#include "language/TextIds.h"
#include "platform/TestInput.h"
#include "settings/store/SettingValues.h"
#include "settings/store/SettingsManager.h"
#include "settings/window/SettingsWin.h"

// The shipped pages carry no rules, so a group of the test's own, with a rule on its one field, shows
// how a failing value holds the list and the apply button.
namespace {

class CRuleSetting final : public CSettings {
public:
    CRuleSetting() : CSettings(text_id::kLanguageLabel, true, u"Software\\Velmor\\RuleTest") { Build(); }

protected:
    ValueMap ReadValues() override { return {}; }
    ValueMap GetDefaults() override { return {{u"edit_count", u"12"}}; }
    AttributeMap GetAttributes() override { return {{u"edit_count", {{u"regex", u"[0-9]+"}}}}; }
    std::vector<ControlDescription> GetLayout() override {
        return {PageControl(kKindEdit, 10, 10, 100, 20, kStyleBorder, TextId{0}, u"edit_count")};
    }
};

class RuleGatingTest : public SettingsWindowTest {
protected:
    RuleGatingTest() {
        std::vector<ComponentSettings> components;
        for (IComponent* component : GetApplication()->GetComponents())
            components.push_back({component->GetName(), component->GetSettings()});
        components.push_back({u"\xFFFF rules", {m_rules}});
        GetSettingsManager()->Init(components);
    }
    ~RuleGatingTest() override { m_rules->Release(); }

    CRuleSetting* m_rules = new CRuleSetting();
};

} // namespace

TEST_F(RuleGatingTest, AFailingValueHoldsTheSelectionAndTheApplyButton) {
    CSettingsWin& settings = OpenSettings();
    const int rules = List().GetCount() - 1;
    ASSERT_EQ(List().EntryOf(rules).group, m_rules);
    SelectItem(rules);
    ClickControl(u"edit_count");
    platform::test::Key(platform::VK_END);
    platform::test::Type(u"x");
    EXPECT_EQ(Control(u"edit_count").GetValue(), u"12x");
    EXPECT_FALSE(Control(u"edit_count").Validate());
    // The edit is pending, but apply waits for a valid page.
    EXPECT_TRUE(m_rules->HasChanges());
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());

    // Neither a click nor an arrow key leaves the page.
    SelectItem(0);
    EXPECT_EQ(List().GetCurSel(), rules);
    EXPECT_EQ(Page().ShownGroup(), m_rules);
    List().SetFocus();
    platform::test::Key(platform::VK_UP);
    platform::test::Pump();
    EXPECT_EQ(List().GetCurSel(), rules);
    EXPECT_EQ(Page().ShownGroup(), m_rules);

    // Mended, the page lets go and apply follows the change.
    ClickControl(u"edit_count");
    platform::test::Key(platform::VK_END);
    platform::test::Key(platform::VK_BACK, u'\b');
    platform::test::Pump();
    EXPECT_EQ(Control(u"edit_count").GetValue(), u"12");
    EXPECT_TRUE(settings.ApplyButton().IsEnabled());
    SelectItem(0);
    EXPECT_EQ(List().GetCurSel(), 0);
    EXPECT_EQ(Page().ShownGroup(), List().EntryOf(0).group);
}
