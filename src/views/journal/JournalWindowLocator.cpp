#include "views/journal/JournalWindowLocator.h"

#include "settings/language/TextIds.h"
#include "visual/LanguageText.h"
#include "visual/VisualManager.h"
#include "visual/WndImpl.h"

platform::Window* FindJournalWindow() {
    IVisualComponent* journal = GetVisualManager()->FindVisualComponent(LanguageText(text_id::kJournal));
    if (!journal)
        return nullptr;
    platform::Window* window = PlatformWindowOf(journal->GetWindow());
    return window && window->Exists() ? window : nullptr;
}
