/*
 * Drives the open and save file dialogs through their Qt implementation, with timers playing the
 * person. SetUp makes a temporary folder of files whose extensions differ in case and makes it the
 * current directory. It then routes dialogs to a QtWorld, and TearDown undoes these steps in
 * reverse order. Run fills an OPENFILENAME with two filters and starts the call; from inside the
 * call's modal loop it reads the listed names and hands the QFileDialog to the test's action.
 * Afterwards the name buffer, chosenIndex and the current directory show what came back.
 */
#include "platform/window/qt_world.h"
#include "window_test_support.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#include <filesystem>
#include <fstream>

namespace {

class QtFileDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        start = std::filesystem::current_path();
        char pattern[] = "/tmp/pintora-dialog-XXXXXX";
        folder = mkdtemp(pattern);
        for (const char* name : {"cat.bmp", "CAT2.BMP", "old.Dib", "a.PTN", "b.ptn", "notes.txt"})
            std::ofstream(folder + "/" + name) << "x";
        std::filesystem::current_path(folder);
        SetOutsideWorld(&qt);
    }
    void TearDown() override
    {
        SetOutsideWorld(nullptr);
        std::filesystem::current_path(start);
        std::filesystem::remove_all(folder);
        WindowTest::TearDown();
    }

    // Runs the dialog; `act` plays the person once it is up. The names the
    // dialog lists are returned in `listed`.
    template<typename Act>
    BOOL Run(bool save, DWORD index, const char* startName, Act act, QStringList& listed)
    {
        // The listing fills in from a worker thread: give it a moment.
        QTimer::singleShot(1000, [&] {
            // The timer was started before the blocking call below, so it fires inside the
            // dialog's modal loop, where the dialog is the active modal widget; if no dialog is
            // up, the action is skipped.
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            const auto* view = dialog->findChild<QTreeView*>("treeView");
            const QAbstractItemModel* model = view->model();
            listed.clear();
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
                listed << model->index(row, 0, view->rootIndex()).data().toString();
            // Sorting without regard to case makes the expected lists independent of the model's
            // order.
            listed.sort(Qt::CaseInsensitive);
            act(*dialog);
        });
        // Each filter is a description and a pattern list separated by NULs; the literal's own NUL
        // adds the second NUL that ends the list.
        static const char filters[]
            = "Bitmaps (*.BMP;*.DIB)\0*.BMP; *.DIB\0Pintora(*.PTN)\0*.PTN\0";
        std::snprintf(name, sizeof name, "%s", startName);
        OPENFILENAME request;
        request.lpstrFilter = filters;
        // The index is 1-based, so 2 selects the second filter.
        request.nFilterIndex = index;
        request.lpstrFile = name;
        request.nMaxFile = sizeof name;
        request.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | (save ? OFN_OVERWRITEPROMPT : 0);
        request.lpstrDefExt = defaultExtension;
        const BOOL chosen = save ? GetSaveFileName(&request) : GetOpenFileName(&request);
        // Read back after the call, because the dialog stores the filter the person finally picked
        // here.
        chosenIndex = request.nFilterIndex;
        return chosen;
    }

    QtWorld qt;
    std::string start, folder;
    char name[4096] = {};
    DWORD chosenIndex = 0;
    const char* defaultExtension = nullptr;
};

TEST_F(QtFileDialogTest, TheFilterChosenInTheDialogAndTheFolderComeBack)
{
    std::filesystem::create_directory(folder + "/art");
    QStringList listed;
    const BOOL chosen = Run(
        false, 2, "",
        [&](QFileDialog& dialog) {
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            EXPECT_EQ(types->count(), 2);
            EXPECT_EQ(types->itemText(1), "Pintora(*.PTN)");
            types->setCurrentIndex(0); // the person picks Bitmaps
            dialog.findChild<QLineEdit*>("fileNameEdit")
                ->setText(QString::fromStdString(folder + "/art/new.bmp"));
            static_cast<QDialog&>(dialog).accept(); // as the Open button does
        },
        listed);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(std::string(name), folder + "/art/new.bmp");
    // Combo index 0 comes back as filter index 1.
    EXPECT_EQ(chosenIndex, 1u);
    // Accepting a path in another folder makes that folder the current directory.
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder + "/art"));
}

TEST_F(QtFileDialogTest, PatternsMatchWithoutRegardToCase)
{
    std::filesystem::create_directory(folder + "/art");
    QStringList listed;
    Run(
        false, 1, "", [](QFileDialog& dialog) { dialog.reject(); }, listed);
    // The folder is listed whatever the filter is. "*.BMP; *.DIB" also matches cat.bmp and
    // old.Dib, while the .txt and .PTN files are left out.
    EXPECT_EQ(listed, (QStringList {"art", "cat.bmp", "CAT2.BMP", "old.Dib"}));
    Run(
        true, 2, "", [](QFileDialog& dialog) { dialog.reject(); }, listed);
    EXPECT_EQ(listed, (QStringList {"a.PTN", "art", "b.ptn"}));
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder)); // cancelled: stays
}

// The chosen filter's extension goes on a name typed without one, before the
// question about replacing a file, which is then about the file to be written.
TEST_F(QtFileDialogTest, ANameWithoutExtensionGetsTheChosenFiltersOne)
{
    defaultExtension = "";
    QStringList listed;
    QString asked;
    const BOOL replaced = Run(
        true, 2, "",
        [&](QFileDialog& dialog) {
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText("a");
            // The question is modal, so accept() below runs its loop; this timer, started first,
            // answers the question from inside that loop.
            QTimer::singleShot(200, [&] {
                auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!question) return;
                asked = question->text();
                question->reject(); // "No": the dialog stays
            });
            static_cast<QDialog&>(dialog).accept();
            // With the question refused, the dialog is still up, so rejecting it makes the call
            // return FALSE.
            dialog.reject();
        },
        listed);
    EXPECT_FALSE(replaced);
    EXPECT_TRUE(asked.contains("a.PTN")) << asked.toStdString();

    const BOOL chosen = Run(
        true, 2, "",
        [&](QFileDialog& dialog) {
            auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
            types->setCurrentIndex(0); // the person picks Bitmaps
            // setCurrentIndex alone does not emit activated or textActivated, which Qt sends only
            // for a user's choice, so the test emits them as a person's pick would.
            emit types->activated(0);
            emit types->textActivated(types->itemText(0));
            dialog.findChild<QLineEdit*>("fileNameEdit")->setText("noext");
            static_cast<QDialog&>(dialog).accept();
        },
        listed);
    ASSERT_TRUE(chosen);
    // The extension comes from the chosen filter's first pattern, and its case is kept.
    EXPECT_EQ(std::string(name), folder + "/noext.BMP");
    EXPECT_EQ(chosenIndex, 1u);
}

} // namespace
