/*
 * Derives a path's extension and the names used for reading and saving, each judged on the text
 * after the last '/' only.
 */
#include "files/file_names.h"

#include <algorithm>
#include <cctype>

namespace {

// Where the extension's "." stands, or npos.
std::size_t ExtensionDot(const std::string& path)
{
    // A dot in a folder name is ignored: for "a.b/c" the dot stands before the name, so npos comes
    // back.
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = path.find_last_of('.');
    return dot == std::string::npos || dot < nameStart ? std::string::npos : dot;
}

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x))
            == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::string ExtensionOf(const std::string& path)
{
    const std::size_t dot = ExtensionDot(path);
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

std::string NameToRead(const std::string& path, bool drawing)
{
    if (path.empty() || ExtensionDot(path) != std::string::npos) return path;
    return path + (drawing ? ".ptn" : ".bmp");
}

// Example for a drawing: "pic.png" becomes "pic.PTN", "pic.ptn" stays as it is, and "pic" stays
// without an extension.
std::string NameToSave(const std::string& path, bool drawing)
{
    const std::size_t dot = ExtensionDot(path);
    if (dot == std::string::npos) return path;
    const std::string wanted = drawing ? "PTN" : "BMP";
    if (SameIgnoringCase(path.substr(dot + 1), wanted)) return path;
    return path.substr(0, dot + 1) + wanted;
}
