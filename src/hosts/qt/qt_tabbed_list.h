// The lines of a list box with tab stops: columns that the program pads with blanks, for a
// font in which a digit is as wide as two blanks, and tab characters that move to the next
// tab stop, a fixed distance in dialog units apart.
#pragma once
#include <QFont>
#include <QStyledItemDelegate>
#include <QTextOption>

namespace tebo {

// The list font for a dialog font: of its size, in the face the program carries, whose digits
// and question mark are of one width, with blanks half as wide as a digit.
QFont TabbedListFont(const QFont& dialogFont);

// The role of a line's colour mark (a QColor), drawn at the line's right end.
inline constexpr int kLineColorRole = Qt::UserRole + 1;

// Draws each line with its tabs expanded to the tab stops, and its colour mark.
class CTabbedItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    explicit CTabbedItemDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

    void SetTabStop(qreal pixels) { m_tabStop = pixels; }
    qreal TabStop() const { return m_tabStop; }
    // The option a line is laid out with (its tab stops).
    QTextOption TextOption() const;
    // How far in from an item's left edge its text begins.
    static int TextMargin(const QWidget* widget);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  private:
    qreal m_tabStop = 80;
};

}  // namespace tebo
