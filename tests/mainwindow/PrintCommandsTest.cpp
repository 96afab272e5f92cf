// SPDX-License-Identifier: GPL-3.0-or-later
// File, Print... and Export... of the main window, and the puzzle number
// that the player selects and copies from the status strip.
#include "PrintTestSupport.h"
#include "PuzzlePage.h"
#include "WindowFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <vector>

namespace quorvane::testing {
namespace {

// The number has seven digits so that its two written forms differ: titles and the status strip
// show 1,234,567, while the file name offered for export holds 1234567.
constexpr std::int32_t Number = 1234567;

// Each test starts with the same puzzle built. exportAs() drives one export from start to end and
// leaves what it saw in the two members below, for the test to check after the dialog is gone.
class PrintCommands : public WindowFixture {
  protected:
    // A failed ASSERT here keeps the test body from running, so the tests can rely on a loaded
    // window that holds puzzle 1234567.
    void SetUp() override
    {
        WindowFixture::SetUp();
        ASSERT_TRUE(loaded);
        buildPuzzle(Number);
    }

    // Opens Export, chooses `path` and the solution option, and saves.
    void exportAs(const QString& path, bool withSolution)
    {
        // The handler has to be in place before the command is triggered at the end, because the
        // dialog is modal and the code after the trigger runs once it has closed. An ASSERT that
        // fails in the handler leaves the handler only, not exportAs() or the test.
        whenModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Read before the path is typed over it, so this is the dialog's own suggestion.
            // value(0) gives an empty string when nothing is selected, where an index would be out
            // of range.
            offeredName = dialog->selectedFiles().value(0);
            auto* option = dialog->findChild<QCheckBox*>(QStringLiteral("solutionOption"));
            ASSERT_NE(option, nullptr);
            option->setChecked(withSolution);
            // Typed into the name box, as a player does: selectFile() leaves
            // the box alone once it has the keyboard focus.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(path);
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            ASSERT_NE(buttons, nullptr);
            // Questions about replacing files are asked and answered within this click, so a test
            // must queue its answers before it calls exportAs(). Afterwards the dialog's
            // visibility tells whether the save went through.
            buttons->button(QDialogButtonBox::Save)->click();
            // A question answered No leaves the dialog open, as a player
            // then sees it; the test leaves it.
            dialogStayedOpen = dialog->isVisible();
            if (dialogStayedOpen)
                dialog->reject();
        });
        window->command(Command::Export)->trigger();
    }

    // The full path that the dialog suggested in the latest exportAs().
    QString offeredName;
    // Belongs to the latest exportAs(). It keeps its earlier value if a check in the handler fails
    // before the save.
    bool dialogStayedOpen = false;
};

TEST_F(PrintCommands, PrintAndExportFollowTheFileMenusItems)
{
    // Relies on File being the first menu of the bar.
    QMenu* file = window->menuBar()->actions().constFirst()->menu();
    QStringList items;
    // Separators are left out, so the check covers the items and their order but not how they are
    // grouped.
    for (const QAction* action : file->actions()) {
        if (!action->isSeparator())
            items << action->text();
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("New &Random Puzzle"),
                                  QStringLiteral("&New Puzzle (select puzzle number)"),
                                  QStringLiteral("&Surrender"), QStringLiteral("&Quit"),
                                  QStringLiteral("&Print..."), QStringLiteral("&Export...")}));
    EXPECT_EQ(window->command(Command::Print)->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
}

// Ctrl+P opens the preview of one page; the solution option adds the
// second; printing goes to a printer set to PDF output.
TEST_F(PrintCommands, PrintPreviewAddsTheSolutionPageAndPrintsThroughThePrinter)
{
    ScratchFolder folder;
    const QString pdf = folder.file(QStringLiteral("printed.pdf"));
    // The counts live outside the handler because they are compared after the dialog has closed.
    // Each starts at 0, so a handler that never ran fails the checks below.
    int pagesBefore = 0;
    int pagesAfter = 0;
    whenModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        auto* option = preview->findChild<QCheckBox*>(QStringLiteral("solutionOption"));
        ASSERT_NE(pages, nullptr);
        ASSERT_NE(option, nullptr);
        EXPECT_TRUE(option->isVisible());
        // The count is read just before and just after the click, so the preview must have laid
        // out its pages again by the time click() returns.
        pagesBefore = pages->pageCount();
        option->click();
        pagesAfter = pages->pageCount();
        // The output is redirected before print(), which draws through this same printer. The
        // option is still ticked, so the file gets both pages.
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        preview->printer()->setOutputFileName(pdf);
        pages->print();
        preview->reject();
    });
    // A shortcut of a window works only while that window is active, so the window is activated
    // before Ctrl+P is sent to it.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);

    EXPECT_EQ(pagesBefore, 1);
    EXPECT_EQ(pagesAfter, 2);
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_TRUE(pdfText(pdf, 1).contains(QStringLiteral("Quorvane puzzle 1,234,567")));
    EXPECT_TRUE(pdfText(pdf, 2).contains(QStringLiteral("Quorvane puzzle 1,234,567: the solution")));
    EXPECT_TRUE(boxes.shown.empty());
}

// The preview is usable from the keyboard: Tab reaches every button of its
// tool bar that is shown and enabled (the rest are behind the bar's extension button,
// itself reached), Return presses the focused one, and Ctrl+P prints (Qt's
// print dialog comes first).
TEST_F(PrintCommands, ThePreviewsToolBarIsReachedWithTabAndPrintsFromTheKeys)
{
    std::vector<QString> notReached;
    double zoomBefore = 0, zoomAfter = 0;
    int printDialogs = 0;
    whenModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        // There is no focus widget to follow until the preview is the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
        QSet<QWidget*> focused;
        // The fixed count ends the walk even if the focus gets stuck on one control. Controls met
        // twice on the way round count once in the set.
        for (int tab = 0; tab < 60; ++tab) {
            // This can be null when nothing has the focus; the Tab then goes to the preview
            // itself.
            QWidget* at = QApplication::focusWidget();
            focused.insert(at);
            QTest::keyClick(at ? at : preview, Qt::Key_Tab);
        }
        QToolButton* zoomIn = nullptr;
        for (QToolButton* button : preview->findChildren<QToolButton*>()) {
            // A button without a default action, such as the bar's extension button, is named by
            // its tool tip.
            const QString name =
                button->defaultAction() ? button->defaultAction()->text() : button->toolTip();
            if (button->isVisible() && button->isEnabled() && !focused.contains(button))
                notReached.push_back(name);
            if (name == QLatin1String("Zoom in"))
                zoomIn = button;
        }
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(zoomIn, nullptr);
        ASSERT_NE(pages, nullptr);
        zoomIn->setFocus(Qt::TabFocusReason);
        zoomBefore = pages->zoomFactor();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        zoomAfter = pages->zoomFactor();

        // This second handler waits for a dialog over the preview, while the first one is still
        // running. It must be set before Ctrl+P is pressed, since the print dialog is modal too.
        whenModal(
            [&](QWidget* dialog) {
                // Adds 1 for a print dialog and 0 for any other, so the final check for 1 also
                // fails if a different dialog came up. Whatever it is gets rejected, which lets
                // the test go on.
                printDialogs += qobject_cast<QPrintDialog*>(dialog) != nullptr;
                static_cast<QDialog*>(dialog)->reject();
            },
            preview);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        preview->reject();
    });
    trigger(Command::Print);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(notReached.empty()) << notReached.front().toStdString();
    EXPECT_GT(zoomAfter, zoomBefore);
    EXPECT_EQ(printDialogs, 1);
}

TEST_F(PrintCommands, APrinterFileThatCannotBeWrittenGivesAMessage)
{
    whenModal([&](QWidget* modal) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
        ASSERT_NE(preview, nullptr);
        preview->printer()->setOutputFormat(QPrinter::PdfFormat);
        // No new file can be created under /proc, even by root, so the write fails whichever user
        // runs the tests.
        preview->printer()->setOutputFileName(QStringLiteral("/proc/self/printed.pdf"));
        preview->findChild<QPrintPreviewWidget*>()->print();
        preview->reject();
    });
    window->command(Command::Print)->trigger();
    // An ASSERT rather than an EXPECT, because the lines below index the first box.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Print"));
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Warning);
    EXPECT_FALSE(QFile::exists(QStringLiteral("/proc/self/printed.pdf")));
}

// The suffix of `name` picks the format. `files` must be in the order that entries() lists them:
// mine-solution.svg comes before mine.svg because '-' sorts before '.'. The solution is a second
// page of a PDF but a file of its own for SVG.
struct ExportCase {
    const char* name;
    bool withSolution;
    QStringList files;
};

TEST_F(PrintCommands, ExportWritesTheFileOfTheChosenSuffix)
{
    const ExportCase cases[] = {
        {"mine.pdf", true, {QStringLiteral("mine.pdf")}},
        {"mine.svg", true, {QStringLiteral("mine-solution.svg"), QStringLiteral("mine.svg")}},
        {"mine.png", false, {QStringLiteral("mine.png")}},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps earlier files out of the listing and gives no cause for
        // a question about replacing one.
        ScratchFolder folder;
        exportAs(folder.file(QLatin1String(c.name)), c.withSolution);
        // Only the end of the path is compared, as the folder in front of it depends on where the
        // test runs. The suggestion is a PDF in every pass, whatever suffix was exported before.
        EXPECT_TRUE(offeredName.endsWith(QStringLiteral("/quorvane-1234567.pdf")))
            << offeredName.toStdString();
        EXPECT_EQ(folder.entries(), c.files);
        EXPECT_TRUE(boxes.shown.empty());
    }
    ScratchFolder folder;
    exportAs(folder.file(QStringLiteral("mine.pdf")), true);
    EXPECT_EQ(pdfPageCount(folder.file(QStringLiteral("mine.pdf"))), 2);
    EXPECT_TRUE(pdfText(folder.file(QStringLiteral("mine.pdf")), 1)
                    .contains(QStringLiteral("Quorvane puzzle 1,234,567")));
}

TEST_F(PrintCommands, ExportThatCannotBeWrittenGivesAMessageAndNoFile)
{
    ScratchFolder folder;
    // Two different failures: a known suffix in a place that takes no files, and a suffix that is
    // not supported in a folder that could be written.
    const QString unwritable = QStringLiteral("/proc/self/mine.png");
    const QString unknown = folder.file(QStringLiteral("mine.jpg"));
    for (const QString& path : {unwritable, unknown}) {
        SCOPED_TRACE(path.toStdString());
        // Without this the box of the first path would be counted again for the second.
        boxes.shown.clear();
        exportAs(path, true);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Export"));
        EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Warning);
        // Only the start is compared, because the reason that follows differs between the two
        // paths.
        EXPECT_TRUE(
            boxes.shown[0].text.startsWith(QStringLiteral("The puzzle could not be saved as ") + path))
            << boxes.shown[0].text.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_TRUE(folder.entries().isEmpty());
}

// A program whose print module is missing from beside it still plays, and
// its Export says why it saved nothing.
TEST_F(PrintCommands, ExportWithoutTheModuleGivesAMessageAndNoFile)
{
    // This folder gets links to the dictionaries and nothing else, so a puzzle can be built but
    // the print module is not found beside the program.
    ScratchFolder program;
    const std::filesystem::path installed = RunningProgramFile().parent_path();
    for (const char* dictionary : {"1.qrv", "2.qrv", "3.qrv"})
        std::filesystem::create_symlink(installed / dictionary, program.path() / dictionary);
    // Starts again as if the program lay in that folder; no file called quorvane is made there.
    // The puzzle from SetUp() belongs to the earlier start, so it is built again.
    start(program.path() / "quorvane");
    ASSERT_TRUE(loaded);
    buildPuzzle(Number);

    ScratchFolder folder;
    const QString path = folder.file(QStringLiteral("mine.svg"));
    exportAs(path, true);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, BoxIcon::Warning);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("The puzzle could not be saved as %1:\r\n"
                                                  "quorvane-print.so could not be loaded.")
                                       .arg(path));
    EXPECT_TRUE(folder.entries().isEmpty());
}

// Every file an export would replace is asked about first, the solution's
// own file as the file chosen; No leaves every file as it was and the
// dialog open for another name.
TEST_F(PrintCommands, ExportAsksBeforeItReplacesAnyFile)
{
    // `answers` holds one entry for each question expected, in order. With both files present, Yes
    // then No must replace neither: the Yes for mine.svg is not acted on before mine-solution.svg
    // has been asked about.
    const struct {
        const char* existing;
        std::vector<Answer> answers;
        bool replaced;
    } cases[] = {
        {"mine-solution.svg", {Answer::No}, false}, {"mine-solution.svg", {Answer::Yes}, true},
        {"mine.svg", {Answer::No}, false},          {"both", {Answer::Yes, Answer::No}, false},
        {"both", {Answer::Yes, Answer::Yes}, true},
    };
    const QString old = QStringLiteral("an older file");
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.existing << ", " << c.answers.size() << " answers");
        ScratchFolder folder;
        // The chosen file stands first because the questions come in this order. It is not the
        // sorted order in which folder.entries() lists the same two names.
        const QStringList names =
            QLatin1String(c.existing) == QLatin1String("both")
                ? QStringList{QStringLiteral("mine.svg"), QStringLiteral("mine-solution.svg")}
                : QStringList{QLatin1String(c.existing)};
        for (const QString& name : names) {
            // The file is closed when `file` goes out of scope at the end of each turn, so the old
            // text is on disk before the export looks for it.
            QFile file(folder.file(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old.toUtf8());
        }
        boxes.shown.clear();
        for (const Answer answer : c.answers)
            boxes.answer({answer});
        exportAs(folder.file(QStringLiteral("mine.svg")), true);

        // Equal counts show that a No ends the questions and that a file which does not exist is
        // not asked about. No case has more answers than names, so names[k] below stays in range.
        ASSERT_EQ(boxes.shown.size(), c.answers.size());
        for (std::size_t k = 0; k < c.answers.size(); ++k) {
            EXPECT_EQ(boxes.shown[k].title, QStringLiteral("Export puzzle 1,234,567"));
            EXPECT_EQ(boxes.shown[k].text,
                      names[static_cast<qsizetype>(k)] +
                          QStringLiteral(" already exists.\r\nDo you want to replace it?"));
            EXPECT_TRUE(boxes.shown[k].question);
            EXPECT_EQ(boxes.shown[k].icon, BoxIcon::Warning);
        }
        EXPECT_EQ(dialogStayedOpen, !c.replaced);
        if (c.replaced) {
            // Both files are there after a replacement, even when only one of them existed before.
            EXPECT_EQ(folder.entries(),
                      (QStringList{QStringLiteral("mine-solution.svg"), QStringLiteral("mine.svg")}));
            for (const QString& name : folder.entries()) {
                QFile file(folder.file(name));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                // The old text does not contain "<svg", so finding it proves that the content was
                // replaced.
                EXPECT_TRUE(file.readAll().contains("<svg")) << name.toStdString() << " is the new page";
            }
        } else {
            // The count catches an extra file, such as a solution written despite the No; the loop
            // then checks that the old ones kept their bytes.
            EXPECT_EQ(folder.entries().size(), names.size());
            for (const QString& name : names) {
                QFile file(folder.file(name));
                ASSERT_TRUE(file.open(QIODevice::ReadOnly));
                EXPECT_EQ(file.readAll(), old.toUtf8()) << name.toStdString();
            }
        }
    }
}

// Run by tests/print/full-disk.sh on a small tmpfs that it mounts, named by
// QUORVANE_FULL_DISK; left out of the ordinary run.
TEST_F(PrintCommands, FullDiskExportGivesAMessageAndNoFile)
{
    const QString disk = qEnvironmentVariable("QUORVANE_FULL_DISK");
    if (disk.isEmpty())
        GTEST_SKIP() << "needs the small disk of full-disk.sh";
    const QString path = disk + QStringLiteral("/mine.png");
    exportAs(path, false);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("No space left on device")))
        << boxes.shown[0].text.toStdString();
    // Hidden files are counted so that a partly written temporary file would be noticed too. The
    // entries "." and ".." are left out, as they would make every folder look filled.
    EXPECT_TRUE(QDir(disk).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// The puzzle number is text the player can select with the mouse, by a drag
// across it or a double-click anywhere on it, to copy and share it.
TEST_F(PrintCommands, ThePuzzleNumberCanBeSelectedWithTheMouse)
{
    window->show();
    // The label has its final size and the window can take pointer events only once it is on
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QLabel* label = stripLabel(Text::PuzzleNumber);
    ASSERT_EQ(label->text(), QStringLiteral("1,234,567"));
    EXPECT_FALSE(label->hasSelectedText());
    // The events go to the window, so a point on the label's middle line is converted to window
    // coordinates.
    const auto at = [&](int x) { return label->mapTo(window.get(), QPoint(x, label->height() / 2)); };
    // The drag runs from one pixel inside the left edge to the last pixel on the right, with a
    // stop halfway, so that it passes over all the digits.
    QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, at(1));
    QTest::mouseMove(window->windowHandle(), at(label->width() / 2));
    QTest::mouseMove(window->windowHandle(), at(label->width() - 1));
    QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, at(label->width() - 1));
    EXPECT_EQ(label->selectedText(), QStringLiteral("1,234,567"));

    // A double-click on a group of digits takes the whole number.
    auto* selectable = const_cast<QLabel*>(label);
    // Clears the selection left by the drag, which would otherwise let the double-click check pass
    // by itself.
    selectable->setSelection(0, 0);
    // `button` is the one that changed and `held` the ones still down after the event, which is
    // why a release passes the left button with none held. The events go straight to the label, so
    // points are in its own coordinates.
    const auto send = [selectable](QEvent::Type type, QPoint point, Qt::MouseButton button,
                                   Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(point), QPointF(selectable->mapToGlobal(point)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(selectable, &event);
    };
    const QPoint inside(label->width() / 2, label->height() / 2);
    send(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, inside, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, inside, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(label->selectedText(), QStringLiteral("1,234,567"));
}

} // namespace
} // namespace quorvane::testing
