/*
 * Records every call a plot makes on its canvas. Each call appends its name to calls, with the id
 * or index where one is passed, and stores the values it carried so that tests can check both the
 * order of calls and the final state. Curves are kept per id and markers per index. DrawBlock and
 * SetBlockParameter fill different fields of the same Marker, so either may come first. param,
 * fill and curveDisplay hold only the latest call's values.
 */
#pragma once

#include "curves/response/PlotCanvas.h"

#include <map>
#include <string>
#include <vector>

namespace marlo::test {

// Remembers what a plot handed to its control, in order.
class RecordingCanvas : public PlotCanvas {
public:
    struct Curve {
        std::vector<double> y;
        QColor colour;
    };
    struct Marker {
        double y = 0, x = 0;
        QColor colour;
        bool hidden = false;
        int kind = -1;
        double freq = 0, gain = 0, q = 0;
        int filterType = 0;
    };
    struct Param {
        int kind = -1;
        double gain = 0, x = 0;
        float freq = 0;
        double q = 0;
        QColor colour;
    };

    // Returns whether the id had been drawn before. The colour is taken only on the first draw,
    // while the points are replaced every time. For example, id 2 drawn red and then blue returns
    // true the second time and stays red.
    bool FFTDraw(const double* y, int n, int id, QColor colour) override
    {
        calls.push_back("FFTDraw " + std::to_string(id));
        const bool existed = curves.count(id) != 0;
        Curve& c = curves[id];
        c.y.assign(y, y + n);
        if (!existed)
            c.colour = colour;
        return existed;
    }
    // Returns true only when a curve with that id existed; the call is recorded either way.
    bool RemovePlot(int id) override
    {
        calls.push_back("RemovePlot " + std::to_string(id));
        return curves.erase(id) != 0;
    }
    void DrawBlock(double y, double x, QColor colour, int index, bool hidden, int kind) override
    {
        calls.push_back("DrawBlock " + std::to_string(index));
        // operator[] creates a default marker (kind -1, not hidden) for a new index, so the fields
        // SetBlockParameter sets stay at zero until it is called.
        Marker& m = markers[index];
        m.y = y;
        m.x = x;
        m.colour = colour;
        m.hidden = hidden;
        m.kind = kind;
    }
    void SetBlockParameter(int index, double freq, double gain, double q, int filterType) override
    {
        calls.push_back("SetBlockParameter " + std::to_string(index));
        Marker& m = markers[index];
        m.freq = freq;
        m.gain = gain;
        m.q = q;
        m.filterType = filterType;
    }
    void DrawParam(int kind, double gain, double x, float freq, double q, QColor colour) override
    {
        calls.push_back("DrawParam");
        param = {kind, gain, x, freq, q, colour};
    }
    void DrawCurveFill(int kind, const double* y, int n) override
    {
        calls.push_back("DrawCurveFill " + std::to_string(kind));
        fill.assign(y, y + n);
    }
    void SetCurveDisplay(bool show) override
    {
        calls.push_back(show ? "SetCurveDisplay 1" : "SetCurveDisplay 0");
        curveDisplay = show;
    }
    void UpdateCurvePage() override { calls.push_back("UpdateCurvePage"); }

    // Entries look like "FFTDraw 3", "SetCurveDisplay 1" or "UpdateCurvePage", in call order.
    std::vector<std::string> calls;
    std::map<int, Curve> curves;
    std::map<int, Marker> markers;
    Param param;
    std::vector<double> fill;
    bool curveDisplay = false;
};

} // namespace marlo::test
