// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/command/CommandConnection.h"

#include "Database/ErrorBox.h"
#include "language/TextIds.h"

// Passes requests to the journal connection until one fails, then answers the rest with an empty
// value (no rows, or false) without running them. The connection's failure state is copied after
// each request, and m_failed is never cleared. A false from TableExists can thus mean "skipped";
// LastRequestFailed tells the two apart.
template <class Request> auto CCommandConnection::Guarded(Request request) -> decltype(request()) {
    if (m_failed)
        return {};
    auto result = request();
    m_failed = m_connection.LastRequestFailed();
    return result;
}

RowSet CCommandConnection::ExecRequest(const std::u16string& sql) {
    return Guarded([&] { return m_connection.ExecRequest(sql); });
}

bool CCommandConnection::TableExists(const std::u16string& name) {
    return Guarded([&] { return m_connection.TableExists(name); });
}

void CCommandConnection::BeginTransaction(const std::u16string& name) {
    // Guarded keeps its request's result in a variable, which a void call cannot supply.
    if (m_failed)
        return;
    m_connection.BeginTransaction(name);
    m_failed = m_connection.LastRequestFailed();
}

void CCommandConnection::EndTransaction(const std::u16string& name) {
    if (m_failed)
        return;
    m_connection.EndTransaction(name);
    m_failed = m_connection.LastRequestFailed();
}

void CCommandConnection::Refuse(Refusal why) {
    if (m_failed)
        return;
    // No statement failed here, so the flag is set by hand to stop later requests.
    m_failed = true;
    switch (why) {
    case Refusal::NoFreeId:
        ShowDatabaseError(GetText(text_id::kNoFreeId));
        break;
    }
}
