#include "platform/gdi/fresh_pages.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace {

constexpr std::uintptr_t Page = 4096;
// Faulted in a step at a time, so that an early stop is soon seen.
constexpr std::uintptr_t Step = std::uintptr_t {1} << 20;

} // namespace

FreshPagesAhead::FreshPagesAhead(void* bytes, std::size_t count)
{
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = (begin + Page - 1) & ~(Page - 1);
    const std::uintptr_t last = (begin + count) & ~(Page - 1);
    if (last <= first + Step) return; // not worth a thread
    try {
        helper_ = std::thread([this, first, last] {
            for (std::uintptr_t at = first; at < last && !stop_.load(std::memory_order_relaxed);
                 at += Step) {
                const std::uintptr_t size = std::min(Step, last - at);
                // Older systems refuse it (EINVAL): the decoder faults the pages as usual.
                if (madvise(reinterpret_cast<void*>(at), size, MADV_POPULATE_WRITE) != 0) break;
            }
        });
    } catch (const std::system_error&) {
        // No thread to be had: the decoder faults the pages as usual.
    }
}

FreshPagesAhead::~FreshPagesAhead()
{
    stop_.store(true, std::memory_order_relaxed);
    if (helper_.joinable()) helper_.join();
}
