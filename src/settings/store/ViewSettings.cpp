// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/ViewSettings.h"

#include "core/EventManager.h"
#include "core/SettingsKeys.h"
#include "language/TextIds.h"
#include "settings/store/SettingValues.h"

namespace {

// Sets up the view pages of three tables by handing CSettingsWithUserColumn a registry key, an
// event and the column switches. The family page also ties check_frame to the switches in
// kFrameContents: GetAttributes declares the links between the controls, and SetValue adjusts the
// pending values to match.
constexpr char16_t kFrame[] = u"check_frame";
constexpr const char16_t* kFrameContents[] = {u"check_bees", u"check_brood", u"check_wox"};

} // namespace

CPointViewSettings::CPointViewSettings()
    : CSettingsWithUserColumn(text_id::kPointViewSettings, kPointViewSettingsKey, EVENT_POINT_VIEW_SETTINGS,
                              {{u"check_note", 10, 45, text_id::kNoteSwitch, true}}, 130) {
    // Virtual calls made while a base constructor runs do not reach this class's overrides, so
    // Build has to wait until here.
    Build();
}

// The switches stand in two columns, at x 10 and 215, each 200 wide, so they do not overlap. The
// last row starts at 125 and is 20 high, ending at 145, just above the user list area at 150.
// Another row would need a lower GetUserListRect.
CFamilyViewSettings::CFamilyViewSettings()
    : CSettingsWithUserColumn(
          text_id::kFamilyViewSettings, kFamilyViewSettingsKey, EVENT_FAMILY_VIEW_SETTINGS,
          {
              {u"check_bees", 10, 45, text_id::kFamilySwitchBees, true},
              {u"check_brood", 215, 45, text_id::kFamilySwitchBrood, true},
              {u"check_honey", 10, 65, text_id::kFamilySwitchHoney, true},
              {u"check_wox", 215, 65, text_id::kFamilySwitchWax, false},
              {u"check_frame", 10, 85, text_id::kFamilySwitchFrame, true},
              {u"check_housing", 215, 85, text_id::kFamilySwitchHousing, true},
              {u"check_birthday_bee_queen", 10, 105, text_id::kFamilySwitchQueenBirthday, true},
              {u"check_exist_bee_queen", 215, 105, text_id::kFamilySwitchQueenExists, false},
              {u"check_type", 10, 125, text_id::kFamilySwitchType, true},
              {u"check_note", 215, 125, text_id::kNoteSwitch, true},
          },
          200) {
    Build();
}

AttributeMap CFamilyViewSettings::GetAttributes() {
    AttributeMap attributes = CSettingsWithUserColumn::GetAttributes();
    // The links run both ways because a change on either side can alter the other. The frame's
    // links are appended, while each content switch gets a fresh set that replaces whatever the
    // base class gave it.
    for (const char16_t* content : kFrameContents) {
        attributes[kFrame].emplace_back(kAttrDependents, content);
        attributes[content] = {{kAttrDependents, kFrame}};
    }
    return attributes;
}

// Unchecking the frame unchecks the bees, brood and wox switches, and checking one of those checks
// the frame. With all four off, checking check_wox turns the frame on as well; unchecking the
// frame then clears both. Checking the frame, or unchecking a content switch, changes nothing
// else.
void CFamilyViewSettings::SetValue(const std::u16string& name, const std::u16string& value) {
    CSettingsWithUserColumn::SetValue(name, value);
    if (name == kFrame && value == kUnchecked) {
        for (const char16_t* content : kFrameContents)
            SetPending(content, kUnchecked);
        return;
    }
    for (const char16_t* content : kFrameContents) {
        if (name == content && value == kChecked)
            SetPending(kFrame, kChecked);
    }
}

// The rows match the family page's, so the user list starts at the same height.
CRecordViewSettings::CRecordViewSettings()
    : CSettingsWithUserColumn(text_id::kRecordViewSettings, kRecordViewSettingsKey,
                              EVENT_INSPECTION_VIEW_SETTINGS,
                              {
                                  {u"check_good_honey", 10, 45, text_id::kRecordSwitchGoodHoney, false},
                                  {u"check_pump_honey", 215, 45, text_id::kRecordSwitchPumpHoney, true},
                                  {u"check_feeding", 10, 65, text_id::kRecordSwitchFeeding, true},
                                  {u"check_seal_brood", 215, 65, text_id::kRecordSwitchSealBrood, false},
                                  {u"check_open_brood", 10, 85, text_id::kRecordSwitchOpenBrood, false},
                                  {u"check_give_wox", 215, 85, text_id::kRecordSwitchGiveWax, true},
                                  {u"check_ambrosia", 10, 105, text_id::kRecordSwitchAmbrosia, false},
                                  {u"check_diseases", 215, 105, text_id::kRecordSwitchDiseases, true},
                                  {u"check_note", 10, 125, text_id::kNoteSwitch, true},
                                  {u"check_round_prefilled", 215, 125, text_id::kRoundPrefilledSwitch, true},
                              },
                              200) {
    Build();
}
