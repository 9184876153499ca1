#pragma once

#include <string>

// File-name rules of opening and saving. An extension is the text after the
// last "." of the last path component; folder names never count, and
// extensions compare without regard to case.

// The extension without its ".", or empty when the name has none.
std::string ExtensionOf(const std::string& path);
// The name the reader opens: ".ptn" (drawing) or ".bmp" appended when the name has no extension.
std::string NameToRead(const std::string& path, bool drawing);
// The name Save writes: an extension other than PTN (drawing) or BMP (plain
// bitmap), in any case, is replaced by that one; a name without one is kept.
std::string NameToSave(const std::string& path, bool drawing);
