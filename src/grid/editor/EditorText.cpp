/*
 * Counts lines as line feeds plus one, so an empty text has one line.
 */
#include "grid/editor/EditorText.h"

#include <algorithm>

int CountLines(std::u16string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}
