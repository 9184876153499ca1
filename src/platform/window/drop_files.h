#pragma once

// Qt drag and drop turned into WM_DROPFILES.

#include <string>
#include <vector>

class QDragEnterEvent;
class QDropEvent;
struct WindowState;

void AcceptDragEnter(WindowState* window, QDragEnterEvent* event);
void DeliverDrop(WindowState* window, QDropEvent* event);
// Posts WM_DROPFILES with these paths, as a drop would.
void PostDroppedFiles(WindowState* window, const std::vector<std::string>& paths);
void ForgetAllDrops();
