#pragma once

#include "curves/response/FilterType.h"
#include "curves/response/FrequencyGrid.h"

#include <array>
#include <cstdint>

namespace marlo {

// One second-order section and its curve on the frequency grid. The settings
// are plain fields; the curve is recomputed by ComputeResponse. Anyone who
// writes the curve directly goes through WritableResponse, which tells the
// block that its curve no longer matches its settings.
class FilterBlock {
public:
    float ShapeA = 0.0f;          // section coefficient a (types 11-16)
    float ShapeB = 0.0f;          // section coefficient b (types 13 and 16)
    std::uint8_t PhaseMode = 0;   // 0: Response holds dB, else phase units
    int Type = ToInt(FilterType::Flat);
    double Freq = 1000.0;         // centre, corner or cut-off in Hz
    double Gain = 0.0;            // dB, types 1-3 only
    double Q = 0.4;               // types 1-6 and 17 only

    const std::array<double, GridPoints>& Response() const { return response_; }
    double* WritableResponse()
    {
        computed_.valid = false;
        zero_ = false;
        ++revision_;
        return response_.data();
    }

    // True when the computed curve is 0 everywhere (flat, or a 0 dB band), so
    // that sums may skip it.
    bool IsZero() const { return zero_; }

    // Changes whenever the curve changes, by computation or by a direct write.
    std::uint64_t Revision() const { return revision_; }

private:
    friend void ComputeResponse(FilterBlock& block);

    struct Settings {
        bool valid = false;
        float a = 0, b = 0;
        std::uint8_t mode = 0;
        int type = 0;
        double freq = 0, gain = 0, q = 0;
        bool operator==(const Settings&) const = default;
    };
    Settings Current() const { return {true, ShapeA, ShapeB, PhaseMode, Type, Freq, Gain, Q}; }

    std::array<double, GridPoints> response_{};
    Settings computed_{};
    bool zero_ = false;
    std::uint64_t revision_ = 0;
};

} // namespace marlo
