// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrintJob.h"

#include "platform/Canvas.h"
#include "platform/DialogScript.h"
#include "platform/private/CanvasImpl.h"
#include "platform/private/QtText.h"
#include "platform/private/WindowWidget.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <clocale>
#include <cstdint>
#include <langinfo.h>

namespace platform {

namespace {

// Margins on every side of the page, in millimetres.
constexpr double kMarginMm = 12.0;

QPageSize PageSizeOf(Paper paper) {
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

QPageLayout LayoutOf(Paper paper, bool landscape) {
    return QPageLayout(PageSizeOf(paper), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
}

// Lays the document out for the device's printable area and draws every page, a new page between
// them. Returns false when the device cannot be painted on.
bool Render(PrintDocument& document, QPagedPaintDevice& device, int dpi) {
    auto impl = std::make_unique<Canvas::Impl>(&device);
    if (!impl->painter.isActive())
        return false;
    const int pages = document.Paginate(impl->size, dpi);
    Canvas canvas(std::move(impl));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        document.DrawPage(page, canvas);
    }
    return true;
}

// A page as the preview shows it: the whole sheet at the preview resolution, the document in its margins.
Bitmap PreviewPage(PrintDocument& document, Paper paper, int page) {
    const QPageLayout layout = LayoutOf(paper, document.Landscape());
    const QSize sheet = layout.fullRectPixels(DialogScript::kPreviewDpi).size();
    const QRect inside = layout.paintRectPixels(DialogScript::kPreviewDpi);
    Bitmap printable(inside.width(), inside.height());
    {
        Canvas canvas(printable);
        document.DrawPage(page, canvas);
    }
    Bitmap bitmap(sheet.width(), sheet.height());
    Canvas(bitmap).DrawBitmap(printable, inside.left(), inside.top());
    return bitmap;
}

void ScriptPrint(DialogScript& script, PrintDocument& document, const PrintSetup& setup) {
    DialogScript::ScriptedPrint print{setup.title, setup.printer, setup.paper == Paper::Letter, {}, false};
    const QRect inside =
        LayoutOf(setup.paper, document.Landscape()).paintRectPixels(DialogScript::kPreviewDpi);
    const int pages = document.Paginate({inside.width(), inside.height()}, DialogScript::kPreviewDpi);
    for (int page = 0; page < pages; ++page)
        print.pages.push_back(PreviewPage(document, setup.paper, page));
    print.printed = script.NextPrintAnswer();
    if (print.printed) {
        // The printer's own path, into memory: what the printer would receive is drawn all the same.
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QPdfWriter writer(&sink);
        writer.setPageLayout(LayoutOf(setup.paper, document.Landscape()));
        writer.setResolution(kPrintDpi);
        print.printed = Render(document, writer, kPrintDpi);
    }
    script.RecordPrint(std::move(print));
}

} // namespace

Paper LocalePaper() {
    // The C library's paper category (LC_PAPER) says it in millimetres; the toolkit's locale knows no
    // paper. Letter is 216 by 279 mm; every other size is printed on A4.
    std::setlocale(LC_PAPER, "");
    // These two items hand back a number in place of the text pointer.
    const auto millimetres = [](nl_item item) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo(item)));
    };
    return millimetres(_NL_PAPER_WIDTH) == 216 && millimetres(_NL_PAPER_HEIGHT) == 279 ? Paper::Letter
                                                                                       : Paper::A4;
}

bool WritePdf(PrintDocument& document, const PrintSetup& setup, const std::filesystem::path& file) {
    QSaveFile out(ToQString(file.u16string()));
    if (!out.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&out);
        writer.setTitle(ToQString(setup.title));
        writer.setCreator(QStringLiteral("Velmor"));
        writer.setPageLayout(LayoutOf(setup.paper, document.Landscape()));
        writer.setResolution(kPrintDpi);
        if (!Render(document, writer, kPrintDpi)) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

bool PrintWithPreview(const Window* owner, PrintDocument& document, const PrintSetup& setup) {
    if (DialogScript* script = DialogScript::Active()) {
        ScriptPrint(*script, document, setup);
        return script->Prints().back().printed;
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString name = ToQString(setup.printer);
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);
    printer.setResolution(kPrintDpi);
    printer.setPageLayout(LayoutOf(setup.paper, document.Landscape()));
    printer.setDocName(ToQString(setup.title));
    QPrintPreviewDialog preview(&printer, owner != nullptr ? WidgetOf(*owner) : nullptr);
    preview.setWindowTitle(ToQString(setup.title));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&document](QPrinter* target) { Render(document, *target, target->resolution()); });
    return preview.exec() == QDialog::Accepted;
}

} // namespace platform
