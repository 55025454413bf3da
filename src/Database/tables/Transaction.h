// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

#include <functional>
#include <string>

// Undoes the open transaction. The connection has no rollback of its own; this is the one place
// that writes it.
void RollBack(IDatabase& database);

// Runs work between BEGIN and END of the named transaction. work answers whether its statements
// succeeded; when they did not, or the end fails, the transaction is rolled back. True when committed.
bool RunInTransaction(IDatabase& database, const std::u16string& name, const std::function<bool()>& work);
