// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/manager/QueenBeeTree.h"

#include "core/CaseFold.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "views/journal/TreeItemData.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {
// Fills the queen bee manager's tree from the stores and turns its items into picks and back.
// FillQueenBeeTree empties the tree, then InsertSorted adds each level in name order, calling a
// function per new item that fills the level below: points, then families, then queen bees. The
// kind and id packed into an item's data are the only link between the tree and the records, so
// PickOf unpacks what FindPick searches for.
constexpr std::uint32_t kAllQueenBeesText = 36;

struct Named {
    std::u16string name;
    std::u16string folded;
    int id;
};

template <class Info> std::vector<Named> SortedByName(const std::map<int, Info>& records) {
    std::vector<Named> sorted;
    sorted.reserve(records.size());
    // The fold is done once per record here, not again at each comparison of the sort.
    for (const auto& [id, record] : records)
        sorted.push_back({record.name, FoldCase(record.name), id});
    // The map hands over ascending ids and the stable sort keeps them for names that fold alike: 3
    // Bea, 7 bea, 9 Anna becomes Anna, Bea (3), bea (7).
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Named& a, const Named& b) { return a.folded < b.folded; });
    return sorted;
}

template <class Info>
void InsertSorted(platform::Tree& tree, platform::TreeItem parent, int kind,
                  const std::map<int, Info>& records,
                  void (*children)(platform::Tree&, platform::TreeItem, int)) {
    for (const Named& record : SortedByName(records)) {
        const platform::TreeItem item =
            tree.InsertItem(record.name, parent, MakeTreeItemData({kind, record.id}));
        // The item must exist first, since its handle is the parent of the next level; a null
        // function ends the descent.
        if (children)
            children(tree, item, record.id);
    }
}

void InsertQueenBeesOfFamily(platform::Tree& tree, platform::TreeItem family, int id_family) {
    InsertSorted(tree, family, PICK_QUEEN_BEE, GetQueenBeeModel()->GetQueenBeesOfFamily(id_family), nullptr);
}

void InsertFamiliesOfPoint(platform::Tree& tree, platform::TreeItem point, int id_point) {
    InsertSorted(tree, point, PICK_FAMILY, GetPointFamilyModel()->GetFamiliesOfPoint(id_point),
                 &InsertQueenBeesOfFamily);
}

platform::TreeItem FindBelow(const platform::Tree& tree, platform::TreeItem parent, std::intptr_t data) {
    for (platform::TreeItem item = tree.GetChildItem(parent); item != 0;
         item = tree.GetNextSiblingItem(item)) {
        // An item is tested before its children, and they before its next sibling, so the match
        // highest in the tree wins.
        if (tree.GetItemData(item) == data)
            return item;
        if (const platform::TreeItem found = FindBelow(tree, item, data))
            return found;
    }
    return 0;
}
} // namespace

void FillQueenBeeTree(platform::Tree& tree) {
    tree.DeleteAllItems();
    InsertSorted(tree, platform::TVI_ROOT, PICK_POINT, GetPointFamilyModel()->GetPoints(),
                 &InsertFamiliesOfPoint);
    // Its data are 0, as it stands for no record. It goes in last, so FindPick meets a queen bee
    // under her family before her second entry here.
    const platform::TreeItem all = tree.InsertItem(LanguageText(kAllQueenBeesText), platform::TVI_ROOT, 0);
    InsertSorted(tree, all, PICK_QUEEN_BEE, GetQueenBeeModel()->GetQueenBees(), nullptr);
}

TreePick PickOf(const platform::Tree& tree, platform::TreeItem item) {
    if (item == 0)
        return {};
    const TreeItemKey key = TreeItemKeyOf(tree.GetItemData(item));
    return {key.kind, key.id};
}

platform::TreeItem FindPick(const platform::Tree& tree, TreePick pick) {
    return FindBelow(tree, platform::TVI_ROOT, MakeTreeItemData({pick.kind, pick.id}));
}

void SelectShown(platform::Tree& tree, platform::TreeItem item) {
    // Climbs from the item to the top level, opening each ancestor; the item itself is not
    // expanded.
    for (platform::TreeItem parent = tree.GetParentItem(item); parent != 0;
         parent = tree.GetParentItem(parent))
        tree.Expand(parent);
    tree.SelectItem(item);
}
