// Random but well-formed operator sessions written as tebo-script scripts: commands, keys,
// mouse actions, resizes, and answers to the prompts the commands raise, with texts that an
// operator could type (empty, negative, huge, not digits at all).
#pragma once
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace tebo::random_session {

// A prompt a command raised when it was tried once: a file dialog, a message box, or a
// modal dialog with that resource id.
struct Prompt {
    enum Kind { File, Message, Dialog } kind;
    int dialogId = 0;
};

// The prompts each command raised, learned by running it.
using PromptsByCommand = std::map<int, std::vector<Prompt>>;

// The prompts a transcript shows outside of any dialog, in order.
std::vector<Prompt> TopLevelPrompts(const std::vector<std::string>& transcript);

class SessionGenerator {
  public:
    // files: the names (relative to the script) a file dialog may be answered with.
    SessionGenerator(std::vector<std::string> files, PromptsByCommand prompts);

    // The commands of the menu and the toolbar, without repetitions.
    static std::vector<int> Commands();

    // The script of the session with this seed; the same seed gives the same script.
    std::string Generate(std::uint64_t seed);

  private:
    void Action(std::string& out);
    void AnswerPrompts(std::string& out, const std::vector<Prompt>& prompts, int depth);
    void AnswerFile(std::string& out);
    void AnswerMessage(std::string& out);
    void AnswerDialog(std::string& out, int id, int depth);
    std::string File();
    std::string Text();
    static bool IsCountField(int dialogId, int controlId);
    std::string CountText();
    int Coordinate();
    int Pick(int n);  // 0 .. n-1
    bool Chance(int percent);

    std::vector<std::string> m_files;
    PromptsByCommand m_prompts;
    std::vector<int> m_commands;
    std::mt19937_64 m_random;
};

}  // namespace tebo::random_session
