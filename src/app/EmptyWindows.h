#pragma once

class IVisualComponent;

// The visual components of the two application components: their launch buttons and their top-level
// windows, which stay empty until the journal window and the settings window take their place.
IVisualComponent* CreateJournalVisualComponent();
IVisualComponent* CreateSettingsVisualComponent();
