// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/QueenBeeModel.h"
#include "lineage/pages/DialogWnd.h"

#include <vector>

// The details page: the queen bee's name, whether she lives, her colony, mating status, breed, date of
// emergence and, when there is one, her description.
class CQueenDetailsPage : public CDialogWnd {
public:
    CQueenDetailsPage() : CDialogWnd(Area::Right) {}

    void SetId(int id_queen_bee) override;

    // The labelled fields below her name and state, in order: label text id and value.
    struct Field {
        int label;
        std::u16string value;
    };
    std::vector<Field> Fields() const;

protected:
    void PaintPage(platform::Canvas& canvas, const platform::Rect& area) override;

private:
    QueenBeeInfo m_queen;
    std::u16string m_family;
};

// The language text of a breed; breeds outside the language file's list read as the first, "not given".
std::u16string BreedText(int breed);
// How many breeds the language file lists.
constexpr int kBreedCount = 34;
