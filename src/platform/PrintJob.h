// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Geometry.h"

#include <filesystem>
#include <string>

namespace platform {

class Canvas;
class Window;

enum class Paper { A4, Letter };

// The paper the user's locale uses: Letter in the Americas that use it, A4 elsewhere.
Paper LocalePaper();

// A document the program draws itself, page by page, on its own Canvas. The platform lays it out for
// the printable area of the page it prints on, in device pixels at the device's resolution.
class PrintDocument {
public:
    virtual ~PrintDocument() = default;
    // Whether the pages lie on their side (wide tables to fill in by hand).
    virtual bool Landscape() const { return false; }
    // Lays the document out for pages of the printable size (pixels at dpi dots per inch); returns the
    // number of pages, at least one.
    virtual int Paginate(Size page, int dpi) = 0;
    // Draws a page of the last pagination (from 0), the origin at the printable area's top left.
    virtual void DrawPage(int index, Canvas& canvas) = 0;
};

// What a print starts from: the paper, the printer the settings name (empty or unknown: the system's
// default), and the document's title, which names the print job and the PDF's title.
struct PrintSetup {
    Paper paper = Paper::A4;
    std::u16string printer;
    std::u16string title;
};

// The resolution documents are laid out at, for a PDF and for a printer alike.
inline constexpr int kPrintDpi = 300;

// Writes the document as a PDF file (fonts embedded), replacing the file only once it is whole; false
// when the file cannot be written, which then stays as it was.
bool WritePdf(PrintDocument& document, const PrintSetup& setup, const std::filesystem::path& file);

// Shows the print preview over the owner, on the printer the setup names; its print button asks the
// print dialog (printer, paper, copies, or a PDF file) and prints. Returns whether it printed. Under a
// DialogScript nothing is shown: the pages are drawn and recorded as pictures (ScriptedPrint), and the
// queued print answer says whether the user printed.
bool PrintWithPreview(const Window* owner, PrintDocument& document, const PrintSetup& setup);

} // namespace platform
