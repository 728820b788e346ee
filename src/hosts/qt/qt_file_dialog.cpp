#include "hosts/qt/qt_file_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

namespace tebo {

namespace {

constexpr int kRows = 28;  // rows of the dialog's height, of which about twenty show files

// The widest texts the columns are expected to show in a folder of drill files.
int DetailsWidth(const QFontMetrics& metrics, int padding) {
    const QLocale system = QLocale::system();
    const QString texts[] = {
        // a long name of a drill file, with some room to spare
        QStringLiteral("altium_inkplate6_EPD_board-RoundHoles-top.drl"),
        system.formattedDataSize(1023 * 1024 + 1000),
        QStringLiteral("prostý textový dokument"),
        system.toString(QDateTime(QDate(2026, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    int width = 0;
    for (const QString& text : texts) width += metrics.horizontalAdvance(text) + padding;
    return width;
}

}  // namespace

void FitFileDialog(QFileDialog& dialog) {
    // The columns other than the name follow what they show; the name takes the rest.
    if (auto* tree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = tree->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    const QFontMetrics metrics = dialog.fontMetrics();
    const int icon = dialog.style()->pixelMetric(QStyle::PM_SmallIconSize);
    const int padding = 2 * icon;
    int places = 10 * metrics.averageCharWidth() + padding;
    if (auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        places = std::max(places, sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth());
        sidebar->setMinimumWidth(places);
    }
    const int files = DetailsWidth(metrics, padding) + icon;
    if (auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
        splitter->setSizes({places, files});
    QSize size(places + files + 4 * padding, kRows * (metrics.height() + 4));
    size = size.expandedTo(dialog.sizeHint());
    if (const QScreen* screen = dialog.screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    dialog.resize(size);
}

}  // namespace tebo
