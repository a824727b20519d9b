/*
 * Reads colours leniently from hexadecimal text and writes them back in one strict form. Both
 * directions work on plain RGB, so opacity is lost on the way.
 */
#include "app/HexColor.h"

#include <QRgba64>

#include <cstdint>

namespace {

int hexDigitValue(QChar character)
{
    const char16_t code = character.unicode();
    if (code >= u'0' && code <= u'9')
        return code - u'0';
    if (code >= u'a' && code <= u'f')
        return code - u'a' + 10;
    if (code >= u'A' && code <= u'F')
        return code - u'A' + 10;
    return -1;
}

// 16-bit component to the 8-bit value of component × 255 cut toward zero (65535 = 255 × 257).
int truncatedByte(quint16 component)
{
    // 32768 / 257 gives 127, where rounding would give 128.
    return component / 257;
}

} // namespace

QColor colorFromHex(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Hashes go before blanks, so "# FF0000" reads as red.
    while (begin < end && text.at(begin) == QLatin1Char('#'))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char('#'))
        --end;
    while (begin < end && text.at(begin).isSpace())
        ++begin;
    // The prefix is skipped only before a hex digit; left in place, its "x" would end the number
    // at 0.
    if (end - begin > 2 && text.at(begin) == QLatin1Char('0')
        && (text.at(begin + 1) == QLatin1Char('x') || text.at(begin + 1) == QLatin1Char('X'))
        && hexDigitValue(text.at(begin + 2)) >= 0) {
        begin += 2;
    }
    // Wrapping past 64 bits keeps the low bits, which are the only ones used.
    std::uint64_t value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const int digit = hexDigitValue(text.at(i));
        if (digit < 0)
            break;
        value = (value << 4) | static_cast<std::uint64_t>(digit);
    }
    // Short text fills from the blue end: "FFF" is 0x000FFF, so red 0, green 15, blue 255. With
    // eight digits the first two fall away.
    return QColor::fromRgb(static_cast<int>((value >> 16) & 0xFF),
                           static_cast<int>((value >> 8) & 0xFF), static_cast<int>(value & 0xFF));
}

std::optional<QString> hexString(const QColor &color)
{
    if (!color.isValid())
        return std::nullopt;
    // Colours held in another model, such as HSV, are converted first; 16-bit components keep the
    // precision that the cut needs.
    const QRgba64 rgb = color.toRgb().rgba64();
    return QStringLiteral("#%1%2%3")
        .arg(truncatedByte(rgb.red()), 2, 16, QLatin1Char('0'))
        .arg(truncatedByte(rgb.green()), 2, 16, QLatin1Char('0'))
        .arg(truncatedByte(rgb.blue()), 2, 16, QLatin1Char('0'))
        .toUpper();
}
