/*
 * Shows help pages in one shared QTextBrowser window, created on the first request and deleted
 * when it is closed. The QPointer becomes null after that deletion, so the next request builds a
 * fresh window. A readable file is loaded as HTML, "WINHELP.HLP" gets the built-in guide, and
 * anything else gets an error page naming the file. HELP_QUIT only closes an open viewer. The
 * window title follows the document's title and falls back to "Help".
 */
#include "platform/help.h"
#include "platform/window/qt_world.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>

namespace {

// The viewer's own guide, shown for "WINHELP.HLP".
const char* const UsingHelpGuide = R"(<html><head><title>Using Help</title></head><body>
<h1>Using Help</h1>
<p>This window shows the help of a program. Its first page lists what the help
covers; click an underlined topic to read it.</p>
<ul>
<li>Scroll with the scroll bar, the mouse wheel or the Page Up and Page Down keys.</li>
<li>Backspace or Alt+Left goes back to the page you came from; Alt+Right goes forward again.</li>
<li>Select text with the mouse and press Ctrl+C to copy it.</li>
<li>Close the window when you are done; the program stays open.</li>
</ul>
</body></html>)";

QString missingFilePage(const QString& file)
{
    // The name is HTML-escaped, so a file name containing < or & shows as text rather than markup.
    return QStringLiteral("<html><head><title>Help - file not found</title></head><body>"
                          "<h1>Cannot open the help file</h1>"
                          "<p>The help file <b>%1</b> cannot be found or read.</p>"
                          "<p>It should lie in the same folder as the program. "
                          "Reinstalling the program brings it back.</p></body></html>")
        .arg(file.toHtmlEscaped());
}

// WA_DeleteOnClose deletes the window when it closes and the QPointer then clears itself;
// openViewer's null test relies on this.
QPointer<QTextBrowser> viewer;

QTextBrowser& openViewer()
{
    if (!viewer) {
        viewer = new QTextBrowser;
        viewer->setAttribute(Qt::WA_DeleteOnClose);
        viewer->setOpenExternalLinks(true);
        viewer->resize(640, 720);
        // Links followed inside the viewer change the source, and the title follows each new page.
        QObject::connect(viewer.data(), &QTextBrowser::sourceChanged, viewer.data(), [] {
            const QString title = viewer->documentTitle();
            viewer->setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
        });
    }
    return *viewer;
}

bool isUsingHelp(const QString& file)
{
    // The whole string is compared ignoring case, so "winhelp.hlp" matches but "C:/x/WINHELP.HLP"
    // does not.
    return file.compare(QLatin1String("WINHELP.HLP"), Qt::CaseInsensitive) == 0;
}

} // namespace

void QtWorld::showHelp(HWND, const std::string& file, UINT command)
{
    // Quitting never creates a viewer just to close it.
    if (command == HELP_QUIT) {
        if (viewer) viewer->close();
        return;
    }
    const QString name = QString::fromLocal8Bit(file.c_str());
    QTextBrowser& browser = openViewer();
    const QFileInfo info(name);
    if (isUsingHelp(name)) {
        browser.setHtml(QString::fromUtf8(UsingHelpGuide));
    } else if (info.isFile() && info.isReadable()) {
        // The file's extension says nothing of its contents: it is HTML.
        browser.setSource(
            QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    } else {
        browser.setHtml(missingFilePage(name));
    }
    // The title is also set here because pages put in through setHtml, the guide and the error
    // page, need it too.
    const QString title = browser.documentTitle();
    browser.setWindowTitle(title.isEmpty() ? QStringLiteral("Help") : title);
    // Raising and activating brings an already open viewer to the front with the keyboard.
    browser.show();
    browser.raise();
    browser.activateWindow();
}
