// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class Window;
}
class CGridWindow;

// Asks where to save the table shown in the grid (the working directory and fileName.csv offered) and
// writes it there as CSV; a failure is said in a box.
void SaveShownTableAsCsv(CGridWindow& grid, const char* fileName);
// Asks for a folder and writes every table of the journal into it as CSV files; says where they went,
// or why they could not be written.
void SaveJournalAsCsv(platform::Window& owner);
