#pragma once

#include "curves/response/FilterBlock.h"

#include <QColor>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace marlo {

class PlotCanvas;

// The curve model of one response plot: 48 filter blocks, their curves on the
// grid, the total curve, and what it hands to its plot control. The block
// index is also the id of the block's curve and marker on the control.
class Plot {
public:
    static constexpr int BlockCount = 48;
    static constexpr int BandBlockCount = 31; // 0..30
    static constexpr int HighPassBlock = 31;
    static constexpr int LowPassBlock = 32;
    static constexpr int TotalBlock = 33;
    static constexpr int FirstSectionBlock = 34; // 34..38, crossover scratch
    static constexpr int SectionBlockCount = 5;
    static constexpr int FirstOverlayBlock = 39; // 39..42

    // `draw` is not owned and may be null (nothing is drawn then).
    explicit Plot(PlotCanvas* draw);
    ~Plot();
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    PlotCanvas* Draw() const { return draw_; }
    // Block i; an index outside 0..47 is taken as the nearest block. Copy a
    // curve into a block through WritableResponse(), never past it.
    FilterBlock& Block(int i) { return *blocks_[Index(i)]; }
    const FilterBlock& Block(int i) const { return *blocks_[Index(i)]; }

    // Store the settings and recompute the block's curve (skipped when they did
    // not change). An index outside 0..47 is ignored.
    void SetBlock(int i, double gainDb, double freqHz, double q, int type);
    void SetBlock(int i, double gainDb, double freqHz, double q, FilterType type)
    {
        SetBlock(i, gainDb, freqHz, q, ToInt(type));
    }
    void SetShapedBlock(int i, double gainDb, double freqHz, double q, int type, float shapeA, float shapeB);
    void SetShapedBlock(int i, double gainDb, double freqHz, double q, FilterType type, float shapeA, float shapeB)
    {
        SetShapedBlock(i, gainDb, freqHz, q, ToInt(type), shapeA, shapeB);
    }

    // Marker of block i at height gainDb (not the block's own gain, so that a
    // bypassed band keeps its marker where it was set).
    void DrawBlockMarker(int i, float gainDb, int kind);
    // Sums blocks 0..32 into TotalBlock (phase folded into -18..18) and draws it
    // as curve 33. While a single block changes from one total to the next (a
    // drag), the others' sum is kept: the total then equals a fresh sum up to
    // rounding in the last bits.
    void DrawComposite(int colourIndex);
    void ComputeComposite();
    void ShowBlockCurve(int i, QColor colour);
    void HideBlockCurve(int id);
    // Selected-band texts and fill (kind = PeqType); show = false only hides them.
    void ShowSelectedBlock(int kind, int i, float gainDb, float q, bool show);

    // Switches every block between magnitude (0) and phase; recomputes nothing.
    void SetPhaseMode(std::uint8_t mode);
    std::uint8_t GetPhaseMode() const { return phaseMode_; }

    // Memo of the crossover cascade summed into `result`: current when it was
    // built in the same direction from the same sections, slope row, cut-off
    // and phase mode, and its curve has not changed since.
    struct CascadeKey {
        bool highPass = false;
        int firstBlock = 0;
        int row = 0;
        double cutoffHz = 0;
        bool operator==(const CascadeKey&) const = default;
    };
    bool CascadeIsCurrent(int result, const CascadeKey& key) const;
    void RememberCascade(int result, const CascadeKey& key);

    // Colour of the marker of block i and of the total curve of plot k.
    static QColor BandColor(int i);
    static QColor CurveColor(int k);

private:
    static int Index(int i) { return i < 0 ? 0 : (i >= BlockCount ? BlockCount - 1 : i); }
    static bool Valid(int i) { return i >= 0 && i < BlockCount; }

    PlotCanvas* draw_;
    std::uint8_t phaseMode_ = 0;
    std::array<std::unique_ptr<FilterBlock>, BlockCount> blocks_;

    struct CascadeMemo {
        bool valid = false;
        CascadeKey key;
        std::uint8_t mode = 0;
        std::uint64_t revision = 0;
    };
    std::array<CascadeMemo, BlockCount> cascades_{};

    // What the total was last summed from, and the sum of every block but one
    // (the one being dragged), so that a drag step reads two curves.
    struct CompositeMemo {
        bool valid = false;
        std::uint8_t mode = 0;
        std::array<std::uint64_t, LowPassBlock + 1> revisions{};
        std::uint64_t totalRevision = 0;
        int partialFor = -1;
        std::vector<double> partial;
    };
    CompositeMemo sum_;
};

} // namespace marlo
