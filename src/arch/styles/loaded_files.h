// What was loaded into a drawing on behalf of a style, so that an edit that is given up leaves nothing behind.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/records/drawing.h"
#include "kernel/records/material.h"
#include "kernel/records/style.h"

namespace zk {

class TExternalLoadedFiles {
public:
    explicit TExternalLoadedFiles(Drawing& drawing) : drawing_(drawing) {}

    // The drawing's number for it. What the drawing lacks is loaded and noted.
    int UseLineType(std::string_view name);
    MaterialNumber UseMaterial(std::string_view file);
    // The solid line when the drawing has none of the name.
    std::uint8_t WinLineTypeIndex(std::string_view name) const;

    // Takes what was noted out of the drawing again, but for what these looks use.
    void KeepUsed(std::span<const TEntityStyleRec> looks);
    void ReleaseUnused() { KeepUsed({}); }
    // What is still loaded stays for good.
    void Clear();

private:
    Handle<Drawing> drawing_;
    std::vector<std::string> lineTypes_;
    std::vector<std::string> materials_;
};

}  // namespace zk
