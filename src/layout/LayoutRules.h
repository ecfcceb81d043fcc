#pragma once
// The layout's rules as data: which edge of which control follows which share
// of the window's extra height or width. The pass in WindowLayout.cpp only
// evaluates these tables, so a rule is checked against the design by reading
// one row, not by following code.
#include <QList>
#include <QString>

#include <vector>

namespace marlo::layoutrules {

// The share a rule grows with: d (height above 720), w (width above 1118) or
// W3 = w / 3 (one column of the block diagram).
enum class Extra { Height, Width, Column };
enum class Edge { Left, Top, Width, Height };

// Which controls a stem names: the stem itself, the stem + the suffix of each
// of the thirteen pages, the two inputs ("...In" + "A", "B") or the four
// outputs ("...Out" + "1".."4"). The row is the member's place in its list
// (0 for InA and Out1), which spreads rows apart.
enum class Members { One, Pages, Inputs, Outputs };

// value = (num x e) / den x (spread ? row + 1 : 1) + stride x row + base,
// whole numbers throughout: the product comes before the division, and the
// quotient before the multiplication by the row, as the rows are spread by
// whole steps of the extra height.
struct Formula
{
    Extra extra;
    int num = 1;
    int den = 1;
    bool spread = false;
    int stride = 0;
    int base = 0;
};

struct Rule
{
    QString stem;
    Members members;
    Edge edge;
    Formula value;
};

// e + base
constexpr Formula Plus(Extra e, int base) { return {e, 1, 1, false, 0, base}; }
// (num x e) / den + base
constexpr Formula Share(Extra e, int num, int den, int base) { return {e, num, den, false, 0, base}; }
// (e / den) x (row + 1) + stride x row + base
constexpr Formula Spread(Extra e, int den, int stride, int base) { return {e, 1, den, true, stride, base}; }
// e + stride x row + base
constexpr Formula Stepped(Extra e, int stride, int base) { return {e, 1, 1, false, stride, base}; }

// Rules that run only from the design height up, and from the design width up.
const std::vector<Rule> &VerticalRules();
const std::vector<Rule> &HorizontalRules();

struct Member
{
    QString name;
    int row;
};
QList<Member> MembersOf(const QString &stem, Members members);

// The delay row of channel 0..5 whose handle follows its fader.
struct DelayRowNames
{
    QString fader;     // isDelay+s
    QString line;      // lbDelayLine+s
    QString handle;    // imDelay+s
    QString timeLabel; // lbFftDelayTime+s
};
DelayRowNames DelayRow(int channel);
inline constexpr int DelayRowCount = 6;

} // namespace marlo::layoutrules
