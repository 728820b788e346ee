#include "hosts/qt/qt_tabbed_list.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <algorithm>

// The face is linked from a static library: its registration must be asked for.
static void InitFontResources() {
    Q_INIT_RESOURCE(fonts);
}

namespace tebo {

namespace {

// The face the program carries for its lists, whatever faces the machine has: Liberation
// Sans, whose digits and question mark share one width.
QString ListFace() {
    static const QString family = [] {
        InitFontResources();
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/LiberationSans-Regular.ttf"));
        const QStringList families =
            id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

}  // namespace

QFont TabbedListFont(const QFont& dialogFont) {
    QFont font = dialogFont;
    if (const QString face = ListFace(); !face.isEmpty()) font.setFamilies({face});
    // Every digit its own width, without the pairs the face draws closer ("11"), and the
    // widths the face gives, not ones rounded to whole pixels by the hinting the machine's
    // font settings ask for: rounded, a blank is no longer half a digit.
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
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
    const QVariant mark = index.data(kLineColorRole);
    if (mark.canConvert<QColor>()) {
        // A square of the line's height less a margin, outlined so that a light colour
        // shows on the highlight too.
        const int side = std::max(4, opt.rect.height() - 2 * margin);
        const QRect square(opt.rect.right() - margin - side + 1,
                           opt.rect.top() + (opt.rect.height() - side) / 2, side, side);
        painter->fillRect(square, mark.value<QColor>());
        painter->setPen(opt.palette.color(group, QPalette::Text));
        painter->drawRect(square.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

}  // namespace tebo
