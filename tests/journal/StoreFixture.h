// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"
#include "TempWorkDir.h"
#include "core/EventManager.h"
#include "platform/DialogScript.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A test of the journal stores over a real Journal.db in its own directory: message boxes are
// recorded, journal events 1 to 5 are recorded in firing order, and the stores, the event manager
// and the database manager are destroyed afterwards.
class StoreTest : public testing::Test {
protected:
    StoreTest();
    ~StoreTest() override;

    // Runs SQL on the journal file directly.
    void Sql(const std::u16string& sql);
    // The small journal most tests start from (see StoreFixture.cpp), loaded into the stores.
    void SeedAndLoad();
    // Forgets the stores and loads them again from the file, as at the next start.
    void Reload();
    // Every row of every journal table, in file order: of Journal.db, or of another journal file.
    std::vector<std::string> Tables();
    static std::vector<std::string> TablesOf(IDatabase& database);
    // What the stores answer to their queries.
    std::string Stores();
    int Boxes() const { return static_cast<int>(m_script.Boxes().size()); }
    // The text of the last message box; there must be one.
    std::u16string LastBox() const { return m_script.Boxes().back().text; }
    void ClearBoxes() { m_script.ClearBoxes(); }

    std::vector<int> events;

private:
    static void UseFakeTexts();
    struct Recorder : ISubscriber {
        std::vector<int>* events = nullptr;
        int id = 0;
        void OnEvent() override { events->push_back(id); }
    };

    TempWorkDir m_dir;
    platform::DialogScript m_script;
    std::array<Recorder, 5> m_recorders;
};

// Seconds of local midnight of a day.
std::int64_t Day(int day, int month, int year);
