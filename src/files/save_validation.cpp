#include "files/files.h"

// FIXME: call ValidateDrawing here once drawing validation exists; until then
// every drawing counts as valid.
int ValidateBeforeSave()
{
    return 1;
}
