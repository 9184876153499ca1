/*
 * Implements printer device contexts. CreateDC opens a printer through the outside world and
 * attaches a PrinterContext, and Escape drives a job through it. STARTDOC makes a white page image
 * the size of the printable area and starts the device's job. NEWFRAME sends that image in bands,
 * asking the abort procedure before each band, then whitens it for the next page. ENDDOC finishes
 * the job. A failure or abort abandons the job, dropping the image and clearing jobStarted, so
 * later NEWFRAME or ENDDOC escapes return SP_ERROR.
 */
#include "graphics/raster.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/internal/records.h"
#include "platform/print/printer_context.h"
#include "platform/print/printer_records.h"

#include <algorithm>
#include <string>

namespace {

// A page goes out in this many bands; the abort procedure runs before each.
constexpr int BandsPerPage = 32;

// Null for a handle that is no longer live or is not a printer context, so escapes on such a
// handle return 0.
PrinterContext* printerOf(HDC dc)
{
    return IsLiveDeviceContext(dc) && dc->kind == DcKind::Printer ? dc->printer.get() : nullptr;
}

void clearPage(PrinterContext& printer)
{
    gfx::fillRect(printer.page, printer.page.bounds(), gfx::White);
}

// The title is taken as exactly length bytes, a negative length counts as zero, and a null title
// gives an empty name. If the image cannot be made or the device refuses the job, the image is
// dropped again so none is left without a job.
int startDoc(PrinterContext& printer, const char* title, int length)
{
    if (printer.jobStarted) return SP_ERROR;
    const std::string name
        = title ? std::string(title, static_cast<std::size_t>(std::max(0, length))) : "";
    printer.page = gfx::Image(
        printer.device->pageWidth(), printer.device->pageHeight(), gfx::Format::Colour32);
    if (printer.page.empty() || !printer.device->startJob(name)) {
        printer.page = gfx::Image();
        return SP_ERROR;
    }
    clearPage(printer);
    printer.jobStarted = true;
    return 1;
}

// Leaves the context ready for a new STARTDOC.
void abandonJob(PrinterContext& printer)
{
    printer.device->abortJob();
    printer.jobStarted = false;
    printer.page = gfx::Image();
}

// The page in bands, asking the abort procedure before each one whether to go on.
int newFrame(HDC dc, PrinterContext& printer)
{
    if (!printer.jobStarted) return SP_ERROR;
    const int height = printer.page.height();
    // Rows per band round up so that 32 bands cover the page. A 3300-row page gives (3300+31)/32 =
    // 104 rows a band, and the last band holds 3300 - 31*104 = 76 rows. A page of 32 rows or fewer
    // gets one row a band.
    const int bandRows = std::max(1, (height + BandsPerPage - 1) / BandsPerPage);
    for (int top = 0; top < height; top += bandRows) {
        if (printer.abortProc && !printer.abortProc(dc, 0)) {
            // The abort procedure may itself have ended the job or deleted the context, so the job
            // is abandoned only if this context still runs it.
            if (printerOf(dc) == &printer && printer.jobStarted) abandonJob(printer);
            return SP_APPABORT;
        }
        // The abort procedure runs the program's messages; the job may have gone meanwhile.
        if (printerOf(dc) != &printer || !printer.jobStarted) return SP_APPABORT;
        if (!printer.device->printBand(printer.page, top, std::min(bandRows, height - top))) {
            abandonJob(printer);
            return SP_ERROR;
        }
    }
    // The page is ended only after its last band has gone out, and only then is the image whitened
    // for the next page.
    if (!printer.device->endPage()) {
        abandonJob(printer);
        return SP_ERROR;
    }
    clearPage(printer);
    return 1;
}

// jobStarted is cleared and the image dropped before endJob, so the context is finished whatever
// endJob reports.
int endDoc(PrinterContext& printer)
{
    if (!printer.jobStarted) return SP_ERROR;
    printer.jobStarted = false;
    printer.page = gfx::Image();
    return printer.device->endJob() ? 1 : SP_ERROR;
}

} // namespace

// Only the two driver names are accepted. A printer that reports a zero page size or resolution is
// refused, because PrinterDeviceCaps divides by the resolution.
HDC CreateDC(const char* driver, const char* device, const char* output, const DEVMODE* mode)
{
    const std::string driverName = driver ? driver : "";
    if (driverName != QueueDriver && driverName != FileDriver) return nullptr;
    const PrinterSettings settings
        = SettingsFromNames(driverName, device ? device : "", output ? output : "", mode);
    if (settings.name.empty()) return nullptr;
    std::unique_ptr<PrinterDevice> printer = Outside().openPrinter(settings);
    if (!printer || printer->pageWidth() <= 0 || printer->pageHeight() <= 0
        || printer->dotsPerInch() <= 0)
        return nullptr;
    auto* dc = new DeviceContext;
    dc->kind = DcKind::Printer;
    dc->printer = std::make_unique<PrinterContext>();
    dc->printer->device = std::move(printer);
    RegisterDeviceContext(dc);
    SelectInitialObjects(dc);
    return dc;
}

int Escape(HDC dc, int escape, int count, const void* in, void*)
{
    PrinterContext* printer = printerOf(dc);
    if (!printer) return 0;
    switch (escape) {
    case SETABORTPROC:
        // in points to the procedure pointer rather than being the pointer itself; a null in
        // removes the procedure.
        printer->abortProc = in ? *static_cast<const ABORTPROC*>(in) : nullptr;
        return 1;
    case STARTDOC: return startDoc(*printer, static_cast<const char*>(in), count);
    case NEWFRAME: return newFrame(dc, *printer);
    case ENDDOC: return endDoc(*printer);
    case ABORTDOC:
        // Returns 1 even when no job is running.
        if (printer->jobStarted) abandonJob(*printer);
        return 1;
    // The whole page is sent in any case, so the bounds change nothing here.
    case SET_BOUNDS: return 1;
    default: return 0;
    }
}

int PrinterDeviceCaps(HDC dc, int index)
{
    const PrinterContext* printer = printerOf(dc);
    if (!printer) return 0;
    const PrinterDevice& device = *printer->device;
    switch (index) {
    case HORZRES: return device.pageWidth();
    case VERTRES: return device.pageHeight();
    case HORZSIZE:
        // Millimetres from dots, truncated: a 2480-dot width at 300 dots per inch gives
        // 2480*254/3000 = 209.
        return static_cast<int>(device.pageWidth() * 254L / (device.dotsPerInch() * 10L));
    case VERTSIZE:
        return static_cast<int>(device.pageHeight() * 254L / (device.dotsPerInch() * 10L));
    case LOGPIXELSX:
    case LOGPIXELSY: return device.dotsPerInch();
    case BITSPIXEL: return 24;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return RC_BITBLT | RC_STRETCHBLT;
    default: return 0;
    }
}

// Abandons a job that is still running, so a context deleted mid-job does not leave the device's
// job open.
void DeletePrinterContext(HDC dc)
{
    if (PrinterContext* printer = printerOf(dc); printer && printer->jobStarted)
        abandonJob(*printer);
}
