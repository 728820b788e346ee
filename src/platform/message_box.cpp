/*
 * Puts message boxes to the installed host through MessageBoxOwned, which takes the default answer
 * when there is no host.
 */
#include "platform/message_box.h"

#include "platform/framework_ids.h"
#include "platform/host.h"
#include "platform/string_table.h"
#include "platform/win_app.h"

namespace tebo {

int DefaultMessageAnswer(unsigned type) {
    // The mask drops the icon bits: 0x24, a question with Yes and No, leaves 0x4 and gives IDNO.
    switch (type & MB_TYPEMASK) {
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

int MessageBoxOwned(const std::string& text, const std::string& caption, unsigned type,
                    CDialog* owner) {
    IHost* host = AfxGetHost();
    if (!host) return DefaultMessageAnswer(type);
    const int answer = host->MessageBox(text, caption, type, owner);
    // Told only after a host has answered; without a host the function has already returned.
    if (CWinApp* app = AfxGetApp()) app->CommandStateChanged();
    return answer;
}

int AfxMessageBox(const std::string& text, unsigned type) {
    return MessageBoxOwned(text, std::string(LoadString(AFX_IDS_APP_TITLE)), type, nullptr);
}

int AfxMessageBox(int stringId, unsigned type) {
    return AfxMessageBox(std::string(LoadString(stringId)), type);
}

void ReportNoMemory() {
    AfxMessageBox(AFX_IDP_NO_MEMORY, MB_ICONEXCLAMATION | MB_OK);
}

}  // namespace tebo
