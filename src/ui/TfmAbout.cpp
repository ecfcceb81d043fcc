/*
 * Builds the About box, a fixed 420 by 220 dialog with a painted emblem on the left and three
 * selectable text lines beside it: the title, the version and Remark(). The constructor lays
 * everything out once with fixed geometry. showEvent fills in the window title and the button
 * caption from the language lookup on every showing, so a language switch made between showings is
 * picked up. The dialog keeps a reference to the lookup, so the lookup must outlive the dialog.
 */
#include "TfmAbout.h"

#include "link/dialogs/LanguageLookup.h"
#include "model/Constants.h"
#include "widgets/DialogButton.h"
#include "widgets/Theme.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace marlo {

namespace {

constexpr int Width = 420;
constexpr int Height = 220;

// The box's picture: an equaliser curve over a grid, the editor's daily work.
class AboutEmblem : public QWidget
{
public:
    explicit AboutEmblem(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("imAbout")); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The box is inset by half a pixel so the 1-pixel antialiased border falls on whole pixels
        // instead of being smeared over two.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        painter.setPen(theme::Border);
        painter.setBrush(theme::PlotFill);
        painter.drawRoundedRect(box, theme::Radius, theme::Radius);
        painter.setPen(QPen(theme::PlotGrid, 1));
        // i runs from 1 to 3, which gives lines at a quarter, a half and three quarters of the
        // height, so no grid line lands on the border.
        for (int i = 1; i < 4; ++i) {
            const double y = box.top() + box.height() * i / 4.0;
            painter.drawLine(QPointF(box.left() + 4, y), QPointF(box.right() - 4, y));
        }
        QPainterPath curve;
        // The curve has one point per pixel across the box, less a 4-pixel margin on each side,
        // and t runs from 0 at the left to 1 at the right. For the 96-pixel emblem the box is 95
        // wide, so x runs 0..87 and t steps by 1/87.
        for (int x = 0; x <= int(box.width()) - 8; ++x) {
            const double t = double(x) / (box.width() - 8);
            // A low shelf lift and a mid dip, as a band table would draw them.
            const double gain = 0.28 / (1 + std::exp((t - 0.25) * 18)) - 0.22 * std::exp(-std::pow((t - 0.62) / 0.09, 2));
            // Positive gain lifts the point above the centre line, scaled by the box height. At t
            // = 0 the shelf term is about 0.28 / (1 + e^-4.5) ≈ 0.277 and the dip term is almost
            // nil, so the curve starts about 26 pixels above the centre.
            const QPointF point(box.left() + 4 + x, box.center().y() - gain * box.height());
            if (x == 0)
                curve.moveTo(point);
            else
                curve.lineTo(point);
        }
        painter.setPen(QPen(theme::CaptionCurrent, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(curve);
    }
};

} // namespace

QString TfmAbout::Remark()
{
    return QStringLiteral("2 inputs, 4 outputs \u00b7 USB, RS232 and network");
}

TfmAbout::TfmAbout(const LanguageLookup &language, QWidget *parent)
    : QDialog(parent, kSystemMenuDialogFlags), m_language(language)
{
    setObjectName(QStringLiteral("fmAbout"));
    setFixedSize(Width, Height);
    auto *emblem = new AboutEmblem(this);
    emblem->setGeometry(20, 24, 96, 96);
    // Title and version are converted as Latin-1 with their explicit sizes, so they need no
    // terminating NUL.
    const QString texts[3] = {QString::fromLatin1(AppTitle.data(), qsizetype(AppTitle.size())),
                              QString::fromLatin1(AppVersion.data(), qsizetype(AppVersion.size())), Remark()};
    for (int i = 0; i < 3; ++i) {
        m_lines[i] = new QLabel(texts[i], this);
        m_lines[i]->setObjectName(QStringLiteral("lbAbout%1").arg(i + 1));
        // The lines stack 30 pixels apart from y 28 and start at x 130, right of the emblem, which
        // ends at 116. A width of 420 - 146 leaves a 16-pixel right margin.
        m_lines[i]->setGeometry(130, 28 + i * 30, Width - 146, 24);
        m_lines[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    QFont title = m_lines[0]->font();
    title.setBold(true);
    m_lines[0]->setFont(title);
    // The 100-pixel button is centred horizontally and sits 50 pixels above the bottom edge.
    m_btnOK = MakeDialogButton(this, QStringLiteral("btnOK"), QRect((Width - 100) / 2, Height - 50, 100, 32));
    connect(m_btnOK, &QPushButton::clicked, this, &TfmAbout::btnOKClick);
    RouteEnterKeys(*this);
}

void TfmAbout::showEvent(QShowEvent *event)
{
    // The texts are set at show time rather than in the constructor, so each showing uses the
    // language current at that moment.
    setWindowTitle(m_language.GetLanguageText(QStringLiteral("SID_ABOUT")));
    m_btnOK->setText(m_language.GetLanguageText(QStringLiteral("SID_EXIT_OK")));
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

} // namespace marlo
