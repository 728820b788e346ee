// The lists of the hole and information dialogs pad their columns with blanks and tabs: in
// the Qt host every column of numbers ends at one place on every line, whatever font the
// desktop gives the dialogs.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QListWidget>
#include <QRadioButton>
#include <QTextLayout>
#include <functional>
#include <map>
#include <vector>

#include "gui_test_util.h"
#include "hosts/qt/qt_dialog.h"
#include "hosts/qt/qt_host.h"
#include "hosts/qt/qt_tabbed_list.h"
#include "modal_actions.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "resources/resource_ids.h"
#include "view/hole_choice_dlg.h"
#include "view/hole_dlg.h"
#include "view/hole_set_dlg.h"
#include "view/info_dlg.h"

namespace tebo {
namespace {

// Where each right-aligned column of a line ends, in pixels from the line's text start: the
// runs of text between blanks and tabs, except the tool ("T12"), which is left-aligned.
std::vector<qreal> ColumnEnds(const QString& line, const QFont& font, const QTextOption& option,
                              std::vector<QString>* runs = nullptr) {
    QTextLayout layout(line, font);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine text = layout.createLine();
    text.setLineWidth(100000);
    layout.endLayout();
    std::vector<qreal> ends;
    const auto gap = [&](qsizetype i) { return line[i] == u' ' || line[i] == u'\t'; };
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (gap(i)) continue;
        qsizetype end = i;
        while (end < line.size() && !gap(end)) ++end;
        if (line[i] != u'T') {
            ends.push_back(text.cursorToX(static_cast<int>(end)));
            if (runs) runs->push_back(line.mid(i, end - i));
        }
        i = end;
    }
    return ends;
}

// Every line's columns end within half a pixel of the first line's; a run in skip is not
// compared (a text the rule places elsewhere).
void ExpectColumnsLinedUp(const QListWidget* list, const QString& what,
                          const std::function<bool(const QString&)>& skip = {}) {
    const auto* tabbed = qobject_cast<const CTabbedItemDelegate*>(list->itemDelegate());
    ASSERT_NE(nullptr, tabbed) << what.toStdString() << ": the list expands no tab stops";
    ASSERT_GE(list->count(), 2);
    std::map<std::size_t, std::pair<qreal, QString>> first;  // column: end and its line
    for (int row = 0; row < list->count(); ++row) {
        const QString line = list->item(row)->text();
        std::vector<QString> runs;
        const std::vector<qreal> ends = ColumnEnds(line, list->font(), tabbed->TextOption(), &runs);
        for (std::size_t c = 0; c < ends.size(); ++c) {
            if (skip && skip(runs[c])) continue;
            const auto [at, inserted] = first.emplace(c, std::make_pair(ends[c], line));
            if (inserted) continue;
            EXPECT_NEAR(at->second.first, ends[c], 0.5)
                << what.toStdString() << ", column " << c + 1 << ": \""
                << at->second.second.toStdString() << "\" against \"" << line.toStdString() << "\"";
        }
    }
    EXPECT_FALSE(first.empty());
}

class ListColumns : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        // Counts of one to four digits, diameters of one to three digits in mils, ten
        // millimetres and over, and tools the table does not know.
        struct Set {
            int tool, diameter, holes;
        };
        const Set sets[] = {{1, 50, 5},       {2, 315, 12}, {7, 4000, 40}, {12, 800, 123},
                            {15, 1260, 1234}, {20, -1, 7},  {99, -1, 1000}};
        int n = 0;
        for (const Set& s : sets) {
            auto* set = new CHoleSet(s.tool);
            for (int i = 0; i < s.holes; ++i, ++n)
                set->AddTail(new CHole(10000 + n, 20000 + 7 * n));
            pcb.AddTail(set);
            picks.push_back({set, set->GetHead()});
            if (s.diameter != -1) drills.AddTail(new CDrill(s.tool, s.diameter));
        }
        // The desktop's font for every dialog.
        m_desktopFont = QApplication::font();
        QFont font(QString::fromLatin1(GetParam()));
        font.setPointSize(10);
        QApplication::setFont(font);
    }
    void TearDown() override { QApplication::setFont(m_desktopFont); }

    static QListWidget* List(CQtDialog& w, int id) {
        return test::Child<QListWidget>(&w, QStringLiteral("ctrl%1").arg(id));
    }

    QApplication& m_qt = test::GuiApp();
    CQtHost m_host;
    CPcb pcb;
    CDrillSet drills;
    std::vector<HolePick> picks;
    QFont m_desktopFont;
};

TEST_P(ListColumns, HoleSetListOfTheDisplayDialog) {
    CHoleSetDlg dlg(&pcb, &drills, nullptr);
    test::OnNextModal([](CQtDialog& w) {
        QListWidget* list = List(w, IDC_SETS_LIST);
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(7, list->count());
        ExpectColumnsLinedUp(list, QStringLiteral("hole sets"));
    });
    m_host.DoModal(dlg);
}

TEST_P(ListColumns, HoleSetListOfTheHoleDialog) {
    CHoleDlg dlg(&pcb, &drills, picks[2].m_pSet, picks[2].m_pHole);
    test::OnNextModal([](CQtDialog& w) {
        QListWidget* list = List(w, IDC_HOLE_SET_LIST);
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(7, list->count());
        ExpectColumnsLinedUp(list, QStringLiteral("hole parameters"));
    });
    m_host.DoModal(dlg);
}

TEST_P(ListColumns, ToolListOfTheInformationDialogInBothUnits) {
    CInfoDlg dlg(&pcb, &drills, "deska.drl");
    test::OnNextModal([](CQtDialog& w) {
        QListWidget* list = List(w, IDC_INFO_LIST);
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(7, list->count());
        const auto unit = [&w](int id) {
            auto* radio = qobject_cast<QRadioButton*>(w.ControlWidget(id));
            ASSERT_NE(nullptr, radio);
            radio->click();
        };
        unit(IDC_INFO_METRIC);
        ASSERT_EQ(" T7\t  10.16\t      40", list->item(2)->text().toStdString());
        // In millimetres the rule puts a "?" a blank and a point short of the numbers.
        ExpectColumnsLinedUp(list, QStringLiteral("information, metric"),
                             [](const QString& run) { return run == u"?"; });
        unit(IDC_INFO_IMPERIAL);
        ASSERT_EQ(" T7\t   400\t      40", list->item(2)->text().toStdString());
        ExpectColumnsLinedUp(list, QStringLiteral("information, imperial"));
    });
    m_host.DoModal(dlg);
}

TEST_P(ListColumns, HoleChoiceList) {
    CHoleSet* set = nullptr;
    CHole* hole = nullptr;
    CHoleChoiceDlg dlg(&picks, &set, &hole, &drills);
    test::OnNextModal([](CQtDialog& w) {
        QListWidget* list = List(w, IDC_HOLE_SET_LIST);
        ASSERT_NE(nullptr, list);
        ASSERT_EQ(7, list->count());
        ExpectColumnsLinedUp(list, QStringLiteral("hole choice"));
    });
    m_host.DoModal(dlg);
}

// A proportional face whose digit is not two blanks and whose "?" is narrower than a digit,
// and a face of one width for every character.
INSTANTIATE_TEST_SUITE_P(DesktopFonts, ListColumns,
                         ::testing::Values("DejaVu Sans", "Noto Sans Mono"));

}  // namespace
}  // namespace tebo
