#include "platform/window/qt_world.h"
#include "platform/window/window_state.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>

#include <cstring>

namespace {

// "*.BMP; *.DIB" -> "*.[bB][mM][pP] *.[dD][iI][bB]": the names on disk may be
// in any case (cat.bmp, CAT.BMP, Cat.Ptn all show).
QString CaselessPatterns(const std::string& patterns)
{
    QStringList out;
    const QStringList parts = QString::fromLocal8Bit(patterns.c_str())
                                  .split(QRegularExpression("[; ]+"), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        QString caseless;
        for (const QChar c : part) {
            if (c.isLetter())
                caseless += QStringLiteral("[%1%2]").arg(c.toLower(), c.toUpper());
            else
                caseless += c;
        }
        out << caseless;
    }
    return out.join(' ');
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
    for (const FileFilter& filter : FileFiltersOf(request.lpstrFilter))
        names << QString::fromLocal8Bit(filter.description.c_str()) + " ("
                + CaselessPatterns(filter.patterns) + ")";
    dialog.setNameFilters(names);
    if (request.nFilterIndex >= 1 && request.nFilterIndex <= static_cast<DWORD>(names.size()))
        dialog.selectNameFilter(names[static_cast<int>(request.nFilterIndex) - 1]);
    dialog.setDirectory(QDir::currentPath());
    if (request.lpstrFile[0]) dialog.selectFile(QString::fromLocal8Bit(request.lpstrFile));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;

    const QByteArray path = dialog.selectedFiles().first().toLocal8Bit();
    if (static_cast<DWORD>(path.size()) >= request.nMaxFile) return false;
    std::memcpy(request.lpstrFile, path.constData(), static_cast<std::size_t>(path.size()) + 1);
    const int index = static_cast<int>(names.indexOf(dialog.selectedNameFilter()));
    if (index >= 0) request.nFilterIndex = static_cast<DWORD>(index + 1);
    return true;
}
