/*
 * Backs ScriptedWorld's printing, clipboard writes and print setup. openPrinter hands out a
 * ScriptedPrinter bound to the world, unless the printer's name is listed as unreachable; the
 * printer appends a Job to the world's list on startJob and updates that entry through each band,
 * page end, abort and job end. The world's flags decide, at the moment of each call, whether the
 * step succeeds. printersOpen rises and falls with each printer's lifetime, so a test can see
 * devices left open. Setting a clipboard image replaces the whole clipboard, SVG text included.
 */
#include "graphics/raster.h"
#include "platform/scripted_world.h"

#include <algorithm>

namespace {

// A printer that keeps what it is sent in the world's job list.
class ScriptedPrinter final : public PrinterDevice {
public:
    ScriptedPrinter(ScriptedWorld& world, PrinterSettings settings)
        : world_(world)
        , settings_(std::move(settings))
    {
        // Paired with the destructor's decrement, so printersOpen counts devices that exist right
        // now.
        ++world_.printersOpen;
    }
    ~ScriptedPrinter() override { --world_.printersOpen; }

    int pageWidth() const override { return world_.pageWidth; }
    int pageHeight() const override { return world_.pageHeight; }
    int dotsPerInch() const override { return world_.dotsPerInch; }

    bool startJob(const std::string& title) override
    {
        if (!world_.jobsStart) return false;
        ScriptedWorld::Job job;
        job.printer = settings_;
        job.title = title;
        // The page is sized from the world's dimensions at the moment the job starts and begins
        // all white.
        job.page = gfx::Image(world_.pageWidth, world_.pageHeight, gfx::Format::Colour32);
        gfx::fillRect(job.page, job.page.bounds(), gfx::White);
        world_.jobs.push_back(std::move(job));
        // An index rather than a reference, because later push_backs onto jobs may move the
        // vector's elements.
        job_ = static_cast<int>(world_.jobs.size()) - 1;
        return true;
    }

    bool printBand(const gfx::Image& page, int top, int rows) override
    {
        // With no job running (never started, aborted or ended), bands are refused.
        if (job_ < 0) return false;
        ScriptedWorld::Job& job = world_.jobs[static_cast<std::size_t>(job_)];
        // Copies rows top to top + rows - 1, the full page width, from the same rows of the sent
        // image.
        gfx::blit(job.page, 0, top, page.width(), rows, page, 0, top);
        // Bands are numbered from 0 and counted before onBand runs, so the callback sees a count
        // that already includes this band.
        const int band = job.bands++;
        if (world_.onBand) world_.onBand(band);
        return world_.pagesPrint;
    }

    bool endPage() override
    {
        if (job_ < 0) return false;
        ScriptedWorld::Job& job = world_.jobs[static_cast<std::size_t>(job_)];
        job.pageEnded = world_.pagesPrint;
        // Only a page the world lets print is kept as a snapshot in pages, so a failed page leaves
        // pages unchanged.
        if (world_.pagesPrint) job.pages.push_back(job.page);
        return world_.pagesPrint;
    }

    void abortJob() override
    {
        if (job_ >= 0) world_.jobs[static_cast<std::size_t>(job_)].aborted = true;
        // Detaching makes every later band, page or endJob call on this printer fail.
        job_ = -1;
    }

    bool endJob() override
    {
        if (job_ < 0) return false;
        world_.jobs[static_cast<std::size_t>(job_)].ended = world_.jobsEnd;
        // The job is detached whether or not the queue took it; ended records the world's answer.
        job_ = -1;
        return world_.jobsEnd;
    }

private:
    ScriptedWorld& world_;
    PrinterSettings settings_;
    int job_ = -1;
};

} // namespace

bool ScriptedWorld::printSetupDialog(HWND, PrinterSettings& settings)
{
    // The opening settings are recorded even when the dialog is then cancelled, and settings stay
    // untouched on a cancel.
    setupStarts.push_back(settings);
    if (setupChoices.empty()) return false;
    const auto answer = setupChoices.front();
    setupChoices.pop_front();
    if (!answer) return false;
    settings = *answer;
    return true;
}

std::unique_ptr<PrinterDevice> ScriptedWorld::openPrinter(const PrinterSettings& settings)
{
    // Matching is on the exact name; any printer not listed opens.
    if (std::find(unreachablePrinters.begin(), unreachablePrinters.end(), settings.name)
        != unreachablePrinters.end())
        return nullptr;
    return std::make_unique<ScriptedPrinter>(*this, settings);
}

void ScriptedWorld::setClipboardImage(const gfx::Image& picture)
{
    clipboardPicture = picture;
    clipboardSvgText.reset();
}

void ScriptedWorld::emptyClipboard()
{
    clipboardPicture.reset();
    clipboardSvgText.reset();
}
