#pragma once

#include "grid/editor/EditDraw.h"

#include <cstdint>
#include <string>

// What the drawn controls need from layers that the grid does not link: the interface texts (the
// language manager) and the shared regular-expression match. The application wires both at start-up;
// until then texts are empty and no pattern matches.

using EditorTextSource = std::u16string (*)(std::uint32_t textId);
void SetEditorTextSource(EditorTextSource source);
std::u16string EditorText(std::uint32_t textId);

using EditorRegexMatch = bool (*)(const std::u16string& pattern, const std::u16string& subject);
void SetEditorRegexMatch(EditorRegexMatch match);
// True when the whole, non-empty subject matches the pattern.
bool MatchesWhole(const std::u16string& pattern, const std::u16string& subject);

// Measures characters in the system font, as the text editors lay them out.
CharMeasure SystemCharMeasure();
// Height of one line of the system font.
int SystemLineHeight();
