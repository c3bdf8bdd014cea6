// Global memory blocks: a table of zero-filled byte blocks by handle.
#include "platform/api/global_memory.h"

#include "platform/core/windows/layer_state.h"

#include <map>
#include <memory>
#include <new>

using core::GlobalBlock;
using core::layer;

namespace {

constexpr HGLOBAL kLastHandle = 0xFFFF;

GlobalBlock* find_block(HGLOBAL handle)
{
    auto& blocks = layer().globalBlocks;
    auto found = blocks.find(handle);
    return found == blocks.end() ? nullptr : &found->second;
}

} // namespace

HGLOBAL GlobalAlloc(UINT /*flags*/, DWORD bytes)
{
    auto& blocks = layer().globalBlocks;
    HGLOBAL& last_block = layer().lastGlobalBlock;
    // Handles run from 1 to 0xFFFF; with all of them taken, the search below would never end.
    if (blocks.size() >= kLastHandle)
        return 0;
    // A request for 0 bytes gets one, so that GlobalLock has a byte to point at.
    std::unique_ptr<char[]> memory(new (std::nothrow) char[bytes ? bytes : 1]());
    if (!memory)
        return 0;
    // Goes on from the last handle given, so a freed one comes back late; after 0xFFFF comes 1,
    // since 0 means failure.
    do {
        last_block = last_block == kLastHandle ? 1 : static_cast<HGLOBAL>(last_block + 1);
    } while (blocks.contains(last_block));
    blocks[last_block].bytes = std::move(memory);
    return last_block;
}

void* GlobalLock(HGLOBAL block)
{
    GlobalBlock* found = find_block(block);
    if (!found)
        return nullptr;
    ++found->locks;
    return found->bytes.get();
}

BOOL GlobalUnlock(HGLOBAL block)
{
    GlobalBlock* found = find_block(block);
    if (!found || found->locks == 0)
        return FALSE;
    --found->locks;
    // After two locks the first unlock gives TRUE, still locked, and the second FALSE, as does a
    // block that was not locked.
    return found->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) { return layer().globalBlocks.erase(block) ? 0 : block; }
