#include "visual/WndImpl.h"

void CWndImpl::Release() {
    delete this;
}
