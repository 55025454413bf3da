#pragma once

#include "visual/TrueColorToolBar.h"

// The journal window's toolbar.
class CJournalToolbar final : public CTrueColorToolBar {
protected:
    void FillButtons() override;
};
