// The program on the headless host with a board view of 1920 x 1080 pixels at 96 pixels per
// inch and a board of n holes in five tools spread over 100000 x 100000 mils, shown whole
// ("&Vše"), zoomed so that a 64th of the padded board fills the window, or its centre at
// 100 % (a 44th of it in the window).
#pragma once
#include <memory>
#include <random>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "hosts/script/headless_host.h"
#include "model/pcb.h"
#include "platform/window.h"
#include "resources/resource_ids.h"
#include "view/tebo_view.h"

namespace tebo::bench {

inline constexpr CSize kClient{1920, 1080};
// At 120 % the padded board is 11546 pixels square: 64.3 times the window's area.
inline constexpr int kZoomedTo64th = 120;

struct ViewBenchProgram {
    // sorted: each set sorted along X, so that the list order is no longer the order in which
    // the holes lie in memory (as after the sort commands).
    ViewBenchProgram(int holes, bool sorted) {
        host.SetDpi(96);
        host.SetViewSize(kClient);
        app.InitInstance();
        doc = TheDocument();
        std::mt19937 random(7);
        std::uniform_int_distribution<int> coordinate(0, 100000);
        const int radii[] = {157, 200, 250, 400, 600};
        for (int t = 0; t < 5; ++t) {
            auto* s = new CHoleSet(t + 1);
            s->m_radius = radii[t];
            s->m_color = RGB(0, 0, 255 - 40 * t);
            for (int i = 0; i < holes / 5; ++i)
                s->AddTail(new CHole(coordinate(random), coordinate(random)));
            if (sorted) s->Sort('x');
            doc->m_pPcb->AddTail(s);
        }
        int selected = 0;
        for (CHoleSet* s : *doc->m_pPcb)
            for (CHole* h : *s) s->SelectHole(h, ++selected % 97 == 0);
        doc->m_pPcb->UpdateBounds();
        doc->UpdateAllViews(nullptr);
    }

    CTeboView& View() { return *app.m_pView; }

    void ShowAll() { app.DoCommand(ID_ZOOM_ALL); }
    void ShowA64th() { ShowCentreAt(kZoomedTo64th); }
    // The board's centre at the zoom, in percent.
    void ShowCentreAt(int zoom) {
        doc->m_zoom = zoom;
        doc->UpdateAllViews(nullptr);
        const CSize total = View().Window()->GetTotalSize();
        View().Window()->ScrollToPosition(
            {(total.cx - kClient.cx) / 2, (total.cy - kClient.cy) / 2});
    }

    CHeadlessHost host;  // outlives the application
    CTeboApp app;
    CTeboDoc* doc = nullptr;
};

// One program at a time: the application object is a singleton.
inline ViewBenchProgram& ProgramFor(int holes, bool sorted) {
    static std::unique_ptr<ViewBenchProgram> program;
    static int lastHoles = -1;
    static bool lastSorted = false;
    if (!program || lastHoles != holes || lastSorted != sorted) {
        program.reset();
        program = std::make_unique<ViewBenchProgram>(holes, sorted);
        lastHoles = holes;
        lastSorted = sorted;
    }
    return *program;
}

}  // namespace tebo::bench
