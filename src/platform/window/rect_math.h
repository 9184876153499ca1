#pragma once

// Rectangle arithmetic on RECT (right and bottom outside), for update regions
// kept as one bounding rectangle.

#include "platform/types.h"

#include <algorithm>

inline bool IsEmptyRect(const RECT& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

inline RECT IntersectRects(const RECT& a, const RECT& b)
{
    RECT r {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
        std::min(a.bottom, b.bottom)};
    return IsEmptyRect(r) ? RECT {} : r;
}

inline RECT UnionRects(const RECT& a, const RECT& b)
{
    if (IsEmptyRect(a)) return IsEmptyRect(b) ? RECT {} : b;
    if (IsEmptyRect(b)) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
        std::max(a.bottom, b.bottom)};
}

inline RECT OffsetRectBy(const RECT& r, int dx, int dy)
{
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

// The bounding rectangle of a minus b: exact when b takes a whole band off a side.
inline RECT SubtractRects(const RECT& a, const RECT& b)
{
    const RECT common = IntersectRects(a, b);
    if (IsEmptyRect(common)) return a;
    const bool fullWidth = common.left == a.left && common.right == a.right;
    const bool fullHeight = common.top == a.top && common.bottom == a.bottom;
    if (fullWidth && fullHeight) return {};
    if (fullWidth) {
        if (common.top == a.top) return {a.left, common.bottom, a.right, a.bottom};
        if (common.bottom == a.bottom) return {a.left, a.top, a.right, common.top};
    }
    if (fullHeight) {
        if (common.left == a.left) return {common.right, a.top, a.right, a.bottom};
        if (common.right == a.right) return {a.left, a.top, common.left, a.bottom};
    }
    return a;
}
