#pragma once

#include <string_view>

// Number of lines of a text split at "\n".
int CountLines(std::u16string_view text);
