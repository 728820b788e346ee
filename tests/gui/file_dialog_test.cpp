/*
 * Shows a QFileDialog on a temporary folder of three drill files, after FitFileDialog has worked
 * on it, and reads back what its tree and model display: column widths, sizes, dates and type
 * names in Czech. The model fills in while the event loop runs, so the checks come after
 * WaitForSizes has seen a size in each row. A second test needs no dialog: it compares Qt's Czech
 * texts and numbers with Format and ParseAtof, which keep the decimal point.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QMimeDatabase>
#include <QMimeType>
#include <QScreen>
#include <QTemporaryDir>
#include <QTreeView>
#include <string>

#include "gui_test_util.h"
#include "hosts/qt/qt_file_dialog.h"
#include "platform/format.h"

namespace tebo {
namespace {

void WriteBytes(const QString& path, qint64 size) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The destructor of file flushes and closes it, so the full size is on the disk when the
    // helper returns.
    file.write(QByteArray(size, 'X'));
}

// Runs the event loop until every file of the folder shows its size.
void WaitForSizes(QFileSystemModel& model, const QModelIndex& root, int files) {
    // files must be the exact number of rows to come, as the loop ends only when the count is
    // equal and column 1 has text in each row.
    for (;;) {
        QCoreApplication::processEvents();
        if (model.rowCount(root) == files) {
            bool all = true;
            for (int row = 0; row < files; ++row)
                all = all && !model.index(row, 1, root).data().toString().isEmpty();
            if (all) return;
        }
        // Sleeps until another event arrives instead of spinning; the model's results come in as
        // events.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

TEST(FileDialog, ShowsEveryColumnOfAFolderOfDrillFilesWhole) {
    test::GuiApp();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 37951 / 1024 is about 37.06, so this size needs a decimal separator, while the 90 of the
    // next file stays in plain bytes.
    WriteBytes(dir.filePath(QStringLiteral("altium_inkplate6_EPD_board-RoundHoles.drl")), 37951);
    WriteBytes(dir.filePath(QStringLiteral("ekf2_drill0.dri")), 90);
    WriteBytes(dir.filePath(QStringLiteral("geda_hellboard.plated-drill.dri")), 1234567);

    QFileDialog dialog(nullptr, QStringLiteral("Otevřít"));
    dialog.setDirectory(dir.path());
    FitFileDialog(dialog);
    dialog.show();
    // This object name belongs to Qt's own widget dialog; a native one would have no such child.
    auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* model = dialog.findChild<QFileSystemModel*>();
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(model, nullptr);
    const QModelIndex root = model->index(dir.path());
    WaitForSizes(*model, root, 3);
    QCoreApplication::processEvents();

    const QHeaderView* header = tree->header();
    for (int column = 0; column < 4; ++column) {
        ASSERT_FALSE(header->isSectionHidden(column)) << column;
        const QAbstractItemView* view = tree;  // where the size hint is public
        EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column)) << column;
    }
    // The sizes are Czech: a decimal comma and bytes in Czech.
    const QLocale czech(QLocale::Czech, QLocale::Czechia);
    // Finds the row by the file's path, so the sort order of the view does not matter; columns 1,
    // 2 and 3 are size, type and date.
    const auto shown = [&](const QString& name, int column) {
        return model->index(model->index(dir.filePath(name)).row(), column, root).data().toString();
    };
    const QString small = shown(QStringLiteral("ekf2_drill0.dri"), 1);
    EXPECT_FALSE(small.contains(QStringLiteral("byte"))) << small.toStdString();
    EXPECT_EQ(czech.formattedDataSize(90).toStdString(), small.toStdString());
    const QString board = QStringLiteral("altium_inkplate6_EPD_board-RoundHoles.drl");
    const QString size = shown(board, 1);
    EXPECT_TRUE(size.contains(QLatin1Char(','))) << size.toStdString();
    EXPECT_EQ(czech.formattedDataSize(37951).toStdString(), size.toStdString());
    EXPECT_TRUE(model->headerData(1, Qt::Horizontal).toString() == QStringLiteral("Velikost"));
    // The date in the Czech short form, which no English form matches.
    const QDateTime modified = QFileInfo(dir.filePath(board)).lastModified();
    const QString date = shown(board, 3);
    EXPECT_EQ(czech.toString(modified, QLocale::ShortFormat).toStdString(), date.toStdString());
    EXPECT_NE(QLocale(QLocale::English, QLocale::UnitedStates)
                  .toString(modified, QLocale::ShortFormat)
                  .toStdString(),
              date.toStdString());
    // The type by its Czech name, where the MIME database has one.
    const QString type = shown(board, 2);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(dir.filePath(board));
    // QMimeType::comment() picks its language from the default locale when called, so the default
    // is switched for each name and then put back.
    const QLocale program;
    QLocale::setDefault(czech);
    const QString czechType = mime.comment();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString englishType = mime.comment();
    QLocale::setDefault(program);
    EXPECT_EQ(czechType.toStdString(), type.toStdString());
    const QRect screen = dialog.screen()->availableGeometry();
    // Only the size is tested: the rectangle is moved to the screen's corner, wherever the window
    // stands.
    EXPECT_TRUE(screen.contains(QRect(QPoint(0, 0), dialog.size()).translated(screen.topLeft())));
    // With equal names the last check could only fail, so the test is skipped here, after the
    // other checks have run.
    if (czechType == englishType) GTEST_SKIP() << "the MIME database names no types in Czech";
    EXPECT_NE(englishType.toStdString(), type.toStdString());
}

TEST(ProgramLocale, QtSpeaksCzechWhileTheProgramsNumbersStayPlain) {
    test::GuiApp();
    EXPECT_EQ(QLocale().language(), QLocale::Czech);
    // QLocale::setDefault does not alter the system locale, hence the separate check.
    EXPECT_EQ(QLocale::system().language(), QLocale::Czech);
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));
    // Without a loaded Czech catalogue translate() would return the source text, "Look in:".
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Hledat v:"));
    // The numbers of the program are written and read the same as without the locale.
    EXPECT_EQ(Format("%.2f", 1.5), "1.50");
    // A C locale with a decimal comma would make atof stop at the point and give 1.
    EXPECT_EQ(ParseAtof("1.25"), 1.25);
}

}  // namespace
}  // namespace tebo
