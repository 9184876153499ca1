/*
 * Works out where a printout is kept. It builds a default name from the drawing's file name and
 * reads the stored printer's output when its driver is the file driver. Otherwise it asks for a
 * path in a save dialog. PrintFile holds that path while the print job runs.
 */
#include "document/document.h"
#include "document/handles.h"
#include "print/print.h"

#include <cstdio>
#include <cstring>

std::string PrintFile;

namespace {

constexpr char PdfFilters[] = "PDF files (*.PDF)\0*.PDF\0";

} // namespace

std::string DrawingName()
{
    std::string name = FileName;
    // If there is no '/', npos + 1 wraps to 0 and the name is kept whole.
    name.erase(0, name.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    // Requiring dot > 0 keeps a name like ".ptn" whole, while "pic.v2.ptn" becomes "pic.v2".
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    // An empty name, for example one ending in '/', falls back to "untitled".
    return name.empty() ? "untitled" : name;
}

std::string StoredPrinterFile()
{
    const auto* names = static_cast<const char*>(GlobalLock(PrinterDevNames));
    if (!names) return {};
    DEVNAMES header;
    std::memcpy(&header, names, sizeof header);
    std::string file;
    // Only the file driver's output names a file, so any other printer returns an empty string.
    if (std::strcmp(names + header.wDriverOffset, FileDriver) == 0)
        file = names + header.wOutputOffset;
    GlobalUnlock(PrinterDevNames);
    return file;
}

bool AskForPrintFile()
{
    // Named after the drawing, in the current folder, where its drawings are.
    char name[FileNameSize];
    std::snprintf(name, sizeof name, "%s.pdf", DrawingName().c_str());
    OPENFILENAME request;
    request.hwndOwner = MainWindow;
    request.lpstrFilter = PdfFilters;
    request.nFilterIndex = 1;
    request.lpstrFile = name;
    request.nMaxFile = sizeof name;
    request.lpstrDefExt = "pdf";
    request.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    // If the dialog is cancelled or fails, PrintFile is left as it was.
    if (!GetSaveFileName(&request)) return false;
    PrintFile = name;
    return true;
}

void ReportPrintFile()
{
    const std::string text = "The printout was saved as " + PrintFile;
    MessageBox(MainWindow, text.c_str(), "Pintora", MB_OK | MB_ICONINFORMATION);
}
