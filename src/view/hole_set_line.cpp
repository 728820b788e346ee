/*
 * Builds the text of one list line from its tool, diameter and hole count, the caller choosing the
 * separator and the count's width.
 */
#include "view/hole_set_line.h"

#include "operations/width_rule.h"
#include "platform/format.h"

namespace tebo {

std::string HoleSetDiameterText(int diameter) {
    if (diameter == -1) return ListField("?", FieldWidth(7, -1));
    // Integer division drops the tenths: 395 gives 39, where the information dialog's imperial
    // column rounds to 40.
    const int mils = diameter / 10;
    return ListField(Format("%d", mils), FieldWidth(7, mils));
}

std::string HoleSetLine(int tool, int diameter, long long holes) {
    return SetListLine(tool, HoleSetDiameterText(diameter), ' ', 12, holes);
}

std::string SetListLine(int tool, const std::string& diameterText, char separator, int countField,
                        long long holes) {
    return Format(" T%d\t%s%c", tool, diameterText.c_str(), separator) +
           ListField(Format("%lld", holes), FieldWidth(countField, holes));
}

}  // namespace tebo
