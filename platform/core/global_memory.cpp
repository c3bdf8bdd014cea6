// Global memory blocks: a table of zero-filled byte blocks by handle. Blocks never move, so the
// address that GlobalLock gives stays valid until the block is freed.
#include "platform/api/global_memory.h"

#include <map>
#include <memory>
#include <new>

namespace {

struct Block {
    std::unique_ptr<char[]> bytes;
    int locks = 0;
};

constexpr HGLOBAL kLastHandle = 0xFFFF;

std::map<HGLOBAL, Block> blocks;
HGLOBAL last_block = 0;

Block* find_block(HGLOBAL handle)
{
    auto found = blocks.find(handle);
    return found == blocks.end() ? nullptr : &found->second;
}

} // namespace

HGLOBAL GlobalAlloc(UINT /*flags*/, DWORD bytes)
{
    if (blocks.size() >= kLastHandle)
        return 0;
    std::unique_ptr<char[]> memory(new (std::nothrow) char[bytes ? bytes : 1]());
    if (!memory)
        return 0;
    do {
        last_block = last_block == kLastHandle ? 1 : static_cast<HGLOBAL>(last_block + 1);
    } while (blocks.contains(last_block));
    blocks[last_block].bytes = std::move(memory);
    return last_block;
}

void* GlobalLock(HGLOBAL block)
{
    Block* found = find_block(block);
    if (!found)
        return nullptr;
    ++found->locks;
    return found->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block)
{
    Block* found = find_block(block);
    if (!found || found->locks == 0)
        return FALSE;
    --found->locks;
    return found->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) { return blocks.erase(block) ? 0 : block; }
