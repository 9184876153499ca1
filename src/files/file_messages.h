#pragma once

// The file errors the user sees: caption "Error", stop icon, owned by the main window.
// `format` holds one %s for the name (or none).
void ShowFileError(const char* format, const char* name = "");
