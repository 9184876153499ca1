#include "document/document.h"

#include <cstring>
#include <string>

namespace {

// The drawing a Paste replaced: its picture, name, reward state and whether
// it was saved and validated. The tables and zoom are in the ordinary snapshot.
HBITMAP SavedPicture = nullptr;
HBITMAP PastedPicture = nullptr; // the picture the paste put in its place
std::string SavedFileName;
std::int16_t SavedRewardBlocked = 0;
std::int16_t SavedModified = 0;
std::int16_t SavedValidated = 0;

} // namespace

void TakePictureUndoSnapshot()
{
    TakeUndoSnapshot(true);
    SavedPicture = CleanBitmap;
    CleanBitmap = nullptr;
    SavedFileName = FileName;
    SavedRewardBlocked = RewardBlocked;
    SavedModified = Modified;
    SavedValidated = Validated;
}

void NotePastedPicture()
{
    PastedPicture = CleanBitmap;
}

void ForgetUndoPicture()
{
    if (SavedPicture) DeleteObject(SavedPicture);
    SavedPicture = nullptr;
    PastedPicture = nullptr;
}

// Only while the pasted picture is still the one in use: a drawing opened
// since then is not replaced by the one before the paste.
void RestoreUndoPicture()
{
    if (!SavedPicture || CleanBitmap != PastedPicture) {
        ForgetUndoPicture();
        return;
    }
    if (CleanBitmap) DeleteObject(CleanBitmap);
    CleanBitmap = SavedPicture;
    SavedPicture = nullptr;
    PastedPicture = nullptr;
    std::memset(FileName, 0, sizeof FileName);
    SavedFileName.copy(FileName, sizeof FileName - 1);
    RewardBlocked = SavedRewardBlocked;
    Modified = SavedModified;
    Validated = SavedValidated;
}
