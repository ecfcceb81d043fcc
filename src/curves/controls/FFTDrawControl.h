#pragma once
// What both response plot controls share: curves by id, linear or log axes,
// off-screen pages composed into one screen image, grid, labels, titles,
// band markers, the selected band's texts and translucent fill, one free text
// and one marker line. The two controls differ only in the protected hooks.
// The code lies in one file per concern: FFTDrawControl.cpp (curves by id,
// copying), ...Scaling, ...Properties, ...Layout, ...Axes, ...Pages,
// ...Overlays and ...Mouse.
#include "curves/controls/PlotEnums.h"
#include "curves/controls/TPaintPage.h"
#include "curves/controls/TPlotList.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace marlo {

// A font as a canvas holds it: face, size and colour together.
struct PlotFont
{
    QFont Font;
    QColor Color;
};

class FFTDrawControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MarkerCount = 50;
    static constexpr int CurvePoints = 4096;

    explicit FFTDrawControl(QWidget *parent = nullptr);
    ~FFTDrawControl() override;

    // --- plot data --------------------------------------------------------
    // True when a curve with the id existed (points replaced, colour and
    // style kept); the plot page is redrawn but not copied to the screen.
    bool FFTDraw(const double *x, const double *y, int n, int id, const QColor &colour, TMyPlotStyle style);
    bool FFTDraw(const double *y, int n, int id, const QColor &colour, TMyPlotStyle style);
    bool FFTDraw(const double *y, int n, double x0, double x1, int id, const QColor &colour, TMyPlotStyle style);
    bool RemovePlot(int id);
    bool SetPlotColor(const QColor &colour, int id);
    bool SetPlotStyle(TMyPlotStyle style, int id);
    bool GetPlotStyle(TMyPlotStyle &out, int id) const;
    bool GetPlotColor(QColor &out, int id) const;
    bool GetPlotNumPoints(int &out, int id) const;
    bool GetPlotX(double *out, int id) const;
    bool GetPlotY(double *out, int id) const;
    const TPlotList &PlotList() const { return *FPlotList; }

    // --- transforms -------------------------------------------------------
    double ScreenX(double x) const;  // data -> plot-page pixel
    double ScreenY(double y) const;
    double FFTScreenX(double x) const { return ScreenX(x); }
    double FFTScreenY(double y) const { return ScreenY(y); }
    double PlotX(double px) const;   // control pixel -> data
    double PlotY(double py) const;
    // Data x of a frequency in Hz on the plot's frequency grid.
    double FrequencyPosition(double hz) const;

    // --- scaling ----------------------------------------------------------
    void FindXMaxMin();
    void FindYMaxMin();
    void CalculateLogMaxMin();
    void CompareMaxMin();
    void SetXYMinMax(double xMin, double xMax, double yMin, double yMax);

    // --- plot area --------------------------------------------------------
    int GetPlotWidth() const { return FPlotPage.Bitmap.width(); }
    int GetPlotHeight() const { return FPlotPage.Bitmap.height(); }
    bool SetPlotWidth(int w);
    // Where the plot area lies on the control (control pixels).
    int GetPlotLeft() const { return FPlotPage.ScreenRect.left(); }
    int GetPlotTop() const { return FPlotPage.ScreenRect.top(); }

    // --- properties: drawing and scaling ----------------------------------
    bool GetAutoRedraw() const { return FAutoRedraw; }
    virtual void SetAutoRedraw(bool v);
    QColor GetColor() const { return FColor; }  // the background
    void SetColor(const QColor &c) { FColor = c; }
    QColor GetAxisColor() const { return FAxisColor; }
    virtual void SetAxisColor(const QColor &c);
    TMyAxisStyle GetAxisStyle() const { return FAxisStyle; }
    virtual void SetAxisStyle(TMyAxisStyle s);
    TMyAxisFormat GetXAxisFormat() const { return FXAxisFormat; }
    virtual void SetXAxisFormat(TMyAxisFormat f);
    TMyAxisFormat GetYAxisFormat() const { return FYAxisFormat; }
    virtual void SetYAxisFormat(TMyAxisFormat f);
    bool GetXAutoScale() const { return FXAutoScale; }
    virtual void SetXAutoScale(bool v);
    bool GetYAutoScale() const { return FYAutoScale; }
    virtual void SetYAutoScale(bool v);
    double GetXMin() const { return FXMin; }
    virtual void SetXMin(double v);
    double GetXMax() const { return FXMax; }
    virtual void SetXMax(double v);
    double GetYMin() const { return FYMin; }
    virtual void SetYMin(double v);
    double GetYMax() const { return FYMax; }
    virtual void SetYMax(double v);
    TFFTNumber GetFFTNuimber() const { return FFFTNuimber; }
    void SetFFTNuimber(TFFTNumber v) { FFFTNuimber = v; }
    TSampleRate GetSampleRate() const { return FSampleRate; }
    void SetSampleRate(TSampleRate v) { FSampleRate = v; }
    int GetPointSize() const { return FPointSize; }
    virtual void SetPointSize(int v);
    // The caller's number for the control (the channel of a channel plot).
    int GetTag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    // --- properties: grid and ticks ---------------------------------------
    bool GetShowHorzGrid() const { return FShowHorzGrid; }
    virtual void SetShowHorzGrid(bool v);
    bool GetShowVertGrid() const { return FShowVertGrid; }
    virtual void SetShowVertGrid(bool v);
    int GetNumHorzGrid() const { return FNumHorzGrid; }
    virtual void SetNumHorzGrid(int v);
    int GetNumVertGrid() const { return FNumVertGrid; }
    virtual void SetNumVertGrid(int v);
    QColor GetGridColor() const { return FGridColor; }
    virtual void SetGridColor(const QColor &c);
    bool GetShowHorzTicks() const { return FShowHorzTicks; }
    virtual void SetShowHorzTicks(bool v);
    bool GetShowVertTicks() const { return FShowVertTicks; }
    virtual void SetShowVertTicks(bool v);
    int GetHorzTickLength() const { return FHorzTickLength; }
    virtual void SetHorzTickLength(int v);
    int GetVertTickLength() const { return FVertTickLength; }
    virtual void SetVertTickLength(int v);

    // --- properties: labels, titles and fonts -----------------------------
    bool GetShowXLabel() const { return FShowXLabel; }
    virtual void SetShowXLabel(bool v);
    bool GetShowYLabel() const { return FShowYLabel; }
    virtual void SetShowYLabel(bool v);
    TStringFloatFormat GetXLabelFormat() const { return FXLabelFormat; }
    virtual void SetXLabelFormat(TStringFloatFormat f);
    TStringFloatFormat GetYLabelFormat() const { return FYLabelFormat; }
    virtual void SetYLabelFormat(TStringFloatFormat f);
    int GetXLabelPrecision() const { return FXLabelPrecision; }
    virtual void SetXLabelPrecision(int v);
    int GetYLabelPrecision() const { return FYLabelPrecision; }
    virtual void SetYLabelPrecision(int v);
    int GetXLabelDigits() const { return FXLabelDigits; }
    virtual void SetXLabelDigits(int v);
    int GetYLabelDigits() const { return FYLabelDigits; }
    virtual void SetYLabelDigits(int v);
    bool GetShowXTitle() const { return FShowXTitle; }
    virtual void SetShowXTitle(bool v);
    bool GetShowYTitle() const { return FShowYTitle; }
    virtual void SetShowYTitle(bool v);
    bool GetShowPlotTitle() const { return FShowPlotTitle; }
    virtual void SetShowPlotTitle(bool v);
    QString GetXTitle() const { return FXTitle; }
    virtual void SetXTitle(const QString &t);
    QString GetYTitle() const { return FYTitle; }
    virtual void SetYTitle(const QString &t);
    QString GetPlotTitle() const { return FPlotTitle; }
    virtual void SetPlotTitle(const QString &t);
    PlotFont GetPlotTitleFont() const { return FPlotTitleFont; }
    virtual void SetPlotTitleFont(const PlotFont &f);
    PlotFont GetAxisTitleFont() const { return FAxisTitleFont; }
    virtual void SetAxisTitleFont(const PlotFont &f);
    PlotFont GetAxisLabelFont() const { return FAxisLabelFont; }
    virtual void SetAxisLabelFont(const PlotFont &f);

    // --- properties: mouse ------------------------------------------------
    bool GetMouseControl() const { return FMouseControl; }
    void SetMouseControl(bool v) { FMouseControl = v; }
    bool GetShowCoordinates() const { return FShowCoordinates; }
    virtual void SetShowCoordinates(bool v);
    PlotFont GetMouseCoordFont() const { return FMouseCoordFont; }
    virtual void SetMouseCoordFont(const PlotFont &f);
    double GetMouseX() const { return FMouseX; }
    double GetMouseY() const { return FMouseY; }

    // Raises changed(); nothing in the control calls it.
    virtual void Change();

    // --- drawing ----------------------------------------------------------
    // The full repaint: layout when the size changed, every page, overlays.
    void Paint();
    // A repaint from code: the full repaint at once.
    void Repaint() { Paint(); }
    // Asks for a full repaint at the next paint event (the usual "repaint").
    void Invalidate();
    void Redraw();
    void DrawPlotsAndLabels();
    void DrawPlotsAndLabelsNoUpdate();
    void DrawAllPlots();
    void DrawOnePlot(const TPlotListMember *curve);
    void DrawGrid();
    void DrawTicks();
    void DrawAxis();
    void DrawXAxisLabels();
    void DrawYAxisLabels();
    void DrawTitles();
    void DrawMouseCoord();
    void ResizePaintPage();
    void UpdatePaintPage(TPaintPage &page);
    void RedrawScreen();
    void ClearPlot();

    // What the screen shows: the pages as last copied to it.
    const QImage &ScreenImage() const { return FScreen; }
    const TPaintPage &PlotPage() const
    {
        const_cast<FFTDrawControl *>(this)->ensurePlotPage();
        return FPlotPage;
    }
    const TPaintPage &XLabelPage() const { return FXLabelPage; }
    const TPaintPage &YLabelPage() const { return FYLabelPage; }

    // --- overlays ---------------------------------------------------------
    void DrawBlock(double y, double x, const QColor &colour, int index, bool hidden, int kind);
    void SetBlockPosition(double screenX, double screenY, int index);
    QPoint GetBlockPos(int index) const;
    void SetBlockParameter(int index, double freq, double gain, double q, int filterType);
    void DrawParam(int kind, double gain, double x, float freq, double q, const QColor &colour);
    // Writes a band's parameter texts onto the plot page at once; they stay
    // until the curves are redrawn. The selected band's texts are DrawParam's.
    void ShowParam(int kind, double gain, double x, float freq, double q, const QColor &colour);
    void DrawCurveFill(int kind, const double *y, int n);
    void SetCurveDisplay(bool show) { FCurveDisplay = show; }
    bool GetCurveDisplay() const { return FCurveDisplay; }
    void UpdateCurvePage() { UpdatePaintPage(FPlotPage); }
    void DrawTextA(int x, int y, int size, const QColor &colour, const QString &fontName, const QString &text);
    QString GetText() const { return FText; }
    // The marker line is always drawn red and one pixel wide; the colour
    // and size are taken for callers' sake only.
    void DrawLine(double x, const QColor &colour, bool marker);
    void SetLineSize(int /*size*/) {}

    // --- mouse entry points for a host ------------------------------------
    virtual void MouseDown1(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseMove1(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    virtual void MouseUp1(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void DblClick1();

signals:
    void changed();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // `buttons` are those held during the move (none for a move tracked
    // without a press).
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void doubleClicked();
    void painted();

protected:
    // --- what the two controls fill in ------------------------------------
    // Marker glyph of a kind: false when the kind draws nothing.
    struct Glyph
    {
        bool circle = false;
        QString text;
        int fontSize = 11;
        int dx = -3;
        int dy = -23;
    };
    virtual bool markerGlyph(int kind, int index, Glyph &out) const = 0;
    // The numbered band markers (kind 0 square, 1 circle) and the filter
    // squares "LPF" (2) and "HPF" (3) that both controls draw alike.
    static bool bandOrFilterGlyph(int kind, int index, Glyph &out);

    // Lines of the parameter texts: which text and its y offset from the
    // band's pixel. `selected` is the selected band's display, else the
    // show-all texts or a direct call.
    enum ParamText { ParamQ, ParamFreq, ParamGain, ParamTextCount };
    struct ParamLine
    {
        int which;
        int dy;
    };
    virtual std::vector<ParamLine> paramLines(int kind, double gain, bool selected) const = 0;
    // All three texts, above the band for a cut and below it for a boost.
    static std::vector<ParamLine> allParamLines(bool above);

    // Extra painting after a marker in the page update (show-all texts).
    virtual void afterMarkerPaint(QPainter &, int /*index*/) {}
    // Text of a y label value and the unit after it.
    virtual double yLabelScale() const { return 1.0; }
    virtual QString yLabelUnit() const { return QStringLiteral("dB"); }
    virtual void copyExtraProperties(const FFTDrawControl &) {}

    // --- for the controls' own painting -----------------------------------
    void showParam(QPainter &p, int kind, double gain, double x, float freq, double q, const QColor &colour,
                   bool selected);

    struct Marker
    {
        double X = 0, Y = 0;                     // data position
        double Freq = 0, Gain = 0, Q = 0, Type = 0;  // the band, for show-all texts
        QColor Color = Qt::black;
        QPoint Pos;                              // plot-page pixel
        bool Hidden = false;
        int Kind = 0;
    };
    std::array<Marker, MarkerCount> FBlocks;

    // The selected band's display.
    bool FCurveDisplay = false;
    int FCurveKind = 0;
    double FCurveGain = 0;
    double FCurveX = 0;
    float FCurveFreq = 0;
    double FCurveQ = 0;
    QColor FCurveColor = Qt::black;
    std::vector<double> FCurveY = std::vector<double>(CurvePoints, 0.0);

    // --- copying from another control of the same kind --------------------
    // (the typed public forms live in the two controls)
    void assignPlot(const FFTDrawControl &source);
    void assignPlotData(const FFTDrawControl &source);
    void appendPlotData(const FFTDrawControl &source);
    void assignPlotProperties(const FFTDrawControl &source);

    // --- how much a change redraws ----------------------------------------
    bool controlVisible() const;
    void redrawIfAuto();  // DrawPlotsAndLabels when AutoRedraw
    void fullRedrawIfAuto();
    void layoutAndFullRedraw();

    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    // FFTDrawControl.cpp, FFTDrawControlProperties.cpp
    TPlotListMember *findPlot(int id) const;  // null when no curve has the id
    void curvesChanged();   // a curve added or removed
    // Draws the plot page again when curves changed since it was last drawn:
    // a batch of curves handed over one after another costs one drawing.
    void ensurePlotPage();
    void curvesReplaced();  // the whole list copied from another control
    void redrawCurvesIfAuto();
    void rangeChanged();    // after a bound was set by hand

    // FFTDrawControlScaling.cpp
    double frequencyPositionOfLog(double log10Hz) const;

    // FFTDrawControlLayout.cpp
    bool layoutOnce();
    int nominalTextWidth(const QFont &font, int chars) const;
    int widestPiTextLength(TStringFloatFormat f, int precision, int digits) const;
    QString numberText(double v, TStringFloatFormat f, int precision, int digits) const;

    // FFTDrawControlAxes.cpp
    void gridYPositions(std::vector<int> &out) const;
    void gridXPositions(std::vector<int> &out, std::vector<bool> &decade) const;

    // FFTDrawControlPages.cpp
    void copyToScreen(const TPaintPage &page);
    std::vector<TPaintPage *> shownPages();  // the strips shown, then the plot page last

    // FFTDrawControlOverlays.cpp
    Marker *markerAt(int index);  // null outside 0..MarkerCount-1
    void paintOverlays(QPainter &p);
    void paintMarker(QPainter &p, const Glyph &g, QPoint at, const QColor &colour, int penWidth);
    void blockPaint(QPainter &p);
    void linePaint(QPainter &p);
    void textPaint(QPainter &p);
    void curveDisplayPaint(QPainter &p);

    // FFTDrawControlMouse.cpp
    void drawRubberBand();

    // Curves and properties.
    std::unique_ptr<TPlotList> FPlotList;
    bool FAutoRedraw = true;
    bool FPlotPageStale = false; // curves changed since the page was drawn
    QColor FColor = Qt::black;  // background
    QColor FAxisColor{0, 140, 0};
    TMyAxisStyle FAxisStyle = TMyAxisStyle::CenteredBox;
    TMyAxisFormat FXAxisFormat = TMyAxisFormat::Linear;
    TMyAxisFormat FYAxisFormat = TMyAxisFormat::Linear;
    bool FYAutoScale = true, FXAutoScale = true;
    double FYMax = 18, FYMin = -18, FXMax = 4130, FXMin = 1030;
    double FLogXMin = 0, FLogXMax = 1, FLogYMin = 0, FLogYMax = 1;
    TFFTNumber FFFTNuimber = TFFTNumber::n4096;
    TSampleRate FSampleRate = TSampleRate::n48000;
    int FPointSize = 2;
    int FTag = 0;

    // Grid and ticks.
    bool FShowVertGrid = true, FShowHorzGrid = true;
    int FNumVertGrid = 10, FNumHorzGrid = 11;
    bool FShowVertTicks = true, FShowHorzTicks = true;
    int FVertTickLength = 0, FHorzTickLength = 0;
    QColor FGridColor{0, 72, 0};

    // Labels, titles and the coordinate box.
    bool FShowXLabel = true, FShowYLabel = true, FShowCoordinates = true;
    int FXLabelPrecision = 4, FYLabelPrecision = 5, FXLabelDigits = 4, FYLabelDigits = 4;
    TStringFloatFormat FYLabelFormat = TStringFloatFormat::sffGeneral;
    TStringFloatFormat FXLabelFormat = TStringFloatFormat::sffGeneral;
    bool FShowXTitle = false, FShowYTitle = false, FShowPlotTitle = false;
    QString FXTitle = QStringLiteral("Frequency ");
    QString FYTitle = QStringLiteral("dB");
    QString FPlotTitle = QStringLiteral("Frequency Response");
    PlotFont FPlotTitleFont, FAxisTitleFont, FAxisLabelFont, FMouseCoordFont;

    // Mouse.
    bool FMouseControl = true;
    double FMouseX = 0, FMouseY = 0;
    int FLastMouseX = 0, FLastMouseY = 0, FZoomAnchorX = 0, FZoomAnchorY = 0;
    bool FPanning = false, FZooming = false, FRectZooming = false;
    std::optional<QRect> FZoomRect;  // the rubber band while one is dragged

    // Marker line.
    double FLineX = 0;
    bool FLineMarker = false;
    bool FLineVisible = false;

    // Free text.
    int FTextX = 0, FTextY = 0, FTextSize = 0;
    QString FTextFont, FText;
    QColor FTextColor;

    // Pages and the screen image they are composed into.
    TPaintPage FPlotPage, FXLabelPage, FYLabelPage, FXTitlePage, FYTitlePage, FPlotTitlePage,
        FRightMarginPage, FMouseCoordPage;
    QImage FScreen;
    int FLastWidth = 0, FLastHeight = 0;  // the size the pages were laid out for
    bool FFullPaintPending = true;
    bool FPaintedOnce = false;  // the screen image is kept up from the first full paint on
    // The grid, ticks and axis are drawn with the pen width the plot page was
    // left with: the curves' width after curves were drawn, 1 after a copy
    // to the screen.
    static constexpr int CurvePenWidth = 2;
    int FPlotPenWidth = 1;
};

} // namespace marlo
