// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/PrintJob.h"

#include <filesystem>
#include <string>

namespace platform {
class Window;
}

// The setup a print starts from: the printer the main settings name, the paper of the user's locale.
platform::PrintSetup PrintSetupFor(const std::u16string& title);

// "Print…": the preview over the owner, from which the user prints.
void PrintWithPreview(platform::Window* owner, platform::PrintDocument& document,
                      const std::u16string& title);

// "Save as PDF…": asks for the file (named after the title in the journal's folder) and writes it; a
// file that cannot be written is said so in a box.
void SaveAsPdf(platform::Window* owner, platform::PrintDocument& document, const std::u16string& title);
