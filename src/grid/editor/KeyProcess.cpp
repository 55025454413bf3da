#include "grid/editor/KeyProcess.h"

bool CKeyProcess::Accepts(int, int, char16_t) {
    return false;
}

bool CKeyProcess::Process() {
    return false;
}
