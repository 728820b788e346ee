// Every dialog built from a template shows every control whole, inside the dialog and apart
// from the others, with no empty band beyond the template's own margins.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "document/excellon_import_dlg.h"
#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "io/excellon_reader.h"
#include "io/gcode_writer.h"
#include "operations/gcode_export_dlg.h"
#include "platform/message_box.h"
#include "resources/dialog_templates.h"
#include "resources/strings.h"
#include "support/sample_dialog.h"
#include "support/sample_sheet.h"

namespace tebo {
namespace {

std::string Name(const QWidget* w) {
    return w->objectName().toStdString();
}

// The rectangle of a widget in its dialog.
QRect InDialog(const QWidget* w, const QWidget* dialog) {
    return QRect(w->mapTo(dialog, QPoint()), w->size());
}

// The longest texts the program puts into a control whose template text is empty, by dialog
// and control.
std::map<int, std::vector<std::string>> RuntimeTexts(int dialog) {
    if (dialog == IDD_GCODE_EXPORT) {
        CGcodeEstimate longest;
        longest.seconds = 3.6e9;  // a million hours
        longest.holes = 100000000;
        longest.toolChanges = 99999;
        return {{IDC_GCODE_ESTIMATE,
                 {GcodeEstimateText(longest), std::string(LoadString(IDS_GCODE_NO_ESTIMATE))}}};
    }
    if (dialog != IDD_EXCELLON_IMPORT) return {};
    CExcellonOptions unshifted;
    unshifted.shiftToOrigin = false;
    CExcellonBoard widest;
    widest.maxX = widest.maxY = kExcellonCoordinateLimit;
    const std::string counts =
        ExcellonCountsText(kExcellonMaxHoles, kExcellonMaxHoles, kExcellonMaxHoles) + "\n" +
        ExcellonUnreadText(INT_MAX, INT_MAX);
    return {
        {IDC_EXC_COUNTS,
         {counts, kExcellonBadDigits,
          ReadExcellon("%\nT1\nX-10\n", CExcellonFormat{}, unshifted).error,
          ReadExcellon("M48\nT1C0.00001\n%\nT1\nX0G85X99999999\n", CExcellonFormat{}, {}).error}},
        {IDC_EXC_SIZE, {ExcellonSizeText(widest)}},
    };
}

void CheckLayout(const CDialogTemplate& t) {
    SCOPED_TRACE("dialog " + std::to_string(t.id));
    CDialog dlg(t);
    CQtDialog w(dlg, nullptr, false);
    const QRect client = w.rect();
    int minLeft = INT_MAX, minTop = INT_MAX;
    std::vector<const QWidget*> placed;
    const std::map<int, std::vector<std::string>> runtime = RuntimeTexts(t.id);
    for (const CControlTemplate& tc : t.controls) {
        // Controls without an id share one name: take them in template order, group boxes
        // apart, since a group box is lowered beneath the controls it frames.
        const bool box = tc.kind == CtrlKind::GroupBox;
        auto same = [&](const QWidget* p) {
            return p->objectName() == QStringLiteral("ctrl%1").arg(tc.id) &&
                   (qobject_cast<const QGroupBox*>(p) != nullptr) == box;
        };
        QList<QWidget*> all = w.findChildren<QWidget*>(QStringLiteral("ctrl%1").arg(tc.id));
        all.removeIf([&](const QWidget* p) { return !same(p); });
        const auto count = std::count_if(placed.begin(), placed.end(), same);
        ASSERT_LT(count, all.size());
        const QWidget* c = all[count];
        placed.push_back(c);
        const QRect r = InDialog(c, &w);
        SCOPED_TRACE(Name(c));
        EXPECT_TRUE(client.contains(r)) << "outside the dialog";
        minLeft = std::min(minLeft, r.left());
        minTop = std::min(minTop, r.top());
        // Nothing cut: one line of text, an edit field, a button is as high as it needs, and
        // a label or a button as wide as its text.
        if (auto* label = qobject_cast<const QLabel*>(c); label && !label->wordWrap()) {
            EXPECT_GE(r.width(), label->sizeHint().width());
        }
        // So is each text the program shows there, on as many lines as the control has.
        if (auto it = runtime.find(tc.id); it != runtime.end()) {
            auto* label = qobject_cast<QLabel*>(const_cast<QWidget*>(c));
            ASSERT_NE(nullptr, label);
            const QString before = label->text();
            for (const std::string& text : it->second) {
                SCOPED_TRACE(text);
                ASSERT_FALSE(text.empty());
                label->setText(QString::fromStdString(text));
                if (label->wordWrap()) {
                    EXPECT_GE(r.height(), label->heightForWidth(r.width()));
                } else {
                    EXPECT_GE(r.width(), label->sizeHint().width());
                    EXPECT_GE(r.height(), label->sizeHint().height());
                }
            }
            label->setText(before);
        }
        if (qobject_cast<const QLineEdit*>(c) || qobject_cast<const QAbstractButton*>(c) ||
            qobject_cast<const QComboBox*>(c)) {
            EXPECT_GE(r.height(), c->sizeHint().height());
        }
        if (auto* button = qobject_cast<const QAbstractButton*>(c)) {
            EXPECT_GE(r.width(), button->fontMetrics().horizontalAdvance(button->text()));
        }
        for (auto* list :
             c->findChildren<QListWidget*>() +
                 QList<QListWidget*>{qobject_cast<QListWidget*>(const_cast<QWidget*>(c))}) {
            if (!list) continue;
            list->addItem(QStringLiteral("Xg"));
            const int row = list->sizeHintForRow(0);
            delete list->takeItem(0);
            EXPECT_EQ(0, (list->height() - 2 * list->frameWidth()) % row) << "a half line";
        }
    }
    // No two controls overlap, but for a group box round the controls it frames.
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const QRect a = InDialog(placed[i], &w), b = InDialog(placed[j], &w);
            const bool framed = (t.controls[i].kind == CtrlKind::GroupBox && a.contains(b)) ||
                                (t.controls[j].kind == CtrlKind::GroupBox && b.contains(a));
            EXPECT_TRUE(framed || !a.intersects(b))
                << Name(placed[i]) << " and " << Name(placed[j]);
        }
    // No space wasted: the margins right and below are those left and above, at the most.
    if (!placed.empty()) {
        const int margin = std::min(minLeft, minTop);
        int right = INT_MAX, bottom = INT_MAX;
        for (const QWidget* c : placed) {
            right = std::min(right, client.right() - InDialog(c, &w).right());
            bottom = std::min(bottom, client.bottom() - InDialog(c, &w).bottom());
        }
        EXPECT_LE(right, margin);
        EXPECT_LE(bottom, margin);
        EXPECT_GE(right, 0);
        EXPECT_GE(bottom, 0);
    }
}

class DialogLayoutTest : public ::testing::Test {
  protected:
    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
};

TEST_F(DialogLayoutTest, EveryControlOfEveryTemplateIsWholeInsideItsDialogAndApart) {
    ASSERT_FALSE(AllDialogTemplates().empty());
    for (const CDialogTemplate* t : AllDialogTemplates()) CheckLayout(*t);
}

TEST_F(DialogLayoutTest, SoAreTheTestDialogsAndPages) {
    CheckLayout(test::SampleTemplate());
    for (int page : {test::kNumberPage, test::kChoicePage, test::kColourPage})
        CheckLayout(test::SamplePageTemplate(page));
}

TEST_F(DialogLayoutTest, TabIntoAListWithoutSelectionMarksTheLineToStartFrom) {
    test::CSampleDialog dlg;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<CQtDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, w);
        w->activateWindow();
        QApplication::processEvents();
        for (const char* line : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"})
            w->AddString(test::kPlainList, line);
        w->SetTopIndex(test::kPlainList, 2);
        ASSERT_EQ(2, w->GetTopIndex(test::kPlainList));
        auto* list = qobject_cast<QListWidget*>(w->ControlWidget(test::kPlainList));
        ASSERT_NE(nullptr, list);
        EXPECT_FALSE(list->currentIndex().isValid());
        // The control before the list has the focus; Tab moves on into the list.
        w->SetFocus(test::kRadioY);
        QTest::keyClick(w->ControlWidget(test::kRadioY), Qt::Key_Tab);
        EXPECT_EQ(test::kPlainList, w->GetFocus());
        EXPECT_TRUE(list->hasFocus());
        EXPECT_EQ(2, list->currentRow());              // marked: the first line in view
        EXPECT_TRUE(list->selectedItems().isEmpty());  // not selected
        EXPECT_EQ(-1, w->GetCurSel(test::kPlainList));
        checked = true;
        w->EndDialog(IDCANCEL);
    });
    m_host.DoModal(dlg);
    EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace tebo
