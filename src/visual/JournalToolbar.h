// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/TrueColorToolBar.h"

// The journal window's toolbar: the housing manager, a new inspection of the selected colony, the
// queen bee manager, the settings and the repetition of the selected colony's last inspection.
class CJournalToolbar final : public CTrueColorToolBar {
protected:
    void FillButtons() override;
};
