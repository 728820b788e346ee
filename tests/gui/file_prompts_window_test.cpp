// The file commands' prompts in the real window: the file dialogs' filters and the messages
// about a file that is not drill data, as the operator sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <string>

#include "app/tebo_app.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

class FilePromptsWindowTest : public ::testing::Test {
  protected:
    // First of all: the application, with the settings kept away from the user's.
    QApplication& m_qt = test::GuiApp();

    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_app.SetCurrentFolder(QFile::encodeName(m_dir.path()).toStdString());
        ASSERT_TRUE(m_app.InitInstance());
        QApplication::processEvents();
    }
    void TearDown() override { m_app.ExitInstance(); }

    // The name filters of the file dialog that the command opens; the dialog is cancelled.
    QStringList FiltersOf(int command) {
        QStringList filters;
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, dialog);
            seen = true;
            filters = dialog->nameFilters();
            QMetaObject::invokeMethod(dialog, "reject");
        });
        m_app.DoCommand(command);
        EXPECT_TRUE(seen);
        return filters;
    }

    QTemporaryDir m_dir;
    CQtHost m_host;
    CTeboApp m_app;
};

TEST_F(FilePromptsWindowTest, TheImportListsEveryExcellonNameAndAllFilesAsOpenNamesThem) {
    const QStringList import = FiltersOf(ID_FILE_IMPORT);
    ASSERT_EQ(2, import.size());
    EXPECT_EQ("Excellon (*.drl *.xln *.exc *.txt *.drd *.ncd *.tap *.cnc *.nc *.rou *.drill)",
              import[0].toStdString());
    EXPECT_EQ("Všechny soubory (*)", import[1].toStdString());
    // Open lists every file under the same name.
    const QStringList open = FiltersOf(ID_FILE_OPEN);
    EXPECT_TRUE(open.contains(import[1])) << open.join(QLatin1Char('|')).toStdString();
}

}  // namespace
}  // namespace tebo
