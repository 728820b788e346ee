// A dialog window built from a dialog template: every control of the template becomes a Qt
// widget at its place (dialog units converted with the dialog font's base units), named
// "ctrl<id>". Clicks, selection changes and double-clicks go to the dialog object as
// commands; the window closes only when the dialog object ends it.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_window.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace tebo {

class CQtDialog : public QDialog, public IDialogWindow {
    Q_OBJECT
  public:
    CQtDialog(CDialog& dialog, QWidget* parent, bool modeless);
    ~CQtDialog() override;

    CDialog& Dialog() { return m_dialog; }
    // Runs the dialog modally (OnInitDialog first); the value given to EndDialog.
    int RunModal();
    // Shows the dialog modeless (OnInitDialog first) and puts it on the screen at once.
    void ShowModeless();
    // Takes a modeless dialog off the screen and away from its dialog object.
    void Retire();
    bool Ended() const { return m_ended; }
    int Result() const { return m_result; }

    // The widget of a control (a composite for a combo box whose list is always shown).
    QWidget* ControlWidget(int id) const;
    // The size of one horizontal and one vertical dialog base unit, in pixels.
    double BaseUnitX() const { return m_baseX; }
    double BaseUnitY() const { return m_baseY; }
    // Dialogs shown modeless at the moment (long operations are running while there are).
    static int ModelessCount();

    // IDialogWindow
    std::string GetItemText(int id) const override;
    void SetItemText(int id, const std::string& text) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int state) override;
    void ResetContent(int id) override;
    int AddString(int id, const std::string& text) override;
    int GetCount(int id) const override;
    std::string GetLBText(int id, int index) const override;
    int GetCurSel(int id) const override;
    void SetCurSel(int id, int index) override;
    int GetTopIndex(int id) const override;
    void SetTopIndex(int id, int index) override;
    void SetFocus(int id) override;
    int GetFocus() const override;
    void SetSel(int id, int start, int end) override;
    void EnableItem(int id, bool enable) override;
    void SetRange(int id, int lower, int upper) override;
    void SetPos(int id, int pos) override;
    void SetCaption(const std::string& caption) override;
    void UpdateWindow() override;
    void EndDialog(int result) override;

  public slots:
    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Control {
        CtrlKind kind = CtrlKind::Static;
        int id = 0;
        unsigned style = 0;
        QWidget* widget = nullptr;
        QLineEdit* edit = nullptr;    // an edit box, or the edit field of a combo box
        QListWidget* list = nullptr;  // a list box, or the list of a combo shown always
        QComboBox* combo = nullptr;   // a drop-down combo box
        QButtonGroup* group = nullptr;
        std::string text;                // the text as given, '&' included
        std::vector<std::string> items;  // the lines of a list or combo box
        int topIndex = 0;                // of a drop-down list, whose list is not on screen
    };

    void Build();
    QRect DialogRect(int x, int y, int cx, int cy) const;
    Control* Find(int id);
    const Control* Find(int id) const;
    void Notify(int id, int code);
    void PressDefaultButton();
    void ShowStaticText(Control& c);
    void PrepareList(QListWidget* list) const;
    // Attaches the dialog, gives the first control the focus and runs its initialisation.
    void Initialise();
    void EnsureOnScreen();
    bool IsSorted(const Control& c) const;

    CDialog& m_dialog;
    std::vector<Control> m_controls;
    double m_baseX = 6;
    double m_baseY = 13;
    bool m_modeless = false;
    bool m_counted = false;  // among the modeless dialogs shown
    bool m_retired = false;  // the dialog object may be gone: leave it alone
    bool m_ended = false;
    bool m_updating = false;  // the program changes a control: no notifications
    bool m_exposed = false;
    int m_result = 2;
};

}  // namespace tebo
