// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/DatePicker.h"

#include "platform/private/NativeHost.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QDateTime>
#include <QLineEdit>

namespace platform {

// Shows a day in a QDateEdit and exchanges it with the program as seconds in local time. The
// calendar popup must be switched on before calendarWidget is used, which is null otherwise.
bool DatePicker::Create(Window& parent, const Rect& rect, int id, unsigned style) {
    auto* picker = new QDateEdit(QDate::currentDate());
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // Weeks start on Monday as in the forms' drawn calendar, whatever the language's locale says.
    picker->calendarWidget()->setFirstDayOfWeek(Qt::Monday);
    NativeHost& host = NativeHost::Of(*this);
    QObject::connect(picker, &QDateEdit::dateChanged, &host, [this] { OnDateChange(); });
    return host.Create(NativeHost::ChildSpec(parent, rect, id, style), picker);
}

std::int64_t DatePicker::GetTime() const {
    const auto* picker = NativeOf<QDateEdit>(*this);
    // Any time of day is lost: after SetTime with 15:30, this returns the start of that day.
    // Without a native control the result is 0.
    return picker ? picker->date().startOfDay().toSecsSinceEpoch() : 0;
}

void DatePicker::SetTime(std::int64_t seconds) {
    if (auto* picker = NativeOf<QDateEdit>(*this)) {
        // dateChanged also fires for changes made by the program, so it is blocked here to keep
        // OnDateChange for the user.
        const QSignalBlocker quiet(picker);
        picker->setDate(QDateTime::fromSecsSinceEpoch(seconds).date());
    }
}

} // namespace platform
