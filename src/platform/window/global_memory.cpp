/*
 * HGLOBAL is a pointer to a heap GlobalBlock registered in a set, and every call checks that set
 * first, so unknown or freed handles fail without being touched.
 */
#include "platform/internal/global_blocks.h"
#include "platform/memory.h"

#include <memory>
#include <set>
#include <vector>

struct GlobalBlock {
    std::vector<BYTE> bytes;
    int locks = 0;
};

namespace {

// Nothing the program hands over comes near this; larger requests are mistakes.
constexpr DWORD LargestBlock = 64u << 20;

std::set<GlobalBlock*>& liveBlocks()
{
    static std::set<GlobalBlock*> blocks;
    return blocks;
}

GlobalBlock* live(HGLOBAL block)
{
    return block && liveBlocks().count(block) ? block : nullptr;
}

} // namespace

HGLOBAL GlobalAlloc(UINT, DWORD size)
{
    // Zero sizes and anything over 64 MiB are refused; the flags are ignored and the bytes start
    // as zero.
    if (size == 0 || size > LargestBlock) return nullptr;
    auto block = std::make_unique<GlobalBlock>();
    block->bytes.assign(size, 0);
    liveBlocks().insert(block.get());
    return block.release();
}

void* GlobalLock(HGLOBAL handle)
{
    GlobalBlock* block = live(handle);
    if (!block) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL handle)
{
    GlobalBlock* block = live(handle);
    if (!block || block->locks == 0) return FALSE;
    --block->locks;
    // TRUE means the block is still locked after this call.
    return block->locks > 0 ? TRUE : FALSE;
}

DWORD GlobalSize(HGLOBAL handle)
{
    GlobalBlock* block = live(handle);
    return block ? static_cast<DWORD>(block->bytes.size()) : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle)
{
    GlobalBlock* block = live(handle);
    // An unknown handle comes back unchanged to signal failure; a live one is freed whatever its
    // lock count, and null means success.
    if (!block) return handle;
    liveBlocks().erase(block);
    delete block;
    return nullptr;
}

int GlobalBlocksInUse()
{
    return static_cast<int>(liveBlocks().size());
}
