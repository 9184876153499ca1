/*
 * Hands tests the number of global memory blocks still allocated, so leaks show.
 */
#include "platform/internal/global_blocks.h"
#include "platform/testing.h"

int LiveGlobalBlockCount()
{
    return GlobalBlocksInUse();
}
