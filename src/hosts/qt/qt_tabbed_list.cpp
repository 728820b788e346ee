#include "hosts/qt/qt_tabbed_list.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace tebo {

namespace {

// Faces whose digits and question mark share one width, twice a blank's.
constexpr const char* kListFaces[] = {"Liberation Sans", "Arimo", "Nimbus Sans",
                                      "Helvetica",       "Arial", "FreeSans"};

// Half a hundredth of a pixel: widths that agree to this are one width.
constexpr qreal kSameWidth = 0.005;

// The face's name without the foundry that may follow it ("Nimbus Sans [urw]").
QString FaceName(const QFont& font) {
    const QString family = QFontInfo(font).family();
    const qsizetype foundry = family.indexOf(QLatin1String(" ["));
    return foundry < 0 ? family : family.left(foundry);
}

bool DigitsAndQuestionMarkAgree(const QFont& font) {
    const QFontMetricsF fm(font);
    const qreal digit = fm.horizontalAdvance(QLatin1Char('0'));
    if (digit <= 0) return false;
    for (char c = '1'; c <= '9'; ++c)
        if (std::abs(fm.horizontalAdvance(QLatin1Char(c)) - digit) > kSameWidth) return false;
    return std::abs(fm.horizontalAdvance(QLatin1Char('?')) - digit) <= kSameWidth;
}

}  // namespace

QFont TabbedListFont(const QFont& dialogFont) {
    QFont font = dialogFont;
    for (const char* face : kListFaces) {
        QFont candidate = dialogFont;
        candidate.setFamilies({QString::fromLatin1(face)});
        if (FaceName(candidate).compare(QLatin1String(face), Qt::CaseInsensitive) != 0)
            continue;  // not installed: another face stands in for it
        if (!DigitsAndQuestionMarkAgree(candidate)) continue;
        font = candidate;
        break;
    }
    // A blank exactly half a digit, whatever the face gives it.
    const QFontMetricsF fm(font);
    const qreal spacing =
        fm.horizontalAdvance(QLatin1Char('0')) / 2 - fm.horizontalAdvance(QLatin1Char(' '));
    font.setWordSpacing(font.wordSpacing() + spacing);
    return font;
}

QTextOption CTabbedItemDelegate::TextOption() const {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(m_tabStop);
    return option;
}

int CTabbedItemDelegate::TextMargin(const QWidget* widget) {
    // As the style places an item's text.
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

void CTabbedItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The line's background, highlight and focus mark, then its text.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    const int margin = TextMargin(widget);
    const QRectF rect = QRectF(opt.rect).adjusted(margin, 0, -margin, 0);
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Normal
                                                                            : QPalette::Inactive;
    const QPalette::ColorRole role =
        opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setPen(opt.palette.color(group, role));
    painter->setFont(opt.font);
    painter->setClipRect(opt.rect);
    painter->drawText(rect, text, TextOption());
    painter->restore();
}

}  // namespace tebo
