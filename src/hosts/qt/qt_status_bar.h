// The panes of the status bar: the message pane on the left, taking the room that is left,
// then the position, the zoom and the three lock indicators, each as wide as the texts it is
// planned for. In a narrow window they give way in turn, so that no text ever runs over
// another: the indicators go first (SCRL, NUM, then CAP), then the message pane narrows, and
// at last the position and the zoom pane; a pane too narrow for its text shows it elided.
#pragma once
#include <QLabel>
#include <QWidget>
#include <array>

namespace tebo {

// A pane: its text elided to its room; the message pane shows a command's prompt over its
// own text while the prompt lasts.
class CStatusPane : public QLabel {
    Q_OBJECT
  public:
    explicit CStatusPane(QWidget* parent) : QLabel(parent) {}

    void SetPrompt(const QString& prompt);
    const QString& Prompt() const { return m_prompt; }
    // What the pane shows: the prompt, or else its text.
    QString Shown() const { return m_prompt.isEmpty() ? text() : m_prompt; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_prompt;
};

class CStatusPanes : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kPanes = 6;

    explicit CStatusPanes(QWidget* parent);

    CStatusPane* Pane(int index) const { return m_panes[static_cast<std::size_t>(index)]; }
    // The width that shows the pane's texts whole; the message pane's is the least room it
    // is given while another pane can give way.
    void SetPlannedWidth(int index, int width);
    int PlannedWidth(int index) const { return m_planned[static_cast<std::size_t>(index)]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Arrange();

    std::array<CStatusPane*, kPanes> m_panes{};
    std::array<int, kPanes> m_planned{};
};

}  // namespace tebo
