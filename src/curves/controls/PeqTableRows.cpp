// The band table's widgets: a row of number, boxes, type list and bypass
// button per shown band, made when first shown, and their layout.
#include "curves/controls/PeqTableBase.h"
#include "curves/controls/PeqTableRow.h"
#include "curves/controls/PeqTableTexts.h"

#include "curves/controls/ArrowComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QValidator>
#include <algorithm>

namespace marlo {

using namespace peqtable;

namespace {

constexpr int BoxHeight = 21;
constexpr int BandNumberPoints = 12;

// Typing is limited to seven characters; texts the table sets may be longer.
class TypingLimit : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        constexpr int BoxMaxTyped = 7;
        return input.size() <= BoxMaxTyped ? Acceptable : Invalid;
    }
};

// Column geometry: the band numbers at the left, then five columns
// (frequency, Q, gain, type, bypass) sharing the width that is left.
constexpr int NumberLeft = 12;
constexpr int NumberWidth = 20;
constexpr int FirstColumnLeft = 40;
constexpr int ColumnGap = 8;
constexpr int ColumnCount = 5;
constexpr int ColumnsInset = 68;    // width not shared by the columns
constexpr int RowsInset = 16;       // height not shared by the rows
constexpr int FirstRowTop = 8;      // below the top space and the titles
constexpr int TitleHeight = 13;
constexpr int UpDownWidth = 20;     // kept free beside each box for up-down buttons
constexpr int BypassIndent = 6;
constexpr int BypassNarrower = 14;  // than a column
constexpr int TitleNarrower = 15;   // than a column
constexpr int OffFrameY = 10000;    // where the rows of hidden bands are parked

} // namespace

const PeqTableBase::Row *PeqTableBase::row(int band) const
{
    return inRange(band) ? FRows[std::size_t(band)].get() : nullptr;
}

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
    nf.setPointSize(BandNumberPoints);
    r->number->setFont(nf);
    setTextColour(r->number, BandNumberColor(band));

    // The "band" property tells the event filter whose widget it sees.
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

    r->type = new ArrowComboBox(this);
    r->type->setEditable(false);
    r->type->setProperty("band", band);
    r->type->installEventFilter(this);
    r->type->addItems(typeCaptions());
    connect(r->type, &QComboBox::activated, this, [this, band](int index) { typeChanged(band, index); });

    r->bypass = new QPushButton(bypassCaption(), this);
    r->bypass->setFlat(false);
    r->bypass->setProperty("band", band);
    connect(r->bypass, &QPushButton::clicked, this, [this, band] { bypassClick(band); });

    for (QWidget *w : r->widgets())
        w->setVisible(false);
    applyRow(band);
    return r;
}

void PeqTableBase::applyRow(int band)
{
    Row *r = FRows[std::size_t(band)].get();
    if (!r)
        return;
    const QScopedValueRollback guard(FUpdatingWidgets, true);
    const std::size_t b = std::size_t(band);
    r->freq->setText(FFreqText[b]);
    r->q->setText(FQText[b]);
    r->gain->setText(FGainText[b]);
    const QString style = boxStyle(FEditBackColor, FBoxColor[b]);
    for (QLineEdit *box : r->boxes())
        box->setStyleSheet(style);
    r->type->setStyleSheet(backgroundStyle(FEditBackColor));
    r->type->setCurrentIndex(std::max(FType[b], -1));
    r->bypass->setStyleSheet(backgroundStyle(FBypassColor[b]));
}

void PeqTableBase::refreshCaptions(Row &r, int selectedType)
{
    const QScopedValueRollback guard(FUpdatingWidgets, true);
    r.type->clear();
    r.type->addItems(typeCaptions());
    r.type->setCurrentIndex(selectedType);
    r.bypass->setText(bypassCaption());
}

QLineEdit *PeqTableBase::FrequencyBox(int band) const
{
    const Row *r = row(band);
    return r ? r->freq : nullptr;
}
QLineEdit *PeqTableBase::QBox(int band) const
{
    const Row *r = row(band);
    return r ? r->q : nullptr;
}
QLineEdit *PeqTableBase::GainBox(int band) const
{
    const Row *r = row(band);
    return r ? r->gain : nullptr;
}
QComboBox *PeqTableBase::TypeBox(int band) const
{
    const Row *r = row(band);
    return r ? r->type : nullptr;
}
QPushButton *PeqTableBase::BypassButton(int band) const
{
    const Row *r = row(band);
    return r ? r->bypass : nullptr;
}
QLabel *PeqTableBase::BandNumberLabel(int band) const
{
    const Row *r = row(band);
    return r ? r->number : nullptr;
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
        const QScopedValueRollback guard(FUpdatingWidgets, true);
        e->setText(text);
    }
}

void PeqTableBase::setBoxColor(int band, const QColor &c)
{
    // A style sheet costs a re-polish of the row's boxes: only a new colour
    // is worth one (a row made later takes the stored colour).
    if (FBoxColor[std::size_t(band)] == c)
        return;
    FBoxColor[std::size_t(band)] = c;
    if (Row *r = FRows[std::size_t(band)].get()) {
        const QString style = boxStyle(FEditBackColor, c);
        for (QLineEdit *box : r->boxes())
            box->setStyleSheet(style);
    }
}

// --------------------------------------------------------------- captions

QStringList PeqTableBase::typeCaptions() const { return FCaptions.mid(0, FTypeCount); }

QString PeqTableBase::bypassCaption() const { return FCaptions.value(FTypeCount); }

void PeqTableBase::SetEqTypeString(const QString &text, int index)
{
    if (index >= 0 && index < FTypeCount)
        FCaptions[index] = text;
}

void PeqTableBase::SetBypassString(const QString &text) { FCaptions[FTypeCount] = text; }

void PeqTableBase::ChangeLanguage()
{
    for (int b = 0; b < FChannelNumber; ++b)
        if (Row *r = FRows[std::size_t(b)].get())
            refreshCaptions(*r, r->type->currentIndex());
}

// ----------------------------------------------------------------- layout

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
    const int titleHeight = FTitleVisable ? TitleHeight : 0;
    FLaidOutWidth = width();
    FLaidOutHeight = height();
    const int columnWidth = (width() - ColumnsInset) / ColumnCount;
    const int rowHeight = (height() - FTopBottomSpace - titleHeight - RowsInset) / FChannelNumber;
    auto columnLeft = [&](int column) { return FirstColumnLeft + column * (columnWidth + ColumnGap); };
    FNormalFontColor = FBoxColor[0];

    if (FTitleVisable) {
        static const char *const names[6] = {"EQ", "Frequency", "Q", "Gain", "Type", "Bypass"};
        for (int i = 0; i < 6; ++i) {
            QLabel *&t = FTitles[std::size_t(i)];
            if (!t) {
                t = new QLabel(QString::fromLatin1(names[i]), this);
                t->setAlignment(Qt::AlignCenter);
                setTextColour(t, FLabelColor);
            }
            if (i == 0)
                t->setGeometry(NumberLeft, FTopBottomSpace, NumberWidth, rowHeight);
            else
                t->setGeometry(columnLeft(i - 1) + 1, FTopBottomSpace, columnWidth - TitleNarrower, rowHeight);
            t->setVisible(true);
        }
    }

    const int boxWidth = FUpdownVisable ? columnWidth - UpDownWidth : columnWidth;
    for (int b = 0; b < MaxBands; ++b) {
        if (b >= FChannelNumber) {
            if (Row *r = FRows[std::size_t(b)].get())
                for (QWidget *w : r->widgets()) {
                    w->setVisible(false);
                    w->move(w->x(), OffFrameY);
                }
            continue;
        }
        Row *r = ensureRow(b);
        const int numberTop = FTopBottomSpace + titleHeight + rowHeight * b + FirstRowTop;
        const int t = numberTop - 1;
        r->number->setGeometry(NumberLeft, numberTop, NumberWidth, BoxHeight);
        r->freq->setGeometry(columnLeft(0), t, boxWidth, BoxHeight);
        r->q->setGeometry(columnLeft(1), t, boxWidth, BoxHeight);
        r->gain->setGeometry(columnLeft(2), t, boxWidth, BoxHeight);
        r->type->setGeometry(columnLeft(3), t, columnWidth + ColumnGap, std::max(rowHeight, BoxHeight));
        r->bypass->setGeometry(columnLeft(4) + BypassIndent, t, columnWidth - BypassNarrower, BoxHeight);
        // The lists are filled afresh, each with its band's type selected: the
        // type is the processor's, and a size change must not turn it into
        // the first one. Only a band never given a type shows the first.
        int &type = FType[std::size_t(b)];
        if (type == NoTypeYet)
            type = 0;
        refreshCaptions(*r, type);
        for (QWidget *w : r->widgets())
            w->setVisible(true);
    }
}

} // namespace marlo
