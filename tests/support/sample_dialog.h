// A dialog with a control of every kind and style, for the tests of the dialog machinery.
#pragma once
#include <utility>
#include <vector>

#include "platform/dialog.h"
#include "resources/dialog_templates.h"

namespace tebo::test {

// Ids of the controls a test addresses. They must differ from each other and from 1 and 2, which
// the template gives to its OK and Cancel buttons; plain labels share IDC_STATIC.
enum SampleId {
    kUpperEdit = 101,
    kDigitsEdit = 102,
    kReadOnlyEdit = 103,
    kSortedList = 104,
    kDropList = 105,
    kDropDown = 106,
    kCheck = 107,
    // A, B and C form one radio group and X and Y another: WS_GROUP on A and on X starts each
    // group in the template.
    kRadioA = 108,
    kRadioB = 109,
    kRadioC = 110,
    kRadioX = 111,
    kRadioY = 112,
    kSwatch = 113,
    kProgress = 114,
    kGroup = 115,
    kPlainList = 116,
    // Carries SS_NOTIFY, the style with which a Windows static control reports clicks; the plain
    // labels lack it.
    kNotifyLabel = 117,
    kApply = 118,
};

// Built on the first call and shared by all sample dialogs, so the returned reference stays valid
// between them.
inline const CDialogTemplate& SampleTemplate() {
    using K = CtrlKind;
    // The order of the controls matters: a radio group runs from one WS_GROUP control to the next,
    // so moving a button between groups changes which ones exclude each other.
    static const CDialogTemplate kTemplate = {
        9001,
        " Zkouška",
        260,
        170,
        {
            {K::Static, IDC_STATIC, "&Jméno", 8, 8, 40, 8},
            {K::Edit, kUpperEdit, "", 52, 6, 70, 13, ES_UPPERCASE},
            {K::Static, IDC_STATIC, "Počet", 8, 24, 40, 8},
            {K::Edit, kDigitsEdit, "12", 52, 22, 70, 13, ES_NUMBER | ES_RIGHT},
            {K::Edit, kReadOnlyEdit, "pevný", 52, 38, 70, 13, ES_READONLY},
            {K::ListBox, kSortedList, "", 8, 56, 80, 50, LBS_SORT},
            {K::ComboBox, kDropList, "", 96, 56, 70, 60, CBS_DROPDOWNLIST},
            {K::ComboBox, kDropDown, "", 96, 74, 70, 60, CBS_DROPDOWN | CBS_SORT},
            {K::CheckBox, kCheck, "Zapnout", 130, 6, 60, 10},
            {K::RadioButton, kRadioA, "A", 130, 20, 30, 10, WS_GROUP},
            {K::RadioButton, kRadioB, "B", 130, 32, 30, 10},
            {K::RadioButton, kRadioC, "C", 130, 44, 30, 10},
            {K::RadioButton, kRadioX, "X", 170, 20, 30, 10, WS_GROUP},
            {K::RadioButton, kRadioY, "Y", 170, 32, 30, 10},
            {K::Custom, kSwatch, "", 176, 56, 20, 14},
            {K::Progress, kProgress, "", 8, 112, 110, 10},
            {K::GroupBox, kGroup, "Skupina", 124, 92, 70, 30},
            {K::ListBox, kPlainList, "", 8, 126, 80, 36},
            {K::Static, kNotifyLabel, "klik", 96, 130, 30, 8, SS_NOTIFY},
            {K::PushButton, kApply, "Použít", 208, 44, 44, 14},
            {K::DefPushButton, 1, "OK", 208, 6, 44, 14, WS_GROUP},
            {K::PushButton, 2, "Cancel", 208, 24, 44, 14},
        },
    };
    return kTemplate;
}

// The sample dialog; it records the notifications it gets.
class CSampleDialog : public CDialog {
  public:
    CSampleDialog() : CDialog(SampleTemplate()) {}
    // Pairs of control id and notification code, in order of arrival.
    std::vector<std::pair<int, int>> m_commands;
    void OnCommand(int id, int code) override {
        // Recorded before the base class acts, so a notification raised by its handling is listed
        // after the one that caused it.
        m_commands.emplace_back(id, code);
        CDialog::OnCommand(id, code);
    }
};

}  // namespace tebo::test
