// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "app/ExportPdf.h"
#include "app/Run.h"
#include "grid/layout/GridLayoutDocument.h"
#include "platform/Application.h"
#include "platform/TerminationRequest.h"

#include <iostream>

int main(int argc, char** argv) {
    // Options and exports are answered before anything touches the display (a CSV export reads the
    // journal and needs no window; a PDF export draws off screen). Velmor runs only without arguments,
    // so the toolkit gets none of its own: it reads its environment instead.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (IsExportPdfCommand(arguments))
        return RunExportPdf(arguments, argc, argv, std::cerr);
    const VelmorCommand command = ReadVelmorCommandLine(arguments);
    if (command.action == VelmorCommand::Action::Export)
        return RunExportCommand(command.exporting, std::cout, std::cerr);
    if (command.action != VelmorCommand::Action::Run)
        return AnswerCommandLine(command, std::cout, std::cerr);
    LoadGridLayout();
    platform::Application toolkit(argc, argv);
    platform::QuitOnTerminationRequest();
    return RunVelmor();
}
