// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/IDrawer.h"
#include "platform/Bitmap.h"
#include "views/queens/InfoCard.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// The cards of a queen bee view, one below the other, drawn off-screen. Cards are at least 240 pixels
// wide; a wider view widens them. At most one card is selected: a left press selects the card under
// it, and the selected card's button hears the keys.
class CInfoDrawer final : public CDrawer {
public:
    static constexpr int kMinCardWidth = 240;
    static constexpr int kPictureId = 135;

    explicit CInfoDrawer(IWnd* owner);

    bool IsKind(int kind) const override { return kind == DRAWER_INFO_CARD; }
    void Draw(DrawDevice& device, int left, int top, int right, int bottom) override;

    // Removes every card; the cards added next take the buttons' caption in the language of now.
    void ClearCards();
    // Appends a card with its button shown; returns its index.
    int AddCard(int dataId);
    void AddLine(int card, const std::u16string& text, const std::u16string& face, int height, bool bold,
                 bool italic);
    // Lays every card out at max(width, 240); laying out again at the same width costs nothing.
    void SetCardsWidth(int width);
    int CardsWidth() const { return m_cardsWidth; }
    int CardsHeight() const { return m_cardsHeight; }
    // Where the cards are shown: minus the scroll positions.
    void SetOffsets(int horizontal, int vertical);

    // A mouse event of the owner (kinds 512, 513, 514 and 675) at a point of the drawn area; true when
    // a card or its button took it.
    bool CardMouse(int event, int x, int y);
    // A key for the selected card's button; true when the button took it.
    bool CardKey(int key, int modifiers);

    int Selected() const { return m_selected; }
    // Whether the selected card's button is held down.
    bool ButtonPressed() const;
    // The selected card's point, family or queen bee; 0 when no card is selected.
    int SelectedDataId() const;
    const std::vector<std::unique_ptr<InfoCard>>& Cards() const { return m_cards; }

private:
    void PlaceCards();
    void Deselect();
    // Fonts are costly to make: the cards' few are made once.
    const platform::Font& FontFor(const std::u16string& face, int height, bool bold, bool italic);

    int m_verticalOffset = 0;
    int m_horizontalOffset = 0;
    int m_selected = -1;
    std::vector<std::unique_ptr<InfoCard>> m_cards;
    int m_cardsWidth = kMinCardWidth;
    int m_cardsHeight = 0;
    bool m_laidOut = false;
    platform::Bitmap m_picture;
    std::u16string m_buttonCaption;
    std::map<std::tuple<std::u16string, int, bool, bool>, platform::Font> m_fonts;
};
