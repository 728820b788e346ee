/*
 * Carries out the steps an export takes around saving one file, with message boxes for the
 * operator and the host for the disk work. The functions share no state and return what the caller
 * needs to go on or stop. WriteExportFile never asks about an old file, so MayReplaceFile has to
 * come before it.
 */
#include "io/export_file.h"

#include <filesystem>
#include <system_error>

#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/message_box.h"

namespace tebo {

bool HasExportName(const std::string& dataPath) {
    if (!dataPath.empty()) return true;
    AfxMessageBox("Nelze zjistit název souboru s daty !", MB_ICONSTOP | MB_OK);
    return false;
}

void WarnOfUnknownDiameters(const CPcb& pcb, const CDrillSet& drills) {
    for (const CHoleSet* s : pcb)
        if (!s->IsEmpty() && drills.FindDiameter(s->m_tool) == -1)
            AfxMessageBox(Format("Neznámý průměr vrtáku T%d !", s->m_tool),
                          MB_ICONEXCLAMATION | MB_OK);
}

bool MayReplaceFile(const std::string& name) {
    // With the error code a failed lookup does not throw; it counts as no file.
    std::error_code ec;
    return !std::filesystem::exists(name, ec) ||
           AfxMessageBox(Format("Soubor %s \nuž existuje. Přepsat ?", name.c_str()),
                         MB_ICONQUESTION | MB_YESNO) == IDYES;
}

bool WriteExportFile(const std::string& name, const std::string& bytes) {
    std::error_code ec;
    // Looked up before the save, because the failure message depends on it.
    const bool existed = std::filesystem::is_regular_file(name, ec);
    IHost* host = AfxGetHost();
    if (host && host->WriteFileAtomic(name, bytes)) return true;
    AfxMessageBox(existed ? Format("Soubor %s nelze zapsat.\nDosavadní soubor zůstal beze změny.",
                                   name.c_str())
                          : Format("Soubor %s nelze zapsat.", name.c_str()),
                  MB_ICONEXCLAMATION | MB_OK);
    return false;
}

}  // namespace tebo
