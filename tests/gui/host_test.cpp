/*
 * Checks the Qt host where the program meets the desktop: icon, file and message dialogs, saved
 * settings and file writing. A modal call blocks in its own event loop, so a test first queues a
 * zero-delay timer and then makes the call. The timer's lambda runs inside that loop, inspects the
 * active modal widget and closes it, which lets the call return its answer. What has to outlive
 * the dialog is copied into locals, captured by reference, and checked afterwards.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <string>
#include <vector>

#include "gui_test_util.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_text.h"
#include "platform/message_box.h"
#include "platform/profile.h"

namespace tebo {
namespace {

// Members are built in the order they are declared, so the host starts only once the application
// and the redirected settings exist, and it goes before the folder does. The application is shared
// by the tests; the folder and the host are new for each.
class HostTest : public ::testing::Test {
  protected:
    // First of all: the application, with the settings kept away from the user's.
    QApplication& m_qt = test::GuiApp();
    // A fatal failure here skips the test body, which would otherwise work with paths in a folder
    // that does not exist.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    // Gives the path in the file system's encoding, the form the host takes and returns;
    // QFile::decodeName turns it back.
    std::string Path(const char* name) const {
        return QFile::encodeName(m_dir.filePath(QString::fromUtf8(name))).toStdString();
    }
    QTemporaryDir m_dir;
    CQtHost m_host;
};

TEST_F(HostTest, TheWindowIconIsDrawnInEverySizeADesktopAsksFor) {
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // An icon of bitmaps gives nothing larger than its largest bitmap.
        const QImage image = icon.pixmap(QSize(size, size), 2.0).toImage();
        // The ratio 2.0 doubles the pixels: size 16 must give 32 x 32, size 256 gives 512 x 512.
        EXPECT_EQ(image.size(), QSize(2 * size, 2 * size)) << size;
        // the board's green shows between the pads
        const QColor c = image.pixelColor(image.width() * 11 / 32, image.height() * 37 / 64);
        // The sample point is a fraction of the image, so it hits the same spot of the drawing at
        // every size: (11, 18) of 32 x 32. Grey or white cannot pass: 192 is not above 192 + 96.
        EXPECT_GT(c.green(), c.red() + c.blue() / 2) << size;
    }
}

TEST_F(HostTest, FileFiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        std::vector<const char*> expected;
    };
    // The input is pairs of label and pattern between bars. The pattern replaces the one in the
    // label's parentheses or is appended when there is none; semicolons become blanks and *.*
    // becomes *. A single closing bar is enough, and an empty filter gives an empty list.
    const Case cases[] = {
        {"Vrtáky (*.dri)|*.dri|All Files (*.*)|*.*||", {"Vrtáky (*.dri)", "All Files (*)"}},
        {"", {}},
        {"Data (*.drl;*.txt)|*.drl;*.txt||", {"Data (*.drl *.txt)"}},
        {"HPGL|*.plt|", {"HPGL (*.plt)"}},
    };
    for (const Case& c : cases) {
        QStringList expected;
        for (const char* e : c.expected) expected << QString::fromUtf8(e);
        EXPECT_EQ(expected, CQtHost::NameFilters(c.filter)) << c.filter;
    }
}

TEST_F(HostTest, TheFileDialogProposesTheNameAndKeepsTheCurrentFolder) {
    // Compared again after the dialog, which opens in another folder and must not move the process
    // there.
    const QString cwd = QDir::currentPath();
    CFileDialogRequest request;
    request.open = false;
    // A full path: the dialog has to split it into its starting folder and the bare file name.
    request.proposedName = Path("deska.dri");
    request.filter = "Vrtáky (*.dri)|*.dri|All Files (*.*)|*.*||";
    request.defaultExt = "dri";
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(QFileDialog::AcceptSave, dialog->acceptMode());
        // Qt's own overwrite question must be off, or accepting an existing name would raise a
        // second box.
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ((QStringList{QStringLiteral("Vrtáky (*.dri)"), QStringLiteral("All Files (*)")}),
                  dialog->nameFilters());
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        EXPECT_EQ(QDir(m_dir.path()).canonicalPath(), dialog->directory().canonicalPath());
        EXPECT_EQ(QStringLiteral("deska.dri"),
                  QFileInfo(dialog->selectedFiles().value(0)).fileName());
        // Typed without an extension, so the result jina.dri shows that defaultExt was added.
        dialog->selectFile(QStringLiteral("jina"));
        // accept is protected in QFileDialog, hence the call by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    std::string chosen;
    ASSERT_TRUE(m_host.FileDialog(request, chosen));
    EXPECT_EQ(Path("jina.dri"), chosen);
    EXPECT_EQ(cwd, QDir::currentPath());

    // Cancelled, it chooses nothing.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
            QMetaObject::invokeMethod(dialog, "reject");
    });
    request.open = true;
    EXPECT_FALSE(m_host.FileDialog(request, chosen));
}

TEST_F(HostTest, MessageBoxesShowTheirIconAndButtonsAndGiveTheAnswer) {
    struct Case {
        unsigned type;
        QMessageBox::Icon icon;
        std::vector<QString> buttons;  // in the order of the standard buttons
        QMessageBox::StandardButton press;
        int answer;
    };
    const Case cases[] = {
        {MB_ICONQUESTION | MB_YESNOCANCEL,
         QMessageBox::Question,
         {QStringLiteral("&Ano"), QStringLiteral("&Ne"), QStringLiteral("Storno")},
         QMessageBox::No,
         IDNO},
        {MB_ICONQUESTION | MB_YESNO,
         QMessageBox::Question,
         {QStringLiteral("&Ano"), QStringLiteral("&Ne")},
         QMessageBox::Yes,
         IDYES},
        {MB_ICONEXCLAMATION | MB_OK,
         QMessageBox::Warning,
         {QStringLiteral("OK")},
         QMessageBox::Ok,
         IDOK},
        {MB_ICONSTOP | MB_OK, QMessageBox::Critical, {QStringLiteral("OK")}, QMessageBox::Ok, IDOK},
        {MB_ICONINFORMATION | MB_OK,
         QMessageBox::Information,
         {QStringLiteral("OK")},
         QMessageBox::Ok,
         IDOK},
        {MB_OK, QMessageBox::NoIcon, {QStringLiteral("OK")}, QMessageBox::Ok, IDOK},
        {MB_ICONQUESTION | MB_YESNOCANCEL,
         QMessageBox::Question,
         {QStringLiteral("&Ano"), QStringLiteral("&Ne"), QStringLiteral("Storno")},
         QMessageBox::Cancel,
         IDCANCEL},
    };
    // AfxMessageBox takes no host argument, so the fixture's host must be the current one for the
    // boxes below to be its own.
    ASSERT_EQ(&m_host, AfxGetHost());
    for (const Case& c : cases) {
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            EXPECT_EQ(QStringLiteral("tebo"), box->windowTitle());
            // The angle brackets must arrive as they are, neither escaped nor dropped as markup.
            EXPECT_EQ(QStringLiteral("Uložit změněný soubor <deska> ?"), box->text());
            EXPECT_EQ(c.icon, box->icon());
            std::vector<QString> texts;
            // button() gives null for a button the box lacks, so the list holds just those
            // present, in this fixed order whatever layout the desktop style uses.
            for (QMessageBox::StandardButton b :
                 {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
                if (QAbstractButton* button = box->button(b)) texts.push_back(button->text());
            EXPECT_EQ(c.buttons, texts);
            box->button(c.press)->click();
        });
        EXPECT_EQ(c.answer, AfxMessageBox("Uložit změněný soubor <deska> ?", c.type)) << c.type;
    }
}

TEST_F(HostTest, AMessageQuotingALongLineWrapsItWhole) {
    // A reader message quotes up to 200 characters of a line that has no blanks.
    const std::string line = std::string(200, 'Q') + "…";
    // Word wrap has no blank to break at in these 201 characters, so the host must put in break
    // points itself.
    const std::string text = "Chybný formát dat na řádku 3 :\n\n" + line;
    QString shown;
    int labelWidth = 0;
    int neededWidth = 0;  // the width the label needs to show all of its text
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        shown = box->text();
        // The name Qt gives the text label inside a message box. Its widths are read here because
        // the box is gone once the call returns.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(nullptr, label);
        labelWidth = label->width();
        neededWidth = label->sizeHint().width();
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(IDOK, AfxMessageBox(text, MB_ICONEXCLAMATION | MB_OK));
    // Only breaks are added; the whole line, ellipsis and all, is in the box.
    QString withoutBreaks = shown;
    // U+200B, the zero-width space, allows a line break without being visible.
    withoutBreaks.remove(QChar(0x200B));
    EXPECT_EQ(ToQString(text), withoutBreaks);
    // Three breaks cut the 201 characters into four pieces of about 50 on average.
    EXPECT_GE(shown.count(QChar(0x200B)), 3);
    // Without this, two widths left at 0 would satisfy the next check.
    EXPECT_GT(labelWidth, 0);
    EXPECT_LE(neededWidth, labelWidth);  // nothing is cut off at the box's edge
    // Blanks and short words get no breaks.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, box);
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    AfxMessageBox("Soubor /tmp/deska.drl nelze otevřít.", MB_ICONEXCLAMATION | MB_OK);
    // Exact equality: even the 14 characters of the path get no break.
    EXPECT_EQ(QStringLiteral("Soubor /tmp/deska.drl nelze otevřít."), shown);
}

TEST_F(HostTest, TheProfileKeepsSectionsAsGroupsWithTheirTypes) {
    CProfile& profile = m_host.Profile();
    profile.WriteProfileInt("Params", "vicinity", 7);
    profile.WriteProfileString("Params", "backColor", "192,192,192");
    profile.WriteProfileString("Params", "name", "Černá");
    EXPECT_EQ(7, profile.GetProfileInt("Params", "vicinity", 3));
    EXPECT_EQ("192,192,192", profile.GetProfileString("Params", "backColor", ""));
    EXPECT_EQ("Černá", profile.GetProfileString("Params", "name", ""));
    EXPECT_EQ(3, profile.GetProfileInt("Params", "missing", 3));
    EXPECT_EQ(5, profile.GetProfileInt("Params", "backColor", 5));  // not a number
    // The same key in another section is a separate entry, so the default comes back.
    EXPECT_EQ("x", profile.GetProfileString("Other", "vicinity", "x"));

    // A second QSettings object looks at the store directly, where section and key form one path,
    // such as Params/vicinity.
    QSettings settings(QStringLiteral("Belvan"), QStringLiteral("tebo"));
    settings.sync();
    // The stored type itself is checked, since toInt() would also accept the text "7".
    EXPECT_EQ(QMetaType::Int, settings.value(QStringLiteral("Params/vicinity")).typeId());
    EXPECT_EQ(QStringLiteral("192,192,192"),
              settings.value(QStringLiteral("Params/backColor")).toString());
}

TEST_F(HostTest, FilesAreReplacedWholeOrNotAtAll) {
    const std::string path = Path("deska.drl");
    ASSERT_TRUE(m_host.WriteFileAtomic(path, "T1\r\nX00100Y00200\r\n"));
    // The explicit length keeps the final zero byte; a view made from the bare literal would end
    // before it, at 4 bytes. The new content is also shorter than the first, so leftovers of the
    // old 18 bytes would show.
    ASSERT_TRUE(m_host.WriteFileAtomic(path, std::string_view("T2\r\n\0", 5)));
    QFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QByteArray("T2\r\n\0", 5), file.readAll());
    file.close();
    // A folder in the way, or a folder that is not there, fails and leaves things alone.
    EXPECT_FALSE(m_host.WriteFileAtomic(QFile::encodeName(m_dir.path()).toStdString(), "x"));
    EXPECT_TRUE(QFileInfo(m_dir.path()).isDir());
    EXPECT_FALSE(m_host.WriteFileAtomic(Path("missing/deska.drl"), "x"));
    // The listing shows one file: replacing it left no second one beside it, and neither failed
    // write added any.
    EXPECT_EQ(QStringList{QStringLiteral("deska.drl")}, QDir(m_dir.path()).entryList(QDir::Files));
}

}  // namespace
}  // namespace tebo
