#include "platform/Screenshot.h"

#include "platform/private/BitmapImpl.h"
#include "platform/private/WindowWidget.h"

#include <QPixmap>
#include <QString>

namespace platform {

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

} // namespace platform
