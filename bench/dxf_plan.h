// The benchmark plan as a DXF file.
#pragma once

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <random>

#include "base/files/file_path.h"

namespace zk::bench {

// The mix of the benchmark plan in inches: of every twenty entities sixteen lines, two arcs, a circle and a text, on
// ten layers, on a sheet that grows with the count.
inline FilePath WriteDxfPlan(const FilePath& name, int count) {
    std::ofstream out(name);
    std::mt19937 random(1);
    const double side = std::sqrt(count) * 24;
    std::uniform_real_distribution<double> across(0, side), offset(-48, 48), radius(2, 18);
    out << "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < count; ++i) {
        const double x = across(random), y = across(random);
        const int kind = i % 20;
        const char* entity = kind < 16 ? "LINE" : kind < 18 ? "ARC" : kind < 19 ? "CIRCLE" : "TEXT";
        out << fmt::format("0\n{}\n8\nL{}\n10\n{:.4f}\n20\n{:.4f}\n", entity, i % 10, x, y);
        if (kind < 16) {
            out << fmt::format("11\n{:.4f}\n21\n{:.4f}\n", x + offset(random), y + offset(random));
        } else if (kind < 18) {
            out << fmt::format("40\n{:.4f}\n50\n0.0\n51\n90.0\n", radius(random));
        } else if (kind < 19) {
            out << fmt::format("40\n{:.4f}\n", radius(random));
        } else {
            out << fmt::format("40\n4.0\n1\nROOM {}\n", i);
        }
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return name;
}

}  // namespace zk::bench
