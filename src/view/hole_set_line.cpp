/*
 * Builds the text line of a hole set: HoleSetLine makes a padded diameter column and passes it to
 * SetListLine, which joins it with the tool and the right-aligned count.
 */
#include "view/hole_set_line.h"

#include "platform/format.h"
#include "view/width_rule.h"

namespace tebo {

std::string HoleSetDiameterText(int diameter) {
    if (diameter == -1) return Format("%*c", FieldWidth(7, -1), '?');
    // Truncates, so 325 tenths become 32.
    const int mils = diameter / 10;
    return Format("%*d", FieldWidth(7, mils), mils);
}

std::string HoleSetLine(int tool, int diameter, long long holes) {
    return SetListLine(tool, HoleSetDiameterText(diameter), ' ', 12, holes);
}

std::string SetListLine(int tool, const std::string& diameterText, char separator, int countField,
                        long long holes) {
    return Format(" T%d\t%s%c%*lld", tool, diameterText.c_str(), separator,
                  FieldWidth(countField, holes), holes);
}

}  // namespace tebo
