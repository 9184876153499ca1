#include "window_test_support.h"

#include "platform/window/qt_world.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontDialog>
#include <QImage>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QSettings>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

// The Qt side of the outside world, with its real dialogs answered by the test.
class QtWorldTest : public WindowTest {
protected:
    // Runs `answer` on the dialog once it is up and modal.
    template<typename Dialog> static void WhenShown(std::function<void(Dialog*)> answer)
    {
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(dialog);
        });
    }
    QtWorld qt;
};

TEST_F(QtWorldTest, TheFontDialogsChoiceArrivesWhole)
{
    LOGFONT font;
    font.lfHeight = -16;
    font.lfWeight = FW_NORMAL;
    std::strcpy(font.lfFaceName, "DejaVu Sans");
    CHOOSEFONT choice;
    choice.lpLogFont = &font;
    choice.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    int weight = 0;
    WhenShown<QFontDialog>([&weight](QFontDialog* dialog) {
        QFont chosen = dialog->currentFont();
        chosen.setItalic(true);
        chosen.setUnderline(true);
        chosen.setStrikeOut(true);
        dialog->setCurrentFont(chosen);
        weight = dialog->currentFont().weight();
        dialog->accept();
    });
    ASSERT_TRUE(qt.chooseFont(choice));
    EXPECT_EQ(font.lfUnderline, 1);
    EXPECT_EQ(font.lfStrikeOut, 1);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfWeight, weight);
    EXPECT_EQ(font.lfHeight, -16);
    EXPECT_STREQ(font.lfFaceName, "DejaVu Sans");

    // And back: the dialog starts with the effects of the font it is given.
    WhenShown<QFontDialog>([](QFontDialog* dialog) {
        EXPECT_TRUE(dialog->currentFont().underline());
        EXPECT_TRUE(dialog->currentFont().strikeOut());
        dialog->reject();
    });
    EXPECT_FALSE(qt.chooseFont(choice));
}

// Weights between normal and bold exist in many faces; none is rounded away.
TEST_F(QtWorldTest, PrintSetupIsAcceptedWithOkForItPrintsNothing)
{
    QStringList accepting;
    WhenShown<QPrintDialog>([&accepting](QPrintDialog* dialog) {
        for (auto* box :
            dialog->findChildren<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly))
            for (QAbstractButton* button : box->buttons())
                if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
                    accepting << button->text();
        dialog->reject();
    });
    PrinterSettings settings;
    EXPECT_FALSE(qt.printSetupDialog(nullptr, settings));
    EXPECT_EQ(accepting, QStringList {"OK"});
}

TEST_F(QtWorldTest, EveryFontWeightIsKept)
{
    for (int weight : {100, 300, 400, 500, 600, 700, 900}) {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(20);
        font.setWeight(static_cast<QFont::Weight>(weight));
        LOGFONT out;
        LogFontFromQFont(font, &out);
        EXPECT_EQ(out.lfWeight, weight);
        EXPECT_EQ(out.lfHeight, -20);
    }
}

TEST_F(QtWorldTest, TheColourDialogStartsWithTheCallersCustomColoursAndStoresNothing)
{
    COLORREF custom[16];
    for (int call = 0; call < 2; ++call) {
        for (COLORREF& c : custom)
            c = 0x00FFFFFF;
        CHOOSECOLOR choice;
        choice.rgbResult = RGB(10, 20, 30);
        choice.lpCustColors = custom;
        choice.Flags = CC_RGBINIT;
        WhenShown<QColorDialog>([](QColorDialog* dialog) {
            for (int i = 0; i < 16; ++i)
                EXPECT_EQ(QColorDialog::customColor(i), QColor(Qt::white)) << i;
            EXPECT_EQ(dialog->currentColor(), QColor(10, 20, 30));
            // What "Add to Custom Colors" does.
            QColorDialog::setCustomColor(0, QColor(200, 0, 0));
            dialog->setCurrentColor(QColor(1, 2, 3));
            dialog->accept();
        });
        ASSERT_TRUE(qt.chooseColour(choice)) << call;
        EXPECT_EQ(choice.rgbResult, RGB(1, 2, 3));
        EXPECT_EQ(custom[0], RGB(200, 0, 0)) << "the custom colours go back to the caller";
    }

    // Qt writes its dialogs' state through settings of the user scope.
    QSettings qtProject(QSettings::UserScope, QStringLiteral("QtProject"));
    qtProject.setValue(QStringLiteral("Qt/customColors/0"), 1);
    qtProject.sync();
    EXPECT_NE(qtProject.status(), QSettings::NoError) << qtProject.fileName().toStdString();
    EXPECT_FALSE(std::filesystem::exists(qtProject.fileName().toStdString()));
}

// A sound that Qt accepted and only later finds it cannot play still beeps.
TEST_F(QtWorldTest, ASoundThatFailsAfterItStartedBeeps)
{
    // Named per process: builds run their tests side by side on one machine.
    const std::filesystem::path path = std::filesystem::temp_directory_path()
        / ("pintora-undecodable-" + std::to_string(getpid()) + ".wav");
    {
        // A RIFF wave whose format is no format at all.
        std::ofstream out(path, std::ios::binary);
        const char bytes[] = "RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x77\x77\1\0\x40\x1f\0\0\x40\x1f\0\0"
                             "\1\0\x08\0data\4\0\0\0\0\0\0\0";
        out.write(bytes, sizeof bytes - 1);
    }
    QSoundEffect effect;
    BeepWhenPlayingFails(&effect);
    effect.setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    effect.play();
    // Qt finds the fault on its loader thread, before or after play(); play()
    // turns an error it already knows into Null, so the beep is what counts.
    const DWORD end = GetTickCount() + 30000;
    while (world.beeps.empty() && GetTickCount() < end)
        TestProcessQtEvents();
    TestProcessQtEvents();
    std::filesystem::remove(path);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(world.beeps, std::vector<UINT> {MB_ICONHAND});
}

// Another program may offer a picture in a type we cannot decode before one
// we can; a transparent background is white paper, as in a picture file.
TEST_F(QtWorldTest, ClipboardPicturesAreTriedInTurnAndTransparencyIsWhite)
{
    QImage drawn(4, 3, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    drawn.setPixel(1, 1, qRgba(0, 0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    drawn.save(&buffer, "PNG");
    auto* offered = new QMimeData;
    offered->setData(QStringLiteral("image/x-unknown"), "not a picture");
    offered->setData(QStringLiteral("image/png"), png);
    QGuiApplication::clipboard()->setMimeData(offered);

    ASSERT_TRUE(qt.clipboardHasImage());
    const std::optional<gfx::Image> image = qt.clipboardImage();
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixel(0, 0), gfx::White);
    EXPECT_EQ(image->pixel(1, 1), gfx::Black);
    QGuiApplication::clipboard()->clear();
}

} // namespace
