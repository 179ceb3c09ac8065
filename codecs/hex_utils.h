#pragma once
// Hexadecimal and comma-field utilities of the main window's procedure interface.

#include <cstdint>
#include <string>

#include "codecs/message_shower.h"

namespace zor {

// "&H" prefix dropped, last eight characters (left-padded with zeros) read as an
// unsigned 32-bit hexadecimal number; 0 for anything that is not one.
std::uint32_t ConvertHex(const std::string& text);

// Whole text read as a hexadecimal number. At the first character that is no hex
// digit: shows "<TEXT IN UPPER CASE> is Not a valid hexadecimal number" titled
// "Hex_to_Dec" (OK, critical icon) through `shower` and returns 0.
std::int32_t HextoDec(const std::string& text, MessageShower& shower);

// Field `field` (0 = before the first comma) of a comma-separated text, or "NOT FOUND".
std::string Get_After_Comma(std::int16_t field, std::string text);

}  // namespace zor
