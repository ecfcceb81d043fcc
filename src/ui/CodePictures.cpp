/*
 * Draws the ten figures of the control-code document as fixed-size widgets, in English or Chinese.
 * CodePicture takes its height from Height and its width from the document width. On each paint it
 * fills a bordered background, passes an inner area to the picture function chosen by number, and
 * draws the caption below. The picture functions share helpers: drawFields draws rows of labelled
 * boxes, while drawSequence and drawArrow draw message diagrams. Several pictures compute their
 * bytes or layout from EncodeFrame, the command builders, the image offsets or LUnitControl rather
 * than from fixed numbers.
 */
#include "CodePictures.h"

#include "model/CommandCodes.h"
#include "model/Constants.h"
#include "model/LCmd.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"
#include "widgets/Theme.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <vector>

namespace marlo {

namespace {

// Strip kept free at the bottom of every picture for the caption; the drawing area stops above it.
constexpr int CaptionHeight = 24;
// Inset of the drawing area from every edge of the widget.
constexpr int Margin = 12;

const QColor Paper{0x22, 0x2c, 0x33};
const QColor Ink = theme::Caption;
const QColor Faint = theme::CaptionDisabled;
// Fills that tell the parts of a picture apart.
const QColor FillA = theme::TealDown;
const QColor FillB{0x2f, 0x5f, 0x8a};
const QColor FillC = theme::AmberDown;
const QColor FillD{0x6b, 0x4f, 0x8f};
const QColor FillE = theme::PanelFill;

// Same choice as Words::in in the document code: English text for English, Chinese for anything
// else, decoded as UTF-8.
QString say(DocumentLanguage language, const char *english, const char *chinese)
{
    return QString::fromUtf8(language == DocumentLanguage::English ? english : chinese);
}

// One labelled box for drawFields: the name goes inside the box, the detail goes below it.
struct Field
{
    QString name;
    QString detail;
    QColor fill;
};

// A row of equal boxes, each with its name inside and a detail line below.
void drawFields(QPainter &painter, const QRect &area, const std::vector<Field> &fields)
{
    // An empty row returns before the width division by zero.
    if (fields.empty())
        return;
    // Every box gets the same fractional width. Eight fields in a 606 px area, for example, are
    // 75.75 px each.
    const double width = double(area.width()) / double(fields.size());
    // The lowest 20 px of the area hold the 18 px detail line, drawn 2 px below each box.
    const int boxHeight = area.height() - 20;
    QFont small = painter.font();
    small.setPixelSize(10);
    // Names take a smaller size where a word of one would not fit its box.
    QFont names = painter.font();
    for (const Field &field : fields) {
        for (const QString &word : field.name.split(QLatin1Char(' '))) {
            // Shrinks by one pixel until the widest single word of any name fits within the box
            // width less 6 px, stopping at 8 px. Words are measured one at a time because names
            // wrap at spaces. If the font's size was set in points, pixelSize() returns -1 and no
            // shrinking happens.
            while (names.pixelSize() > 8 && QFontMetrics(names).horizontalAdvance(word) > width - 6)
                names.setPixelSize(names.pixelSize() - 1);
        }
    }
    // The outer save and restore give the caller back its font, pen and brush.
    painter.save();
    painter.setFont(names);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const QRectF box(area.left() + width * double(i), area.top(), width, boxHeight);
        painter.setPen(QPen(Ink, 1));
        painter.setBrush(fields[i].fill);
        // The half-pixel inset keeps the 1 px antialiased outline inside the box.
        painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
        // Leaves 2 px of padding at each side and wraps long names over several lines.
        painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap, fields[i].name);
        painter.save();
        painter.setFont(small);
        painter.setPen(Faint);
        painter.drawText(QRectF(box.left(), box.bottom() + 2, width, 18), Qt::AlignHCenter | Qt::AlignTop,
                         fields[i].detail);
        // Restores the name font and the Ink pen before the next box is drawn.
        painter.restore();
    }
    painter.restore();
}

// Draws the shaft, then a filled triangular head 8 px long and 8 px wide at the `to` end. For an
// arrow from (0,0) to (100,0), back is (8,0) and side is (0,4), so the head corners are (100,0),
// (92,4) and (92,-4).
void drawArrow(QPainter &painter, QPointF from, QPointF to, const QColor &colour)
{
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(from, to);
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    // A zero-length arrow still draws its line but skips the head, which avoids dividing by zero.
    if (length <= 0)
        return;
    const QPointF back = along / length * 8.0;
    const QPointF side(-back.y() / 2.0, back.x() / 2.0);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - back + side);
    head.lineTo(to - back - side);
    head.closeSubpath();
    painter.fillPath(head, colour);
}

struct Message
{
    // True draws a left-to-right request from the editor; false draws a right-to-left reply from
    // the processor.
    bool toProcessor;
    QString text;
};

// Two life lines, the editor on the left and the processor on the right, with
// the messages between them from top to bottom.
void drawSequence(QPainter &painter, const QRect &area, DocumentLanguage language, const std::vector<Message> &messages)
{
    // The life lines sit 90 px in from each side, and each title is centred in a 180 px box, so
    // the titles sit over their lines.
    const int left = area.left() + 90;
    const int right = area.right() - 90;
    painter.setPen(Ink);
    painter.drawText(QRect(area.left(), area.top(), 180, 20), Qt::AlignCenter, say(language, "Editor", "编辑软件"));
    painter.drawText(QRect(area.right() - 180, area.top(), 180, 20), Qt::AlignCenter,
                     say(language, "Processor", "处理器"));
    painter.setPen(QPen(Faint, 1, Qt::DashLine));
    painter.drawLine(left, area.top() + 22, left, area.bottom());
    painter.drawLine(right, area.top() + 22, right, area.bottom());
    // Spreads the messages evenly over the area height less 30 px. max(1, ...) keeps an empty list
    // from dividing by zero. For figure 3, the 162 px area leaves 132 px for six messages, a step
    // of 22 px, with the first arrow 34 px below the top.
    const double step = double(area.height() - 30) / double(std::max<std::size_t>(1, messages.size()));
    for (std::size_t i = 0; i < messages.size(); ++i) {
        const double y = area.top() + 34 + step * double(i);
        const Message &message = messages[i];
        // Requests use a lightened teal and replies use amber, so the direction also shows in the
        // colour.
        if (message.toProcessor)
            drawArrow(painter, QPointF(left, y), QPointF(right, y), FillA.lighter(130));
        else
            drawArrow(painter, QPointF(right, y), QPointF(left, y), FillC);
        painter.setPen(Ink);
        // The label sits in a 15 px strip just above its arrow, inset 10 px from each life line.
        painter.drawText(QRectF(left + 10, y - 17, right - left - 20, 15), Qt::AlignCenter, message.text);
    }
}

// Same formatting as the document's byte rows, so the figures and the tables print bytes
// identically.
QString Bytes(const QByteArray &bytes)
{
    return HexBytes(bytes);
}

QString Code(int code)
{
    // Same format as Hex in the document code: "0x" followed by at least two upper-case digits.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
}

QString Span(int offset, int size)
{
    // Offset and byte count, so Span(0, 8) gives "0, 8 B".
    return QStringLiteral("%1, %2 B").arg(offset).arg(size);
}

void pictureFrame(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    // The sample frame is really encoded, so the byte line below shows what EncodeFrame produces
    // for this gain command. The eight boxes above it are a fixed diagram.
    const QByteArray frame = EncodeFrame(CM_MCS_GAIN(1, 0, 280));
    const std::vector<Field> fields = {
        {QStringLiteral("10 02"), say(language, "start", "帧头"), FillE},
        {QStringLiteral("00"), say(language, "source", "源地址"), FillB},
        {QStringLiteral("01"), say(language, "device ID", "机器 ID"), FillB},
        {QStringLiteral("LEN"), say(language, "length", "长度"), FillD},
        {QStringLiteral("code"), say(language, "request", "命令码"), FillA},
        {say(language, "payload", "数据"), say(language, "0..253 bytes", "0..253 字节"), FillA},
        {QStringLiteral("10 03"), say(language, "end", "帧尾"), FillE},
        {QStringLiteral("check"), say(language, "XOR of all", "异或校验"), FillC},
    };
    drawFields(painter, QRect(area.left(), area.top() + 6, area.width(), 64), fields);
    painter.setPen(Ink);
    painter.drawText(QRect(area.left(), area.top() + 80, area.width(), 20), Qt::AlignLeft,
                     say(language, "InA gain to 0 dB (level 280):", "InA 增益设为 0 dB (电平 280):"));
    // The monospace font stays on the painter after this function returns; paintEvent resets the
    // font before drawing the caption.
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(12);
    painter.setFont(mono);
    painter.drawText(QRect(area.left() + 20, area.top() + 100, area.width() - 20, 20), Qt::AlignLeft, Bytes(frame));
}

// Draws each byte of the encoded keep-alive frame in its own box, the last one in amber as the
// check byte. Under every other byte it prints the XOR of all bytes up to and including that one.
// When the check is the XOR of everything before it, the last value printed equals the check byte.
void pictureChecksum(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    const QByteArray frame = EncodeFrame(CM_MCS_CMD(1, CmdKeepAlive));
    const int count = int(frame.size());
    // Each byte gets an equal share of the width, with 4 px of space at each side of its box.
    const double width = double(area.width()) / count;
    std::uint8_t running = 0;
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setPixelSize(12);
    painter.setFont(mono);
    for (int i = 0; i < count; ++i) {
        const QRectF box(area.left() + width * i + 4, area.top() + 20, width - 8, 28);
        const bool last = i == count - 1;
        painter.setPen(Ink);
        painter.setBrush(last ? FillC : FillA);
        painter.drawRect(box);
        // mid(i, 1) extracts one byte, so each box shows a two-digit hex value.
        painter.drawText(box, Qt::AlignCenter, Bytes(frame.mid(i, 1)));
        if (!last) {
            // The current byte is folded in before the label is printed, so each label includes
            // the byte above it.
            running ^= std::uint8_t(frame[i]);
            painter.setPen(Faint);
            painter.drawText(QRectF(box.left(), box.bottom() + 22, box.width(), 20), Qt::AlignCenter,
                             Bytes(QByteArray(1, char(running))));
            drawArrow(painter, QPointF(box.center().x(), box.bottom() + 2), QPointF(box.center().x(), box.bottom() + 20),
                      Faint);
        }
    }
    // The monospace font was only for the byte boxes; the explanation lines use the interface
    // font.
    painter.setFont(theme::UiFont());
    painter.setPen(Ink);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 18), Qt::AlignLeft,
                     say(language, "Keep-alive: each byte XORed into the running value; the last one is the check.",
                         "保持连接命令: 逐字节异或, 最后的结果即校验字节."));
    painter.setPen(Faint);
    painter.drawText(QRect(area.left(), area.bottom() - 16, area.width(), 18), Qt::AlignLeft,
                     say(language, "Below each byte: the XOR of the bytes up to it.", "每个字节下方: 到该字节为止的异或值."));
}

void pictureHandshake(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    // Six messages: connect, identify, then the lock-status question whose answer leads on to the
    // full read of figure 4.
    drawSequence(painter, area, language,
                 {{true, Code(CmdConnect) + say(language, " connect", " 连接")},
                  {false, Code(RspConnect)},
                  {true, Code(CmdIdentify) + say(language, " identify", " 读取型号")},
                  {false, Code(RspIdentify) + QStringLiteral(" \"Marlo V020\"")},
                  {true, Code(CmdLockStatus) + say(language, " operation lock?", " 操作锁?")},
                  {false, Code(RspLockStatus) + say(language, " not locked: read (figure 4)", " 未锁定: 读取 (图 4)")}});
}

void pictureFullRead(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    struct Step
    {
        // Code sent at this step of the full read.
        int request;
        int reply;
        // How many request and reply pairs the step repeats; values above 1 are printed as ×n.
        int times;
        const char *english;
        const char *chinese;
    };
    const Step steps[] = {
        {CmdReadPresetFlags, RspPresetFlags, 1, "stored presets", "预设占用"},
        {CmdGetCurrentPreset, RspCurrentPreset, 1, "current preset", "当前预设"},
        {CmdReadPresetName, RspPresetName, PresetSlotCount, "preset names", "预设名称"},
        {CmdReadSceneBlock, RspSceneBlock, UploadBlockCount, "scene blocks", "场景数据块"},
        {CmdKeepAlive, RspAck, 1, "done", "完成"},
    };
    int total = 0;
    for (const Step &step : steps)
        total += step.times + 3; // every step gets some room of its own
    const double unit = double(area.width()) / total;
    double x = area.left();
    for (const Step &step : steps) {
        const double w = unit * (step.times + 3);
        const QRectF request(x + 2, area.top() + 26, w - 4, 40);
        const QRectF reply(x + 2, area.top() + 92, w - 4, 40);
        painter.setPen(Ink);
        painter.setBrush(FillA);
        painter.drawRect(request);
        painter.setBrush(FillC);
        painter.drawRect(reply);
        // Only repeated steps show a ×n suffix, and it is added to both the request and the reply
        // box.
        const QString times = step.times > 1 ? QStringLiteral(" \u00d7%1").arg(step.times) : QString();
        painter.drawText(request, Qt::AlignCenter, Code(step.request) + times);
        painter.drawText(reply, Qt::AlignCenter, Code(step.reply) + times);
        // A faint arrow joins each request box to its reply box to show that one answers the
        // other.
        drawArrow(painter, QPointF(request.center().x(), request.bottom() + 2), QPointF(request.center().x(), reply.top() - 2),
                  Faint);
        painter.setPen(Faint);
        painter.drawText(QRectF(x, reply.bottom() + 6, w, 34), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         say(language, step.english, step.chinese));
        // Steps are laid out left to right in the order of the steps array.
        x += w;
    }
    painter.setPen(Ink);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 20), Qt::AlignLeft,
                     say(language, "Requests (top) and replies (bottom), one after another:",
                         "请求 (上) 与回复 (下), 依次进行:"));
    painter.drawText(QRect(area.left(), area.bottom() - 18, area.width(), 20), Qt::AlignLeft,
                     say(language, "Then 0x40 every 300 ms reads the level meters.", "之后每 300 毫秒以 0x40 读取电平表."));
}

void pictureImage(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    // The first field covers everything before the input blocks, from offset 0 up to
    // ImageOffset::Inputs.
    std::vector<Field> fields = {{say(language, "name", "名称"), Span(0, ImageOffset::Inputs), FillE}};
    for (int c = 0; c < ChannelCount; ++c) {
        // Each channel's box uses its real offset from ChannelBlockOffset and the block size for
        // its kind.
        const int size = IsInputChannel(c) ? ImageOffset::InputBlockSize : ImageOffset::OutputBlockSize;
        // Inputs are labelled by letter from 'A', and outputs as Out(c - 1). That matches the
        // numbering 2 for Out1 only while there are two inputs.
        fields.push_back({QStringLiteral("%1").arg(c < InputCount ? QStringLiteral("In%1").arg(QChar(u'A' + c))
                                                                  : QStringLiteral("Out%1").arg(c - 1)),
                          Span(ChannelBlockOffset(c), size), IsInputChannel(c) ? FillB : FillA});
    }
    // The last field runs from InputMuteMask to the end of the image, so its size is ImageSize
    // minus that offset.
    fields.push_back({say(language, "masks, modes", "屏蔽位, 模式"),
                      Span(ImageOffset::InputMuteMask, ImageSize - ImageOffset::InputMuteMask), FillD});
    drawFields(painter, QRect(area.left(), area.top() + 4, area.width(), 70), fields);
    // The same bytes as they travel: fifteen blocks of fifty.
    const QRect scale(area.left(), area.top() + 100, area.width(), 26);
    // Scales the transfer row by bytes, so each block's width is UploadBlockSize bytes' worth of
    // the UploadBufferSize total.
    const double perByte = double(scale.width()) / UploadBufferSize;
    painter.setPen(Ink);
    for (int block = 0; block < UploadBlockCount; ++block) {
        const QRectF box(scale.left() + perByte * block * UploadBlockSize, scale.top(), perByte * UploadBlockSize,
                         scale.height());
        // Alternating shades let neighbouring blocks be told apart; even blocks get the lighter
        // one.
        painter.setBrush(block % 2 ? FillE : FillE.lighter(130));
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, QString::number(block));
    }
    painter.setPen(Faint);
    painter.drawText(QRect(area.left(), scale.bottom() + 4, area.width(), 18), Qt::AlignLeft,
                     say(language, "blocks 0..14 of 50 bytes (the last one ends in filler)",
                         "数据块 0..14, 每块 50 字节 (最后一块以填充字节结束)"));
}

// Lists an input or output block's parts in ascending offset order, then derives each part's size
// from the next part's offset.
void pictureBlock(QPainter &painter, const QRect &area, DocumentLanguage language, bool output)
{
    struct Part
    {
        int offset;
        const char *english;
        const char *chinese;
    };
    std::vector<Part> parts;
    int size = 0;
    if (output) {
        parts = {{OutputField::Name, "name", "名称"},       {OutputField::Matrix, "routing", "路由"},
                 {OutputField::Mix, "mix", "混音"},          {OutputField::Crossover, "crossover", "分频"},
                 {OutputField::Peq, "9 EQ bands", "9 段均衡"}, {OutputField::Comp, "comp.", "压缩"},
                 {OutputField::Limit, "limiter", "限幅"},     {OutputField::Gain, "gain", "增益"},
                 {OutputField::Polarity, "polarity", "相位"}, {OutputField::Delay, "delay", "延时"},
                 {OutputField::LinkMask, "link", "链结"}};
        size = ImageOffset::OutputBlockSize;
    } else {
        parts = {{InputField::Name, "name", "名称"},         {InputField::Gate, "gate", "噪声门"},
                 {InputField::Geq, "31 GEQ bands", "31 段图示均衡"}, {InputField::Peq, "8 EQ bands", "8 段均衡"},
                 {InputField::Crossover, "crossover", "分频"}, {InputField::Gain, "gain", "增益"},
                 {InputField::Polarity, "polarity", "相位"},  {InputField::Delay, "delay", "延时"},
                 {InputField::LinkMask, "link", "链结"}};
        size = ImageOffset::InputBlockSize;
    }
    std::vector<Field> fields;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A part's size is the next part's offset minus its own, and the last part runs to the
        // block size. A part at +0 followed by one at +8 is shown as "+0, 8". The parts must
        // therefore stay sorted by offset.
        const int end = i + 1 < parts.size() ? parts[i + 1].offset : size;
        fields.push_back({say(language, parts[i].english, parts[i].chinese),
                          QStringLiteral("+%1, %2").arg(parts[i].offset).arg(end - parts[i].offset),
                          i % 2 ? (output ? FillA : FillB) : FillE});
    }
    painter.setPen(Ink);
    // The block sizes in this heading are literal text, not read from ImageOffset, so they must be
    // kept in step with the constants by hand.
    painter.drawText(QRect(area.left(), area.top(), area.width(), 20), Qt::AlignLeft,
                     output ? say(language, "An output's block (100 bytes), offsets and sizes in bytes:",
                                  "输出通道数据区 (100 字节), 偏移与字节数:")
                            : say(language, "An input's block (140 bytes), offsets and sizes in bytes:",
                                  "输入通道数据区 (140 字节), 偏移与字节数:"));
    drawFields(painter, QRect(area.left(), area.top() + 26, area.width(), 80), fields);
}

void pictureLinks(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    // An example: Out1 leads Out2 and Out3, Out4 stands alone.
    LUnitControl model;
    // Channel 2 is Out1. Its mask 0b0111 holds its own bit 0 plus bits 1 and 2 for Out2 and Out3.
    model.SetLink(2, 0b0111);
    model.SetLink(3, 0);
    model.SetLink(4, 0);
    // Out4 holds only its own bit 3, which means it is not linked.
    model.SetLink(5, 0b1000);
    const int cell = 34;
    const int left = area.left() + 80;
    const int top = area.top() + 28;
    painter.setPen(Ink);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 20), Qt::AlignLeft,
                     say(language, "Out1 leads Out2 and Out3; Out4 is not linked. Bit k is output k + 1.",
                         "Out1 为主通道, 带 Out2 与 Out3; Out4 未链结. 位 k 对应输出 k + 1."));
    // Columns are laid out from the right, so bit 0 is the rightmost, as in written binary.
    for (int bit = 0; bit < OutputCount; ++bit)
        painter.drawText(QRect(left + (OutputCount - 1 - bit) * cell, top, cell, 20), Qt::AlignCenter,
                         QStringLiteral("bit %1").arg(bit));
    for (int output = 0; output < OutputCount; ++output) {
        const int channel = InputCount + output;
        // The mask is read back through GetLink, so the grid shows what the model stores after the
        // SetLink calls above.
        const int mask = model.GetLink(channel);
        // Rows are cell - 4 = 30 px apart, each 26 px tall.
        const int y = top + 24 + output * (cell - 4);
        painter.setPen(Ink);
        painter.drawText(QRect(area.left(), y, 70, cell - 8), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("Out%1").arg(output + 1));
        for (int bit = 0; bit < OutputCount; ++bit) {
            const QRect box(left + (OutputCount - 1 - bit) * cell + 2, y, cell - 4, cell - 8);
            const bool set = mask & (1 << bit);
            painter.setBrush(set ? FillA : FillE);
            painter.drawRect(box);
            painter.drawText(box, Qt::AlignCenter, set ? QStringLiteral("1") : QStringLiteral("0"));
        }
        const bool own = mask & (1 << output);
        // A mask of 0 marks a member, and a mask with only the row's own bit marks an unlinked
        // channel. The own bit plus other bits marks a leader; any other mask gets no label. Out1
        // prints "= 7 leader" and Out4 prints "= 8 not linked".
        const QString role = mask == 0 ? say(language, "member (mask 0)", "成员 (0)")
                             : mask == (1 << output) ? say(language, "not linked", "未链结")
                             : own ? say(language, "leader", "主通道")
                                   : QString();
        painter.drawText(QRect(left + OutputCount * cell + 16, y, 300, cell - 8), Qt::AlignVCenter | Qt::AlignLeft,
                         QStringLiteral("= %1   ").arg(mask) + role);
    }
}

void pictureStoreRecall(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    // Eight messages: name the scene, store it as U05, recall U03, then read the recalled scene
    // block by block.
    drawSequence(painter, area, language,
                 {{true, Code(CmdPresetName) + say(language, " name of the scene", " 场景名称")},
                  {false, Code(RspAck)},
                  {true, Code(CmdStorePreset) + say(language, " store as U05", " 保存为 U05")},
                  {false, Code(RspAck) + say(language, " stored", " 已保存")},
                  {true, Code(CmdRecallPreset) + say(language, " recall U03", " 调用 U03")},
                  {false, Code(RspAck)},
                  {true, Code(CmdReadSceneBlock) + say(language, " block 0..14", " 数据块 0..14")},
                  {false, Code(RspSceneBlock) + say(language, " block and 50 bytes", " 数据块与 50 字节")}});
}

void pictureLevels(QPainter &painter, const QRect &area, DocumentLanguage language)
{
    // Ten three-byte level slots in reply order. Slots marked "-" are drawn in the neutral fill.
    static constexpr const char *names[10] = {"InA", "InB", "-", "-", "Out1", "Out2", "Out3", "Out4", "-", "-"};
    std::vector<Field> fields;
    for (int i = 0; i < 10; ++i)
        fields.push_back({QString::fromLatin1(names[i]), QStringLiteral("%1..%2").arg(3 * i).arg(3 * i + 2),
                          names[i][0] == '-' ? FillE : (i < 2 ? FillB : FillA)});
    // The two bytes after the thirty level bytes hold the activity mask.
    fields.push_back({say(language, "mask", "指示"), QStringLiteral("30..31"), FillC});
    painter.setPen(Ink);
    painter.drawText(QRect(area.left(), area.top(), area.width(), 20), Qt::AlignLeft,
                     say(language, "Reply 0x40: ten levels of three bytes, then the activity mask.",
                         "回复 0x40: 十个 3 字节电平, 之后为动作指示位."));
    drawFields(painter, QRect(area.left(), area.top() + 26, area.width(), 60), fields);
    painter.setPen(Faint);
    painter.drawText(QRect(area.left(), area.top() + 94, area.width(), 36), Qt::AlignLeft | Qt::TextWordWrap,
                     say(language,
                         "A level is the top three bytes of a 32-bit float (bytes 3i+1, 3i, 3i+2 hold bits 24..31, "
                         "16..23, 8..15). Mask bits 0..3: compressor of Out1..Out4 active; bits 8..11: limiter.",
                         "电平为 32 位浮点数的高三字节 (字节 3i+1, 3i, 3i+2 为位 24..31, 16..23, 8..15). 指示位 0..3: "
                         "Out1..Out4 压缩器动作; 位 8..11: 限幅器动作."));
}

} // namespace

CodePicture::CodePicture(QWidget *parent, int picture, DocumentLanguage language)
    : QWidget(parent), m_picture(picture), m_language(language)
{
    // Each picture widget gets an object name ending in its number.
    setObjectName(QStringLiteral("AdvOfficeImage%1").arg(picture));
    // The fixed size matches the placeholder in the HTML when the document is built with Height as
    // its pictureHeight function.
    setFixedSize(CodeDocumentWidth, Height(picture));
}

int CodePicture::Height(int picture)
{
    // One height per picture in number order, with 0 for numbers outside 1..CodePictureCount.
    // Caption and paintEvent use the same numbering, so these three must stay in step.
    static constexpr std::array<int, CodePictureCount> heights = {150, 170, 210, 240, 190, 150, 150, 214, 250, 170};
    return picture >= 1 && picture <= CodePictureCount ? heights[std::size_t(picture - 1)] : 0;
}

QString CodePicture::Caption(int picture, DocumentLanguage language)
{
    struct Title
    {
        const char *english;
        const char *chinese;
    };
    static constexpr Title titles[CodePictureCount] = {
        {"a frame", "帧的结构"},
        {"the check byte", "校验字节"},
        {"connecting", "连接过程"},
        {"the full read", "完整读取"},
        {"the parameter image", "参数映像"},
        {"an input's block", "输入通道数据区"},
        {"an output's block", "输出通道数据区"},
        {"link masks", "链结位"},
        {"storing and recalling a preset", "预设的保存与调用"},
        {"the level reply", "电平回复"},
    };
    // Numbers outside the range get an empty caption rather than indexing past the titles array.
    if (picture < 1 || picture > CodePictureCount)
        return {};
    const Title &title = titles[picture - 1];
    return language == DocumentLanguage::English
               ? QStringLiteral("Figure %1: ").arg(picture) + QString::fromUtf8(title.english)
               : QStringLiteral("图 %1: ").arg(picture) + QString::fromUtf8(title.chinese);
}

// Paints the background and a 1 px border, draws the chosen picture in the inner area, then draws
// the bold caption. The theme font is set before and after the picture, because several picture
// functions leave their own font on the painter.
void CodePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(theme::UiFont());
    painter.fillRect(rect(), Paper);
    painter.setPen(QPen(theme::Border, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    // Insets the area by Margin on every side and also reserves CaptionHeight at the bottom. A
    // 630×150 widget gets a 606×102 area at (12,12).
    const QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin - CaptionHeight);
    switch (m_picture) {
    case 1: pictureFrame(painter, area, m_language); break;
    case 2: pictureChecksum(painter, area, m_language); break;
    case 3: pictureHandshake(painter, area, m_language); break;
    case 4: pictureFullRead(painter, area, m_language); break;
    case 5: pictureImage(painter, area, m_language); break;
    case 6: pictureBlock(painter, area, m_language, false); break;
    case 7: pictureBlock(painter, area, m_language, true); break;
    case 8: pictureLinks(painter, area, m_language); break;
    case 9: pictureStoreRecall(painter, area, m_language); break;
    case 10: pictureLevels(painter, area, m_language); break;
    // An unknown number draws only the background, the border and an empty caption.
    default: break;
    }
    painter.setFont(theme::UiFont());
    painter.setPen(Ink);
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    // The caption box starts 4 px above the reserved strip, so its text sits within the bottom
    // margin.
    painter.drawText(QRect(Margin, height() - CaptionHeight - 4, width() - 2 * Margin, CaptionHeight), Qt::AlignCenter,
                     Caption(m_picture, m_language));
}

} // namespace marlo
