/*
 * Registers every resource table on the first call. The static flag makes later calls return at
 * once.
 */
#include "resources/resource.h"
#include "resources/tables.h"

void RegisterProgramResources()
{
    static bool registered = false;
    if (registered) return;
    registered = true;
    RegisterMenuTable();
    RegisterAcceleratorTable();
    RegisterStringTable();
    RegisterDialogTables();
}
