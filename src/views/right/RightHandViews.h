// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "views/right/ViewJournal.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

// The slots of the right-hand view list, in the order the journal tree view asks them.
enum class RightHandSlot : std::size_t {
    Points,
    Families,
    Inspections,
    AddPoint,
    ChangePoint,
    AddFamily,
    ChangeFamily,
    AddInspect,
    ChangeInspect,
    QueenBeesOfPoints,
    QueenBeesOfPoint,
    QueenBeesOfFamily,
    AddQueenBee,
    ChangeQueenBee,
    RepeatInspect,
    YardRound,
    SeasonsChart,
    PointChart,
    FamilyChart,
};
inline constexpr std::size_t kRightHandSlotCount = 19;

// Makes the view of one slot; the view keeps the state pointer for its lifetime.
using RightHandViewFactory = std::function<IViewJournal*(NavigationState* state)>;

// What fills each slot. A slot without a factory stays empty and the empty view takes its place (forms
// and queen bee views plug in here from the layers that build them).
class RightHandViewCatalogue {
public:
    void Set(RightHandSlot slot, RightHandViewFactory factory) {
        m_factories[static_cast<std::size_t>(slot)] = std::move(factory);
    }
    const RightHandViewFactory& Get(RightHandSlot slot) const {
        return m_factories[static_cast<std::size_t>(slot)];
    }

private:
    std::array<RightHandViewFactory, kRightHandSlotCount> m_factories;
};

// The catalogue with the three browsing tables and the three charts in place.
RightHandViewCatalogue DefaultRightHandViews();

// The right-hand views of one journal tree view, made from a catalogue and kept for its lifetime.
class CRightHandViewList {
public:
    CRightHandViewList(const RightHandViewCatalogue& catalogue, NavigationState* state);
    ~CRightHandViewList();
    CRightHandViewList(const CRightHandViewList&) = delete;
    CRightHandViewList& operator=(const CRightHandViewList&) = delete;

    // The first view in list order that accepts, activated; the empty view when none does.
    IViewJournal* Pick(int tab, int kind, int action);
    IViewJournal* EmptyView() { return m_empty.get(); }
    // The view in a slot; nullptr when the slot is empty.
    IViewJournal* ViewIn(RightHandSlot slot) { return m_views[static_cast<std::size_t>(slot)].get(); }

private:
    struct Releaser {
        void operator()(IViewJournal* view) const { view->Release(); }
    };
    using ViewPtr = std::unique_ptr<IViewJournal, Releaser>;

    ViewPtr m_empty;
    std::array<ViewPtr, kRightHandSlotCount> m_views;
};
