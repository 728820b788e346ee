// What grbl 1.1 accepts in a line of G-code: the words of its G-code parser and no other,
// comments in parentheses or after a semicolon, printable ASCII, lines that fit its line
// buffer (79 characters). GrblFaults lists every line it would refuse, with the reason.
#pragma once
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tebo::test {

// Reads the programme line by line, each in two passes: the first drops comments and spaces and
// turns letters to upper case, the second splits what is left into words of a letter and a number
// and checks them. Nothing carries over between lines except the line count, which starts at 1.
// One line can add several faults, and a faulty line does not stop the next from being checked. An
// empty result means that no line was refused.
inline std::vector<std::string> GrblFaults(const std::string& bytes) {
    static const std::set<std::string> kG = {
        "0",    "1",  "2",    "3",    "4",    "10",   "17",   "18",   "19",   "20",
        "21",   "28", "28.1", "30",   "30.1", "38.2", "38.3", "38.4", "38.5", "40",
        "43.1", "49", "53",   "54",   "55",   "56",   "57",   "58",   "59",   "61",
        "80",   "90", "91",   "91.1", "92",   "92.1", "93",   "94"};
    static const std::set<std::string> kM = {"0", "1", "2", "30", "3", "4",
                                             "5", "7", "8", "9",  "56"};
    // These exclude one another within a line; G80 counts among them.
    static const std::set<std::string> kMotion = {"0",    "1",    "2",    "3", "38.2",
                                                  "38.3", "38.4", "38.5", "80"};
    static const std::string kLetters = "FGIJKLMNPRSTXYZ";
    std::vector<std::string> faults;
    std::stringstream lines(bytes);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the CR of a CRLF ending, which would otherwise count towards the length
        // and fail the ASCII check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto fault = [&](const std::string& why) {
            faults.push_back("line " + std::to_string(number) + " " + why + ": " + line);
        };
        // Measured before comments and spaces are dropped, so they count too: 79 characters pass,
        // 80 do not.
        if (line.size() > 79) fault("longer than 79 characters");
        std::string code;
        bool comment = false;
        for (char c : line) {
            const unsigned char u = static_cast<unsigned char>(c);
            if (u < 0x20 || u > 0x7e) {
                fault("byte outside printable ASCII");
                break;
            }
            // Tested before the semicolon, which is plain text inside parentheses. An inner '('
            // adds no depth: the first ')' ends the comment.
            if (comment) {
                if (c == '(') fault("nested comment");
                if (c == ')') comment = false;
                continue;
            }
            if (c == '(') {
                comment = true;
                continue;
            }
            if (c == ';') break;
            // "g01 x-5" becomes "G01X-5".
            if (c != ' ') code += static_cast<char>(std::toupper(u));
        }
        if (comment) fault("comment not closed");
        std::set<char> letters;
        int motions = 0;
        for (std::size_t i = 0; i < code.size();) {
            const char letter = code[i++];
            if (kLetters.find(letter) == std::string::npos) {
                fault(std::string("letter ") + letter + " not accepted");
                // Without a known letter there is no telling where the next word starts, so the
                // rest of the line is left.
                break;
            }
            std::size_t start = i;
            if (i < code.size() && (code[i] == '-' || code[i] == '+')) ++i;
            while (i < code.size() &&
                   (std::isdigit(static_cast<unsigned char>(code[i])) || code[i] == '.'))
                ++i;
            std::string value = code.substr(start, i - start);
            if (value.empty() || value == "-" || value == "+") {
                fault(std::string("no number after ") + letter);
                break;
            }
            // Leading zeros go before the lookup: G01 is looked up as "1", G00 as "0", while "0.5"
            // keeps its zero. G and M words skip the repeat check below, as one line may hold
            // several.
            if (letter == 'G' || letter == 'M') {
                while (value.size() > 1 && value[0] == '0' && value[1] != '.') value.erase(0, 1);
                if (!(letter == 'G' ? kG : kM).count(value))
                    fault(std::string(1, letter) + value + " not accepted");
                if (letter == 'G' && kMotion.count(value)) ++motions;
            } else if (!letters.insert(letter).second) {
                fault(std::string("word ") + letter + " repeated");
            }
        }
        // "G0 X1 G1 Y2" counts two, and so does G1 written twice.
        if (motions > 1) fault("two motion modes");
    }
    return faults;
}

}  // namespace tebo::test
