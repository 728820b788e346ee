/*
 * Shows a property sheet as a modal dialog with tabs, a stack of page windows, OK and Cancel. Tab
 * clicks, shortcuts and buttons only ask the sheet; ShowPage and EndSheet make the actual change
 * in the window. RunModal attaches the window before opening the sheet and detaches it once the
 * dialog has ended.
 */
#include "hosts/qt/qt_sheet.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_text.h"
#include "platform/message_box.h"

namespace tebo {

CQtSheet::CQtSheet(CPropertySheet& sheet, QWidget* parent) : QDialog(parent), m_sheet(sheet) {
    setModal(true);
    setObjectName(QStringLiteral("sheet%1").arg(sheet.CaptionId()));
    setWindowTitle(ToQString(sheet.Caption()));
    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setDrawBase(false);
    m_stack = new QStackedWidget(this);
    m_stack->setFrameShape(QFrame::StyledPanel);
    // Tabs, stack and m_pages are filled in the same order, so one index means the same page in
    // all three.
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        CPropertyPage* page = sheet.GetPage(i);
        m_tabs->addTab(ToQString(page->TabText()));
        auto* window = new CQtDialog(*page, m_stack, CQtDialog::Role::Page);
        m_stack->addWidget(window);
        m_pages.push_back(window);
    }
    // A tab click asks the sheet; a page that refuses to be left keeps its tab chosen.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        // ShowPage moves the tab too, which raises this signal again; the flag keeps that from
        // asking the sheet a second time.
        if (m_updating) return;
        // The tab bar has already moved, but the stack still holds the old page, the one to go
        // back to.
        const int shown = m_stack->currentIndex();
        if (!m_sheet.SetActivePage(index)) ShowPage(shown);
    });
    // Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous page, round, as the tabs do.
    auto step = [this](int by) {
        const int count = m_sheet.GetPageCount();
        const int shown = m_stack->currentIndex();
        // Adding count keeps the remainder from going negative: from page 0 of 3, a step of -1
        // gives (0 - 1 + 3) % 3 = 2.
        if (count > 1) m_sheet.SetActivePage((shown + by + count) % count);
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this), &QShortcut::activated, this,
            [step] { step(1); });
    // Qt reports Tab with Shift held as Key_Backtab.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this),
            &QShortcut::activated, this, [step] { step(-1); });
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setObjectName(QStringLiteral("ok"));
    cancel->setObjectName(QStringLiteral("cancel"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &CQtSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CQtSheet::reject);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(0);
    layout->addWidget(m_tabs);
    layout->addWidget(m_stack);
    layout->addSpacing(8);
    layout->addWidget(buttons);
}

CQtSheet::~CQtSheet() {
    // After RunModal has detached the sheet, or if it has another window, there is nothing to undo
    // here.
    if (m_sheet.Window() == this) m_sheet.Detach();
}

int CQtSheet::RunModal() {
    m_sheet.Attach(this);
    m_sheet.Open();
    // If EndSheet was called while the sheet was opening, exec would show a dialog that is already
    // over.
    if (!m_ended) exec();
    m_sheet.Detach();
    return m_result;
}

void CQtSheet::CreatePage(int index) {
    m_pages[index]->OpenAsPage();
}

void CQtSheet::ShowPage(int index) {
    m_updating = true;
    m_tabs->setCurrentIndex(index);
    m_stack->setCurrentIndex(index);
    m_updating = false;
    // The page's own focus, as it last had it.
    m_pages[index]->SetFocus(m_pages[index]->GetFocus());
}

void CQtSheet::EndSheet(int result) {
    // Stored even when the sheet has already ended, so RunModal returns the last result given.
    m_result = result;
    if (m_ended) return;
    m_ended = true;
    // Before exec there is no visible dialog to close; RunModal then sees m_ended instead.
    if (isVisible()) done(result);
}

void CQtSheet::accept() {
    // QDialog::accept is not called, so pressing OK does not close the dialog by itself; EndSheet
    // does.
    if (!m_ended) m_sheet.PressOK();
}

void CQtSheet::reject() {
    // Cancel, the close box and Escape.
    if (!m_ended) m_sheet.PressCancel();
}

}  // namespace tebo
