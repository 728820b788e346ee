// A dialog window built from a dialog template: every control of the template becomes a Qt
// widget at its place (dialog units converted with the dialog font's base units), named
// "ctrl<id>". The controls' state lives in the core's dialog state; the widgets show it, and
// what the operator does in them goes back into it and to the dialog object as commands.
// The window closes only when the dialog object ends it.
#pragma once
#include <QDialog>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_state_window.h"

class QComboBox;
class QLineEdit;
class QListWidget;

namespace tebo {

class CQtDialog : public QDialog, public CStateDialogWindow {
    Q_OBJECT
  public:
    // A dialog on its own (modal or modeless), or a page inside a property sheet.
    enum class Role { Modal, Modeless, Page };
    CQtDialog(CDialog& dialog, QWidget* parent, Role role);
    CQtDialog(CDialog& dialog, QWidget* parent, bool modeless)
        : CQtDialog(dialog, parent, modeless ? Role::Modeless : Role::Modal) {}
    ~CQtDialog() override;

    // Runs the dialog modally (OnInitDialog first); the value given to EndDialog.
    int RunModal();
    // Shows the dialog modeless (OnInitDialog first) and puts it on the screen at once.
    void ShowModeless();
    // Attaches a page and runs its initialisation, when its sheet first shows it.
    void OpenAsPage() { Initialise(); }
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
    bool KeepsTextInWidth(int id) const override;
    void UpdateWindow() override;
    void ProcessInput() override;
    void EndDialog(int result) override;

  public slots:
    void accept() override;
    void reject() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Notify(int id, int code) override;
    void ShowChange(int id, DialogChange what, int index) override;

  private:
    // The widgets of one control.
    struct Widgets {
        int id = 0;
        QWidget* widget = nullptr;
        QLineEdit* edit = nullptr;    // an edit box, or the edit field of a combo box
        QListWidget* list = nullptr;  // a list box, or the list of a combo shown always
        QComboBox* combo = nullptr;   // a drop-down combo box
    };
    using Builder = void (CQtDialog::*)(const CControlTemplate& tc, Widgets& w);

    void Build();
    static Builder BuilderOf(CtrlKind kind);
    void BuildStatic(const CControlTemplate& tc, Widgets& w);
    void BuildEdit(const CControlTemplate& tc, Widgets& w);
    void BuildButton(const CControlTemplate& tc, Widgets& w);
    void BuildCheckBox(const CControlTemplate& tc, Widgets& w);
    void BuildRadioButton(const CControlTemplate& tc, Widgets& w);
    void BuildGroupBox(const CControlTemplate& tc, Widgets& w);
    void BuildComboBox(const CControlTemplate& tc, Widgets& w);
    void BuildSimpleCombo(const CControlTemplate& tc, Widgets& w);
    void BuildDropDownCombo(const CControlTemplate& tc, Widgets& w);
    void BuildListBox(const CControlTemplate& tc, Widgets& w);
    void BuildIcon(const CControlTemplate& tc, Widgets& w);
    void BuildProgress(const CControlTemplate& tc, Widgets& w);
    void BuildCustom(const CControlTemplate& tc, Widgets& w);
    // The operator's typing and list picks go into the state.
    void WatchEdit(int id, QLineEdit* edit);
    void WatchList(int id, QListWidget* list);
    void LinkMnemonics();
    // Layout.
    QSize Needed(const CControlTemplate& tc, const Widgets& w) const;
    void FitUnits(const CDialogTemplate& t);
    void Place(const CDialogTemplate& t);
    static int RowHeight(QListWidget* list);
    static int WholeLines(QListWidget* list, int height);

    QRect DialogRect(int x, int y, int cx, int cy) const;
    Widgets* Find(int id);
    const Widgets* Find(int id) const;
    void PressDefaultButton();
    void PrepareList(QListWidget* list) const;
    void EnsureOnScreen();

    // Showing the state.
    void ShowText(const Widgets& w, const CControlState& c);
    void ShowItems(const Widgets& w, const CControlState& c);
    void ShowSelection(const Widgets& w, const CControlState& c);
    void ShowTopIndex(const Widgets& w, const CControlState& c);
    void ShowFocus(int id);
    void ShowEditSelection(const Widgets& w, const CControlState& c);
    void ShowColor(const Widgets& w, const CControlState& c);
    void ShowProgress(const Widgets& w, const CControlState& c);

    std::vector<Widgets> m_widgets;
    double m_baseX = 6;
    double m_baseY = 13;
    Role m_role = Role::Modal;
    bool m_modeless = false;
    bool m_counted = false;  // among the modeless dialogs shown
    bool m_retired = false;  // the dialog object may be gone: leave it alone
    bool m_ended = false;
    bool m_updating = false;  // the widgets are shown the state: no notifications
    bool m_typing = false;    // the operator types: the widget shows the caret already
    bool m_exposed = false;
    int m_result = 2;
};

}  // namespace tebo
