// The G-code export dialog as the Qt host builds it: what the operator types and clicks
// reaches the estimate and the unit labels at once, a switch of units converts the fields, and
// a refused value leaves the dialog open with the focus and the whole text selected on its
// field.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "modal_actions.h"
#include "model/pcb.h"
#include "operations/gcode_export_dlg.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {
namespace {

// Builds the object name of a control from its id: IDOK, which is 1, gives "ctrl1".
QString Ctrl(int id) {
    return QStringLiteral("ctrl%1").arg(id);
}

TEST(GcodeDialog, TypingAndClickingReachTheEstimateTheUnitsAndTheRefusals) {
    QApplication& qt = test::GuiApp();
    (void)qt;
    CQtHost host;
    CPcb pcb;
    pcb.AddTail(new CHoleSet(1));
    pcb.GetHead()->AddTail(new CHole(1000, 2000));
    pcb.GetHead()->AddTail(new CHole(3000, 2000));
    CMemoryProfile profile;
    CGcodeExportDlg dlg(pcb, &profile);
    QString refusal;
    // Set up before DoModal, which returns only once the dialog has ended; the actions run inside
    // that call, so what they capture by reference is still alive.
    test::OnNextModal([&](CQtDialog& w) {
        EXPECT_EQ(QStringLiteral(" Export G-kódu"), w.windowTitle());
        auto* safe = test::Child<QLineEdit>(&w, Ctrl(IDC_GCODE_SAFE_Z));
        auto* rapid = test::Child<QLineEdit>(&w, Ctrl(IDC_GCODE_RAPID));
        auto* estimate = test::Child<QLabel>(&w, Ctrl(IDC_GCODE_ESTIMATE));
        auto* inches = test::Child<QAbstractButton>(&w, Ctrl(IDC_GCODE_INCH));
        auto* unit = test::Child<QLabel>(&w, Ctrl(IDC_GCODE_SAFE_Z_UNIT));
        ASSERT_TRUE(safe && rapid && estimate && inches && unit);
        const QString before = estimate->text();
        // The estimate starts below one minute; its text is kept to show that a new rapid rate
        // changes it.
        EXPECT_TRUE(before.startsWith(QStringLiteral("Asi 0:00:")));
        rapid->selectAll();
        // The selected text is replaced by the first key, and the decimal comma stays in the field
        // as typed.
        QTest::keyClicks(rapid, QStringLiteral("10,5"));
        EXPECT_EQ("10,5", w.GetItemText(IDC_GCODE_RAPID));
        EXPECT_NE(before, estimate->text());
        inches->click();
        EXPECT_EQ(QStringLiteral("in"), unit->text());
        EXPECT_EQ(QStringLiteral("0.0787"), safe->text());
        // The typed 10,5 is converted and rounded to four decimals: 10.5 / 25.4 = 0.41339, shown
        // as 0.4134 with a point.
        EXPECT_EQ(QStringLiteral("0.4134"), rapid->text());

        safe->selectAll();
        QTest::keyClicks(safe, QStringLiteral("-1"));
        // A height below zero replaces the time with a message while typing, before OK is pressed.
        EXPECT_EQ(QString::fromUtf8(LoadString(IDS_GCODE_NO_ESTIMATE).data()), estimate->text());
        // The timer has to be set before the click: click() does not return until the message box
        // is closed, and the timer fires in the box's own event loop.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        test::Child<QPushButton>(&w, Ctrl(IDOK))->click();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(IDC_GCODE_SAFE_Z, w.GetFocus());
        EXPECT_EQ(QStringLiteral("-1"), safe->selectedText());
        // Typing replaces the refused text because it is still selected; otherwise the field would
        // read "-10.1".
        QTest::keyClicks(safe, QStringLiteral("0.1"));
        test::Child<QPushButton>(&w, Ctrl(IDOK))->click();
    });
    EXPECT_EQ(IDOK, host.DoModal(dlg));
    EXPECT_EQ(QStringLiteral("Bezpečná výška musí být nad deskou (větší než 0)."), refusal);
    EXPECT_TRUE(dlg.m_options.inches);
    EXPECT_DOUBLE_EQ(0.1, dlg.m_options.safeZ);
    // The option holds the rounded value from the field, not the unrounded 10.5 / 25.4.
    EXPECT_DOUBLE_EQ(0.4134, dlg.m_options.rapid);
    // The height is stored as text under a key that carries its unit, and the choice of inches is
    // stored beside it as "1".
    EXPECT_EQ("0.1", profile.m_values["GcodeExport/safeZ_in"]);
    EXPECT_EQ("1", profile.m_values["GcodeExport/units"]);
}

}  // namespace
}  // namespace tebo
