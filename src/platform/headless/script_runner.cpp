/*
 * Plays a text script against the application without a screen. Parse checks every line and stores
 * it, then Run puts the settings into the store, starts the application and carries out the
 * remaining lines in order. All reading goes through one shared position, m_next, which moves past
 * a line before that line is carried out. A command that opens a message, file dialog or dialog
 * therefore finds its answer on the next line, taken by AnswerMessage, AnswerFile or DriveDialog
 * while the command is still running. Answers nobody asked for are reported and skipped.
 */
#include "platform/headless/script_runner.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "app/app_context.h"
#include "app/settings.h"
#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "platform/frame_wnd.h"
#include "platform/headless/quote.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/program_identity.h"
#include "platform/view.h"
#include "resources/menu.h"
#include "view/script_view_info.h"

namespace tebo {

struct CScriptRunner::App {
    CTeboApp app;
};

namespace {

const std::set<std::string> kTopVerbs = {"command", "key", "mouse", "resize", "exit"};
// Lines that answer a question from the program. They are consumed while a command runs, so one
// that reaches the top level was not asked for.
const std::set<std::string> kAnswerVerbs = {"file", "message", "dialog"};
// Actions valid only while a dialog is being driven. "print" is absent because it works both
// inside and outside a dialog.
const std::set<std::string> kDialogVerbs = {"set",      "check", "radio",  "select", "click",
                                            "dblclick", "ok",    "cancel", "close"};

// The whole word must be a number: "12" and "+12" pass, "12x" fails. The plus sign is skipped by
// hand because from_chars does not accept it. After a failure v may still have changed, so callers
// must go by the result.
bool ToInt(const std::string& s, int& v) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::vector<std::string> SplitWords(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Zero means an unknown word; Parse uses that to reject the line, so a stored message line has a
// valid code.
int AnswerCode(const std::string& w) {
    if (w == "OK") return IDOK;
    if (w == "Yes") return IDYES;
    if (w == "No") return IDNO;
    if (w == "Cancel") return IDCANCEL;
    return 0;
}

// Bounds are printed as minimum x and y, then maximum x and y, and the colour as its red, green
// and blue parts.
std::string SetLine(const CHoleSet& s) {
    std::ostringstream o;
    o << "set T" << s.m_tool << " holes " << s.GetCount() << " bounds " << s.m_minX << ' '
      << s.m_minY << ' ' << s.m_maxX << ' ' << s.m_maxY << " color " << GetRValue(s.m_color) << ','
      << GetGValue(s.m_color) << ',' << GetBValue(s.m_color) << " radius " << s.m_radius
      << " visible " << s.m_visible;
    return o.str();
}

}  // namespace

// Text that does not start with a quote is taken as it stands, backslashes included. Quoted text
// must end at its closing quote, with nothing after it, and knows only the escapes below. On
// failure text may hold a partial result.
bool UnquoteText(const std::string& raw, std::string& text) {
    if (raw.empty() || raw.front() != '"') {
        text = raw;
        return true;
    }
    text.clear();
    for (std::size_t i = 1; i < raw.size(); ++i) {
        char c = raw[i];
        if (c == '"') return i + 1 == raw.size();
        if (c == '\\') {
            // A backslash as the last character has nothing to escape, so the text is malformed.
            if (++i >= raw.size()) return false;
            switch (raw[i]) {
                case 'n':
                    text += '\n';
                    break;
                case 't':
                    text += '\t';
                    break;
                case '"':
                    text += '"';
                    break;
                case '\\':
                    text += '\\';
                    break;
                default:
                    return false;
            }
        } else {
            text += c;
        }
    }
    return false;  // no closing quote
}

// Registers this runner as the host's driver before any application exists, so that questions
// raised during start-up can already be answered from the script.
CScriptRunner::CScriptRunner(std::ostream& out, int dpi, CSize viewSize) : m_out(out) {
    m_host.SetEcho(&m_out);
    m_host.SetDriver(this);
    m_host.SetDpi(dpi);
    m_host.SetViewSize(viewSize);
}

// The destructor belongs here, where App is a complete type. Deleting a null pointer is harmless
// if Run was never called.
CScriptRunner::~CScriptRunner() {
    delete m_app;
}

bool CScriptRunner::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::error_code ec;
    // The script's own folder becomes the base for the relative paths in it, whatever the current
    // directory is.
    std::string folder =
        std::filesystem::absolute(path, ec).lexically_normal().parent_path().string();
    return Parse(ss.str(), folder, error);
}

// Checks the form of each line but not whether it stands in the right place, which shows only when
// the script runs. It stops at the first bad line and names its number; the lines before it stay
// stored.
bool CScriptRunner::Parse(const std::string& text, const std::string& folder, std::string& error) {
    m_folder = folder;
    m_host.SetBaseFolder(folder);
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank lines and comments are counted too, so the numbers in messages match the script.
        ++number;
        // The script is read in binary, so a line ending of CR LF leaves the CR behind.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t b = raw.find_first_not_of(" \t");
        if (b == std::string::npos || raw[b] == '#') continue;
        std::string body = raw.substr(b);
        CScriptLine line;
        line.number = number;
        std::size_t sp = body.find(' ');
        line.verb = body.substr(0, sp);
        // Everything after the first space is kept exactly, since paths and texts may contain
        // spaces; words holds the same part split at white space.
        std::string rest = sp == std::string::npos ? std::string() : body.substr(sp + 1);
        line.words = SplitWords(rest);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // Only an argument that is quoted from its first character is unquoted here. In a line
        // such as set 5 "a b" the argument starts with 5, so the quotes remain for RunInDialog to
        // handle.
        if (!UnquoteText(rest, line.text)) return fail("bad quoted text");
        const std::string& v = line.verb;
        const auto& w = line.words;
        int n = 0;
        // Only tests the words; n is overwritten and not used. The later ToInt calls that ignore
        // their result rely on this check.
        auto needInts = [&](std::size_t from, std::size_t count) {
            if (w.size() < from + count) return false;
            for (std::size_t i = from; i < from + count; ++i)
                if (!ToInt(w[i], n)) return false;
            return true;
        };
        bool ok = true;
        if (v == "setting")
            ok = w.size() >= 2;
        else if (v == "start")
            ok = true;
        else if (v == "command")
            ok = w.size() == 1 && needInts(0, 1);
        else if (v == "key")
            ok = !w.empty();
        else if (v == "mouse")
            ok = w.size() == 3 &&
                 (w[0] == "down" || w[0] == "up" || w[0] == "move" || w[0] == "dblclick") &&
                 needInts(1, 2);
        else if (v == "resize")
            ok = w.size() == 2 && needInts(0, 2);
        else if (v == "exit" || v == "ok" || v == "cancel" || v == "close")
            ok = w.empty();
        else if (v == "file")
            ok = !w.empty();
        else if (v == "message")
            ok = w.size() == 1 && AnswerCode(w[0]) != 0;
        else if (v == "dialog")
            ok = w.size() == 1 && needInts(0, 1);
        else if (v == "set")
            ok = !w.empty() && needInts(0, 1);
        else if (v == "check")
            ok = w.size() == 2 && needInts(0, 1) && (w[1] == "0" || w[1] == "1");
        else if (v == "radio" || v == "click")
            ok = w.size() == 1 && needInts(0, 1);
        else if (v == "select")
            ok = w.size() == 2 && needInts(0, 2);
        else if (v == "dblclick")
            ok = (w.size() == 1 || w.size() == 2) && needInts(0, w.size());
        else if (v == "print") {
            static const std::set<std::string> kPrints = {"board",    "drills", "file",
                                                          "doc",      "status", "enabled",
                                                          "settings", "view",   "dialog"};
            // "file" needs a path and "enabled" at least one command id, all of them numbers;
            // extra words after the other subjects are ignored.
            ok = !w.empty() && kPrints.count(w[0]) && (w[0] != "file" || w.size() >= 2) &&
                 (w[0] != "enabled" || (w.size() >= 2 && needInts(1, w.size() - 1)));
        } else
            return fail("unknown action '" + v + "'");
        if (!ok) return fail("bad arguments for '" + v + "'");
        m_lines.push_back(std::move(line));
    }
    return true;
}

// Absolute paths, and all paths when no folder is set, come back unchanged. With the folder /a/b,
// the path ../c.txt becomes /a/c.txt.
std::string CScriptRunner::Resolve(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.is_absolute() || m_folder.empty()) return path;
    return (std::filesystem::path(m_folder) / p).lexically_normal().string();
}

// Looks at the next line without consuming it; null means the script has ended. The pointers stay
// good during a run because m_lines grows only in Parse.
const CScriptLine* CScriptRunner::Peek() const {
    return m_next < m_lines.size() ? &m_lines[m_next] : nullptr;
}

// The folder and the file are set before InitInstance, so they are in place when start-up runs.
// After a failure m_app remains, so print lines still have an application to ask.
void CScriptRunner::Start(const std::string& file) {
    m_started = true;
    m_app = new App;
    m_app->app.SetCurrentFolder(m_folder);
    m_app->app.SetCommandLineFile(file.empty() ? std::string() : Resolve(file));
    if (!m_app->app.InitInstance()) {
        m_host.Print("start-up failed");
        m_startFailed = true;  // the program ends without a main window
    }
}

// Expects all settings first, then an optional "start". Without one the application starts with no
// file. The result is kUnanswered if an error was recorded and kOk otherwise.
int CScriptRunner::Run() {
    // Settings go into the store before start-up.
    while (const CScriptLine* line = Peek()) {
        if (line->verb != "setting") break;
        // The value is everything after the setting's name, so it may contain spaces.
        std::string value = line->text.substr(line->text.find(' ') + 1);
        m_host.MemoryProfile().m_values[std::string(kSettingsGroup) + "/" + line->words[0]] = value;
        ++m_next;
    }
    if (const CScriptLine* line = Peek(); line && line->verb == "start") {
        ++m_next;
        Start(line->text);
    } else {
        Start("");
    }
    while (const CScriptLine* line = Peek()) {
        // Must come before the call: a command may open a dialog whose answers are read from the
        // following lines.
        ++m_next;
        RunTopLevel(*line);
    }
    return m_scriptError || m_host.HadError() ? kUnanswered : kOk;
}

// Expects m_next to be past the given line already. After an unwanted "dialog", the lines set, ok
// and print dialog are dropped with it, but print board stops the skipping because it makes sense
// outside a dialog.
void CScriptRunner::SkipAnswer(const CScriptLine& line) {
    m_host.Error("line " + std::to_string(line.number) + ": an answer nobody asked for: " +
                 line.verb + (line.text.empty() ? "" : " " + line.text));
    if (line.verb == "dialog")  // and the actions meant for it
        while (const CScriptLine* next = Peek()) {
            if (!kDialogVerbs.count(next->verb) && next->verb != "print") break;
            if (next->verb == "print" && next->words[0] != "dialog") break;
            ++m_next;
        }
}

// Needs the application that Start created. Prints are handled before the check for an ended
// program, so a script can still inspect the results after an exit.
void CScriptRunner::RunTopLevel(const CScriptLine& line) {
    const std::string& v = line.verb;
    CTeboApp& app = m_app->app;
    if (kAnswerVerbs.count(v)) return SkipAnswer(line);
    if (kDialogVerbs.count(v) || v == "setting" || v == "start") {
        m_host.Error("line " + std::to_string(line.number) + ": '" + v + "' outside its place");
        return;
    }
    if (v == "print") {
        RunPrint(line, nullptr);
        return;
    }
    if (app.HasExited() || m_startFailed) {
        m_host.Error("line " + std::to_string(line.number) + ": the program has ended");
        return;
    }
    if (v == "command") {
        int id = 0;
        ToInt(line.words[0], id);
        if (!app.DoCommand(id)) m_host.Print("disabled " + std::to_string(id));
    } else if (v == "key") {
        int id = AcceleratorCommand(line.text);
        // Zero means the key belongs to no command, and then nothing happens.
        if (id != 0 && !app.DoCommand(id)) m_host.Print("disabled " + std::to_string(id));
    } else if (v == "mouse") {
        int x = 0, y = 0;
        ToInt(line.words[1], x);
        ToInt(line.words[2], y);
        CView* view = app.GetView();
        // Kept between lines, so a "move" that follows a "down" reaches the view as a drag with
        // the button held.
        bool& buttonDown = m_buttonDown;
        const std::string& what = line.words[0];
        if (what == "down") {
            buttonDown = true;
            view->OnLButtonDown(MK_LBUTTON, CPoint{x, y});
        } else if (what == "up") {
            buttonDown = false;
            // The flags are 0 because the button is already up when this message arrives.
            view->OnLButtonUp(0, CPoint{x, y});
        } else if (what == "move") {
            view->OnMouseMove(buttonDown ? MK_LBUTTON : 0, CPoint{x, y});
        } else {
            view->OnLButtonDblClk(MK_LBUTTON, CPoint{x, y});
        }
    } else if (v == "resize") {
        int w = 0, h = 0;
        ToInt(line.words[0], w);
        ToInt(line.words[1], h);
        if (CHeadlessView* view = m_host.View()) view->Resize(CSize{w, h});
    } else if (v == "exit") {
        // OnAppExit can refuse, and then the application keeps running and the next lines still
        // apply.
        if (app.OnAppExit()) app.ExitInstance();
    }
}

// The dialog is null when called from the top level. Both callers ignore the result; false means
// there was nothing to print.
bool CScriptRunner::RunPrint(const CScriptLine& line, CHeadlessDialog* dialog) {
    const std::string& what = line.words[0];
    CTeboDoc* doc = TheDocument();
    CTeboApp& app = m_app->app;
    if (what == "dialog") {
        if (!dialog) {
            m_host.Error("line " + std::to_string(line.number) + ": no dialog is open");
            return false;
        }
        m_host.Print("dialog " + std::to_string(dialog->Dialog().TemplateId()));
        for (const std::string& s : dialog->Describe()) m_host.Print(s);
    } else if (what == "board") {
        if (!doc) return false;
        const CPcb& pcb = *doc->m_pPcb;
        std::ostringstream o;
        o << "board bounds " << pcb.m_minX << ' ' << pcb.m_minY << ' ' << pcb.m_maxX << ' '
          << pcb.m_maxY << " sets " << pcb.GetCount();
        m_host.Print(o.str());
        for (const CHoleSet* s : pcb) {
            m_host.Print(SetLine(*s));
            for (const CHole* h : *s)
                m_host.Print("  " + std::to_string(h->m_x) + " " + std::to_string(h->m_y) +
                             (h->IsSelected() ? " S" : ""));
        }
    } else if (what == "drills") {
        if (!doc) return false;
        for (const CDrill* d : *doc->m_pDrills)
            m_host.Print("T" + std::to_string(d->m_tool) + " " + std::to_string(d->m_diameter));
    } else if (what == "file") {
        // The path is all the text after the word "file", so it may contain spaces. Reading in
        // binary shows the line endings as they are stored.
        std::string path = Resolve(line.text.substr(line.text.find(' ') + 1));
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            m_host.Print("no file " + path);
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        m_host.Print(QuoteBytes(ss.str()));
    } else if (what == "doc") {
        if (!doc) return false;
        CFrameWnd* frame = app.GetMainWnd();
        std::ostringstream o;
        o << "doc caption " << QuoteText(frame ? frame->GetWindowText() : "") << " path "
          << QuoteText(doc->GetPathName()) << " data " << QuoteText(doc->m_dataPath) << " drills "
          << QuoteText(doc->m_drillPath) << " modified " << doc->IsModified() << " dataModified "
          << doc->m_dataModified << " drillsModified " << doc->m_drillsModified << " zoom "
          << doc->m_zoom << " undo " << doc->m_pUndoPcb->GetCount();
        m_host.Print(o.str());
    } else if (what == "status") {
        CHeadlessFrame* frame = m_host.Frame();
        m_host.Print("status " + QuoteText(frame ? frame->GetPaneText(1) : "") + " " +
                     QuoteText(frame ? frame->GetPaneText(2) : ""));
    } else if (what == "enabled") {
        for (std::size_t i = 1; i < line.words.size(); ++i) {
            int id = 0;
            ToInt(line.words[i], id);
            m_host.Print(line.words[i] + (app.IsCommandEnabled(id) ? " on" : " off"));
        }
    } else if (what == "settings") {
        // As the store holds them after an exit; before it, as the exit would store them.
        CMemoryProfile scratch;
        CProfile* store = &m_host.MemoryProfile();
        // Before an exit the current settings are written to a temporary store, so that printing
        // them does not alter the real one. The run count is written separately.
        if (!app.HasExited()) {
            AppSettings().SaveSettings(scratch);
            scratch.WriteProfileInt(kSettingsGroup, "runCount", AppSettings().m_runCount);
            store = &scratch;
        }
        for (const char* name :
             {"backColor", "holeColor", "selColor", "autoDriLoad", "autoDriSave", "autoBackup",
              "multiColor", "undefSize", "cUnits", "runCount", "vicinity", "unifround"})
            m_host.Print(std::string(name) + " " +
                         store->GetProfileString(kSettingsGroup, name, ""));
    } else if (what == "view") {
        m_host.Print(ScriptViewInfo(app));
    }
    return true;
}

// Returns false without consuming anything when the next line is not a message answer, so that
// line stays available.
bool CScriptRunner::AnswerMessage(const std::string&, unsigned, int& answer) {
    const CScriptLine* line = Peek();
    if (!line || line->verb != "message") return false;
    ++m_next;
    answer = AnswerCode(line->words[0]);
    return true;
}

// The word "cancel" declines the dialog and leaves path untouched. Quoting it changes nothing, as
// the text is already unquoted; a file of that name can be given as ./cancel.
bool CScriptRunner::AnswerFile(const CFileDialogRequest&, std::string& path, bool& chosen) {
    const CScriptLine* line = Peek();
    if (!line || line->verb != "file") return false;
    ++m_next;
    chosen = line->text != "cancel";
    if (chosen) path = Resolve(line->text);
    return true;
}

// Takes over only if the next line names this dialog's template id; otherwise it consumes nothing.
// It returns true once the dialog has closed, and false if the script ends or reaches a top-level
// action while it is still open.
bool CScriptRunner::DriveDialog(CHeadlessDialog& dialog) {
    const CScriptLine* line = Peek();
    int id = 0;
    if (!line || line->verb != "dialog" || !ToInt(line->words[0], id) ||
        id != dialog.Dialog().TemplateId())
        return false;
    ++m_next;
    while (dialog.IsOpen()) {
        const CScriptLine* next = Peek();
        if (!next) return false;
        // An answer wanted by a message or file dialog opened from this one is consumed during
        // RunInDialog. One still found here was not asked for.
        if (kAnswerVerbs.count(next->verb)) {
            ++m_next;
            SkipAnswer(*next);
            continue;
        }
        if (!kDialogVerbs.count(next->verb) && next->verb != "print") return false;
        // Consumed before it runs, so that questions raised by the action find their answers on
        // the next line.
        ++m_next;
        if (next->verb == "print")
            RunPrint(*next, &dialog);
        else if (!RunInDialog(*next, dialog))
            m_host.Error("line " + std::to_string(next->number) + ": dialog " +
                         std::to_string(dialog.Dialog().TemplateId()) + " cannot '" + next->verb +
                         (next->text.empty() ? "" : " " + next->text) + "'");
    }
    return true;
}

// Parse has already checked the number and form of the words. False means the dialog refused the
// action, which DriveDialog reports.
bool CScriptRunner::RunInDialog(const CScriptLine& line, CHeadlessDialog& dialog) {
    const std::string& v = line.verb;
    const auto& w = line.words;
    int id = 0, n = 0;
    if (!w.empty()) ToInt(w[0], id);
    // Acts as a click on the button, so it fails if the dialog has no such button or it is
    // disabled; "close" needs no button.
    if (v == "ok") return dialog.Click(IDOK);
    if (v == "cancel") return dialog.Click(IDCANCEL);
    if (v == "close") {
        dialog.Close();
        return true;
    }
    if (v == "set") {
        std::size_t sp = line.text.find(' ');
        std::string raw = sp == std::string::npos ? std::string() : line.text.substr(sp + 1);
        std::string text;
        // The text after the control id may be quoted on its own.
        if (!UnquoteText(raw, text)) text = raw;
        return dialog.Set(id, text);
    }
    if (v == "check") return dialog.Check(id, w[1] == "1");
    if (v == "radio") return dialog.Radio(id);
    if (v == "select") return ToInt(w[1], n) && dialog.Select(id, n);
    if (v == "click") return dialog.Click(id);
    // Without an index, -1 leaves the list's selection as it is.
    if (v == "dblclick") return dialog.DblClick(id, w.size() > 1 && ToInt(w[1], n) ? n : -1);
    return false;
}

}  // namespace tebo
