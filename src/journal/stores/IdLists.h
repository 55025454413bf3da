// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <map>
#include <vector>

// Lists of ids under a key (the families of a point, the inspections of a family, ...), kept in
// the order of addition.
using IdLists = std::map<int, std::vector<int>>;

// Removes the first occurrence of id from the list of key; with eraseEmpty, a list left empty goes.
template <class Key>
void RemoveFirst(std::map<Key, std::vector<int>>& lists, Key key, int id, bool eraseEmpty = false) {
    const auto list = lists.find(key);
    if (list == lists.end())
        return;
    if (const auto at = std::find(list->second.begin(), list->second.end(), id); at != list->second.end())
        list->second.erase(at);
    if (eraseEmpty && list->second.empty())
        lists.erase(list);
}

// The records of the ids listed under key that are present in records.
template <class Info>
std::map<int, Info> RecordsOfList(const IdLists& lists, int key, const std::map<int, Info>& records) {
    std::map<int, Info> found;
    if (const auto list = lists.find(key); list != lists.end()) {
        for (int id : list->second) {
            if (const auto record = records.find(id); record != records.end())
                found.emplace(id, record->second);
        }
    }
    return found;
}

// The record of id, or an empty one.
template <class Info> Info RecordOrEmpty(const std::map<int, Info>& records, int id) {
    const auto found = records.find(id);
    return found != records.end() ? found->second : Info{};
}
