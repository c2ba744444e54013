// The least that any program must do to read the entities of an ASCII DXF file: read its bytes, split them into
// groups, turn each number into a value, and hand each entity on as soon as its last group is read. The yardstick of
// the import, and the reading half of the floor program that turns a DXF file into a PDF.
#pragma once

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace zk::bench {

enum class PlainKind { Other, Line, Arc, Circle, Text };

// One entity as the floor knows it, in the file's units and degrees.
struct PlainEntity {
    PlainKind kind = PlainKind::Other;
    std::string_view layer, text;  // into the bytes
    double x = 0, y = 0, x2 = 0, y2 = 0;
    double radius = 0, height = 0, startAngle = 0, endAngle = 360;
};

// The whole file, or nothing when it cannot be read.
inline std::optional<std::string> ReadWholeFile(const char* name) {
    std::FILE* file = std::fopen(name, "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

class PlainDxfReader {
public:
    explicit PlainDxfReader(std::string_view bytes) : rest_(bytes) {}

    // Calls `take(entity)` for each entity of the ENTITIES section, in the order of the file.
    void ForEachEntity(const auto& take) {
        int code = 0;
        std::string_view value;
        bool inEntities = false, reading = false;
        PlainEntity entity;
        while (Next(code, value)) {
            if (code == 0) {
                if (reading) take(entity);
                if (value == "ENDSEC") inEntities = false;
                reading = inEntities;
                entity = PlainEntity{.kind = KindOf(value)};
                continue;
            }
            if (code == 2 && value == "ENTITIES") inEntities = true;
            if (reading) Take(entity, code, value);
        }
    }

private:
    static PlainKind KindOf(std::string_view name) {
        if (name == "LINE") return PlainKind::Line;
        if (name == "ARC") return PlainKind::Arc;
        if (name == "CIRCLE") return PlainKind::Circle;
        return name == "TEXT" ? PlainKind::Text : PlainKind::Other;
    }

    static double Real(std::string_view text) {
        double value = 0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    }

    static void Take(PlainEntity& entity, int code, std::string_view value) {
        switch (code) {
        case 1: entity.text = value; break;
        case 8: entity.layer = value; break;
        case 10: entity.x = Real(value); break;
        case 20: entity.y = Real(value); break;
        case 11: entity.x2 = Real(value); break;
        case 21: entity.y2 = Real(value); break;
        case 40: (entity.kind == PlainKind::Text ? entity.height : entity.radius) = Real(value); break;
        case 50: entity.startAngle = Real(value); break;
        case 51: entity.endAngle = Real(value); break;
        default: break;
        }
    }

    std::string_view Line() {
        const std::size_t end = rest_.find('\n');
        std::string_view line = rest_.substr(0, end);
        rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
        return line;
    }

    bool Next(int& code, std::string_view& value) {
        if (rest_.empty()) return false;
        const std::string_view codeText = Line();
        if (std::from_chars(codeText.data(), codeText.data() + codeText.size(), code).ec != std::errc{}) return false;
        value = Line();
        return true;
    }

    std::string_view rest_;
};

}  // namespace zk::bench
