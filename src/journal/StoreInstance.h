// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// The one instance of a journal store: created on first use, destroyed when the application says so
// (the stores go in a fixed order at exit).
template <class Store> class StoreInstance {
public:
    static Store* Get() {
        if (!Slot())
            Slot() = std::make_unique<Store>();
        return Slot().get();
    }
    static void Destroy() { Slot().reset(); }

private:
    static std::unique_ptr<Store>& Slot() {
        static std::unique_ptr<Store> instance;
        return instance;
    }
};
