#include "io/drill_data_reader.h"

#include <cmath>
#include <cstring>
#include <string>

#include "io/line_excerpt.h"
#include "io/line_reader.h"
#include "platform/arith.h"
#include "platform/format.h"
#include "platform/message_box.h"

namespace tebo {

namespace {

// Position of the first c in line, or npos; memchr keeps the per-line search cheap.
std::size_t FindLetter(std::string_view line, char c) {
    const void* p = std::memchr(line.data(), c, line.size());
    return p ? static_cast<std::size_t>(static_cast<const char*>(p) - line.data())
             : std::string_view::npos;
}

// Reads optional white space and a number right after the letter at pos.
bool ReadNumberAfter(std::string_view line, std::size_t pos, double& value) {
    return ParseDouble(line.substr(pos + 1), value) != 0;
}

class CDrillDataReader {
  public:
    CDrillDataReader(CPcb& pcb, double coefficient, CHoleSet*& currentSet)
        : m_pcb(pcb), m_coefficient(coefficient), m_currentSet(currentSet) {}

    // False when the line was rejected (after its message was shown).
    bool ReadLine(std::string_view line, int lineNumber) {
        m_lineMessage.clear();
        bool ok = true;
        if (const std::size_t t = FindLetter(line, 'T'); t != std::string_view::npos)
            ok = ParseToolLine(line, t, lineNumber);
        // The coordinate part is examined even when the tool part was rejected.
        const std::size_t x = FindLetter(line, 'X');
        const std::size_t y = FindLetter(line, 'Y');
        if (x != std::string_view::npos || y != std::string_view::npos)
            ok = ParseCoordinateLine(line, x, y, lineNumber) && ok;
        return ok;
    }

  private:
    bool ParseToolLine(std::string_view line, std::size_t t, int lineNumber) {
        double number = 0.0;
        // A tool number that is not finite or does not fit an int is no whole number either.
        if (ReadNumberAfter(line, t, number) && FitsInt32(number) &&
            IsNearInteger(number, std::trunc(number))) {
            auto* set = new CHoleSet(TruncToInt32(number));
            m_pcb.AddTail(set);
            m_currentSet = set;
            return true;
        }
        ShowFormatError(lineNumber, line);
        return false;
    }

    // Each fault of a line is told once: when both its tool part and its coordinate part
    // are rejected as malformed, the one format message says it for both.
    void Report(std::string text) {
        if (text == m_lineMessage) return;
        AfxMessageBox(text, MB_ICONEXCLAMATION | MB_OK);
        m_lineMessage = std::move(text);
    }

    void ShowFormatError(int lineNumber, std::string_view line) {
        Report(Format("Chybný formát dat na řádku %d :\n\n", lineNumber) + QuotedLine(line));
    }

    bool ParseCoordinateLine(std::string_view line, std::size_t x, std::size_t y, int lineNumber) {
        bool given = false;
        double number = 0.0;
        if (x != std::string_view::npos && ReadNumberAfter(line, x, number)) {
            m_prevX = number * m_coefficient;
            given = true;
        }
        if (y != std::string_view::npos && ReadNumberAfter(line, y, number)) {
            m_prevY = number * m_coefficient;
            given = true;
        }
        if (!given) {
            ShowFormatError(lineNumber, line);
            return false;
        }
        if (!m_currentSet) {
            Report("Řádek XY před řádkem T");
            return false;
        }
        // Written so that NaN fails the test as well as infinities and values beyond it.
        const bool xInRange = m_prevX >= 0.0 && m_prevX <= 100000.0;
        const bool yInRange = m_prevY >= 0.0 && m_prevY <= 100000.0;
        if (!xInRange || !yInRange) {
            std::string text = Format("Hodnota mimo rozsah na řádku %d :\n\n", lineNumber);
            text += QuotedLine(line);
            text += Format("\n\nx koeficient %1f", m_coefficient);
            Report(text);
            return false;
        }
        m_currentSet->AddTail(new CHole(TruncToInt32(m_prevX), TruncToInt32(m_prevY)));
        return true;
    }

    CPcb& m_pcb;
    const double m_coefficient;
    CHoleSet*& m_currentSet;
    // The coordinates of the last line that gave them, already multiplied.
    double m_prevX = 0.0;
    double m_prevY = 0.0;
    // The last message the line being read has shown; empty while it has shown none.
    std::string m_lineMessage;
};

}  // namespace

bool IsNearInteger(double value, double reference) {
    return std::fabs(value - reference) < 0.01;
}

ReadError ReadDrillData(ILineSource& lines, CPcb& pcb, double coefficient, CHoleSet*& currentSet) {
    currentSet = nullptr;
    CDrillDataReader reader(pcb, coefficient, currentSet);
    const bool complete = ForEachLine(lines, [&](std::string_view line, int lineNumber) {
        return reader.ReadLine(line, lineNumber);
    });
    return complete ? ReadError::None : ReadError::Data;
}

ReadError ReadDrillData(std::string_view bytes, CPcb& pcb, double coefficient,
                        CHoleSet*& currentSet) {
    CLineReader lines(bytes);
    return ReadDrillData(lines, pcb, coefficient, currentSet);
}

}  // namespace tebo
