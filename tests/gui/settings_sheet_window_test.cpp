// The settings sheet on the screen: its tabs, the digit fields of "Možnosti" and the colour
// fields of "Barvy", each beside its label, filled with its colour and opening the picker on
// a double-click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "app/settings_sheet.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_sheet.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/color_picker.h"

namespace tebo {
namespace {

// Must be called before the modal call it serves, since that call blocks until the window closes;
// the timer fires inside its event loop. The actions are moved into the closure, which outlives
// this function. If the active modal widget is not a Window, the assertion fails and the actions
// do not run.
template <class Window>
void WhenShown(std::function<void(Window&)> actions) {
    QTimer::singleShot(0, [actions = std::move(actions)] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, w);
        actions(*w);
    });
}

// A missing control, or one that does not fill its own background, gives an invalid QColor, which
// equals none of the expected colours. So a field that merely lets the page show through fails the
// comparison.
QColor Fill(const CQtDialog& w, int id) {
    const QWidget* area = w.ControlWidget(id);
    return area && area->autoFillBackground() ? area->palette().color(QPalette::Window) : QColor();
}

// The rectangle of w in the coordinates of sheet, which must be an ancestor of w for mapTo to
// work.
QRect InSheet(const QWidget* w, const QWidget* sheet) {
    return QRect(w->mapTo(sheet, QPoint()), w->size());
}

class SettingsSheetWindow : public ::testing::Test {
  protected:
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
    CSettings m_settings;
};

TEST_F(SettingsSheetWindow, ShowsItsPagesWholeWithRightAlignedDigitsAndColourFields) {
    // Both values are set before the sheet is built: the nine digits are measured against the
    // field's width below, and the hole colour has three different parts, so swapped channels
    // would show.
    m_settings.m_undefSize = 429496729;
    m_settings.m_holeColor = RGB(10, 20, 30);
    CProperty sheet(m_settings);
    WhenShown<CQtSheet>([&](CQtSheet& w) {
        QTabBar* tabs = w.TabBar();
        ASSERT_EQ(3, tabs->count());
        EXPECT_EQ(QStringLiteral("Data"), tabs->tabText(0));
        EXPECT_EQ(QStringLiteral("Možnosti"), tabs->tabText(1));
        EXPECT_EQ(QStringLiteral("Barvy"), tabs->tabText(2));
        for (int i = 0; i < 3; ++i) {
            // A real click on the middle of the tab, so the tab bar's own mouse handling is tested
            // too. The page is measured only once its tab is current.
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
            ASSERT_EQ(i, tabs->currentIndex());
            EXPECT_TRUE(w.rect().contains(InSheet(w.PageWindow(i), &w))) << i;
        }
        const CQtDialog& setup = *w.PageWindow(1);
        for (int id : {IDC_SETUP_UNDEF_SIZE, IDC_SETUP_VICINITY}) {
            auto* edit = qobject_cast<QLineEdit*>(setup.ControlWidget(id));
            ASSERT_NE(nullptr, edit) << id;
            // The alignment holds vertical flags as well, so it is masked and not compared whole.
            EXPECT_TRUE(edit->alignment() & Qt::AlignRight) << id;
            // The largest size shows whole.
            EXPECT_GE(edit->contentsRect().width(),
                      edit->fontMetrics().horizontalAdvance(QStringLiteral("429496729")));
        }
        auto* step = qobject_cast<QComboBox*>(setup.ControlWidget(IDC_SETUP_UNIF_ROUND));
        ASSERT_NE(nullptr, step);
        EXPECT_EQ(QStringLiteral("0.05 mm"), step->currentText());

        // Each colour field lies right of its label, level with it.
        const CQtDialog& colours = *w.PageWindow(2);
        const auto labels = colours.findChildren<QLabel*>();
        // In the order of the control ids from IDC_COLOR_BACK upwards, since the loop pairs entry
        // i with id IDC_COLOR_BACK + i.
        const COLORREF expected[] = {m_settings.m_backColor, m_settings.m_holeColor,
                                     m_settings.m_selColor};
        for (int i = 0; i < 3; ++i) {
            const QWidget* field = colours.ControlWidget(IDC_COLOR_BACK + i);
            ASSERT_NE(nullptr, field);
            EXPECT_EQ(
                QColor(GetRValue(expected[i]), GetGValue(expected[i]), GetBValue(expected[i])),
                Fill(colours, IDC_COLOR_BACK + i));
            // A label is level with the field when its vertical centre lies between the field's
            // top and bottom edges. It must also end left of the field, so a caption placed above
            // or behind it does not pass.
            const QLabel* label = nullptr;
            for (const QLabel* l : labels)
                if (l->geometry().center().y() >= field->geometry().top() &&
                    l->geometry().center().y() <= field->geometry().bottom())
                    label = l;
            ASSERT_NE(nullptr, label) << "no label level with field " << i;
            EXPECT_LT(label->geometry().right(), field->geometry().left()) << i;
        }
        // Ends the sheet's modal loop, so DoModal below returns IDCANCEL.
        w.reject();
    });
    EXPECT_EQ(IDCANCEL, sheet.DoModal());
}

TEST_F(SettingsSheetWindow, ADoubleClickedColourFieldTakesThePickAndOkStoresIt) {
    CProperty sheet(m_settings);
    QColor shown;
    WhenShown<CQtSheet>([&](CQtSheet& w) {
        QTest::mouseClick(w.TabBar(), Qt::LeftButton, {}, w.TabBar()->tabRect(2).center());
        CQtDialog& page = *w.PageWindow(2);
        // Queued before the double-click, because that opens the picker in a modal loop of its
        // own, nested in the sheet's. By then the picker is the active modal widget, so the inner
        // actions reach it and not the sheet.
        WhenShown<CQtDialog>([](CQtDialog& picker) {
            EXPECT_EQ(IDD_COLOR_PICKER, picker.Dialog().TemplateId());
            QTest::mouseClick(picker.ControlWidget(IDC_COLOR_PALETTE + 1), Qt::LeftButton);
            static_cast<QPushButton*>(picker.ControlWidget(IDOK))->click();
        });
        // Returns only after the picker has closed, so the fill read next is already the picked
        // colour.
        QTest::mouseDClick(page.ControlWidget(IDC_COLOR_SELECTED), Qt::LeftButton);
        // Copied out while the page window still stands; the check after DoModal uses the copy.
        shown = Fill(page, IDC_COLOR_SELECTED);
        w.accept();
    });
    EXPECT_EQ(IDOK, sheet.DoModal());
    EXPECT_EQ(QColor(255, 0, 0), shown);
    EXPECT_EQ(RGB(255, 0, 0), m_settings.m_selColor);
}

}  // namespace
}  // namespace tebo
