#include "app/Run.h"
#include "grid/layout/GridLayoutDocument.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    LoadGridLayout();
    platform::Application toolkit(argc, argv);
    return RunVelmor();
}
