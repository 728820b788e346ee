// The file commands' prompts in the real window: the file dialogs' filters and the messages
// about a file that is not drill data, as the operator sees them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_main_window.h"
#include "hosts/qt/qt_text.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

// Answers the modal windows as they come up, one answer each, in order; a window that comes
// up when every answer is used is noted and closed.
class ModalAnswers {
  public:
    using Answer = std::function<void(QWidget&)>;
    explicit ModalAnswers(std::vector<Answer> answers) : m_answers(answers.begin(), answers.end()) {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { AnswerTheNew(); });
        m_timer.start(10);
    }
    bool AllUsed() const { return m_answers.empty(); }
    const std::vector<std::string>& Unexpected() const { return m_unexpected; }

  private:
    void AnswerTheNew() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible() || w == m_last) return;
        m_last = w;
        if (m_answers.empty()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            m_unexpected.push_back(box ? box->text().toStdString() : w->metaObject()->className());
            if (auto* dialog = qobject_cast<QDialog*>(w))
                QMetaObject::invokeMethod(dialog, "reject");
            return;
        }
        const Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        answer(*w);
    }

    QTimer m_timer;
    std::deque<Answer> m_answers;
    QPointer<QWidget> m_last;
    std::vector<std::string> m_unexpected;
};

// The file dialog: chooses path, noting the name it proposed.
ModalAnswers::Answer ChooseFile(const QString& path, QString* proposed = nullptr) {
    return [path, proposed](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(nullptr, dialog);
        if (proposed) *proposed = dialog->selectedFiles().value(0);
        // Typed into the name field: selectFile leaves a field that has the focus alone.
        auto* name = test::Child<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
        ASSERT_NE(nullptr, name);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

// The file dialog: notes the file it proposes (its folder and the name in its name field) and
// is cancelled.
ModalAnswers::Answer NoteProposalAndCancel(QString* proposed) {
    return [proposed](QWidget& w) {
        auto* dialog = qobject_cast<QFileDialog*>(&w);
        ASSERT_NE(nullptr, dialog);
        auto* name = test::Child<QLineEdit>(dialog, QStringLiteral("fileNameEdit"));
        ASSERT_NE(nullptr, name);
        *proposed = QDir(dialog->directory()).filePath(name->text());
        QMetaObject::invokeMethod(dialog, "reject");
    };
}

// A message box: notes its text and presses the button.
ModalAnswers::Answer AnswerMessage(std::string* text, QMessageBox::StandardButton button) {
    return [text, button](QWidget& w) {
        auto* box = qobject_cast<QMessageBox*>(&w);
        ASSERT_NE(nullptr, box);
        *text = box->text().toStdString();
        ASSERT_NE(nullptr, box->button(button));
        box->button(button)->click();
    };
}

// A dialog of the program: presses its OK.
ModalAnswers::Answer PressOk() {
    return [](QWidget& w) {
        auto* ok = test::Child<QPushButton>(&w, QStringLiteral("ctrl1"));
        ASSERT_NE(nullptr, ok);
        ok->click();
    };
}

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

    QString Path(const char* name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    void Write(const char* name, const QByteArray& bytes) const {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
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

// A binary file opened as drill data: its malformed line (a tool part and a coordinate part,
// both malformed) is told in one message, which quotes the bytes that are no printable text
// as escapes, never as replacement marks.
TEST_F(FilePromptsWindowTest, ABinaryFileIsToldOnceWithItsBytesAsEscapes) {
    static const char kBinary[] = "\x89png\r\n\x1a\n\x8f\x00T\xc3X\x01\xfe\n";
    Write("deska.drl", QByteArray(kBinary, sizeof kBinary - 1));
    std::string message;
    ModalAnswers answers(
        {ChooseFile(Path("deska.drl")), PressOk(), AnswerMessage(&message, QMessageBox::Ok)});
    m_app.DoCommand(ID_FILE_OPEN);
    EXPECT_TRUE(answers.AllUsed());
    EXPECT_EQ(std::vector<std::string>{}, answers.Unexpected());
    EXPECT_EQ("Chybný formát dat na řádku 3 :\n\n\\x8F\\x00T\\xC3X\\x01\\xFE", message);
    EXPECT_EQ(std::string::npos, message.find("\xEF\xBF\xBD"));  // no replacement mark
}

// An imported board is proposed the imported file's base name beside it: Save As offers it,
// and the save prompt names it.
TEST_F(FilePromptsWindowTest, AnImportedBoardIsProposedItsNameBesideTheImportedFile) {
    Write("deska.drd", "M48\r\nINCH,TZ\r\nT1C0.0315\r\n%\r\nT1\r\nX10000Y5000\r\nM30\r\n");
    {
        ModalAnswers answers({ChooseFile(Path("deska.drd")), PressOk()});
        m_app.DoCommand(ID_FILE_IMPORT);
        EXPECT_TRUE(answers.AllUsed());
        EXPECT_EQ(std::vector<std::string>{}, answers.Unexpected());
    }
    ASSERT_TRUE(TheDocument()->HasSets());
    EXPECT_EQ("Untitled - Revuvera", m_host.MainWindow()->GetCaption());
    const QString data = QDir(m_dir.path()).filePath(QStringLiteral("deska.drl"));
    for (int command : {ID_FILE_SAVE_AS, ID_FILE_SAVE}) {
        QString proposed;
        ModalAnswers answers({NoteProposalAndCancel(&proposed)});
        m_app.DoCommand(command);
        EXPECT_TRUE(answers.AllUsed()) << command;
        EXPECT_EQ(std::vector<std::string>{}, answers.Unexpected()) << command;
        EXPECT_EQ(data.toStdString(), proposed.toStdString()) << command;
    }
    // Nothing was saved: the board is still new and unsaved.
    EXPECT_FALSE(QFile::exists(data));
    EXPECT_EQ("Untitled - Revuvera", m_host.MainWindow()->GetCaption());
    std::string prompt;
    ModalAnswers answers({AnswerMessage(&prompt, QMessageBox::Cancel)});
    m_app.DoCommand(ID_FILE_NEW);
    EXPECT_TRUE(answers.AllUsed());
    EXPECT_EQ("Uložit změněný soubor " + QFile::encodeName(data).toStdString() + " ?", prompt);
    EXPECT_TRUE(TheDocument()->HasSets());
}

}  // namespace
}  // namespace tebo
