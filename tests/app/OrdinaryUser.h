// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/fsuid.h>

// The tests run as root, whom file permissions do not stop. While this object lives, the calling
// thread reaches files as the ordinary user "nobody" (the file-system user and group of this thread
// only), so unreadable files and unwritable folders are what they are for a beekeeper. Run as an
// ordinary user already, it changes nothing.
class OrdinaryUser {
public:
    static constexpr unsigned kNobody = 65534;
    OrdinaryUser() : m_group(setfsgid(kNobody)), m_user(setfsuid(kNobody)) {}
    ~OrdinaryUser() {
        setfsuid(m_user);
        setfsgid(m_group);
    }
    OrdinaryUser(const OrdinaryUser&) = delete;
    OrdinaryUser& operator=(const OrdinaryUser&) = delete;

private:
    int m_group;
    int m_user;
};
