/*
 * Provides the outside world's printers through Qt and CUPS: the default printer, the setup dialog
 * that fills PrinterSettings, and a PrinterDevice that turns banded pages into a PDF. A
 * QtPrinterDevice is first opened to learn its printable area. It then receives startJob,
 * printBand for each band, endPage after each page, and finally endJob or abortJob. The PDF is
 * written to a part file, which endJob renames into place for a file or hands to the CUPS queue
 * and removes. WatchPrinterSettings tells top-level windows when the default queue's name has
 * changed between activations.
 */
#include "platform/print/printer_records.h"
#include "platform/window/qt_world.h"
#include "platform/window/window_state.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryFile>

#include <cups/cups.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Pages are drawn at this resolution whatever the printer offers, which keeps
// a page near 30 MB and is finer than a child's picture needs.
constexpr int PrintDotsPerInch = 300;

// Null when no top-level window is found for the handle, which lets the dialog open without a
// parent.
QWidget* ownerWidget(HWND owner)
{
    WindowState* window = TopLevelOf(LiveWindow(owner));
    return window ? window->frame : nullptr;
}

// Copies rows top to top+rows-1 into an RGB32 image, rebuilding each pixel from its red, green and
// blue parts so the page's own pixel layout does not matter.
QImage bandImage(const gfx::Image& page, int top, int rows)
{
    QImage band(page.width(), rows, QImage::Format_RGB32);
    for (int y = 0; y < rows; ++y) {
        const gfx::Colour* in = page.colourRow(top + y);
        auto* out = reinterpret_cast<QRgb*>(band.scanLine(y));
        for (int x = 0; x < page.width(); ++x)
            out[x] = qRgb(gfx::redOf(in[x]), gfx::greenOf(in[x]), gfx::blueOf(in[x]));
    }
    return band;
}

void applyChoices(QPrinter& printer, const PrinterSettings& settings)
{
    // A paper size of zero or less leaves the printer's own size; a positive one is taken as a
    // QPageSize id, the way settingsOf writes it. An orientation that is neither of the two known
    // values leaves the orientation alone.
    if (settings.paperSize > 0)
        printer.setPageSize(QPageSize(static_cast<QPageSize::PageSizeId>(settings.paperSize)));
    if (settings.orientation == DMORIENT_LANDSCAPE)
        printer.setPageOrientation(QPageLayout::Landscape);
    if (settings.orientation == DMORIENT_PORTRAIT)
        printer.setPageOrientation(QPageLayout::Portrait);
}

// The job's options for the print queue, from the choices of the print dialog.
void addQueueOptions(const PrinterSettings& settings, int& count, cups_option_t** options)
{
    // Options are added only where a choice differs from a plain job. A single copy, colour, or an
    // unknown duplex value adds nothing.
    if (settings.copies > 1)
        count = cupsAddOption("copies", std::to_string(settings.copies).c_str(), count, options);
    if (settings.colour == DMCOLOR_MONOCHROME)
        count = cupsAddOption("print-color-mode", "monochrome", count, options);
    if (settings.duplex == DMDUP_SIMPLEX)
        count = cupsAddOption("sides", "one-sided", count, options);
    if (settings.duplex == DMDUP_VERTICAL)
        count = cupsAddOption("sides", "two-sided-long-edge", count, options);
    if (settings.duplex == DMDUP_HORIZONTAL)
        count = cupsAddOption("sides", "two-sided-short-edge", count, options);
}

// A job is written as a PDF file beside its destination (or in the temporary
// folder for a print queue); only a finished job becomes the file or goes to
// the queue, so an abandoned one leaves nothing behind.
class QtPrinterDevice final : public PrinterDevice {
public:
    explicit QtPrinterDevice(const PrinterSettings& settings)
        : settings_(settings)
        , printer_(QPrinter::HighResolution)
    {
    }

    // Aborting here also removes the part file, so a device destroyed mid-job leaves no output
    // behind.
    ~QtPrinterDevice() override
    {
        if (painter_.isActive()) abortJob();
    }

    bool open()
    {
        // For a queue, the layout comes from a QPrinter bound to that queue with the chosen paper
        // and orientation, because printer_ itself writes PDF and knows nothing of the queue's
        // limits. For a file the default layout stays invalid.
        QPageLayout layout;
        if (!settings_.toFile) {
            const QPrinterInfo info
                = QPrinterInfo::printerInfo(QString::fromStdString(settings_.name));
            // An unknown queue name fails the open, so openPrinter and then CreateDC return null.
            if (info.isNull()) return false;
            QPrinter queue(info, QPrinter::HighResolution);
            applyChoices(queue, settings_);
            layout = queue.pageLayout();
        }
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setResolution(PrintDotsPerInch);
        // The printable area is what the printer can reach, not Qt's default margins;
        // a file has no such limit.
        if (layout.isValid()) {
            layout.setMargins(layout.minimumMargins());
            printer_.setPageLayout(layout);
        } else {
            printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        }
        // Applied again after the layout, so a file's page also gets the chosen size and
        // orientation.
        applyChoices(printer_, settings_);
        // This printable area in device pixels at 300 dots per inch becomes the page image's size;
        // an A4 page with no margins comes to about 2480 by 3508.
        page_ = printer_.pageRect(QPrinter::DevicePixel).toRect();
        return page_.width() > 0 && page_.height() > 0;
    }

    int pageWidth() const override { return page_.width(); }
    int pageHeight() const override { return page_.height(); }
    int dotsPerInch() const override { return PrintDotsPerInch; }

    bool startJob(const std::string& title) override
    {
        title_ = title;
        if (settings_.toFile) {
            // A file's job is written to its path plus ".part" in the destination's folder, so
            // finishFile's rename stays within that folder.
            partPath_ = QString::fromStdString(settings_.name) + QStringLiteral(".part");
        } else {
            // For a queue, a uniquely named temporary file is created and kept after this scope;
            // only its path is used, as QPrinter's output.
            QTemporaryFile temporary(
                QDir::tempPath() + QStringLiteral("/pintora-print-XXXXXX.pdf"));
            if (!temporary.open()) return false;
            temporary.setAutoRemove(false);
            partPath_ = temporary.fileName();
        }
        printer_.setOutputFileName(partPath_);
        printer_.setDocName(QString::fromStdString(title));
        if (!painter_.begin(&printer_)) {
            QFile::remove(partPath_);
            return false;
        }
        return true;
    }

    bool printBand(const gfx::Image& page, int top, int rows) override
    {
        if (!painter_.isActive()) return false;
        // The next page begins with its first band, so the last page leaves no blank one behind.
        if (pageEnded_ && !printer_.newPage()) return false;
        pageEnded_ = false;
        // Each band is drawn at its own row offset in the printer's device pixels, which match the
        // page image at the fixed resolution.
        painter_.drawImage(QRect(0, top, page.width(), rows), bandImage(page, top, rows));
        return true;
    }

    bool endPage() override
    {
        // Only marks the page as done; the next PDF page is started by the next printBand.
        pageEnded_ = true;
        return painter_.isActive();
    }

    void abortJob() override
    {
        if (painter_.isActive()) painter_.end();
        QFile::remove(partPath_);
    }

    bool endJob() override
    {
        // A painter that cannot finish leaves an unusable part file, which is removed.
        if (!painter_.isActive() || !painter_.end()) {
            QFile::remove(partPath_);
            return false;
        }
        return settings_.toFile ? finishFile() : sendToQueue();
    }

private:
    bool finishFile()
    {
        std::error_code error;
        // The rename replaces any existing file at the destination; on failure the part file is
        // removed and the old file is kept.
        std::filesystem::rename(partPath_.toStdString(), settings_.name, error);
        if (error) QFile::remove(partPath_);
        return !error;
    }

    bool sendToQueue()
    {
        int count = 0;
        cups_option_t* options = nullptr;
        addQueueOptions(settings_, count, &options);
        // The part file is removed whether or not CUPS accepted the job; a job id of 0 means it
        // was not accepted.
        const int job = cupsPrintFile(settings_.name.c_str(), partPath_.toLocal8Bit().constData(),
            title_.c_str(), count, options);
        cupsFreeOptions(count, options);
        QFile::remove(partPath_);
        return job > 0;
    }

    PrinterSettings settings_;
    QPrinter printer_;
    QPainter painter_;
    QRect page_;
    QString partPath_;
    std::string title_;
    bool pageEnded_ = false; // a page went out and the next has not begun
};

// Reads the dialog's choices back into settings. Paper size is stored as the Qt page size id so
// applyChoices can restore it, and any duplex mode other than the two two-sided ones becomes
// simplex.
PrinterSettings settingsOf(const QPrinter& printer, bool toFile)
{
    PrinterSettings settings;
    settings.toFile = toFile;
    settings.name
        = toFile ? printer.outputFileName().toStdString() : printer.printerName().toStdString();
    settings.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
        ? DMORIENT_LANDSCAPE
        : DMORIENT_PORTRAIT;
    settings.paperSize = static_cast<int>(printer.pageLayout().pageSize().id());
    settings.copies = printer.copyCount();
    settings.colour = printer.colorMode() == QPrinter::Color ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
    switch (printer.duplex()) {
    case QPrinter::DuplexLongSide: settings.duplex = DMDUP_VERTICAL; break;
    case QPrinter::DuplexShortSide: settings.duplex = DMDUP_HORIZONTAL; break;
    default: settings.duplex = DMDUP_SIMPLEX; break;
    }
    return settings;
}

} // namespace

// The system says nothing when its default printer changes, so the change is
// looked for whenever the program becomes active again, as a person returning
// from the printer settings makes it; top-level windows then hear of it as
// they would of a changed WIN.INI.
void WatchPrinterSettings()
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app) return;
    QObject::connect(app, &QGuiApplication::applicationStateChanged, app,
        [seen = std::optional<QString>()](Qt::ApplicationState state) mutable {
            if (state != Qt::ApplicationActive) return;
            const QString now = QPrinterInfo::defaultPrinterName();
            const bool changed = seen && *seen != now;
            seen = now;
            if (!changed) return;
            for (WindowState* window : LiveWindows())
                if (window->isTopLevel()) PostMessage(window, WM_DEVMODECHANGE, 0, 0);
        });
}

// Falls back to the first listed queue when none is the system default, and gives nothing when
// there are no queues. Only the name is filled; every other choice keeps its default.
std::optional<PrinterSettings> QtWorld::defaultPrinter()
{
    QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
        if (all.isEmpty()) return std::nullopt;
        info = all.first();
    }
    PrinterSettings settings;
    settings.name = info.printerName().toStdString();
    settings.isDefault = true;
    return settings;
}

bool QtWorld::printSetupDialog(HWND owner, PrinterSettings& settings)
{
    QPrinter printer(QPrinter::HighResolution);
    // A file choice opens the dialog on PDF output at its path and a queue choice opens it on that
    // queue; an empty name leaves Qt's own choice.
    if (settings.toFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(settings.name));
    } else if (!settings.name.empty()) {
        printer.setPrinterName(QString::fromStdString(settings.name));
    }
    // With no queues and no file chosen yet, the output gets a path in the home folder so the
    // dialog has something to print to.
    if (printer.outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        printer.setOutputFileName(QDir::homePath() + QStringLiteral("/Pintora.pdf"));
    applyChoices(printer, settings);
    // A copy count below 1 is shown as 1.
    printer.setCopyCount(std::max(1, settings.copies));
    QPrintDialog dialog(&printer, ownerWidget(owner));
    dialog.setWindowTitle(QStringLiteral("Print Setup"));
    // Qt's dialog offers to print, but here it only chooses the printer.
    for (auto* buttons :
        dialog.findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
        if (QPushButton* accept = buttons->button(QDialogButtonBox::Ok))
            accept->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    // PDF output format marks a file choice, and a file choice without a path counts as a cancel.
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile && printer.outputFileName().isEmpty()) return false;
    settings = settingsOf(printer, toFile);
    return true;
}

// Null when the queue is unknown or the page has no printable area.
std::unique_ptr<PrinterDevice> QtWorld::openPrinter(const PrinterSettings& settings)
{
    auto device = std::make_unique<QtPrinterDevice>(settings);
    if (!device->open()) return nullptr;
    return device;
}
