// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

// Root of every interface: objects handed around by interface are destroyed only through Release.
class IBase {
public:
    virtual void Release() = 0;

protected:
    virtual ~IBase() = default;
};

struct ReleaseDeleter {
    void operator()(IBase* object) const {
        if (object)
            object->Release();
    }
};

// Owns an object handed out by interface; destroys it through Release on every path.
template <class T> using Owned = std::unique_ptr<T, ReleaseDeleter>;
