// Driving a modal dialog of the Qt host from a test: the actions run inside the next modal
// dialog once it is on the screen, and a dialog they leave open is ended with leftOpen
// (Cancel unless told).
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <functional>

#include "hosts/qt/qt_dialog.h"
#include "platform/message_box.h"

namespace tebo::test {

inline void OnNextModal(std::function<void(CQtDialog&)> actions, int leftOpen = IDCANCEL) {
    QTimer::singleShot(0, [actions = std::move(actions), leftOpen] {
        auto* dialog = qobject_cast<CQtDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(nullptr, dialog);
        actions(*dialog);
        if (dialog->isVisible()) dialog->EndDialog(leftOpen);
    });
}

}  // namespace tebo::test
