/*
 * Declares the meter widget. Its Q_PROPERTY list exposes three per-group properties (a segment
 * count, an unlit colour named FirstColor and so on, and a lit colour named LFirstColor and so on)
 * plus Position, Max and Min. The group setters route through setGroupCount, setUnlitColor and
 * setLitColor, which rebuild or recolour FSegments. SetPosition decides which segments are lit.
 */
#pragma once
// Segmented level meter: a column of rectangles in three colour groups that
// light from the bottom up. With one segment it serves as a lamp.
#include <QColor>
#include <QFrame>
#include <vector>

namespace marlo {

class LProgressBar : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor FirstColor READ GetFirstColor WRITE SetFirstColor)
    Q_PROPERTY(QColor SecondColor READ GetSecondColor WRITE SetSecondColor)
    Q_PROPERTY(QColor ThirdColor READ GetThirdColor WRITE SetThirdColor)
    Q_PROPERTY(int FirstNum READ GetFirstNum WRITE SetFirstNum)
    Q_PROPERTY(int SecondNum READ GetSecondNum WRITE SetSecondNum)
    Q_PROPERTY(int ThirdNum READ GetThirdNum WRITE SetThirdNum)
    Q_PROPERTY(int Position READ GetPosition WRITE SetPosition)
    Q_PROPERTY(int Max READ GetMax WRITE SetMax)
    Q_PROPERTY(int Min READ GetMin WRITE SetMin)
    Q_PROPERTY(QColor LFirstColor READ GetLFirstColor WRITE SetLFirstColor)
    Q_PROPERTY(QColor LSecondColor READ GetLSecondColor WRITE SetLSecondColor)
    Q_PROPERTY(QColor LThirdColor READ GetLThirdColor WRITE SetLThirdColor)

public:
    explicit LProgressBar(QWidget *parent = nullptr);

    void SetPosition(int value);
    int GetPosition() const { return FPosition; }
    // SetMax and SetMin only store the bound; the lit segments follow it at the next SetPosition
    // with a different value, since an unchanged position returns at once.
    void SetMax(int v) { FMax = v; }
    int GetMax() const { return FMax; }
    void SetMin(int v) { FMin = v; }
    int GetMin() const { return FMin; }

    // A negative count becomes 0; an unchanged count does nothing.
    void SetFirstNum(int n) { setGroupCount(0, n); }
    void SetSecondNum(int n) { setGroupCount(1, n); }
    void SetThirdNum(int n) { setGroupCount(2, n); }
    int GetFirstNum() const { return FNum[0]; }
    int GetSecondNum() const { return FNum[1]; }
    int GetThirdNum() const { return FNum[2]; }

    void SetFirstColor(const QColor &c) { setUnlitColor(0, c); }
    void SetSecondColor(const QColor &c) { setUnlitColor(1, c); }
    void SetThirdColor(const QColor &c) { setUnlitColor(2, c); }
    QColor GetFirstColor() const { return FUnlit[0]; }
    QColor GetSecondColor() const { return FUnlit[1]; }
    QColor GetThirdColor() const { return FUnlit[2]; }

    void SetLFirstColor(const QColor &c) { setLitColor(0, c); }
    void SetLSecondColor(const QColor &c) { setLitColor(1, c); }
    void SetLThirdColor(const QColor &c) { setLitColor(2, c); }
    QColor GetLFirstColor() const { return FLit[0]; }
    QColor GetLSecondColor() const { return FLit[1]; }
    QColor GetLThirdColor() const { return FLit[2]; }

    // Segments are numbered from the top, 0-based.
    int SegmentCount() const { return int(FSegments.size()); }
    // at() throws std::out_of_range for an index outside the segments.
    QColor SegmentColor(int i) const { return FSegments.at(std::size_t(i)); }
    QRect SegmentRect(int i) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int groupOf(int i) const;
    void setGroupCount(int group, int n);
    void setUnlitColor(int group, const QColor &c);
    void setLitColor(int group, const QColor &c);

    // Unlit and lit colours per group, index 0 for the top group to 2 for the bottom.
    QColor FUnlit[3];
    QColor FLit[3];
    // Default group sizes are 1, 1 and 3 from the top, five segments in all.
    int FNum[3] = {1, 1, 3};
    int FPosition = 0;
    int FMax = 100;
    int FMin = 0;
    std::vector<QColor> FSegments;  // present brush colour of each segment
};

} // namespace marlo
