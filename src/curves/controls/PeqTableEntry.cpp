// Typed entry in the band table: the value boxes take their text on Enter or
// when focus leaves them; a text that does not read as a value puts the
// band's last value back.
#include "curves/controls/PeqTableBase.h"
#include "curves/controls/PeqTableRow.h"
#include "curves/controls/PeqTableTexts.h"
#include "model/StepConversions.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <initializer_list>

namespace marlo {

using namespace peqtable;

namespace {

constexpr int HighestFreqStep = 300;
constexpr double LowestTypedQ = 0.4;
constexpr double HighestTypedQ = 128;
constexpr double GainLimitDb = 12.0;

bool isAsciiDigit(QChar c) { return c >= '0' && c <= '9'; }

// The number at the start of a text, read as far as it forms a decimal
// number with a point; a comma ends it. No number reads as 0.
double leadingNumber(const QString &text)
{
    const QByteArray a = text.toLatin1();
    int i = 0;
    if (i < a.size() && (a[i] == '-' || a[i] == '+'))
        ++i;
    bool digits = false;
    while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) {
        ++i;
        digits = true;
    }
    if (i < a.size() && a[i] == '.') {
        ++i;
        while (i < a.size() && std::isdigit(static_cast<unsigned char>(a[i]))) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    return std::strtod(a.left(i).constData(), nullptr);
}

// A unit may follow the typed number in any case: each spelling the text
// holds takes two characters off its end.
void chopUnit(QString &t, std::initializer_list<const char *> spellings)
{
    for (const char *unit : spellings)
        if (t.contains(QLatin1String(unit)))
            t.chop(2);
}

// The shared checks of a typed frequency or Q: only digits, points and
// commas, not empty, not a lone point, not "0", at most one point.
bool plainNumberText(const QString &t)
{
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("0") || t.count('.') > 1)
        return false;
    for (QChar c : t)
        if (!isAsciiDigit(c) && c != '.' && c != ',')
            return false;
    return true;
}

// Typed frequency to FreqStep: round half down on the grid, 0..300. A value
// that reads as zero (0.0, ,5) has no logarithm and takes the lowest step.
int freqToIndex(double f, bool kilohertz)
{
    if (kilohertz)
        f *= 1000.0;
    if (!(f > 0.0))
        return 0;
    return std::clamp(FrequencyToStep(f), 0, HighestFreqStep);
}

} // namespace

void PeqTableBase::restoreCaret(QLineEdit *box)
{
    if (box)
        box->end(false);
}

void PeqTableBase::frequencyEntry(int band)
{
    QLineEdit *box = FrequencyBox(band);
    QString t = box ? box->text() : FFreqText[std::size_t(band)];
    // A k anywhere makes the number kilohertz.
    chopUnit(t, {"HZ", "Hz", "hZ", "hz"});
    bool kilohertz = false;
    for (const char *k : {"k", "K"})
        if (t.contains(QLatin1String(k))) {
            t.chop(1);
            kilohertz = true;
        }
    if (plainNumberText(t)) {
        const int step = freqToIndex(leadingNumber(t), kilohertz);
        FFreqPos[std::size_t(band)] = step - FreqStepAt1kHz;
        showText(band, Box::Freq, FrequencyText(StepToFrequency(step)));
    } else {
        showText(band, Box::Freq, FrequencyText(StepToFrequency(FFreqPos[std::size_t(band)] + FreqStepAt1kHz)));
        restoreCaret(box);
    }
    moveNow(band);
    Change();
}

void PeqTableBase::qEntry(int band, bool onEnter)
{
    QLineEdit *box = QBox(band);
    const QString t = box ? box->text() : FQText[std::size_t(band)];
    if (plainNumberText(t)) {
        double q = leadingNumber(t);
        if (!onEnter) {
            // Leaving the box keeps Q inside the table's range; Enter takes
            // the typed value as it is and lets the step clamp it.
            if (q > HighestTypedQ)
                q = HighestTypedQ;
            else if (q <= LowestTypedQ)
                q = LowestTypedQ;
        }
        // A Q that reads as zero has no logarithm: it takes the lowest step.
        const int step = q > 0 ? std::clamp(QToStep(q), 0, QStepCount - 1) : 0;
        FQPos[std::size_t(band)] = step;
        showText(band, Box::Q, qText(step));
    } else {
        showText(band, Box::Q, qText(FQPos[std::size_t(band)]));
        restoreCaret(box);
    }
    moveNow(band);
    Change();
}

void PeqTableBase::gainEntry(int band)
{
    QLineEdit *box = GainBox(band);
    QString t = box ? box->text() : FGainText[std::size_t(band)];
    chopUnit(t, {"DB", "Db", "dB", "db"});
    bool valid = !t.isEmpty() && t != QLatin1String("-") && t != QLatin1String(".") && t.count('.') <= 1 &&
                 t.count('-') <= 1 && !t.endsWith('.');
    for (QChar c : t)
        if (!isAsciiDigit(c) && c != '.' && c != ',' && c != '-')
            valid = false;
    if (valid) {
        // Gain is held in tenths of a dB: further decimals are dropped.
        const int point = int(t.indexOf('.'));
        if (point >= 0)
            t.truncate(point + 2);
        const double v = std::clamp(leadingNumber(t), -GainLimitDb, GainLimitDb);
        FGainPos[std::size_t(band)] = int(v * 10.0);
    }
    showText(band, Box::Gain, gainText(FGainPos[std::size_t(band)] / 10.0));
    if (!valid)
        restoreCaret(box);
    moveNow(band);
    Change();
}

void PeqTableBase::bypassClick(int band)
{
    moveNow(band);
    unsigned char &flag = FBypassFlags[std::size_t(band)];
    flag = flag ? 0 : 1;
    showBypassColour(band);
    Change();
}

void PeqTableBase::typeChanged(int band, int index)
{
    if (FUpdatingWidgets)
        return;
    FType[std::size_t(band)] = index;
    moveNow(band);
    Change();
}

bool PeqTableBase::eventFilter(QObject *watched, QEvent *event)
{
    const QVariant bandProp = watched->property("band");
    if (!bandProp.isValid())
        return QFrame::eventFilter(watched, event);
    const int band = bandProp.toInt();
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box) {
        const Row *r = FRows[std::size_t(band)].get();
        auto entry = [&](bool onEnter) {
            if (box == r->freq)
                frequencyEntry(band);
            else if (box == r->q)
                qEntry(band, onEnter);
            else
                gainEntry(band);
        };
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                entry(true);
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            // Leaving the window or opening a pop-up is not leaving the box.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                entry(false);
            break;
        }
        case QEvent::MouseButtonPress: {
            auto *me = static_cast<QMouseEvent *>(event);
            moveNow(band);
            const QPoint p = me->position().toPoint();
            emit editMouseDown(me->button(), me->modifiers(), p.x(), p.y());
            break;
        }
        default:
            break;
        }
        return QFrame::eventFilter(watched, event);
    }
    if (auto *combo = qobject_cast<QComboBox *>(watched); combo && event->type() == QEvent::Wheel) {
        auto *we = static_cast<QWheelEvent *>(event);
        bool handled = false;
        emit peqTypeMouseWheel(combo, we->modifiers(), we->angleDelta().y(), we->position().toPoint(), &handled);
        if (handled)
            return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace marlo
