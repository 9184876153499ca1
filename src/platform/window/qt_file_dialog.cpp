#include "platform/window/qt_world.h"
#include "platform/window/window_state.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include <cstring>

namespace {

// "*.BMP; *.DIB" -> "*.BMP *.DIB", the form Qt reads. Qt's dialog matches
// without regard to case, so cat.bmp, CAT.BMP and Cat.Ptn all show.
QString QtPatterns(const std::string& patterns)
{
    return QString::fromLocal8Bit(patterns.c_str())
        .split(QRegularExpression("[; ]+"), Qt::SkipEmptyParts)
        .join(' ');
}

} // namespace

bool QtWorld::chooseFile(OPENFILENAME& request, bool save)
{
    WindowState* owner = TopLevelOf(LiveWindow(request.hwndOwner));
    QFileDialog dialog(owner ? owner->frame : nullptr);
    // Qt's own dialog everywhere: the same on every desktop and under Xvfb.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Descriptions already name their patterns; the caseless forms stay hidden.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name that does not exist may be typed; opening it then reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!(request.Flags & OFN_OVERWRITEPROMPT)) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    QStringList names;
    QStringList descriptions;
    for (const FileFilter& filter : FileFiltersOf(request.lpstrFilter)) {
        descriptions << QString::fromLocal8Bit(filter.description.c_str());
        names << descriptions.back() + " (" + QtPatterns(filter.patterns) + ")";
    }
    dialog.setNameFilters(names);
    if (request.nFilterIndex >= 1 && request.nFilterIndex <= static_cast<DWORD>(names.size()))
        dialog.selectNameFilter(names[static_cast<int>(request.nFilterIndex) - 1]);
    if (save) {
        // The extension goes on before Qt asks about overwriting, so the
        // question is about the file that will be written.
        const auto suffixFor = [&](const QString& filter) {
            const int index = static_cast<int>(names.indexOf(filter));
            const int chosen = index >= 0 ? index : static_cast<int>(descriptions.indexOf(filter));
            dialog.setDefaultSuffix(QString::fromLocal8Bit(
                ExtensionToAdd(request, static_cast<DWORD>(chosen + 1)).c_str()));
        };
        suffixFor(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, suffixFor);
    }
    dialog.setDirectory(QDir::currentPath());
    if (request.lpstrFile[0]) dialog.selectFile(QString::fromLocal8Bit(request.lpstrFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

    const QByteArray path = dialog.selectedFiles().first().toLocal8Bit();
    if (static_cast<DWORD>(path.size()) >= request.nMaxFile) return false;
    std::memcpy(request.lpstrFile, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    // With the details hidden Qt names the chosen filter by its description alone.
    const QString chosenFilter = dialog.selectedNameFilter();
    for (int i = 0; i < names.size(); ++i)
        if (chosenFilter == names[i] || chosenFilter == descriptions[i]) {
            request.nFilterIndex = static_cast<DWORD>(i + 1);
            break;
        }
    return true;
}
