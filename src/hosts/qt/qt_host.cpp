/*
 * Puts the program's requests for windows, message boxes, files and printing on the screen with
 * Qt. The host makes itself the current one when built and gives the place back when destroyed.
 * The blocking requests build a Qt dialog on the stack, choose its parent through OwnerWidget, run
 * it to its end and turn the outcome into the program's own result codes or paths. Modeless
 * dialogs instead live in a list held by the host until they are destroyed by request. The frame
 * window has to be created before the view window if the view is to sit inside it.
 */
#include "hosts/qt/qt_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <new>

#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_file_dialog.h"
#include "hosts/qt/qt_main_window.h"
#include "hosts/qt/qt_page_canvas.h"
#include "hosts/qt/qt_profile.h"
#include "hosts/qt/qt_sheet.h"
#include "hosts/qt/qt_text.h"
#include "hosts/qt/qt_view_window.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/page_canvas.h"
#include "platform/win_app.h"

// The images are linked from a static library: their registration must be asked for.
static void InitImageResources() {
    // The macro declares a function of the global scope, so this wrapper has to stay outside the
    // namespace.
    Q_INIT_RESOURCE(images);
}

namespace tebo {

// The images are registered first because the icon is read from them. Without an application
// object the icon is left out and the rest still works.
CQtHost::CQtHost() {
    InitImageResources();
    m_profile = std::make_unique<CQtProfile>();
    if (qApp) {
        // A drawing: sharp in every size and at every scale.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tebo.svg")));
    }
    // Remembered so that the destructor can put it back: hosts nest, the latest one being current.
    m_previous = AfxGetHost();
    AfxSetHost(this);
}

CQtHost::~CQtHost() {
    // A host installed after this one and still current is left in place.
    if (AfxGetHost() == this) AfxSetHost(m_previous);
    // Dialogs go before the main window, which may be their Qt parent: a parent deletes its
    // children, and the list would then delete them a second time.
    m_modeless.clear();
    m_ownViewWindow.reset();
    m_mainWindow.reset();
}

// Tries the owner's own window, then the active modal widget, the active window and the main
// window. The result is null when there is none of these, and a dialog built on it then has no
// parent.
QWidget* CQtHost::OwnerWidget(const CDialog* owner) const {
    if (owner && owner->Window())
        if (auto* window = dynamic_cast<CQtDialog*>(owner->Window())) return window;
    // Without an owner the box belongs to the dialog in front, as the system does it.
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    if (QWidget* active = QApplication::activeWindow()) return active;
    return m_mainWindow.get();
}

namespace {

// The text with a zero-width space after every 60 characters of a run without blanks: a
// message that quotes a long malformed line wraps it, where the box would cut it off at its
// edge (a label breaks lines only where the text allows it).
QString WithBreaksInLongRuns(const QString& text) {
    // A run of 130 letters gets its breaks before the 61st and the 121st; a blank starts the count
    // anew.
    constexpr int kLongestRun = 60;
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun);
    int run = 0;
    for (QChar c : text) {
        if (c.isSpace()) {
            // A break never goes between the two halves of a surrogate pair, which would spoil the
            // character; it waits for the next one.
            run = 0;
        } else if (run >= kLongestRun && !c.isLowSurrogate()) {
            out += QChar(0x200B);
            run = 0;
        }
        out += c;
        if (!c.isSpace()) ++run;
    }
    return out;
}

}  // namespace

// Shows the box and waits for the answer, given as one of the ID codes. A button type other than
// the two with Yes and No gets a single OK.
int CQtHost::MessageBox(const std::string& text, const std::string& caption, unsigned type,
                        CDialog* owner) {
    QMessageBox box(OwnerWidget(owner));
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowTitle(ToQString(caption));
    box.setTextFormat(Qt::PlainText);
    box.setText(WithBreaksInLongRuns(ToQString(text)));
    switch (type & MB_ICONMASK) {
        case MB_ICONSTOP:
            box.setIcon(QMessageBox::Critical);
            break;
        case MB_ICONQUESTION:
            box.setIcon(QMessageBox::Question);
            break;
        case MB_ICONEXCLAMATION:
            box.setIcon(QMessageBox::Warning);
            break;
        case MB_ICONINFORMATION:
            box.setIcon(QMessageBox::Information);
            break;
        default:
            box.setIcon(QMessageBox::NoIcon);
            break;
    }
    // The answer when the box closes without a standard button counted as clicked: the refusing
    // one where there is a choice, OK where there is none.
    int fallback = IDOK;
    switch (type & MB_TYPEMASK) {
        case MB_YESNO:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            fallback = IDNO;
            break;
        case MB_YESNOCANCEL:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
            fallback = IDCANCEL;
            break;
        default:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
    }
    // The buttons speak the program's language whatever the desktop's is.
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("&Ano"));
    // A button the type did not ask for comes back as null, hence the test before each text.
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("&Ne"));
    if (QAbstractButton* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("Storno"));
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    box.exec();
    // The answer is told by the button's standard kind, so the replaced texts have no effect on
    // it.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Ok:
            return IDOK;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        case QMessageBox::Cancel:
            return IDCANCEL;
        default:
            return fallback;
    }
}

int CQtHost::DoModal(CDialog& dialog) {
    CQtDialog window(dialog, OwnerWidget(dialog.Parent()), false);
    return window.RunModal();
}

int CQtHost::DoModalSheet(CPropertySheet& sheet) {
    CQtSheet window(sheet, OwnerWidget(sheet.Parent()));
    return window.RunModal();
}

// A dialog object has at most one window here: an earlier one is retired before the new one is
// made.
void CQtHost::CreateModeless(CDialog& dialog) {
    DestroyModeless(dialog);
    // Without a parent the main window is taken directly, not whatever is active: a passing window
    // as the Qt parent would delete the dialog along with itself.
    QWidget* owner =
        dialog.Parent() ? OwnerWidget(dialog.Parent()) : static_cast<QWidget*>(m_mainWindow.get());
    // Listed before it is shown, so that ModelessWindow and DestroyModeless already find it while
    // its initialisation runs.
    m_modeless.push_back(std::make_unique<CQtDialog>(dialog, owner, true));
    m_modeless.back()->ShowModeless();
}

// Does nothing for a dialog without a window here. Afterwards the dialog object may go at once,
// though the widget lives a little longer, since Retire has parted them.
void CQtHost::DestroyModeless(CDialog& dialog) {
    auto it = std::find_if(m_modeless.begin(), m_modeless.end(),
                           [&](const auto& w) { return &w->Dialog() == &dialog; });
    if (it == m_modeless.end()) return;
    // Taken out of the list before Retire, so that a call coming back here meanwhile finds no
    // entry to destroy twice.
    std::unique_ptr<CQtDialog> window = std::move(*it);
    m_modeless.erase(it);
    window->Retire();
    // It may be the sender of the signal that led here: delete it once control is back in
    // the event loop.
    window.release()->deleteLater();
}

CQtDialog* CQtHost::ModelessWindow(const CDialog& dialog) const {
    for (const auto& w : m_modeless)
        if (&w->Dialog() == &dialog) return w.get();
    return nullptr;
}

// Turns pairs of name and patterns into Qt's form: "Drill (*.drl)|*.drl;*.txt|All|*.*||" gives
// "Drill (*.drl *.txt)" and "All (*)". A last name without patterns is dropped.
QStringList CQtHost::NameFilters(const std::string& filter) {
    QStringList parts = ToQString(filter).split(QLatin1Char('|'));
    while (!parts.isEmpty() && parts.last().isEmpty()) parts.removeLast();
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i].trimmed();
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            // Taken as a wildcard, "*.*" would leave out names without a dot.
            if (p == QLatin1String("*.*")) p = QStringLiteral("*");
        }
        // Qt reads the patterns from the parentheses of the name.
        const qsizetype open = name.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && name.endsWith(QLatin1Char(')'))) name = name.left(open).trimmed();
        // Both texts are put in by one call, so a percent sign and digit inside the name is not
        // taken for a place to fill.
        filters << QStringLiteral("%1 (%2)").arg(name, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}

// Returns true with the chosen path; when the operator cancels or nothing is chosen, it returns
// false and leaves path as it was.
bool CQtHost::FileDialog(const CFileDialogRequest& request, std::string& path) {
    QFileDialog dialog(OwnerWidget(nullptr),
                       request.open ? QStringLiteral("Otevřít") : QStringLiteral("Uložit jako"));
    dialog.setObjectName(QStringLiteral("fileDialog"));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open && request.fileMustExist ? QFileDialog::ExistingFile
                                                             : QFileDialog::AnyFile);
    // The program asks about replacing a file itself where it should be asked.
    if (!request.open) dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExt.empty()) dialog.setDefaultSuffix(ToQString(request.defaultExt));

    const QString folder =
        AfxGetApp() ? QFile::decodeName(QByteArray::fromStdString(AfxGetApp()->CurrentFolder()))
                    : QDir::currentPath();
    const QString proposed = QFile::decodeName(QByteArray::fromStdString(request.proposedName));
    if (proposed.isEmpty()) {
        dialog.setDirectory(folder);
    } else {
        // A relative proposal counts from the current folder, an absolute one keeps its own:
        // "out/a.drl" with the folder /work opens /work/out with a.drl selected. A proposal ending
        // in a slash only sets the folder.
        const QFileInfo info(QDir(folder), proposed);
        dialog.setDirectory(info.absolutePath());
        if (!info.fileName().isEmpty()) dialog.selectFile(info.fileName());
    }
    FitFileDialog(dialog);

    const QString cwd = QDir::currentPath();
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Relative paths elsewhere in the process depend on the working directory, so a change made
    // while the dialog ran is undone, accepted or not.
    if (QDir::currentPath() != cwd) QDir::setCurrent(cwd);
    const QStringList files = dialog.selectedFiles();
    if (!accepted || files.isEmpty() || files.first().isEmpty()) return false;
    path = QFile::encodeName(QDir::toNativeSeparators(files.first())).toStdString();
    return true;
}

// Both ways report the sheet to the source only after acceptance, measured anew because the
// operator may have changed the paper or its orientation in the dialog.
void CQtHost::PrintPage(IPageSource& source, bool preview) {
    QPrinter printer(QPrinter::HighResolution);
    // The page is turned the way the drawing suits the sheet best; the operator may turn it.
    const QRectF sheet = printer.pageLayout().fullRectPoints();
    printer.setPageOrientation(source.PrefersLandscape(sheet.width(), sheet.height())
                                   ? QPageLayout::Landscape
                                   : QPageLayout::Portrait);
    QWidget* owner = OwnerWidget(nullptr);
    if (preview) {
        // Checked on the printer's initial page, before any preview opens; printing directly
        // checks after the dialog, on the page chosen there.
        if (!source.Fits(PrinterPage(printer))) return;
        QPrintPreviewDialog dialog(&printer, owner);
        dialog.setObjectName(QStringLiteral("printPreview"));
        dialog.setWindowTitle(QStringLiteral("Náhled tisku"));
        // Large enough to read the page: most of the main window, or of the screen.
        const QSize room =
            owner ? owner->size() : QGuiApplication::primaryScreen()->availableSize();
        dialog.resize(room * 0.9);
        // Nothing may be thrown through Qt's event loop: a drawing that runs out of memory
        // closes the preview, and the failure goes on from here.
        bool failed = false;
        // The preview asks for the page whenever it needs it drawn, so this can run many times.
        // The captured locals outlive the dialog's loop.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                         [&source, &dialog, &failed](QPrinter* target) {
                             try {
                                 PaintPage(source, *target, false);
                             } catch (const std::bad_alloc&) {
                                 failed = true;
                                 // Closing is put off to the event loop, so that the preview first
                                 // gets out of its own painting.
                                 QTimer::singleShot(0, &dialog, &QDialog::reject);
                             }
                         });
        const bool printed = dialog.exec() == QDialog::Accepted;
        // Thrown only here, once the dialog's loop has returned and no Qt code lies between this
        // point and the caller.
        if (failed) throw std::bad_alloc();
        if (printed) source.SheetUsed(PrinterPage(printer).width, PrinterPage(printer).height);
        return;
    }
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Tisk vrtací mapy"));
    if (dialog.exec() != QDialog::Accepted) return;
    if (!source.Fits(PrinterPage(printer))) return;
    if (PaintPage(source, printer))
        source.SheetUsed(PrinterPage(printer).width, PrinterPage(printer).height);
}

// The gate decides by the current time whether a beep is due; calls that are not are silent.
void CQtHost::MessageBeep() {
    if (m_beeps.Due(CBeepGate::Clock::now())) QApplication::beep();
}

std::string CQtHost::ProgramFolder() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

bool CQtHost::OpenInViewer(const std::string& path) {
    // A file address: the desktop's handler opens it as a file, whatever characters its name
    // holds.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(path.c_str())));
}

CProfile& CQtHost::Profile() {
    return *m_profile;
}

// The host keeps ownership; the caller gets a plain pointer that lasts as long as the main window.
IFrameWindow* CQtHost::CreateFrameWindow(CFrameWnd& frame) {
    m_mainWindow = std::make_unique<CQtMainWindow>(frame);
    return m_mainWindow.get();
}

// Inside a main window the view belongs to Qt, since setCentralWidget takes it over and deletes
// the former one. On its own it is held by m_ownViewWindow. In both cases m_viewWindow only points
// to it.
IViewWindow* CQtHost::CreateViewWindow(CView& view) {
    if (m_mainWindow) {
        auto* window = new CQtViewWindow(view, m_mainWindow.get());
        m_mainWindow->setCentralWidget(window);
        m_mainWindow->WatchView(window->viewport());
        m_viewWindow = window;
    } else {
        m_ownViewWindow = std::make_unique<CQtViewWindow>(view);
        m_viewWindow = m_ownViewWindow.get();
    }
    return m_viewWindow;
}

}  // namespace tebo
