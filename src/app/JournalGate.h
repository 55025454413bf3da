// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/InstanceLock.h"

#include <filesystem>
#include <memory>
#include <string>

// Claims the journal for this process and checks once that it can be used, before anything opens it.
// Returns the claim, held for as long as the program works on the journal; or nothing, when the
// journal is open in another Velmor (asked to come to the front) or cannot be used: then the user has
// read why in one message, in the current language, and the file is as it was. A file that is no
// database (a damaged one) is offered the restore of its newest sound copy instead, when there is
// one (RescueDamagedJournal); restored, the start goes on. Where the user's
// runtime folder takes no lock, other Velmor processes cannot be told apart and the start goes on.
std::unique_ptr<platform::InstanceLock> ClaimJournal(const std::filesystem::path& file);

struct JournalCheck;
// Why the check refused the journal, in the user's language.
std::u16string JournalProblemReason(const JournalCheck& check);
