#include "platform/Screenshot.h"

#include "platform/WindowWidget.h"

#include <QPixmap>
#include <QString>

namespace platform {

bool SaveScreenshot(Window& window, const std::string& pngPath) {
    QWidget* widget = WidgetOf(window);
    return widget && widget->grab().save(QString::fromStdString(pngPath), "PNG");
}

} // namespace platform
