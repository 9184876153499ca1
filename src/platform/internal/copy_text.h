#pragma once

#include <algorithm>
#include <cstring>
#include <string>

// The old platform's way of handing text out: at most size - 1 characters and a
// NUL. Returns the number of characters copied; 0 when there is no room at all.
inline int CopyText(const std::string& text, char* buffer, int size)
{
    if (!buffer || size <= 0) return 0;
    const int count = static_cast<int>(std::min<std::size_t>(text.size(), std::size_t(size) - 1));
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}
