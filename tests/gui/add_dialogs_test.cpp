// The dialogs that add holes, as the Qt host builds them: the order number's text field turns
// typed letters into capitals and takes only as much text as its width shows, and its list of
// sets stays sorted; the pre-drilling buttons
// act on the lists the operator sees.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_text.h"
#include "modal_actions.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "operations/order_number_dlg.h"
#include "operations/pre_drilling_dlg.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

namespace tebo {
namespace {

class AddDialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto [tool, diameter] : {std::pair{2, 315}, {12, 3000}, {1, 400}}) {
            pcb.AddTail(new CHoleSet(tool));
            drills.AddTail(new CDrill(tool, diameter));
        }
        pcb.GetHead()->AddTail(new CHole(5, 6));
    }
    static void Press(QWidget* target, Qt::Key key, const QString& text) {
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, Qt::NoModifier, text);
            QCoreApplication::sendEvent(target, &event);
        }
    }
    static QStringList Lines(const QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }

    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
    CPcb pcb;
    CDrillSet drills;
};

TEST_F(AddDialogs, TheOrderNumberTextIsTypedInCapitalsAndOtherCharactersAreRefused) {
    COrderNumberDlg dlg(&pcb, &drills);
    QString refusal;
    test::OnNextModal([&](CQtDialog& w) {
        EXPECT_EQ(QStringLiteral(" Označení PCB"), w.windowTitle());
        auto* list = test::Child<QListWidget>(&w, QStringLiteral("ctrl1018"));
        auto* text = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1151"));
        ASSERT_TRUE(list && text);
        EXPECT_EQ(Lines(list),
                  (QStringList{QStringLiteral(" T1\t1.02"), QStringLiteral(" T12\t7.62"),
                               QStringLiteral(" T2\t0.80")}));
        EXPECT_EQ(0, w.GetCurSel(1018));
        text->setFocus();
        Press(text, Qt::Key_P, QStringLiteral("p"));
        Press(text, Qt::Key_1, QStringLiteral("1"));
        Press(text, Qt::Key_Z, QStringLiteral("z"));
        EXPECT_EQ("P1Z", w.GetItemText(1151));
        Press(text, Qt::Key_A, QStringLiteral("a"));
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(nullptr, box);
            refusal = box->text();
            box->button(QMessageBox::Ok)->click();
        });
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1"))->click();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(1151, w.GetFocus());
        EXPECT_EQ(QStringLiteral("P1ZA"), text->selectedText());
        w.SetItemText(1151, "P1Z");
        w.SetCurSel(1018, 1);
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1"))->click();
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_EQ(QStringLiteral("Lze zadat pouze znaky P,M,H,F,E,L,O,V,Z, mezery a cisla !"), refusal);
    EXPECT_EQ("P1Z", dlg.m_text);
    EXPECT_EQ(12, dlg.m_tool);
}

// Where the caret stands in a line edit once it has been drawn (it scrolls its text only when
// it draws it), from the left of the widget.
int CaretX(QLineEdit* edit) {
    (void)edit->grab();
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
}

TEST_F(AddDialogs, TheOrderNumberTextTakesWhatTheFieldsWidthShows) {
    // Wide capitals and narrow digits: each fills the field, whatever their count.
    for (auto [key, ch] : {std::pair{Qt::Key_M, 'M'}, {Qt::Key_1, '1'}}) {
        SCOPED_TRACE(std::string(1, ch));
        COrderNumberDlg dlg(&pcb, &drills);
        test::OnNextModal([&](CQtDialog& w) {
            auto* text = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1151"));
            ASSERT_TRUE(text);
            text->setFocus();
            const int start = CaretX(text);
            for (int i = 0; i < 80; ++i) Press(text, key, QString(QChar(ch)));
            const std::string taken = w.GetItemText(1151);
            EXPECT_EQ(ToStdString(text->text()), taken);
            ASSERT_FALSE(taken.empty());
            EXPECT_EQ(std::string(taken.size(), ch), taken);
            // The caret stands right after the whole text: nothing was scrolled out of sight.
            const QFontMetricsF fm(text->font());
            const auto advance = [&](std::size_t n) {
                return qRound(fm.horizontalAdvance(QString(static_cast<qsizetype>(n), QChar(ch))));
            };
            EXPECT_NEAR(start + advance(taken.size()), CaretX(text), 1);
            // A text too long for the field, as the program may show it, scrolls the caret
            // to the right end of the room the field has for text.
            w.SetItemText(1151, std::string(80, ch));
            const int room = CaretX(text) - start;
            EXPECT_LE(advance(taken.size()), room);
            EXPECT_GT(advance(taken.size() + 1), room);
            // Deleting from it is taken; a paste too wide for the field is refused whole.
            Press(text, Qt::Key_Backspace, QString());
            EXPECT_EQ(std::string(79, ch), w.GetItemText(1151));
            w.SetItemText(1151, "");
            const QString run(static_cast<qsizetype>(taken.size()), QChar(ch));
            text->insert(run + QChar(ch));
            EXPECT_EQ("", w.GetItemText(1151));
            text->insert(run);
            EXPECT_EQ(taken, w.GetItemText(1151));
            test::Child<QPushButton>(&w, QStringLiteral("ctrl2"))->click();
        });
        EXPECT_EQ(IDCANCEL, m_host.DoModal(dlg));
    }
}

TEST_F(AddDialogs, ThePreDrillingButtonsActOnTheListsShown) {
    CPreDrillDlg dlg(&pcb, &drills);
    test::OnNextModal([&](CQtDialog& w) {
        auto* used = test::Child<QListWidget>(&w, QStringLiteral("ctrl1156"));
        auto* listed = test::Child<QListWidget>(&w, QStringLiteral("ctrl1157"));
        auto* tool = test::Child<QLineEdit>(&w, QStringLiteral("ctrl1159"));
        ASSERT_TRUE(used && listed && tool);
        EXPECT_TRUE(tool->isReadOnly());
        EXPECT_EQ(QStringLiteral(" T1          1.02"), tool->text());
        EXPECT_EQ(Lines(listed), QStringList{QStringLiteral(" T12\t7.62")});
        used->setCurrentRow(0);
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1160"))->click();
        EXPECT_EQ(QStringLiteral(" T2          0.80"), tool->text());
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1161"))->click();
        EXPECT_EQ(Lines(listed),
                  (QStringList{QStringLiteral(" T12\t7.62"), QStringLiteral(" T2\t0.80")}));
        listed->setCurrentRow(0);
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1162"))->click();
        EXPECT_EQ(Lines(listed), QStringList{QStringLiteral(" T2\t0.80")});
        test::Child<QPushButton>(&w, QStringLiteral("ctrl1"))->click();
    });
    EXPECT_EQ(IDOK, m_host.DoModal(dlg));
    EXPECT_EQ(" T2          0.80", dlg.m_preDrillText);
    ASSERT_TRUE(dlg.m_pCollection);
    ASSERT_EQ(dlg.m_pCollection->GetCount(), 1u);
    EXPECT_EQ(dlg.m_pCollection->GetHead()->m_x, 5);
}

}  // namespace
}  // namespace tebo
