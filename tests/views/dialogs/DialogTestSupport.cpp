// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestSupport.h"

#include "Database/DatabaseManager.h"
#include "core/Text.h"
#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "views/journal/JournalWin.h"

#include <gtest/gtest.h>

// Aims at the middle of the button: with left 10 and right 34 the click lands at x 22. A command
// whose rectangle is empty fails here and returns before the click, so an action queued for its
// dialog has not run.
void ClickToolbar(CJournalWin& journal, int command) {
    const platform::Rect button = journal.Toolbar().GetButtonRect(command);
    ASSERT_FALSE(button.IsEmpty());
    platform::test::Click(journal.Toolbar(),
                          {(button.left + button.right) / 2, (button.top + button.bottom) / 2});
    platform::test::Pump();
}

void QueueSteps(platform::DialogScript& script, const std::function<void(platform::Window&)>& steps) {
    // The action runs after this function has returned, so `steps` is captured by copy.
    script.QueueDialog([steps](platform::Window& shown) {
        platform::test::Pump();
        steps(shown);
        // Steps that click OK still reach this Cancel; the tests that do so expect the change to
        // be stored.
        return static_cast<int>(platform::IDCANCEL);
    });
}

void ClickOn(platform::Window& window) {
    ASSERT_TRUE(window.Exists());
    ASSERT_TRUE(window.IsEnabled()) << "control " << window.GetId();
    platform::test::Click(window, {5, 5});
    platform::test::Pump();
}

void TypeInto(platform::Edit& edit, const std::u16string& text) {
    ClickOn(edit);
    platform::test::Type(text);
    platform::test::Pump();
}

void ClickTreeNode(platform::Tree& tree, platform::TreeItem item) {
    ASSERT_NE(item, 0);
    // A node under a collapsed parent has no place to click, so its ancestors are opened first,
    // from the nearest one upwards.
    for (platform::TreeItem parent = tree.GetParentItem(item); parent != 0;
         parent = tree.GetParentItem(parent))
        tree.Expand(parent);
    platform::test::Pump();
    const platform::Rect rect = tree.GetItemRect(item);
    ASSERT_FALSE(rect.IsEmpty()) << "the item is not shown";
    platform::test::Click(tree, {rect.left + 5, (rect.top + rect.bottom) / 2});
    platform::test::Pump();
}

void ClickListItem(platform::ListBox& list, int index) {
    const platform::Rect rect = list.GetItemRect(index);
    ASSERT_FALSE(rect.IsEmpty());
    platform::test::Click(list, {rect.left + 5, (rect.top + rect.bottom) / 2});
    platform::test::Pump();
}

// Reads through a connection of its own, past what the stores hold in memory. No row and an empty
// value both give an empty string.
std::u16string FileValue(const std::u16string& sql) {
    JournalConnection database;
    const RowSet rows = database->ExecRequest(sql);
    EXPECT_FALSE(database->LastRequestFailed()) << text::ToUtf8(sql);
    return rows.empty() || rows.front().empty() ? u"" : rows.front().front().second;
}

void ExpectFits(platform::Window& control, const std::u16string& text, const platform::Font& font,
                int padding) {
    // A text 60 wide with padding 8 needs a client width of at least 68.
    EXPECT_LE(font.Measure(text).width + padding, control.GetClientRect().Width()) << text::ToUtf8(text);
}
