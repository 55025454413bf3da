// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Screenshot.h"

#include "platform/controls/DatePicker.h"
#include "platform/private/BitmapImpl.h"
#include "platform/private/NativeHost.h"
#include "platform/private/WindowWidget.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QPixmap>
#include <QString>

namespace platform {

// Paints live widgets with QWidget::grab, which renders them without reading the screen, and hands
// the result back as an image or a PNG file. The images are converted to 32-bit RGB, so they carry
// no transparency; a window without a widget gives a default Bitmap, or false.
Bitmap RenderWindow(Window& window) {
    Bitmap bitmap;
    if (QWidget* widget = WidgetOf(window))
        bitmap.Get().image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return bitmap;
}

bool SaveScreenshot(Window& window, const std::string& pngPath) {
    QWidget* widget = WidgetOf(window);
    return widget && widget->grab().save(QString::fromStdString(pngPath), "PNG");
}

Bitmap RenderDropDownCalendar(DatePicker& picker) {
    Bitmap bitmap;
    if (auto* edit = NativeOf<QDateEdit>(picker))
        if (QCalendarWidget* calendar = edit->calendarWidget()) {
            // The edit's date and a fitting size are set first, so the picture is right even if
            // the calendar never dropped down.
            calendar->setSelectedDate(edit->date());
            calendar->adjustSize();
            bitmap.Get().image = calendar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        }
    return bitmap;
}

} // namespace platform
