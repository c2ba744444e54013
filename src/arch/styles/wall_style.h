// A wall style: two to four parallel lines, how far apart they lie and how each is drawn.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "arch/styles/arch_style.h"

namespace zk {

struct WallStyleLine {
    bool inherit = true;  // it is drawn like the wall's entity, and not with its own look
    double offset = 0;    // from the line before it
    TEntityStyleRec look{.penFactor = DefaultLineSpacing};
};

class TWallStyleObj final : public ArchStyle {
public:
    static constexpr int FewestLines = 2;
    static constexpr int MostLines = 4;

    explicit TWallStyleObj(Drawing& drawing);

    void SetDefaults() override;
    StyleFields Fields() override;

    int NLines() const { return static_cast<int>(lines_.size()); }
    // Within the limits. New lines have the defaults.
    void SetNLines(int count);
    // From 0.
    WallStyleLine& LineAt(std::size_t index) { return lines_.at(index); }
    const WallStyleLine& LineAt(std::size_t index) const { return lines_.at(index); }

    // Each line's distance from the first, in the order of the lines. Asked for at every corner of every wall, so it
    // is kept without an allocation.
    class LineDepths {
    public:
        void Add(double depth) { depths_.at(count_++) = depth; }
        std::size_t size() const { return count_; }
        double operator[](std::size_t line) const { return depths_.at(line); }
        double back() const { return depths_.at(count_ - 1); }
        operator std::span<const double>() const { return std::span(depths_).first(count_); }

    private:
        std::array<double, MostLines> depths_{};
        std::size_t count_ = 0;
    };
    LineDepths Depths() const;
    double TotalWidth() const { return Depths().back(); }
    // A wall of it looks the same turned over about its centre, in plan and in 3D: a three-line wall's leaves meet
    // on its middle line, while a four-line wall's second leaf spans the cavity.
    bool Symmetric() const;

    // The WallJustification of new walls.
    int GetWallSide() const { return ValidSide(wallSide_); }
    void SetWallSide(int side) { wallSide_ = ValidSide(side); }

    bool capsIn = false;      // end caps are drawn like the last line, and not like the first
    bool openingsIn = false;  // likewise the sides of openings

private:
    std::int8_t ValidSide(int side) const;
    StyleFields HeadFields();
    void Normalise();

    void ReadFile(TZKIniFile& ini, const FilePath& file, TExternalLoadedFiles* loaded) override;
    void WriteFile(TZKIniFile& ini) const override;
    void SaveKindPart(StreamWriter& stream) const override;
    void LoadKindPart(StreamReader& stream) override;

    std::int8_t wallSide_ = -1;
    std::vector<WallStyleLine> lines_;
};

// The distance that a new line has from the one before it.
double DefaultWallOffset();

}  // namespace zk
