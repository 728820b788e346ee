/*
 * Parses a script completely and then plays it against the program, with one cursor, m_next,
 * moving over the lines. Parse checks each verb and its arguments against the tables below, and
 * the code that runs the lines relies on this: it looks up verbs and reads words without checking
 * again. Run stores the leading settings, starts the application and carries out the top-level
 * lines. When an action opens a prompt, the host calls back into this class as its driver, and the
 * answer is taken from the lines that follow the action. Load or Parse therefore has to succeed
 * before Run.
 */
#include "hosts/script/script_runner.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <new>
#include <ostream>
#include <sstream>

#include "app/tebo_app.h"
#include "document/tebo_doc.h"
#include "hosts/script/quote.h"
#include "model/drill_set.h"
#include "model/pcb.h"
#include "model/settings.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/program_identity.h"
#include "platform/view.h"
#include "resources/menu.h"
#include "view/script_view_info.h"

namespace tebo {

// The application is held behind a type that is defined here, so the class declaration can do
// without its definition.
struct CScriptRunner::App {
    CTeboApp app;
};

namespace {

// Accepts a whole word or nothing: "12a" and a number out of range are refused. from_chars takes
// no plus sign, so a leading one is skipped first. After a refusal v may have changed, as "12a"
// leaves 12 in it, so the result has to be tested before v is used.
bool ToInt(const std::string& s, int& v) {
    if (s.empty()) return false;
    const char* b = s.data();
    if (*b == '+') ++b;
    auto r = std::from_chars(b, s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Gives 0 for a word that is missing or no number. The argument checks have ruled this out for
// required numbers, so the actions do not test again.
int IntWord(const CScriptLine& line, std::size_t i) {
    int v = 0;
    if (i < line.words.size()) ToInt(line.words[i], v);
    return v;
}

std::vector<std::string> SplitWords(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// 0 stands for an unknown word, and MessageArgs refuses the line on it while the script is being
// parsed.
int AnswerCode(const std::string& w) {
    if (w == "OK") return IDOK;
    if (w == "Yes") return IDYES;
    if (w == "No") return IDNO;
    if (w == "Cancel") return IDCANCEL;
    return 0;
}

std::string SetLine(const CHoleSet& s) {
    std::ostringstream o;
    o << "set T" << s.m_tool << " holes " << s.GetCount() << " bounds " << s.m_minX << ' '
      << s.m_minY << ' ' << s.m_maxX << ' ' << s.m_maxY << " color " << GetRValue(s.m_color) << ','
      << GetGValue(s.m_color) << ',' << GetBValue(s.m_color) << " radius " << s.m_radius
      << " visible " << s.m_visible;
    return o.str();
}

// Argument checks.
using Words = std::vector<std::string>;

// Checks count words beginning at index from; the mouse check calls it with 1 and 2 to test words
// 1 and 2 behind the event name. Too few words is a refusal, so no index runs past the end.
bool Ints(const Words& w, std::size_t from, std::size_t count) {
    int n = 0;
    if (w.size() < from + count) return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (!ToInt(w[i], n)) return false;
    return true;
}
bool AnyArgs(const Words&) {
    return true;
}
bool NoArgs(const Words& w) {
    return w.empty();
}
bool SomeArgs(const Words& w) {
    return !w.empty();
}
bool OneInt(const Words& w) {
    return w.size() == 1 && Ints(w, 0, 1);
}
bool TwoInts(const Words& w) {
    return w.size() == 2 && Ints(w, 0, 2);
}
// The id alone is enough: the text is then empty, and DoSet types an empty text into the field.
bool IntThenText(const Words& w) {
    return !w.empty() && Ints(w, 0, 1);
}
bool NameAndValue(const Words& w) {
    return w.size() >= 2;
}
bool MouseArgs(const Words& w) {
    return w.size() == 3 &&
           (w[0] == "down" || w[0] == "up" || w[0] == "move" || w[0] == "dblclick") &&
           Ints(w, 1, 2);
}
bool MessageArgs(const Words& w) {
    return w.size() == 1 && AnswerCode(w[0]) != 0;
}
bool CheckArgs(const Words& w) {
    return w.size() == 2 && Ints(w, 0, 1) && (w[1] == "0" || w[1] == "1");
}
bool DblClickArgs(const Words& w) {
    return (w.size() == 1 || w.size() == 2) && Ints(w, 0, w.size());
}
// More than two words are allowed because the path may contain spaces.
bool FileArgs(const Words& w) {
    return w.size() >= 2;
}
// Word 0 is the name of the print form, so the numbers begin at 1 and at least one is needed.
bool IdsArgs(const Words& w) {
    return w.size() >= 2 && Ints(w, 1, w.size() - 1);
}

}  // namespace

// The place decides which function pointer is used: top for Place::Top, inDialog for
// Place::Dialog. Both are called without a null test, so an entry needs the one that matches its
// place. An inDialog function returns an empty string when it succeeded, "-" when it was refused
// without a reason, and otherwise the reason.
struct CScriptRunner::Verb {
    const char* name;
    Place place;
    bool (*args)(const Words&);
    void (CScriptRunner::*top)(const CScriptLine&) = nullptr;
    std::string (CScriptRunner::*inDialog)(const CScriptLine&, Scope&) = nullptr;
};

// The scope passed to print is null when the line stands outside a dialog.
struct CScriptRunner::PrintForm {
    const char* name;
    bool (*args)(const Words&);  // all words, the form's name first
    void (CScriptRunner::*print)(const CScriptLine&, const Scope*);
};

const std::vector<CScriptRunner::Verb>& CScriptRunner::Verbs() {
    using R = CScriptRunner;
    // Entries without a function are recognised by name elsewhere: settings and start in Run,
    // answers in the driver methods, and print through its own table of forms.
    static const std::vector<Verb> kVerbs = {
        {"setting", Place::Setup, NameAndValue},
        {"start", Place::Setup, AnyArgs},
        {"command", Place::Top, OneInt, &R::DoCommand},
        {"key", Place::Top, SomeArgs, &R::DoKey},
        {"mouse", Place::Top, MouseArgs, &R::DoMouse},
        {"resize", Place::Top, TwoInts, &R::DoResize},
        {"exit", Place::Top, NoArgs, &R::DoExit},
        {"file", Place::Answer, SomeArgs},
        {"message", Place::Answer, MessageArgs},
        {"dialog", Place::Answer, OneInt},
        {"set", Place::Dialog, IntThenText, nullptr, &R::DoSet},
        {"check", Place::Dialog, CheckArgs, nullptr, &R::DoCheck},
        {"radio", Place::Dialog, OneInt, nullptr, &R::DoRadio},
        {"select", Place::Dialog, TwoInts, nullptr, &R::DoSelect},
        {"click", Place::Dialog, OneInt, nullptr, &R::DoClick},
        {"dblclick", Place::Dialog, DblClickArgs, nullptr, &R::DoDblClick},
        {"ok", Place::Dialog, NoArgs, nullptr, &R::DoOk},
        {"cancel", Place::Dialog, NoArgs, nullptr, &R::DoCancel},
        {"close", Place::Dialog, NoArgs, nullptr, &R::DoClose},
        {"page", Place::Dialog, OneInt, nullptr, &R::DoPage},
        {"print", Place::Print, SomeArgs},
    };
    return kVerbs;
}

const std::vector<CScriptRunner::PrintForm>& CScriptRunner::PrintForms() {
    using R = CScriptRunner;
    static const std::vector<PrintForm> kForms = {
        {"dialog", AnyArgs, &R::PrintDialog},   {"board", AnyArgs, &R::PrintBoard},
        {"drills", AnyArgs, &R::PrintDrills},   {"file", FileArgs, &R::PrintFile},
        {"doc", AnyArgs, &R::PrintDoc},         {"status", AnyArgs, &R::PrintStatus},
        {"enabled", IdsArgs, &R::PrintEnabled}, {"settings", AnyArgs, &R::PrintSettings},
        {"view", AnyArgs, &R::PrintView},
    };
    return kForms;
}

// The pointer refers to the static table and stays valid. It is null for an unknown name, which
// Parse turns into an error; callers at run time dereference it directly.
const CScriptRunner::Verb* CScriptRunner::FindVerb(const std::string& name) {
    for (const Verb& v : Verbs())
        if (name == v.name) return &v;
    return nullptr;
}

bool UnquoteText(const std::string& raw, std::string& text) {
    if (raw.empty() || raw.front() != '"') {
        text = raw;
        return true;
    }
    text.clear();
    for (std::size_t i = 1; i < raw.size(); ++i) {
        char c = raw[i];
        // The closing quote has to be the last character: "a" followed by more text is refused.
        if (c == '"') return i + 1 == raw.size();
        if (c == '\\') {
            // A backslash as the last character has nothing to escape.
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

// Connects the host to this runner before any window exists: the view reads its client size when
// it is created, so the size has to be in place by then.
CScriptRunner::CScriptRunner(std::ostream& out, int dpi, CSize viewSize) : m_out(out) {
    m_host.SetEcho(&m_out);
    m_host.SetDriver(this);
    m_host.SetDpi(dpi);
    m_host.SetViewSize(viewSize);
}

CScriptRunner::~CScriptRunner() {
    // The application is destroyed in the body, before the members, so m_host is still there while
    // it shuts down.
    delete m_app;
}

bool CScriptRunner::Load(const std::string& path, std::string& error) {
    // Binary mode hands the bytes over unchanged; Parse removes the carriage returns itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::error_code ec;
    // The script's folder, made absolute and tidied, becomes the base for relative paths:
    // "/t/a/../s.txt" gives "/t".
    std::string folder =
        std::filesystem::absolute(path, ec).lexically_normal().parent_path().string();
    return Parse(ss.str(), folder, error);
}

// Stops at the first faulty line with its number in the error. No action is run while parsing, so
// a mistake near the end is found before the program has started.
bool CScriptRunner::Parse(const std::string& text, const std::string& folder, std::string& error) {
    m_folder = folder;
    m_host.SetBaseFolder(folder);
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages agree
        // with those an editor shows.
        ++number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        std::size_t b = raw.find_first_not_of(" \t");
        if (b == std::string::npos || raw[b] == '#') continue;
        std::string body = raw.substr(b);
        CScriptLine line;
        line.number = number;
        // The verb ends at the first space. What follows is kept in two forms: for "set 12 a  b"
        // the words are "12", "a" and "b", while the text "12 a  b" keeps both spaces.
        std::size_t sp = body.find(' ');
        line.verb = body.substr(0, sp);
        std::string rest = sp == std::string::npos ? std::string() : body.substr(sp + 1);
        line.words = SplitWords(rest);
        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        // Unquoting applies when the whole rest begins with a quote. In a line such as set 5 "a b"
        // the rest begins with the id, so the quotes stay for DoSet to handle.
        if (!UnquoteText(rest, line.text)) return fail("bad quoted text");
        const Verb* verb = FindVerb(line.verb);
        if (!verb) return fail("unknown action '" + line.verb + "'");
        bool ok = verb->args(line.words);
        // The general check for print has ensured a first word, so the form's name can be read.
        // The form then checks all the words, its own name included.
        if (ok && verb->place == Place::Print) {
            const auto& forms = PrintForms();
            auto form = std::find_if(forms.begin(), forms.end(),
                                     [&](const PrintForm& f) { return line.words[0] == f.name; });
            ok = form != forms.end() && form->args(line.words);
        }
        if (!ok) return fail("bad arguments for '" + line.verb + "'");
        m_lines.push_back(std::move(line));
    }
    return true;
}

// Paths are taken relative to the script and not to the working directory: in "/t/s", "../d/a.txt"
// becomes "/t/d/a.txt". An absolute path, or any path when there is no folder, is returned as it
// came.
std::string CScriptRunner::Resolve(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.is_absolute() || m_folder.empty()) return path;
    return (std::filesystem::path(m_folder) / p).lexically_normal().string();
}

// Looks at the next line without taking it; the caller advances m_next once it accepts the line. A
// line that one reader declines is thus left for the next reader.
const CScriptLine* CScriptRunner::Peek() const {
    return m_next < m_lines.size() ? &m_lines[m_next] : nullptr;
}

void CScriptRunner::Start(const std::string& file) {
    m_started = true;
    m_app = new App;
    m_app->app.SetCurrentFolder(m_folder);
    m_app->app.SetCommandLineFile(file.empty() ? std::string() : Resolve(file));
    // The cursor is already behind the start line, so prompts raised during initialisation take
    // their answers from the lines after it.
    if (!m_app->app.InitInstance()) {
        m_host.Print("start-up failed");
        m_startFailed = true;  // the program ends without a main window
    }
}

int CScriptRunner::Run() {
    // Settings go into the store before start-up.
    while (const CScriptLine* line = Peek()) {
        if (line->verb != "setting") break;
        ++m_next;
        const std::string& name = line->words[0];
        // A misspelt name is an error that shows in the exit code, yet the run continues with the
        // remaining lines.
        if (std::find(kSettingNames.begin(), kSettingNames.end(), name) == kSettingNames.end()) {
            // The program would never read it: the script would run with the default.
            std::string known;
            for (const char* n : kSettingNames) known += std::string(known.empty() ? "" : " ") + n;
            LineError(*line, "unknown setting '" + name + "'; the settings are: " + known);
            continue;
        }
        // Everything behind the first space is the value, so it may contain spaces itself.
        std::string value = line->text.substr(line->text.find(' ') + 1);
        m_host.MemoryProfile().m_values[std::string(kSettingsGroup) + "/" + name] = value;
    }
    // The start line may be left out; the application then starts without a file.
    if (const CScriptLine* line = Peek(); line && line->verb == "start") {
        ++m_next;
        Start(line->text);
    } else {
        Start("");
    }
    while (const CScriptLine* line = Peek()) {
        // The line is taken before it runs, because a prompt opened by the action looks for its
        // answer at the cursor and would otherwise find the action itself.
        ++m_next;
        try {
            RunTopLevel(*line);
        } catch (const std::bad_alloc&) {
            // What the window does with an event that runs out of memory: it says so and
            // the program goes on.
            ReportNoMemory();
        }
    }
    // One error anywhere is enough for kUnanswered, even though the lines after it were still run.
    return m_scriptError || m_host.HadError() ? kUnanswered : kOk;
}

void CScriptRunner::LineError(const CScriptLine& line, const std::string& what) {
    m_host.Error("line " + std::to_string(line.number) + ": " + what);
}

// Reports an answer that no prompt has asked for. For a dialog line it also passes over the
// actions that follow, which would otherwise each cause an error. After "dialog 5", the lines "set
// 3 x", "print dialog" and "ok" are skipped, and "command 7" or "print board" ends the skipping.
void CScriptRunner::SkipAnswer(const CScriptLine& line) {
    LineError(line, "an answer nobody asked for: " + line.verb +
                        (line.text.empty() ? "" : " " + line.text));
    if (line.verb == "dialog")  // and the actions meant for it
        while (const CScriptLine* next = Peek()) {
            const Place place = FindVerb(next->verb)->place;
            if (place != Place::Dialog && (place != Place::Print || next->words[0] != "dialog"))
                break;
            ++m_next;
        }
}

// Runs a line met while no dialog is being driven. Prints return from the switch, ahead of the
// test for an ended program, so they still work after an exit, while actions then report an error.
void CScriptRunner::RunTopLevel(const CScriptLine& line) {
    const Verb& verb = *FindVerb(line.verb);
    switch (verb.place) {
        case Place::Answer:
            return SkipAnswer(line);
        case Place::Dialog:
        case Place::Setup:
            return LineError(line, "'" + line.verb + "' outside its place");
        case Place::Print:
            return RunPrint(line, nullptr);
        case Place::Top:
            break;
    }
    if (m_app->app.HasExited() || m_startFailed) return LineError(line, "the program has ended");
    (this->*verb.top)(line);
}

void CScriptRunner::DoCommand(const CScriptLine& line) {
    const int id = IntWord(line, 0);
    // Any dialogs the command opens are driven to their end inside this call. A disabled command
    // is noted in the transcript but is no error.
    if (!m_app->app.DoCommand(id)) m_host.Print("disabled " + std::to_string(id));
}

void CScriptRunner::DoKey(const CScriptLine& line) {
    const int id = AcceleratorCommand(line.text);
    // A key without a command gives id 0 and does nothing, without a line in the transcript.
    if (id != 0 && !m_app->app.DoCommand(id)) m_host.Print("disabled " + std::to_string(id));
}

// The button state is remembered between lines, since a move has to carry MK_LBUTTON while a drag
// is going on. An up event passes 0 because the button is no longer held by then; a double click
// leaves the remembered state alone.
void CScriptRunner::DoMouse(const CScriptLine& line) {
    const CPoint at{IntWord(line, 1), IntWord(line, 2)};
    CView* view = m_app->app.GetView();
    const std::string& what = line.words[0];
    if (what == "down") {
        m_buttonDown = true;
        view->OnLButtonDown(MK_LBUTTON, at);
    } else if (what == "up") {
        m_buttonDown = false;
        view->OnLButtonUp(0, at);
    } else if (what == "move") {
        view->OnMouseMove(m_buttonDown ? MK_LBUTTON : 0, at);
    } else {
        view->OnLButtonDblClk(MK_LBUTTON, at);
    }
}

void CScriptRunner::DoResize(const CScriptLine& line) {
    if (CHeadlessView* view = m_host.View())
        view->Resize(CSize{IntWord(line, 0), IntWord(line, 1)});
}

void CScriptRunner::DoExit(const CScriptLine&) {
    // The exit can be refused, and the program then stays up for the lines that follow.
    if (m_app->app.OnAppExit()) m_app->app.ExitInstance();
}

// Parse has matched the first word with a form, so the loop finds one.
void CScriptRunner::RunPrint(const CScriptLine& line, const Scope* scope) {
    for (const PrintForm& form : PrintForms())
        if (line.words[0] == form.name) return (this->*form.print)(line, scope);
}

void CScriptRunner::PrintDialog(const CScriptLine& line, const Scope* scope) {
    if (!scope) return LineError(line, "no dialog is open");
    m_host.Print("dialog " + std::to_string(scope->id));
    // A scope holds either a sheet or a dialog, never both; a sheet's id is that of its caption,
    // so the active page is printed on a line of its own.
    if (scope->sheet) {
        CPropertySheet& sheet = scope->sheet->Sheet();
        const CPropertyPage* page = sheet.GetActivePage();
        m_host.Print("  caption " + QuoteText(sheet.Caption()));
        m_host.Print("  page " + std::to_string(page->TemplateId()) + " " +
                     QuoteText(page->TabText()));
    } else {
        m_host.Print("  caption " + QuoteText(scope->dialog->Caption()));
    }
    for (const std::string& s : scope->OnShow().Describe()) m_host.Print(s);
}

void CScriptRunner::PrintBoard(const CScriptLine&, const Scope*) {
    const CTeboDoc* doc = TheDocument();
    if (!doc) return;
    const CPcb& pcb = *doc->m_pPcb;
    std::ostringstream o;
    o << "board bounds " << pcb.m_minX << ' ' << pcb.m_minY << ' ' << pcb.m_maxX << ' '
      << pcb.m_maxY << " sets " << pcb.GetCount();
    m_host.Print(o.str());
    // Each set is followed by its holes, indented by two spaces; a selected hole at 100, 200 reads
    // "  100 200 S".
    for (const CHoleSet* s : pcb) {
        m_host.Print(SetLine(*s));
        for (const CHole* h : *s)
            m_host.Print("  " + std::to_string(h->m_x) + " " + std::to_string(h->m_y) +
                         (h->IsSelected() ? " S" : ""));
    }
}

void CScriptRunner::PrintDrills(const CScriptLine&, const Scope*) {
    const CTeboDoc* doc = TheDocument();
    if (!doc) return;
    for (const CDrill* d : *doc->m_pDrills) {
        std::ostringstream o;
        o << 'T' << d->m_tool << ' ' << d->m_diameter;
        m_host.Print(o.str());
    }
}

void CScriptRunner::PrintFile(const CScriptLine& line, const Scope*) {
    // Takes all that follows the word file, so spaces in the path are kept.
    const std::string path = Resolve(line.text.substr(line.text.find(' ') + 1));
    std::ifstream in(path, std::ios::binary);
    if (!in) return m_host.Print("no file " + path);
    std::stringstream ss;
    ss << in.rdbuf();
    // The whole file becomes one transcript line, with its line ends visible as \n or \r\n thanks
    // to the binary read.
    m_host.Print(QuoteBytes(ss.str()));
}

void CScriptRunner::PrintDoc(const CScriptLine&, const Scope*) {
    CTeboDoc* doc = TheDocument();
    if (!doc) return;
    CFrameWnd* frame = m_app->app.GetMainWnd();
    std::ostringstream o;
    o << "doc caption " << QuoteText(frame ? frame->GetWindowText() : "") << " path "
      << QuoteText(doc->GetPathName()) << " data " << QuoteText(doc->m_dataPath) << " drills "
      << QuoteText(doc->m_drillPath) << " modified " << doc->IsModified() << " dataModified "
      << doc->m_dataModified << " drillsModified " << doc->m_drillsModified << " zoom "
      << doc->m_zoom << " undo " << doc->m_pUndoPcb->GetCount();
    m_host.Print(o.str());
}

void CScriptRunner::PrintStatus(const CScriptLine&, const Scope*) {
    CHeadlessFrame* frame = m_host.Frame();
    // Before a frame exists both texts are printed as empty.
    m_host.Print("status " + QuoteText(frame ? frame->GetPaneText(1) : "") + " " +
                 QuoteText(frame ? frame->GetPaneText(2) : ""));
}

void CScriptRunner::PrintEnabled(const CScriptLine& line, const Scope*) {
    // Starts at 1 to pass over the form's name, and prints one line for each id.
    for (std::size_t i = 1; i < line.words.size(); ++i)
        m_host.Print(line.words[i] +
                     (m_app->app.IsCommandEnabled(IntWord(line, i)) ? " on" : " off"));
}

void CScriptRunner::PrintSettings(const CScriptLine&, const Scope*) {
    // As the store holds them after an exit; before it, as the exit would store them.
    CMemoryProfile scratch;
    // Saving into a scratch store lets a script look at the settings without changing what the
    // program's own store holds. The run count is written there by a separate call.
    CProfile* store = &m_host.MemoryProfile();
    if (!m_app->app.HasExited()) {
        AppSettings().SaveSettings(scratch);
        scratch.WriteProfileInt(kSettingsGroup, "runCount", AppSettings().m_runCount);
        store = &scratch;
    }
    // A setting absent from the store is printed with an empty value, so the list has the same
    // length each time.
    for (const char* name : kSettingNames)
        m_host.Print(std::string(name) + " " + store->GetProfileString(kSettingsGroup, name, ""));
}

void CScriptRunner::PrintView(const CScriptLine&, const Scope*) {
    m_host.Print(ScriptViewInfo(m_app->app));
}

// Takes the next line only if it is a message answer; any other line stays for its own reader, and
// the host reports the missing answer. Whether the button exists on this box is judged by the
// host.
bool CScriptRunner::AnswerMessage(const std::string&, unsigned, int& answer) {
    const CScriptLine* line = Peek();
    if (!line || line->verb != "message") return false;
    ++m_next;
    answer = AnswerCode(line->words[0]);
    return true;
}

bool CScriptRunner::AnswerFile(const CFileDialogRequest&, std::string& path, bool& chosen) {
    const CScriptLine* line = Peek();
    if (!line || line->verb != "file") return false;
    ++m_next;
    // The bare word cancels the dialog. A file of that name can still be chosen as "./cancel".
    chosen = line->text != "cancel";
    if (chosen) path = Resolve(line->text);
    return true;
}

bool CScriptRunner::DriveDialog(CHeadlessDialog& dialog) {
    Scope scope{dialog.Dialog().TemplateId(), &dialog, nullptr};
    return Drive(scope);
}

bool CScriptRunner::DriveSheet(CHeadlessSheet& sheet) {
    Scope scope{sheet.Sheet().CaptionId(), nullptr, &sheet};
    return Drive(scope);
}

// Plays the lines of one open window until it closes. The next line has to be a dialog line with
// this window's id; otherwise it is left unread and false makes the host close the window as
// cancelled.
bool CScriptRunner::Drive(Scope& scope) {
    const CScriptLine* line = Peek();
    int id = 0;
    if (!line || line->verb != "dialog" || !ToInt(line->words[0], id) || id != scope.id)
        return false;
    ++m_next;
    while (scope.IsOpen()) {
        const CScriptLine* next = Peek();
        if (!next) return false;
        const Verb& verb = *FindVerb(next->verb);
        // Such a line belongs after the dialog. It is not taken, so it still runs at the top level
        // once the host has closed the window.
        if (verb.place == Place::Top || verb.place == Place::Setup) return false;
        ++m_next;
        // A prompt opened by an action takes its answer while that action runs, so an answer met
        // here was wanted by none.
        if (verb.place == Place::Answer) {
            SkipAnswer(*next);
        } else if (verb.place == Place::Print) {
            RunPrint(*next, &scope);
        } else if (const std::string why = (this->*verb.inDialog)(*next, scope); !why.empty()) {
            LineError(*next, "dialog " + std::to_string(scope.id) + " cannot '" + next->verb +
                                 (next->text.empty() ? "" : " " + next->text) + "'" +
                                 (why == "-" ? "" : ": " + why));
        }
    }
    return true;
}

namespace {

// Turns a plain success flag into the reply Drive expects, with "-" for a refusal that has no
// reason to give.
std::string Done(bool done) {
    return done ? "" : "-";
}

}  // namespace

std::string CScriptRunner::DoSet(const CScriptLine& line, Scope& scope) {
    // Everything behind the id is the text, spaces included. Without a space there is none, and
    // the field is set to an empty text.
    const std::size_t sp = line.text.find(' ');
    const std::string raw = sp == std::string::npos ? std::string() : line.text.substr(sp + 1);
    std::string text;
    // The text after the control id may be quoted on its own.
    if (!UnquoteText(raw, text)) text = raw;
    const TypeResult result = scope.OnShow().Type(IntWord(line, 0), text);
    return result == TypeResult::Typed ? "" : TypeRefusal(result);
}

std::string CScriptRunner::DoCheck(const CScriptLine& line, Scope& scope) {
    return Done(scope.OnShow().Check(IntWord(line, 0), line.words[1] == "1"));
}

std::string CScriptRunner::DoRadio(const CScriptLine& line, Scope& scope) {
    return Done(scope.OnShow().Radio(IntWord(line, 0)));
}

std::string CScriptRunner::DoSelect(const CScriptLine& line, Scope& scope) {
    return Done(scope.OnShow().Select(IntWord(line, 0), IntWord(line, 1)));
}

std::string CScriptRunner::DoClick(const CScriptLine& line, Scope& scope) {
    return Done(scope.OnShow().Click(IntWord(line, 0)));
}

// A missing second word is passed as -1, because the 0 that IntWord would give could be taken for
// an index.
std::string CScriptRunner::DoDblClick(const CScriptLine& line, Scope& scope) {
    return Done(
        scope.OnShow().DblClick(IntWord(line, 0), line.words.size() > 1 ? IntWord(line, 1) : -1));
}

// A dialog's OK counts as refused when the click is. For a sheet the reply is empty in either
// case, and Drive goes on with the next line if the sheet is still open.
std::string CScriptRunner::DoOk(const CScriptLine&, Scope& scope) {
    // A sheet that refuses its OK stays open on the page that refused: no fault of the script.
    if (!scope.sheet) return Done(scope.dialog->Click(IDOK));
    scope.sheet->Sheet().PressOK();
    return "";
}

std::string CScriptRunner::DoCancel(const CScriptLine&, Scope& scope) {
    if (!scope.sheet) return Done(scope.dialog->Click(IDCANCEL));
    scope.sheet->Sheet().PressCancel();
    return "";
}

// A sheet treats the close box like Cancel, while a dialog has a Close of its own.
std::string CScriptRunner::DoClose(const CScriptLine&, Scope& scope) {
    if (scope.sheet)
        scope.sheet->Sheet().PressCancel();
    else
        scope.dialog->Close();
    return "";
}

// Pages are named by id and turned into an index first; a negative index means the sheet has no
// such page, and nothing is changed.
std::string CScriptRunner::DoPage(const CScriptLine& line, Scope& scope) {
    if (!scope.sheet) return "not a property sheet";
    CPropertySheet& sheet = scope.sheet->Sheet();
    const int index = sheet.FindPage(IntWord(line, 0));
    if (index < 0) return "no such page";
    // A page that refuses to be left has said why in a message box.
    sheet.SetActivePage(index);
    return "";
}

}  // namespace tebo
