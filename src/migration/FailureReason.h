// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class CSQLiteError;

namespace migration {

// Why a statement failed, in the words of someone who keeps bees rather than databases.
std::string PlainReason(const CSQLiteError& error);

} // namespace migration
