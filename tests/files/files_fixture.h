#pragma once

#include "canvas_fixture.h"

#include "files/file_dialogs.h"

#include <cstdint>
#include <string>
#include <vector>

// The program on its title drawing with a private folder for files; the
// current directory (which the file dialogs move) is put back afterwards.
class FilesTest : public CanvasTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string Path(const std::string& name) const { return folder + "/" + name; }
    static std::vector<std::uint8_t> Bytes(const std::string& path);
    static void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);
    static std::string Title();

    // The file dialogs answered with a path and the filter chosen in them.
    void SaveAs(const std::string& path, DWORD filter);
    void Open(const std::string& path, DWORD filter);
    // The create-mode drawing of the title picture saved as `name`; its bytes.
    std::vector<std::uint8_t> SavedTitleDrawing(const std::string& name);

    // Everything a failed read must leave as it was.
    struct DocumentState {
        Tables tables;
        gfx::Image clean, display;
        std::vector<COLORREF> palette;
        std::string font;
        int zoom;
        std::string title, fileName;
    };
    static DocumentState Document();
    void ExpectUnchanged(const DocumentState& before);

    std::string folder;

private:
    std::string startDirectory;
};
