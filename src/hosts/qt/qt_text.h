// Conversions between the core's UTF-8 strings and colours and their Qt counterparts.
#pragma once
#include <QColor>
#include <QString>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace tebo {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// 0x00BBGGRR as an opaque Qt pixel value (0xFFRRGGBB).
inline QRgb ToQRgb(COLORREF color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

inline COLORREF FromQRgb(QRgb pixel) {
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

}  // namespace tebo
