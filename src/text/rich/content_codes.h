// Changes to formatted text that leave its other codes as they are written.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zk {

enum class Exchange : bool { Inbound, Outbound };

struct ExchangeMapping {
    std::span<const int, 256> colours;  // serves both directions
    double unitFactor = 1;              // units of the other file to one of the drawing
};

// Converts the colours and the absolute heights.
std::string ConvertContentCodeValues(std::string_view content, Exchange direction, const ExchangeMapping& mapping);

// An editor ends its last paragraph, just before the closing brace; stored content does not.
std::string WithoutLastParagraphCode(std::string_view content);

}  // namespace zk
