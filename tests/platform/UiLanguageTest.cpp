// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/UiLanguage.h"

#include "ScreenshotPath.h"
#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/Window.h"
#include "platform/controls/DatePicker.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
// Puts the toolkit back in the system's language when a case ends.
struct LanguageScope {
    // Being a destructor, this also runs when a failed ASSERT leaves the case early, so the
    // language of one case does not carry over into the next.
    ~LanguageScope() { SetUiLanguage(u""); }
};
} // namespace

TEST(UiLanguageTest, ALanguageFileNameMapsToItsLanguagesLocale) {
    EXPECT_EQ(UiLocaleOf(u"Русский"), "ru_RU");
    EXPECT_EQ(UiLocaleOf(u"English"), "en_US");
    EXPECT_EQ(UiLocaleOf(u"deutsch"), "de_DE"); // its own name, whatever the case
    EXPECT_EQ(UiLocaleOf(u"Russian"), "ru_RU"); // or its English one
    // A name that matches no language gives an empty locale, not a default one.
    EXPECT_EQ(UiLocaleOf(u"Пчелиный"), "");
    EXPECT_EQ(UiLocaleOf(u""), "");
}

TEST(UiLanguageTest, QuestionBoxesShowTheirButtonsInTheChosenLanguage) {
    LanguageScope scope;
    // The expected labels keep the ampersand that marks the shortcut letter, since the recorded
    // buttons are compared with it in place.
    struct Case {
        const char16_t* language;
        const char16_t* question;
        std::vector<std::u16string> yesNo;
        std::vector<std::u16string> okCancel;
        const char* shot;
    };
    const Case cases[] = {
        {u"Русский",
         u"Удалить безвозвратно 'Семья 3'?",
         {u"&Да", u"&Нет"},
         {u"OK", u"Отмена"},
         "question-box-ru.png"},
        {u"English",
         u"Permanently delete 'Colony 3'?",
         {u"&Yes", u"&No"},
         {u"OK", u"Cancel"},
         "question-box-en.png"},
    };
    for (const Case& c : cases) {
        SetUiLanguage(c.language);
        // A new script for each language starts with no recorded boxes, which is why the count
        // below is 2 in both rounds.
        DialogScript script;
        // Has to be switched on before the boxes are shown, so that their records hold a picture
        // to check and save.
        script.PictureBoxes(true);
        script.QueueAnswer(IDNO);
        EXPECT_EQ(MessageBox(nullptr, c.question, u"Velmor", MB_YESNO | MB_ICONQUESTION), IDNO);
        // The queued answer is already used and the return value does not matter here: the box is
        // shown for its button labels.
        MessageBox(nullptr, c.question, u"Velmor", MB_OKCANCEL);
        ASSERT_EQ(script.Boxes().size(), 2u);
        EXPECT_EQ(script.Boxes()[0].buttons, c.yesNo);
        EXPECT_EQ(script.Boxes()[1].buttons, c.okCancel);
        // Checked with ASSERT because the width and the saving below need a real picture.
        ASSERT_FALSE(script.Boxes()[0].picture.IsNull());
        EXPECT_GT(script.Boxes()[0].picture.Width(), 150);
        EXPECT_TRUE(script.Boxes()[0].picture.SavePng(ScreenshotPath(c.shot)));
    }
}

TEST(UiLanguageTest, TheDatePickersCalendarNamesMonthsAndDaysInTheChosenLanguage) {
    LanguageScope scope;
    for (const auto& [language, shot] : {std::pair{u"Русский", "date-picker-calendar-ru.png"},
                                         std::pair{u"English", "date-picker-calendar-en.png"}}) {
        // The language is set before the picker is created and its calendar drawn, so both steps
        // happen in that language.
        SetUiLanguage(language);
        Window parent;
        ASSERT_TRUE(parent.Create({nullptr, u"", WS_VISIBLE | WS_OVERLAPPEDWINDOW, {0, 0, 300, 100}}));
        DatePicker picker;
        ASSERT_TRUE(picker.Create(parent, {10, 10, 160, 32}, 100, WS_VISIBLE));
        picker.SetTime(1715774400); // 15 May 2024 at noon UTC: that day in the zones of -11 to +11 hours
        // The assertions cover that a calendar was drawn and written to a file; the month and day
        // names themselves are to be seen in the saved picture.
        const Bitmap calendar = RenderDropDownCalendar(picker);
        ASSERT_FALSE(calendar.IsNull());
        EXPECT_TRUE(calendar.SavePng(ScreenshotPath(shot)));
    }
}
