/*
 * Drives the colour picker with mouse events on the Qt widgets, once by itself and once opened
 * from a colour field of another dialog. DoModal returns after the dialog has closed, so the
 * actions for a dialog are handed to OnNextModal before the call or click that opens it. Colours
 * are read from the widgets' palettes and, after closing, from the picker or the field.
 */
#include "view/color_picker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "modal_actions.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "support/sample_dialog.h"

namespace tebo {
namespace {

// An invalid QColor comes back for a missing widget or one that does not fill its background, so a
// comparison with a real colour fails instead of crashing.
QColor Fill(const CQtDialog& w, int id) {
    const QWidget* area = w.ControlWidget(id);
    return area && area->autoFillBackground() ? area->palette().color(QPalette::Window) : QColor();
}

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

// A dialog with one colour field.
class CSwatchDialog : public test::CSampleDialog {
  public:
    CColorSwatch m_swatch{RGB(10, 20, 30)};
    bool OnInitDialog() override {
        m_swatch.Create(this, test::kSwatch);
        return CSampleDialog::OnInitDialog();
    }
};

class ColorPickerWindow : public ::testing::Test {
  protected:
    // Declared before m_host: members are built in this order, so the application exists before
    // the host.
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
};

TEST_F(ColorPickerWindow, ClickedPaletteFieldsFillThePreviewAndOKReturnsTheLast) {
    CColorPicker picker(RGB(1, 2, 3), nullptr);
    test::OnNextModal([](CQtDialog& w) {
        EXPECT_EQ(Fill(w, IDC_COLOR_PREVIEW), QColor(1, 2, 3));
        EXPECT_EQ(Fill(w, IDC_COLOR_PALETTE + 7), QColor(255, 255, 0));
        QTest::mouseClick(w.ControlWidget(IDC_COLOR_PALETTE + 2), Qt::LeftButton);
        // The second click replaces the first choice, so the preview and the result must show
        // field 11.
        QTest::mouseClick(w.ControlWidget(IDC_COLOR_PALETTE + 11), Qt::LeftButton);
        EXPECT_EQ(Fill(w, IDC_COLOR_PREVIEW), QColor(0, 0, 128));
        static_cast<QPushButton*>(w.ControlWidget(IDOK))->click();
    });
    ASSERT_EQ(picker.DoModal(), IDOK);
    EXPECT_EQ(picker.GetColor(), RGB(0, 0, 128));
}

TEST_F(ColorPickerWindow, ADoubleClickOnAColourFieldOpensThePickerAndOKRepaintsTheField) {
    CSwatchDialog dlg;
    QColor shown;
    test::OnNextModal([&](CQtDialog& outer) {
        test::OnNextModal([](CQtDialog& picker) {
            EXPECT_EQ(picker.Dialog().TemplateId(), IDD_COLOR_PICKER);
            EXPECT_EQ(Fill(picker, IDC_COLOR_PREVIEW), QColor(10, 20, 30));
            QTest::mouseClick(picker.ControlWidget(IDC_COLOR_PALETTE + 5), Qt::LeftButton);
            static_cast<QPushButton*>(picker.ControlWidget(IDOK))->click();
        });
        // The nested picker runs inside this call, so the next line already reads the new colour,
        // while the outer dialog still has its widgets.
        QTest::mouseDClick(outer.ControlWidget(test::kSwatch), Qt::LeftButton);
        shown = Fill(outer, test::kSwatch);
        outer.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(dlg.m_swatch.GetColor(), PaletteColor(1, 1));
    EXPECT_EQ(shown, ToQColor(PaletteColor(1, 1)));
}

}  // namespace
}  // namespace tebo
