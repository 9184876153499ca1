#pragma once

#include <atomic>
#include <cstddef>
#include <thread>

// Memory fresh from the system costs a fault and a page cleared by the
// kernel at its first touch: for a large picture a good part of its reading.
// While this lives, a helper thread faults the block's pages in from the
// start, ahead of the decoder that fills them from the start too, so that
// the faults are taken on another core. The contents are never changed, so
// the decoder may write at any time. Where the system cannot do it, nothing
// changes but the speed.
class FreshPagesAhead {
public:
    FreshPagesAhead(void* bytes, std::size_t count);
    ~FreshPagesAhead();
    FreshPagesAhead(const FreshPagesAhead&) = delete;
    FreshPagesAhead& operator=(const FreshPagesAhead&) = delete;

private:
    std::atomic<bool> stop_ {false};
    std::thread helper_;
};
