// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "../views/JournalWindowFixture.h"
#include "lineage/manager/QueenBeeManagerDialog.h"

#include <functional>

class CLineagePage;

// The journal of the window tests with a lineage: Grace (family Birch) is the mother of Alba (id
// 70,000, family Amber), who has seven daughters, the first with a daughter of her own; Alma and Alina
// share Alba's first letters.
class QueenBeeManagerTest : public JournalWindowTest {
protected:
    static constexpr int kGrace = 5;
    static constexpr int kAlba = 70000;
    static constexpr int kBella = 70001; // Alba's first daughter
    static constexpr int kIris = 70020;  // Bella's daughter
    static constexpr int kAlma = 70010;
    static constexpr int kAlina = 70011;

    explicit QueenBeeManagerTest(const std::u16string& language = {});

    // Opens the manager from the toolbar (no preset) or through the journal's seam with a preset, and
    // runs the steps while it is open.
    void RunManager(const std::function<void(CQueenBeeManagerDialog&)>& steps, int id_family = 0,
                    int id_queen_bee = 0);
    // Clicks the first tree item of the kind and id.
    static void ClickPick(CQueenBeeManagerDialog& dialog, int kind, int id);
    static CLineagePage& Lineage(CQueenBeeManagerDialog& dialog);
    // A queen bee's column in the file.
    static std::u16string InFile(const std::u16string& column, int id_queen_bee);
};
