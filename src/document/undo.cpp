/*
 * Keeps one level of undo. A snapshot copies both tables and the zoom into UndoStore, and
 * restoring copies them back and greys the Undo command again.
 */
#include "app/menu_state.h"
#include "canvas/canvas.h"
#include "document/document.h"
#include "document/handles.h"
#include "resources/resource.h"

#include <algorithm>

namespace {

std::int16_t SavedMarkerCount = 0;
std::int16_t SavedFreeFillCount = 0;
std::int16_t SavedZoomPercent = 100;

} // namespace

// The store has room for both tables full, so a snapshot never has to refuse
// or write past its end.
void TakeUndoSnapshot(bool syncToolButtons)
{
    // An ordinary snapshot discards any pasted-picture undo. TakePictureUndoSnapshot therefore
    // saves its picture only after calling this.
    ForgetUndoPicture();
    SavedMarkerCount = MarkerCount;
    SavedFreeFillCount = FreeFillCount;
    std::copy_n(MarkerTable, MarkerCount, UndoStore);
    // The free fills follow the markers in the store, at offset MarkerCount.
    std::copy_n(FreeFillTable, FreeFillCount, UndoStore + MarkerCount);
    SavedZoomPercent = ZoomPercent;
    EnableMenuItem(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND | MF_ENABLED);
    if (syncToolButtons) SyncToolButtons();
}

void RestoreUndoSnapshot()
{
    // The counts are restored first because the copy lengths and the free-fill offset in the store
    // depend on them.
    MarkerCount = SavedMarkerCount;
    FreeFillCount = SavedFreeFillCount;
    std::copy_n(UndoStore, MarkerCount, MarkerTable);
    std::copy_n(UndoStore + MarkerCount, FreeFillCount, FreeFillTable);
    ZoomPercent = SavedZoomPercent;
    // The picture is restored before the rescale, so the view is rebuilt from the picture being
    // returned to.
    RestoreUndoPicture();
    RescaleView(RebuildAndRefresh);
    DropUndoSnapshot();
}

void DropUndoSnapshot()
{
    // This only greys Undo; the saved tables stay in the store until the next snapshot.
    EnableMenuItem(GetMenu(MainWindow), CMD_UNDO, MF_BYCOMMAND | MF_GRAYED);
    SyncToolButtons();
    InvalidateRect(CanvasWindow, nullptr, FALSE);
}
