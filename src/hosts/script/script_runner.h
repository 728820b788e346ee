// tebo-script: runs the whole program on the headless host as a script says the operator
// does, and prints a transcript of everything the program shows.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "hosts/script/headless_host.h"

namespace tebo {

struct CScriptLine {
    int number = 0;                  // in the script file
    std::string verb;                // "command", "print", "set", ...
    std::vector<std::string> words;  // the words after the verb
    std::string text;                // the text argument (the rest after the verb, unquoted)
};

class CScriptRunner : public IPromptDriver {
  public:
    // Exit statuses.
    static constexpr int kOk = 0;
    static constexpr int kUnanswered = 1;
    static constexpr int kBadScript = 2;

    CScriptRunner(std::ostream& out, int dpi, CSize viewSize);
    ~CScriptRunner() override;

    // Reads a script; false (with a message in error) when it cannot be read or parsed.
    bool Load(const std::string& path, std::string& error);
    bool Parse(const std::string& text, const std::string& folder, std::string& error);
    // Runs the loaded script; the exit status.
    int Run();

    CHeadlessHost& Host() { return m_host; }

    // IPromptDriver
    bool AnswerMessage(const std::string& text, unsigned type, int& answer) override;
    bool AnswerFile(const CFileDialogRequest& request, std::string& path, bool& chosen) override;
    bool DriveDialog(CHeadlessDialog& dialog) override;
    bool DriveSheet(CHeadlessSheet& sheet) override;

    // The verbs of the language: where a line may stand, its arguments and what it does.
    enum class Place {
        Setup,   // before start-up
        Top,     // an action of the operator on the main window
        Answer,  // an answer to a prompt
        Dialog,  // inside a dialog
        Print,   // anywhere
    };
    struct Verb;
    struct PrintForm;
    // What the lines inside a dialog act on: a dialog, or a property sheet and its page on
    // show.
    struct Scope {
        int id = 0;
        CHeadlessDialog* dialog = nullptr;
        CHeadlessSheet* sheet = nullptr;
        bool IsOpen() const { return sheet ? sheet->IsOpen() : dialog->IsOpen(); }
        CHeadlessDialog& OnShow() const { return sheet ? *sheet->PageOnShow() : *dialog; }
    };

  private:
    const CScriptLine* Peek() const;
    std::string Resolve(const std::string& path) const;
    void Start(const std::string& file);
    void RunTopLevel(const CScriptLine& line);
    void SkipAnswer(const CScriptLine& line);
    void LineError(const CScriptLine& line, const std::string& what);
    // Acts inside a dialog or sheet whose answer line is next, until it closes.
    bool Drive(Scope& scope);

    // Actions of the operator on the main window.
    void DoCommand(const CScriptLine& line);
    void DoKey(const CScriptLine& line);
    void DoMouse(const CScriptLine& line);
    void DoResize(const CScriptLine& line);
    void DoExit(const CScriptLine& line);

    // Actions inside a dialog: "" when done, else why not ("-" for no reason to give).
    std::string DoSet(const CScriptLine& line, Scope& scope);
    std::string DoCheck(const CScriptLine& line, Scope& scope);
    std::string DoRadio(const CScriptLine& line, Scope& scope);
    std::string DoSelect(const CScriptLine& line, Scope& scope);
    std::string DoClick(const CScriptLine& line, Scope& scope);
    std::string DoDblClick(const CScriptLine& line, Scope& scope);
    std::string DoOk(const CScriptLine& line, Scope& scope);
    std::string DoCancel(const CScriptLine& line, Scope& scope);
    std::string DoClose(const CScriptLine& line, Scope& scope);
    std::string DoPage(const CScriptLine& line, Scope& scope);

    // The print forms.
    void RunPrint(const CScriptLine& line, const Scope* scope);
    void PrintDialog(const CScriptLine& line, const Scope* scope);
    void PrintBoard(const CScriptLine& line, const Scope* scope);
    void PrintDrills(const CScriptLine& line, const Scope* scope);
    void PrintFile(const CScriptLine& line, const Scope* scope);
    void PrintDoc(const CScriptLine& line, const Scope* scope);
    void PrintStatus(const CScriptLine& line, const Scope* scope);
    void PrintEnabled(const CScriptLine& line, const Scope* scope);
    void PrintSettings(const CScriptLine& line, const Scope* scope);
    void PrintView(const CScriptLine& line, const Scope* scope);

    static const std::vector<Verb>& Verbs();
    static const std::vector<PrintForm>& PrintForms();
    static const Verb* FindVerb(const std::string& name);

    std::ostream& m_out;
    CHeadlessHost m_host;
    std::vector<CScriptLine> m_lines;
    std::size_t m_next = 0;
    std::string m_folder;
    bool m_started = false;
    bool m_scriptError = false;
    bool m_buttonDown = false;
    bool m_startFailed = false;
    struct App;
    App* m_app = nullptr;
};

// A text argument: the rest of a line after one blank; in double quotes it keeps its blanks
// and takes the escapes \n, \t, \" and \\.
bool UnquoteText(const std::string& raw, std::string& text);

}  // namespace tebo
