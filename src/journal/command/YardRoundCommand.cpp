// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/command/YardRoundCommand.h"

#include "core/EventManager.h"
#include "journal/command/JournalCommand.h"
#include "journal/stores/InspectModel.h"

// Passes the whole round through one command, so a failing statement ends the loop with its index
// in failedAt, 1 for the second inspection. A command that has already failed before the loop
// leaves failedAt empty.
RoundSaveResult StoreYardRound(const std::vector<RoundInspection>& inspections) {
    CJournalCommand command(u"Yard Round");
    RoundSaveResult result;
    for (std::size_t i = 0; i < inspections.size() && !command.Failed(); ++i) {
        const RoundInspection& round = inspections[i];
        GetInspectModel()->AddInspect(command, round.housings, round.values, round.inspect);
        if (command.Failed())
            result.failedAt = i;
    }
    command.FireAfterCommit(EVENT_INSPECTIONS_CHANGED);
    result.stored = command.Commit();
    return result;
}
