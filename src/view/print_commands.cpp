/*
 * Connects the document's print, preview and PDF commands to the drill drawing. The three share
 * one rule for being enabled and ask for the drawing's options before building a CDrillDrawing
 * from the board, the drills and the settings. Printing and preview hand that drawing to the host,
 * while the export draws it into a PDF writer and saves the result beside the data file's name.
 */
#include "view/print_commands.h"

#include <ctime>
#include <filesystem>

#include "document/tebo_doc.h"
#include "io/export_file.h"
#include "io/lpkf_export.h"
#include "io/pdf_writer.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "platform/format.h"
#include "platform/host.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"
#include "view/drill_drawing.h"
#include "view/print_dlg.h"

namespace tebo {

namespace {

// Visibility is not looked at, so a board whose sets are all hidden still counts as having holes.
bool HasHoles(const CPcb& pcb) {
    for (const CHoleSet* s : pcb)
        if (!s->IsEmpty()) return true;
    return false;
}

// The name of the data file without its folder; the document's title when it has none.
std::string DrawingName(const CTeboDoc& doc) {
    if (doc.m_dataPath.empty()) return doc.GetTitle();
    return std::filesystem::path(doc.m_dataPath).filename().string();
}

void PrintDrawing(CTeboDoc& doc, bool preview) {
    IHost* host = AfxGetHost();
    if (!host) return;
    // Checked before the options dialog, so the user isn't asked for choices that cannot be used.
    if (!host->CanPrint()) {
        AfxMessageBox(
            "Tisk ani náhled tisku tu nejsou k dispozici: program běží bez "
            "tiskárny.\nVrtací mapu lze uložit jako PDF (Soubor, Export, PDF).",
            MB_ICONINFORMATION | MB_OK);
        return;
    }
    CDrawingOptions options;
    if (!AskDrawingOptions(options)) return;
    CDrillDrawing drawing(*doc.m_pPcb, *doc.m_pDrills, options, AppSettings().m_undefSize,
                          DrawingName(doc), TodayText());
    // The drawing is a local object and refers to the board while PrintPage runs; only the preview
    // flag tells the two commands apart.
    host->PrintPage(drawing, preview);
}

}  // namespace

std::string TodayText() {
    return CzechDate(std::time(nullptr));
}

bool ExportPdf(const CPcb& pcb, const CDrillSet& drills, const std::string& dataPath,
               const CDrawingOptions& options, int undefinedDiameter, const std::string& date) {
    CDrillDrawing drawing(pcb, drills, options, undefinedDiameter,
                          std::filesystem::path(dataPath).filename().string(), date);
    IHost* host = AfxGetHost();
    if (!host) return false;
    const CPageArea page = PdfPageFor(drawing, host->Profile());
    // The page size and the fit are settled before the question about overwriting, so a drawing
    // too large for the sheet leaves the existing file alone without asking.
    if (!drawing.Fits(page)) return false;
    const std::string name = ExportPrefix(dataPath) + ".pdf";
    if (!MayReplaceFile(name)) return false;
    CPdfWriter writer(page.width, page.height);
    drawing.Draw(writer, page);
    // The PDF is finished in memory and written in one go; the message below appears only after
    // the write succeeds.
    if (!WriteExportFile(name, writer.Finish())) return false;
    AfxMessageBox(Format("Vrtací mapa je uložena v souboru %s.", name.c_str()),
                  MB_ICONINFORMATION | MB_OK);
    return true;
}

void RegisterPrintCommands(CTeboDoc& doc) {
    // The commands keep a reference to doc, so the document must outlive them. The board is looked
    // up at each call, not stored at registration.
    const auto enable = [&doc](CCmdUI& ui) { ui.Enable(HasHoles(*doc.m_pPcb)); };
    doc.AddCommand(
        ID_FILE_PRINT, [&doc] { PrintDrawing(doc, false); }, enable);
    doc.AddCommand(
        ID_FILE_PRINT_PREVIEW, [&doc] { PrintDrawing(doc, true); }, enable);
    doc.AddCommand(
        ID_EXPORT_PDF,
        [&doc] {
            // The export takes its name from the data path, so this check comes before the options
            // dialog.
            if (!HasExportName(doc.m_dataPath)) return;
            CDrawingOptions options;
            if (!AskDrawingOptions(options)) return;
            ExportPdf(*doc.m_pPcb, *doc.m_pDrills, doc.m_dataPath, options,
                      AppSettings().m_undefSize, TodayText());
        },
        enable);
}

}  // namespace tebo
