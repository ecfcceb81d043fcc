#include "PeqTableBase.h"

#include "FloatText.h"
#include "model/Constants.h"
#include "model/StepConversions.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPushButton>
#include <QValidator>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>

namespace marlo {

namespace {

const QColor HighlightColor(0, 176, 0);      // a highlighted band's value boxes
const QColor BypassedColor(255, 128, 128);   // a bypassed band's button
constexpr int BoxHeight = 21;
constexpr int BoxMaxTyped = 7;

// Typing is limited to seven characters; texts the table sets may be longer.
class TypingLimit : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return input.size() <= BoxMaxTyped ? Acceptable : Invalid;
    }
};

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

// The shared checks of a typed frequency or Q: only digits, points and
// commas, not empty, not a lone point, not "0", at most one point.
bool plainNumberText(const QString &t)
{
    if (t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("0") || t.count('.') > 1)
        return false;
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != '.' && c != ',')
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
    return std::clamp(FrequencyToStep(f), 0, 300);
}

double qTableValue(int position)
{
    // The table keeps the Q values in double precision: each is the two-
    // decimal value the single-precision table stands for.
    return std::round(double(TableAt(QTable, position)) * 100.0) / 100.0;
}

QString qText(int position) { return QString::asprintf("%.2f", qTableValue(position)); }

QString gainText(double db) { return GeneralText(db) + QStringLiteral("dB"); }

QString styleFor(const QColor &back, const QColor &fore)
{
    return QStringLiteral("background-color: %1; color: %2;").arg(back.name(), fore.name());
}

} // namespace

struct PeqTableBase::Row
{
    QLabel *number = nullptr;
    QLineEdit *freq = nullptr;
    QLineEdit *q = nullptr;
    QLineEdit *gain = nullptr;
    QComboBox *type = nullptr;
    QPushButton *bypass = nullptr;
};

PeqTableBase::PeqTableBase(const QStringList &typeNames, const QString &bypassName, QWidget *parent)
    : QFrame(parent), FTypeCount(int(typeNames.size()))
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    FCaptions = typeNames;
    FCaptions << bypassName;
    resize(490, 420);
    const QColor text = palette().color(QPalette::Text);
    FNormalFontColor = text;
    for (int b = 0; b < MaxBands; ++b) {
        FFreqText[std::size_t(b)] = QString::number(b);
        FQText[std::size_t(b)] = QStringLiteral("0.40");
        FGainText[std::size_t(b)] = QStringLiteral("0dB");
        FBoxColor[std::size_t(b)] = text;
        FBypassColor[std::size_t(b)] = FBypassBackColor;
        FType[std::size_t(b)] = -1;
    }
}

PeqTableBase::~PeqTableBase() = default;

bool PeqTableBase::changeConnected() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&PeqTableBase::changed);
    return isSignalConnected(signal);
}

QColor PeqTableBase::BandNumberColor(int band) const
{
    // The number colours cycle through the 14 band colours for every row.
    return QColor::fromRgb(BandColorCycle[std::size_t(idx(band)) % BandColorCycle.size()]);
}

// ------------------------------------------------------------------- rows

PeqTableBase::Row *PeqTableBase::ensureRow(int band)
{
    auto &slot = FRows[std::size_t(band)];
    if (slot)
        return slot.get();
    slot = std::make_unique<Row>();
    Row *r = slot.get();
    r->number = new QLabel(QString::number(band + 1), this);
    r->number->setAlignment(Qt::AlignCenter);
    QFont nf = r->number->font();
    nf.setPointSize(12);
    r->number->setFont(nf);
    QPalette np = r->number->palette();
    np.setColor(QPalette::WindowText, BandNumberColor(band));
    r->number->setPalette(np);

    auto makeBox = [&] {
        auto *e = new QLineEdit(this);
        e->setAlignment(Qt::AlignCenter);
        e->setValidator(new TypingLimit(e));
        e->setProperty("band", band);
        e->installEventFilter(this);
        return e;
    };
    r->freq = makeBox();
    r->q = makeBox();
    r->gain = makeBox();

    r->type = new QComboBox(this);
    r->type->setEditable(false);
    r->type->setProperty("band", band);
    r->type->installEventFilter(this);
    r->type->addItems(FCaptions.mid(0, FTypeCount));
    connect(r->type, &QComboBox::activated, this, [this, band](int index) { typeChanged(band, index); });

    r->bypass = new QPushButton(FCaptions.value(FTypeCount), this);
    r->bypass->setFlat(false);
    r->bypass->setProperty("band", band);
    connect(r->bypass, &QPushButton::clicked, this, [this, band] { bypassClick(band); });

    for (QWidget *w : {static_cast<QWidget *>(r->number), static_cast<QWidget *>(r->freq),
                       static_cast<QWidget *>(r->q), static_cast<QWidget *>(r->gain),
                       static_cast<QWidget *>(r->type), static_cast<QWidget *>(r->bypass)})
        w->setVisible(false);
    applyRow(band);
    return r;
}

void PeqTableBase::applyRow(int band)
{
    Row *r = FRows[std::size_t(band)].get();
    if (!r)
        return;
    FUpdatingWidgets = true;
    const std::size_t b = std::size_t(band);
    r->freq->setText(FFreqText[b]);
    r->q->setText(FQText[b]);
    r->gain->setText(FGainText[b]);
    const QString boxStyle = styleFor(FEditBackColor, FBoxColor[b]);
    r->freq->setStyleSheet(boxStyle);
    r->q->setStyleSheet(boxStyle);
    r->gain->setStyleSheet(boxStyle);
    r->type->setStyleSheet(QStringLiteral("background-color: %1;").arg(FEditBackColor.name()));
    r->type->setCurrentIndex(FType[b]);
    r->bypass->setStyleSheet(QStringLiteral("background-color: %1;").arg(FBypassColor[b].name()));
    FUpdatingWidgets = false;
}

QLineEdit *PeqTableBase::FrequencyBox(int band) const
{
    return inRange(band) && FRows[std::size_t(band)] ? FRows[std::size_t(band)]->freq : nullptr;
}
QLineEdit *PeqTableBase::QBox(int band) const
{
    return inRange(band) && FRows[std::size_t(band)] ? FRows[std::size_t(band)]->q : nullptr;
}
QLineEdit *PeqTableBase::GainBox(int band) const
{
    return inRange(band) && FRows[std::size_t(band)] ? FRows[std::size_t(band)]->gain : nullptr;
}
QComboBox *PeqTableBase::TypeBox(int band) const
{
    return inRange(band) && FRows[std::size_t(band)] ? FRows[std::size_t(band)]->type : nullptr;
}
QPushButton *PeqTableBase::BypassButton(int band) const
{
    return inRange(band) && FRows[std::size_t(band)] ? FRows[std::size_t(band)]->bypass : nullptr;
}
QLabel *PeqTableBase::BandNumberLabel(int band) const
{
    return inRange(band) && FRows[std::size_t(band)] ? FRows[std::size_t(band)]->number : nullptr;
}

void PeqTableBase::showText(int band, Box box, const QString &text)
{
    const std::size_t b = std::size_t(band);
    QLineEdit *e = nullptr;
    switch (box) {
    case Box::Freq:
        FFreqText[b] = text;
        e = FrequencyBox(band);
        break;
    case Box::Q:
        FQText[b] = text;
        e = QBox(band);
        break;
    case Box::Gain:
        FGainText[b] = text;
        e = GainBox(band);
        break;
    }
    if (e) {
        FUpdatingWidgets = true;
        e->setText(text);
        FUpdatingWidgets = false;
    }
}

void PeqTableBase::setBoxColor(int band, const QColor &c)
{
    FBoxColor[std::size_t(band)] = c;
    if (Row *r = FRows[std::size_t(band)].get()) {
        const QString style = styleFor(FEditBackColor, c);
        r->freq->setStyleSheet(style);
        r->q->setStyleSheet(style);
        r->gain->setStyleSheet(style);
    }
}

// ------------------------------------------------------------- properties

void PeqTableBase::SetUpdownVisable(bool v)
{
    if (v == FUpdownVisable)
        return;
    FUpdownVisable = v;
    RePaint();
}

void PeqTableBase::SetTitleVisable(bool v)
{
    if (v == FTitleVisable)
        return;
    FTitleVisable = v;
    for (QLabel *t : FTitles)
        if (t)
            t->setVisible(v);
    RePaint();
}

void PeqTableBase::SetChannelNumber(int n)
{
    if (n == FChannelNumber)
        return;
    // At least one row: the layout divides the height by the count.
    FChannelNumber = std::clamp(n, 1, MaxBands);
    Change();
}

void PeqTableBase::SetLabelColor(const QColor &c)
{
    if (c == FLabelColor)
        return;
    for (QLabel *t : FTitles)
        if (t) {
            QPalette p = t->palette();
            p.setColor(QPalette::WindowText, c);
            t->setPalette(p);
        }
    FLabelColor = c;
    RePaint();
}

void PeqTableBase::SetEditBackColor(const QColor &c)
{
    if (c == FEditBackColor)
        return;
    FEditBackColor = c;
    for (int b = 0; b < FChannelNumber; ++b)
        applyRow(b);
    RePaint();
}

void PeqTableBase::SetBypassBackColor(const QColor &c)
{
    if (c == FBypassBackColor)
        return;
    FBypassBackColor = c;
    for (int b = 0; b < FChannelNumber; ++b) {
        FBypassColor[std::size_t(b)] = c;
        applyRow(b);
    }
    RePaint();
}

// ------------------------------------------------------------ band values

double PeqTableBase::GetFreqValue(int band) const
{
    return 1000.0 * std::pow(FreqStepRatio, FFreqPos[idx(band)]);
}

double PeqTableBase::GetQValue(int band) const { return qTableValue(FQPos[idx(band)]); }

double PeqTableBase::GetGainValue(int band) const { return FGainPos[idx(band)] * 0.1; }

int PeqTableBase::GetTypeValue(int band) const { return FType[idx(band)]; }

bool PeqTableBase::GetBypassValue(int band) const { return FBypassFlags[idx(band)] != 0; }

void PeqTableBase::SetFreqValue(int band, double hz)
{
    if (!inRange(band))
        return;
    // The position comes from the logarithm written with three significant
    // digits and two decimals: its integer part, one further from zero when
    // the first decimal is 6 or more. A frequency on the grid gives its own
    // position.
    const double r = std::log(hz * 0.001) / std::log(FreqStepRatio);
    int pos = -170;
    if (std::isfinite(r) && std::fabs(r) < 1.0e6) {
        char sig[32];
        std::snprintf(sig, sizeof sig, "%.2e", r);
        char fixed[64];
        std::snprintf(fixed, sizeof fixed, "%.2f", std::strtod(sig, nullptr));
        const QString text = QString::fromLatin1(fixed);
        const bool negative = text.startsWith('-');
        const int point = int(text.indexOf('.'));
        const QString whole = text.mid(negative ? 1 : 0, point - (negative ? 1 : 0));
        int magnitude = whole.toInt();
        if (point + 1 < text.size() && text.at(point + 1) >= '6')
            ++magnitude;
        pos = negative ? -magnitude : magnitude;
    }
    FFreqPos[std::size_t(band)] = pos;
    FLastFrequency = 1000.0 * std::pow(FreqStepRatio, pos);
    showText(band, Box::Freq, FrequencyText(FLastFrequency));
    Change();
}

void PeqTableBase::SetQValue(int band, double qStep)
{
    if (!inRange(band))
        return;
    const int pos = std::isfinite(qStep) ? int(std::clamp(qStep, -1.0e6, 1.0e6)) : 0;
    FQPos[std::size_t(band)] = pos;
    showText(band, Box::Q, qText(pos));
    Change();
}

void PeqTableBase::SetGainValue(int band, double db)
{
    if (!inRange(band))
        return;
    const double tenths = db * 10.0;
    FGainPos[std::size_t(band)] = std::isfinite(tenths) ? int(std::clamp(tenths, -1.0e6, 1.0e6)) : 0;
    showText(band, Box::Gain, gainText(db));
    Change();
}

void PeqTableBase::SetTypeValue(int band, int type)
{
    if (!inRange(band))
        return;
    FType[std::size_t(band)] = type >= 0 && type < FTypeCount ? type : -1;
    if (QComboBox *c = TypeBox(band)) {
        FUpdatingWidgets = true;
        c->setCurrentIndex(FType[std::size_t(band)]);
        FUpdatingWidgets = false;
    }
    Change();
}

void PeqTableBase::SetBypassValue(int band, bool bypass)
{
    if (!inRange(band))
        return;
    FBypassFlags[std::size_t(band)] = bypass ? 1 : 0;
    Change();
}

void PeqTableBase::SetEqParamValue(int band, double freqHz, double qStep, double gainDb, int type, bool bypass)
{
    if (!inRange(band))
        return;
    // One change event for the whole row.
    FSuppressChange = true;
    SetFreqValue(band, freqHz);
    SetGainValue(band, gainDb);
    SetTypeValue(band, type);
    FBypassFlags[std::size_t(band)] = bypass ? 1 : 0;
    SetQValue(band, qStep);
    FSuppressChange = false;
    Change();
}

// ----------------------------------------------------------- current band

void PeqTableBase::SetColor(int band, const QColor &colour)
{
    if (band < 0 || band >= FChannelNumber)
        return;
    setBoxColor(band, colour);
}

void PeqTableBase::SetNowIndex(int band)
{
    if (band == -1) {
        SetColor(FNowIndex, FNormalFontColor);
        return;
    }
    if (band == FNowIndex) {
        if (FPreviousIndex == FNowIndex)
            return;
        SetColor(FPreviousIndex, FNormalFontColor);
        FPreviousIndex = FNowIndex;
        SetColor(FNowIndex, HighlightColor);
        return;
    }
    SetColor(FNowIndex, FNormalFontColor);
    FNowIndex = band;
    SetColor(band, HighlightColor);
}

void PeqTableBase::moveNow(int band)
{
    FPreviousIndex = FNowIndex;
    FNowIndex = band;
}

// --------------------------------------------------------------- captions

void PeqTableBase::SetEqTypeString(const QString &text, int index)
{
    if (index >= 0 && index < FTypeCount)
        FCaptions[index] = text;
}

void PeqTableBase::SetBypassString(const QString &text) { FCaptions[FTypeCount] = text; }

void PeqTableBase::ChangeLanguage()
{
    for (int b = 0; b < FChannelNumber; ++b) {
        Row *r = FRows[std::size_t(b)].get();
        if (!r)
            continue;
        FUpdatingWidgets = true;
        const int keep = r->type->currentIndex();
        r->type->clear();
        r->type->addItems(FCaptions.mid(0, FTypeCount));
        r->type->setCurrentIndex(keep);
        r->bypass->setText(FCaptions.value(FTypeCount));
        FUpdatingWidgets = false;
    }
}

// ------------------------------------------------------ layout and change

void PeqTableBase::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    RePaint();
}

void PeqTableBase::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    RePaint();
}

void PeqTableBase::RePaint()
{
    if (width() == FLaidOutWidth && height() == FLaidOutHeight)
        return;
    const int titleHeight = FTitleVisable ? 13 : 0;
    FLaidOutWidth = width();
    FLaidOutHeight = height();
    const int columnWidth = (width() - 68) / 5;
    const int rowHeight = (height() - FTopBottomSpace - titleHeight - 16) / FChannelNumber;
    FNormalFontColor = FBoxColor[0];

    if (FTitleVisable) {
        static const char *const names[6] = {"EQ", "Frequency", "Q", "Gain", "Type", "Bypass"};
        for (int i = 0; i < 6; ++i) {
            if (!FTitles[std::size_t(i)]) {
                auto *t = new QLabel(QString::fromLatin1(names[i]), this);
                t->setAlignment(Qt::AlignCenter);
                QPalette p = t->palette();
                p.setColor(QPalette::WindowText, FLabelColor);
                t->setPalette(p);
                FTitles[std::size_t(i)] = t;
            }
            QLabel *t = FTitles[std::size_t(i)];
            if (i == 0)
                t->setGeometry(12, FTopBottomSpace, 20, rowHeight);
            else
                t->setGeometry(8 * i + (i - 1) * columnWidth + 33, FTopBottomSpace, columnWidth - 15, rowHeight);
            t->setVisible(true);
        }
    }

    const int boxWidth = FUpdownVisable ? columnWidth - 20 : columnWidth;
    for (int b = 0; b < MaxBands; ++b) {
        if (b >= FChannelNumber) {
            if (Row *r = FRows[std::size_t(b)].get())
                for (QWidget *w : {static_cast<QWidget *>(r->number), static_cast<QWidget *>(r->freq),
                                   static_cast<QWidget *>(r->q), static_cast<QWidget *>(r->gain),
                                   static_cast<QWidget *>(r->type), static_cast<QWidget *>(r->bypass)}) {
                    w->setVisible(false);
                    w->move(w->x(), 10000);
                }
            continue;
        }
        Row *r = ensureRow(b);
        const int numberTop = FTopBottomSpace + titleHeight + rowHeight * b + 8;
        const int t = numberTop - 1;
        r->number->setGeometry(12, numberTop, 20, BoxHeight);
        r->freq->setGeometry(40, t, boxWidth, BoxHeight);
        r->q->setGeometry(columnWidth + 48, t, boxWidth, BoxHeight);
        r->gain->setGeometry(2 * columnWidth + 56, t, boxWidth, BoxHeight);
        r->type->setGeometry(3 * columnWidth + 64, t, columnWidth + 8, std::max(rowHeight, BoxHeight));
        r->bypass->setGeometry(4 * columnWidth + 78, t, columnWidth - 14, BoxHeight);
        // A layout fills every type list afresh with the first type selected.
        FUpdatingWidgets = true;
        r->type->clear();
        r->type->addItems(FCaptions.mid(0, FTypeCount));
        r->type->setCurrentIndex(0);
        r->bypass->setText(FCaptions.value(FTypeCount));
        FUpdatingWidgets = false;
        FType[std::size_t(b)] = 0;
        for (QWidget *w : {static_cast<QWidget *>(r->number), static_cast<QWidget *>(r->freq),
                           static_cast<QWidget *>(r->q), static_cast<QWidget *>(r->gain),
                           static_cast<QWidget *>(r->type), static_cast<QWidget *>(r->bypass)})
            w->setVisible(true);
    }
}

void PeqTableBase::Change()
{
    if (FSuppressChange || !changeConnected())
        return;
    for (int b = 0; b < FChannelNumber; ++b) {
        const QColor c = FBypassFlags[std::size_t(b)] ? BypassedColor : FBypassBackColor;
        if (FBypassColor[std::size_t(b)] != c) {
            FBypassColor[std::size_t(b)] = c;
            if (QPushButton *btn = BypassButton(b))
                btn->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
        }
    }
    emit changed();
}

// ----------------------------------------------------------------- editing

void PeqTableBase::restoreCaret(QLineEdit *box)
{
    if (box)
        box->end(false);
}

void PeqTableBase::frequencyEntry(int band)
{
    QLineEdit *box = FrequencyBox(band);
    QString t = box ? box->text() : FFreqText[std::size_t(band)];
    for (const char *hz : {"HZ", "Hz", "hZ", "hz"})
        if (t.contains(QLatin1String(hz)))
            t.chop(2);
    bool kilohertz = false;
    for (const char *k : {"k", "K"})
        if (t.contains(QLatin1String(k))) {
            t.chop(1);
            kilohertz = true;
        }
    if (plainNumberText(t)) {
        const int step = freqToIndex(leadingNumber(t), kilohertz);
        FFreqPos[std::size_t(band)] = step - 170;
        showText(band, Box::Freq, FrequencyText(StepToFrequency(step)));
    } else {
        showText(band, Box::Freq, FrequencyText(StepToFrequency(FFreqPos[std::size_t(band)] + 170)));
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
            if (q > 128)
                q = 128;
            else if (q <= 0.4)
                q = 0.4;
        }
        // A Q that reads as zero has no logarithm: it takes the lowest step.
        const int step = q > 0 ? std::clamp(QToStep(q), 0, 100) : 0;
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
    for (const char *db : {"DB", "Db", "dB", "db"})
        if (t.contains(QLatin1String(db)))
            t.chop(2);
    bool valid = !t.isEmpty() && t != QLatin1String("-") && t != QLatin1String(".") && t.count('.') <= 1 &&
                 t.count('-') <= 1 && !t.endsWith('.');
    for (QChar c : t)
        if (!(c.isDigit() && c.unicode() < 128) && c != '.' && c != ',' && c != '-')
            valid = false;
    if (valid) {
        const int point = int(t.indexOf('.'));
        if (point >= 0)
            t.truncate(point + 2);
        const double v = std::clamp(leadingNumber(t), -12.0, 12.0);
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
    FBypassColor[std::size_t(band)] = flag ? BypassedColor : FBypassBackColor;
    if (QPushButton *btn = BypassButton(band))
        btn->setStyleSheet(QStringLiteral("background-color: %1;").arg(FBypassColor[std::size_t(band)].name()));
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
