#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Strict decoders for the 8-bit encodings spreadsheet programs write on Windows and older Macs.
// Each gives nothing when a byte has no character in that encoding, so a caller can try one
// encoding after another.
namespace EightBitText {

std::optional<QString> fromWindows1252(const QByteArray &bytes);
std::optional<QString> fromMacRoman(const QByteArray &bytes);
std::optional<QString> fromLatin1(const QByteArray &bytes);

} // namespace EightBitText
