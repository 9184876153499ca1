#pragma once

// How many global memory blocks are allocated and not yet freed.
int GlobalBlocksInUse();
