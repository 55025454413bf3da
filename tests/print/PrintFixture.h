// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "JournalWindowFixture.h"
#include "platform/PrintJob.h"

#include <filesystem>
#include <string>

// The program started on the sample journal of the journal window's tests, in a language, with more
// to print: the hives of colony Amber (1), five generations of mothers above its queen bee (1) and two
// daughters of hers, and a point whose colony and hives have Cyrillic names (2, Медуница, at point 3,
// Заречье).
class PrintTest : public JournalWindowTest {
protected:
    explicit PrintTest(const std::u16string& language);

    // Writes the document as a PDF into the working directory.
    static std::filesystem::path WritePdf(platform::PrintDocument& document, const std::string& name,
                                          platform::Paper paper = platform::Paper::A4);
    // Adds families to a point, each with an inspection.
    static void AddFamilies(int id_point, int count);
};

struct PrintLanguage {
    std::u16string language;
    std::string suffix;
};

// The same cases in Russian and in English.
class PrintInBothLanguages : public PrintTest, public testing::WithParamInterface<PrintLanguage> {
protected:
    PrintInBothLanguages() : PrintTest(GetParam().language) {}
    bool Russian() const { return GetParam().suffix == "ru"; }
};
