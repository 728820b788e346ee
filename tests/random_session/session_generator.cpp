/*
 * Writes the script of a random operator session and reads from transcripts which prompts a
 * command brings up. Generate seeds m_random, writes a start line, then a run of actions and often
 * an exit. Action looks up the prompts learned for a command and has AnswerPrompts write fitting
 * answers right after it. Every choice draws from m_random, so a seed repeats its script only
 * while the files, the prompts and the sequence of draws stay the same; one draw added or removed
 * shifts all that follow.
 */
#include "random_session/session_generator.h"

#include <climits>
#include <set>
#include <string_view>

#include "hosts/script/quote.h"
#include "resources/dialog_templates.h"
#include "resources/menu.h"
#include "resources/resource_ids.h"

namespace tebo::random_session {

namespace {

// Walks the menu depth first, a popup's items before the popup's own id. The set seen is shared by
// all levels, so a command that stands in two menus is listed once, at its first place. Items with
// id 0 are passed over.
void CollectCommands(const std::vector<CMenuItem>& items, std::set<int>& seen,
                     std::vector<int>& out) {
    for (const CMenuItem& item : items) {
        if (item.IsPopup()) CollectCommands(item.submenu, seen, out);
        if (item.id != 0 && seen.insert(item.id).second) out.push_back(item.id);
    }
}

// Reads the digits at the start of text and stops at the first other character: "161 x" gives 161,
// and text without a leading digit gives 0. The number has to fit an int.
int FirstNumber(std::string_view text) {
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

// Keeps only the prompts that the command itself raised. A dialog counts at depth 0, and whatever
// appears until its end belongs to it: the lines "dialog 161", "message ...", "end dialog 161",
// "file-dialog ..." give a Dialog prompt for 161 and a File prompt, but no Message.
std::vector<Prompt> TopLevelPrompts(const std::vector<std::string>& transcript) {
    std::vector<Prompt> out;
    int depth = 0;
    for (const std::string& line : transcript) {
        const std::string_view l(line);
        if (l.rfind("end dialog ", 0) == 0) {
            // A stray end line must not take depth below zero, or the tests for depth 0 would miss
            // the prompts that follow.
            if (depth > 0) --depth;
        } else if (l.rfind("dialog ", 0) == 0) {
            if (depth == 0) out.push_back({Prompt::Dialog, FirstNumber(l.substr(7))});
            ++depth;
        } else if (depth == 0 && l.rfind("file-dialog ", 0) == 0) {
            out.push_back({Prompt::File, 0});
        } else if (depth == 0 && l.rfind("message ", 0) == 0) {
            out.push_back({Prompt::Message, 0});
        }
    }
    return out;
}

// files must not be empty, because File draws an index from it.
SessionGenerator::SessionGenerator(std::vector<std::string> files, PromptsByCommand prompts)
    : m_files(std::move(files)), m_prompts(std::move(prompts)), m_commands(Commands()) {}

// Lists each command once, in the order of menu, toolbar and accelerators. Action picks from this
// list by index, so a change in its order or length changes what a seed produces.
std::vector<int> SessionGenerator::Commands() {
    std::set<int> seen;
    std::vector<int> out;
    CollectCommands(MainMenu(), seen, out);
    for (int id : ToolbarButtons())
        if (id != 0 && seen.insert(id).second) out.push_back(id);
    for (const CAccelerator& a : Accelerators())
        if (seen.insert(a.id).second) out.push_back(a.id);
    return out;
}

// Gives a number from 0 to n - 1. n must be positive, as the remainder by 0 is undefined.
int SessionGenerator::Pick(int n) {
    return static_cast<int>(m_random() % static_cast<std::uint64_t>(n));
}

// Chance(30) holds for the draws 0 to 29 out of 0 to 99. It uses up one draw whether it holds or
// not.
bool SessionGenerator::Chance(int percent) {
    return Pick(100) < percent;
}

std::string SessionGenerator::Text() {
    static const char* const kTexts[] = {
        "",
        "0",
        "1",
        "-1",
        "2",
        "5",
        "10",
        "100",
        "1000",
        "-0",
        "+5",
        "00007",
        "1,5",
        "2,5",
        "0.5",
        "1.2.3",
        "1e3",
        "1e308",
        "-1e308",
        "nan",
        "inf",
        "0x10",
        " 1",
        "1 ",
        " ",
        "abc",
        "č",
        "😀",
        "-",
        ",",
        ".",
        "2147483647",
        "2147483648",
        "-2147483648",
        "-2147483649",
        "4294967296",
        "99999999999999999999",
        "30000",
        "100000",
        "-100000",
        "65535",
        "32767",
        "-32768",
        "12a",
        "a12",
        "\t",
        "\\",
        "\"",
    };
    const int n = static_cast<int>(sizeof kTexts / sizeof kTexts[0]);
    // Six draws in ten take an entry of the table; the other four make a long run of nines, a long
    // run of one character, a number of up to seven digits or a small number.
    switch (Pick(10)) {
        case 0:
            return std::string(static_cast<std::size_t>(1 + Pick(3000)), '9');
        case 1:
            // Pick(5) reaches only the first five characters, which are one byte each; indexing
            // into the last one would yield half a character.
            return std::string(static_cast<std::size_t>(1 + Pick(3000)), "xX-,.č"[Pick(5)]);
        case 2:
            // The remainder is made signed before the subtraction, so that a remainder of 0
            // becomes -1000000 and does not wrap round. The range is -1000000 to 1000000.
            return std::to_string(static_cast<long long>(m_random() % 2000001) - 1000000);
        case 3:
            return std::to_string(Pick(200));
        default:
            return kTexts[Pick(n)];
    }
}

bool SessionGenerator::IsCountField(int dialogId, int controlId) {
    // The panel's numbers of motifs along X and Y: thousands of motifs make a board of
    // millions of holes, which every later command of the session then works through.
    return dialogId == 161 && (controlId == 1100 || controlId == 1102);
}

// No plain count here is above 12 except 2147483648, which is one more than a 32-bit int holds.
// The rest are empty, negative or oddly written entries.
std::string SessionGenerator::CountText() {
    static const char* const kCounts[] = {"",    "0",  "1",   "2",           "3",
                                          "4",   "12", "-1",  "-2147483648", "2147483648",
                                          "1,5", "x",  "1e2", " 2"};
    const int n = static_cast<int>(sizeof kCounts / sizeof kCounts[0]);
    return kCounts[Pick(n)];
}

// Five draws in eight fall in 0 to 899. The others go far out, to 39999 on either side of zero, or
// stay at -1, 0 or 1.
int SessionGenerator::Coordinate() {
    switch (Pick(8)) {
        case 0:
            return -Pick(40000);
        case 1:
            return Pick(40000);
        case 2:
            return Pick(3) - 1;
        default:
            return Pick(900);
    }
}

std::string SessionGenerator::File() {
    // Mostly a board that reads, so that the editing commands have holes to work on.
    static const char* const kBoards[] = {"board.drl", "real.drl", "link.drl"};
    if (Chance(50)) return kBoards[Pick(3)];
    // A name that stands several times in m_files is drawn that much more often, and the names in
    // kBoards can come up here again.
    return m_files[static_cast<std::size_t>(Pick(static_cast<int>(m_files.size())))];
}

void SessionGenerator::AnswerFile(std::string& out) {
    if (Chance(15))
        out += "file cancel\n";
    else
        out += "file " + File() + "\n";
}

void SessionGenerator::AnswerMessage(std::string& out) {
    static const char* const kAnswers[] = {"OK", "Yes", "No", "Cancel"};
    out += std::string("message ") + kAnswers[Pick(4)] + "\n";
}

// Writes the line that names the dialog, up to five random actions on its controls, indented below
// it, and then a command to close it. The controls come from the dialog's template, so the actions
// suit their kinds.
void SessionGenerator::AnswerDialog(std::string& out, int id, int depth) {
    out += "dialog " + std::to_string(id) + "\n";
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    const CDialogTemplate* tmpl = FindDialogTemplate(id);
    // Points into the template's own list. An id without a template leaves this empty, and the
    // loop below then writes no action.
    std::vector<const CControlTemplate*> controls;
    if (tmpl)
        for (const CControlTemplate& c : tmpl->controls)
            if (c.id > 0 && c.id != 1 && c.id != 2) controls.push_back(&c);
    const int actions = Pick(6);
    for (int i = 0; i < actions && !controls.empty(); ++i) {
        const CControlTemplate& c =
            *controls[static_cast<std::size_t>(Pick(static_cast<int>(controls.size())))];
        const std::string id_ = std::to_string(c.id);
        switch (c.kind) {
            case CtrlKind::Edit:
                // The text may hold quotes, backslashes, tabs or only blanks, so it passes through
                // QuoteText before it joins the line.
                out += indent + "set " + id_ + " " +
                       QuoteText(IsCountField(id, c.id) ? CountText() : Text()) + "\n";
                break;
            case CtrlKind::ComboBox:
                // The index runs from -1 to 33, so it can lie before the first entry or past the
                // end of a shorter list.
                if (Chance(50))
                    out += indent + "set " + id_ + " " + QuoteText(Text()) + "\n";
                else
                    out += indent + "select " + id_ + " " + std::to_string(Pick(35) - 1) + "\n";
                break;
            case CtrlKind::ListBox:
                // A selection runs from -1 to 18, a double-click from 0 to 19.
                if (Chance(70))
                    out += indent + "select " + id_ + " " + std::to_string(Pick(20) - 1) + "\n";
                else
                    out += indent + "dblclick " + id_ + " " + std::to_string(Pick(20)) + "\n";
                break;
            case CtrlKind::CheckBox:
                out += indent + "check " + id_ + (Chance(50) ? " 0\n" : " 1\n");
                break;
            case CtrlKind::RadioButton:
                out += indent + "radio " + id_ + "\n";
                break;
            case CtrlKind::PushButton:
            case CtrlKind::DefPushButton:
            case CtrlKind::Static:
            case CtrlKind::Custom:
                out += indent + "click " + id_ + "\n";
                // A button may open a prompt of its own.
                if (depth < 2 && Chance(30)) {
                    // The answer functions write their line without an indent, so it has to be put
                    // in front here.
                    out += indent;
                    if (Chance(50))
                        AnswerMessage(out);
                    else
                        AnswerFile(out);
                }
                break;
            default:
                break;
        }
        if (Chance(10)) out += indent + "print dialog\n";
    }
    // One draw in five cancels, one closes, and three confirm.
    switch (Pick(5)) {
        case 0:
            out += indent + "cancel\n";
            break;
        case 1:
            out += indent + "close\n";
            break;
        default:
            out += indent + "ok\n";
            // A refused value brings a message, and the dialog stays open.
            if (Chance(50)) {
                out += indent + "message OK\n";
                out += indent + (Chance(50) ? "cancel\n" : "ok\n");
            }
    }
}

// Answers in the order in which the prompts were learned, since the script is a plain sequence of
// lines. With an empty list only the two extra answers at the end can come.
void SessionGenerator::AnswerPrompts(std::string& out, const std::vector<Prompt>& prompts,
                                     int depth) {
    for (const Prompt& p : prompts) {
        if (Chance(5)) continue;  // now and then a prompt finds no answer
        switch (p.kind) {
            case Prompt::File:
                AnswerFile(out);
                break;
            case Prompt::Message:
                AnswerMessage(out);
                break;
            case Prompt::Dialog:
                AnswerDialog(out, p.dialogId, depth);
                break;
        }
    }
    // Answers for what the program asks in this state but did not ask when it was learned.
    if (Chance(20)) AnswerMessage(out);
    if (Chance(10)) AnswerFile(out);
}

// Of 100 actions about 45 are commands, 10 keys, 30 mouse work, 5 resizes and 10 prints.
void SessionGenerator::Action(std::string& out) {
    const int what = Pick(100);
    if (what < 45) {
        const int id =
            m_commands[static_cast<std::size_t>(Pick(static_cast<int>(m_commands.size())))];
        out += "command " + std::to_string(id) + "\n";
        // A command without learned prompts is looked up with find, which adds no entry to the
        // map, and gets an empty list.
        auto it = m_prompts.find(id);
        AnswerPrompts(out, it == m_prompts.end() ? std::vector<Prompt>{} : it->second, 0);
    } else if (what < 55) {
        const std::vector<CAccelerator>& keys = Accelerators();
        const CAccelerator& a = keys[static_cast<std::size_t>(Pick(static_cast<int>(keys.size())))];
        out += "key " + std::string(a.keys) + "\n";
        // Prompts are learned by command, so a key is answered through the id of the command it
        // stands for.
        auto it = m_prompts.find(a.id);
        AnswerPrompts(out, it == m_prompts.end() ? std::vector<Prompt>{} : it->second, 0);
    } else if (what < 85) {
        static const char* const kMouse[] = {"down", "up", "move", "dblclick"};
        const int steps = 1 + Pick(4);
        for (int i = 0; i < steps; ++i) {
            const int kind = Pick(4);
            out += std::string("mouse ") + kMouse[kind] + " " + std::to_string(Coordinate()) + " " +
                   std::to_string(Coordinate()) + "\n";
            // A double-click on holes asks for a choice among them, then for one's parameters.
            if (kind == 3 && Chance(50)) {
                if (Chance(40)) AnswerDialog(out, IDD_HOLE_CHOICE, 0);
                AnswerDialog(out, IDD_HOLE, 0);
            }
        }
        if (Chance(10)) AnswerPrompts(out, {}, 0);
    } else if (what < 90) {
        // Width and height are drawn apart, each with one chance in ten of being only 0 to 2, so a
        // window can be flat in one direction alone.
        const int w = Chance(10) ? Pick(3) : Pick(2500);
        const int h = Chance(10) ? Pick(3) : Pick(1500);
        out += "resize " + std::to_string(w) + " " + std::to_string(h) + "\n";
    } else {
        static const char* const kPrints[] = {"board", "drills", "doc", "status", "view"};
        out += std::string("print ") + kPrints[Pick(5)] + "\n";
    }
}

std::string SessionGenerator::Generate(std::uint64_t seed) {
    // Seeding comes before the first draw, so the script does not depend on sessions generated
    // earlier with this object.
    m_random.seed(seed);
    std::string out = "# random session " + std::to_string(seed) + "\n";
    if (Chance(40)) out += "setting autoDriLoad 1\n";
    if (Chance(10)) out += "setting vicinity " + std::to_string(Pick(50)) + "\n";
    if (Chance(75)) {
        out += "start " + File() + "\n";
        if (Chance(30)) AnswerMessage(out);
    } else {
        out += "start\n";
    }
    // Gives 5 to 64 actions.
    const int actions = 5 + Pick(60);
    for (int i = 0; i < actions; ++i) Action(out);
    if (Chance(70)) {
        out += "exit\n";
        // Up to two messages are answered after the exit. Three sessions in ten have no exit line
        // and simply stop after their last action.
        for (int i = Pick(3); i > 0; --i) {
            AnswerMessage(out);
            if (Chance(30)) AnswerFile(out);
        }
    }
    return out;
}

}  // namespace tebo::random_session
