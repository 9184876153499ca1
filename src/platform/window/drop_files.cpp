/*
 * Files dropped through Qt become WM_DROPFILES messages whose HDROP is a pointer to a DropRecord
 * owned by openDrops. A drop is taken only when the window accepts both files and input and the
 * data carries at least one local file. The record outlives the posted message and stays readable
 * through DragQueryFile until DragFinish removes it or ForgetAllDrops clears them all.
 */
#include "platform/window/drop_files.h"
#include "platform/internal/copy_text.h"

#include "platform/window/qt_window_widget.h"
#include "platform/window/window_state.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

struct DropRecord {
    std::vector<std::string> paths;
};

namespace {

std::vector<std::unique_ptr<DropRecord>> openDrops;

// Handles are checked by searching the owned records, so an already finished handle gives null
// instead of being dereferenced.
DropRecord* liveDrop(HDROP drop)
{
    for (const auto& d : openDrops)
        if (d.get() == drop) return d.get();
    return nullptr;
}

std::vector<std::string> localPaths(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data) return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

} // namespace

void AcceptDragEnter(WindowState* window, QDragEnterEvent* event)
{
    if (window->acceptsFiles && AcceptsInput(window) && !localPaths(event->mimeData()).empty())
        event->acceptProposedAction();
}

void DeliverDrop(WindowState* window, QDropEvent* event)
{
    if (!window->acceptsFiles || !AcceptsInput(window)) return;
    const std::vector<std::string> paths = localPaths(event->mimeData());
    if (paths.empty()) return;
    event->acceptProposedAction();
    PostDroppedFiles(window, paths);
}

void PostDroppedFiles(WindowState* window, const std::vector<std::string>& paths)
{
    auto drop = std::make_unique<DropRecord>();
    drop->paths = paths;
    HDROP handle = drop.get();
    openDrops.push_back(std::move(drop));
    PostMessage(window, WM_DROPFILES, reinterpret_cast<WPARAM>(handle), 0);
}

void ForgetAllDrops()
{
    openDrops.clear();
}

void DragAcceptFiles(HWND handle, BOOL accept)
{
    WindowState* window = LiveWindow(handle);
    if (!window) return;
    window->acceptsFiles = accept != FALSE;
    // Qt delivers drag and drop events to the frame only while this flag is on.
    if (window->frame) window->frame->setAcceptDrops(window->acceptsFiles);
}

UINT DragQueryFile(HDROP handle, UINT index, char* buffer, UINT size)
{
    DropRecord* drop = liveDrop(handle);
    if (!drop) return 0;
    // Both the 16-bit and the 32-bit all-ones index ask for the number of paths.
    if (index == 0xFFFF || index == 0xFFFFFFFF) return static_cast<UINT>(drop->paths.size());
    if (index >= drop->paths.size()) return 0;
    const std::string& path = drop->paths[index];
    // With no buffer, the path length without a terminator is returned.
    if (!buffer || size == 0) return static_cast<UINT>(path.size());
    return static_cast<UINT>(
        CopyText(path, buffer, static_cast<int>(std::min<UINT>(size, INT_MAX))));
}

void DragFinish(HDROP handle)
{
    std::erase_if(openDrops, [handle](const auto& d) { return d.get() == handle; });
}
