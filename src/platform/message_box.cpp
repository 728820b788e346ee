#include "platform/message_box.h"

#include "platform/host.h"
#include "resources/resource_ids.h"
#include "resources/strings.h"

namespace tebo {

namespace {

// What a box answers when nobody can be asked: Cancel where offered, else No, else OK.
int DefaultAnswer(unsigned type) {
    switch (type & MB_TYPEMASK) {
        case MB_YESNOCANCEL:
            return IDCANCEL;
        case MB_YESNO:
            return IDNO;
        default:
            return IDOK;
    }
}

}  // namespace

int MessageBoxOwned(const std::string& text, const std::string& caption, unsigned type,
                    CDialog* owner) {
    IHost* host = AfxGetHost();
    if (!host) return DefaultAnswer(type);
    return host->MessageBox(text, caption, type, owner);
}

int AfxMessageBox(const std::string& text, unsigned type) {
    return MessageBoxOwned(text, std::string(LoadString(AFX_IDS_APP_TITLE)), type, nullptr);
}

int AfxMessageBox(int stringId, unsigned type) {
    return AfxMessageBox(std::string(LoadString(stringId)), type);
}

}  // namespace tebo
