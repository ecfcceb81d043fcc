/*
 * Builds the bilingual rich-text control-code document and the code tables inside it. Requests()
 * and Replies() keep each code with its name and payload text in both languages. Requests() also
 * builds an example command with the CM_MCS_* builders. RequestCodeEntries and ReplyCodeEntries
 * pick one language from those records. CodeDocumentHtml joins headings, paragraphs and two
 * tables, passing each request example through EncodeFrame so its hex row comes from the same
 * builders. Pictures are not drawn here: each one is an img tag whose source is a placeholder URL
 * and whose height comes from the caller's pictureHeight function, keeping a place free for the
 * drawn figure.
 */
#include "CodeDocument.h"

#include "model/CommandCodes.h"
#include "model/Constants.h"
#include "model/LUnitControl.h"
#include "model/ParameterImage.h"

#include <QStringList>

namespace marlo {

namespace {

// Device ID used by every example frame. The requests paragraph tells readers the examples are for
// ID 1, so these two must agree.
constexpr std::uint8_t Id = 1;

// One text in both languages.
struct Words
{
    const char *english;
    const char *chinese;
    // Returns the English text for English and the Chinese text for any other language. The bytes
    // are decoded as UTF-8, so the source literals must be saved in that encoding for the Chinese
    // text to come out right.
    QString in(DocumentLanguage language) const
    {
        return QString::fromUtf8(language == DocumentLanguage::English ? english : chinese);
    }
};

// One row of the request table, with the code, its name and payload description, and a sample
// command.
struct Request
{
    std::uint8_t code;
    Words name;
    Words payload;
    // Built for device Id but not yet framed; EncodeFrame adds the framing only when the HTML row
    // is written.
    LCmd example;
};

// Builds a fresh list on each call, and the order of the rows here is the order of the table in
// the document. Each example's arguments should agree with its payload text; for instance, the
// delay row passes 96, which at 1/96 ms per sample is 1 ms.
std::vector<Request> Requests()
{
    // Shared band values for the equaliser example, filling PeqBand in its declared member order.
    const PeqBand peq{240, 120, 20, 0};
    return {
        {CmdMcuReset, {"Restart the processor", "处理器重新启动"}, {"none (no reply: the processor restarts)", "无 (无回复, 处理器重新启动)"},
         CM_MCS_MCU_RESET(Id)},
        {CmdConnect, {"Connect", "连接"}, {"none", "无"}, CM_MCS_CMD(Id, CmdConnect)},
        {CmdDisconnect, {"Disconnect", "断开连接"}, {"none; sent to ID 255 it reaches any processor", "无; 发往 ID 255 时任何处理器都接收"},
         CM_MCS_CMD(Id, CmdDisconnect)},
        {CmdKeepAlive, {"Keep the link alive", "保持连接"}, {"none", "无"}, CM_MCS_CMD(Id, CmdKeepAlive)},
        {CmdIdentify, {"Ask for model and version", "读取型号与版本"}, {"none", "无"}, CM_MCS_CMD(Id, CmdIdentify)},
        {CmdGetCurrentPreset, {"Ask for the current preset", "读取当前预设"}, {"none", "无"}, CM_MCS_CMD(Id, CmdGetCurrentPreset)},
        {CmdDelayUnit, {"Delay unit", "延时单位"}, {"unit: 0 ms, 1 m, 2 ft", "单位: 0 毫秒, 1 米, 2 英尺"},
         CM_MCS_DELAYUNIT(Id, 0)},
        {CmdReadEeprom, {"Read unit memory", "读取机器存储器"}, {"address (16 bit), count", "地址 (16 位), 字节数"},
         CM_MCS_READ_EEPROM(Id, 0, UnitInfoSize)},
        {CmdWriteEeprom, {"Write unit memory", "写入机器存储器"}, {"address (16 bit), count, count data bytes", "地址 (16 位), 字节数, 数据"},
         CM_MCS_WRITE_EEPROM(Id, 1, 2, QByteArray("\x05\x06", 2))},
        {CmdRecallPreset, {"Recall a preset", "调用预设"}, {"preset: 0 F00, 1..20 U01..U20", "预设: 0 为 F00, 1..20 为 U01..U20"},
         CM_MCS_CMD(Id, CmdRecallPreset, 3)},
        {CmdStorePreset, {"Store into a preset", "保存预设"}, {"preset 1..20", "预设 1..20"}, CM_MCS_CMD(Id, CmdStorePreset, 5)},
        {CmdReadPresetFlags, {"Ask which presets are stored", "读取预设占用表"}, {"none", "无"},
         CM_MCS_CMD(Id, CmdReadPresetFlags)},
        {CmdFactoryReset, {"Factory settings", "恢复出厂设置"}, {"none", "无"}, CM_MCS_CMD(Id, CmdFactoryReset)},
        {CmdSelectPreset, {"Choose a preset to read", "选择要读取的预设"}, {"preset 1..20", "预设 1..20"},
         CM_MCS_CMD(Id, CmdSelectPreset, 7)},
        {CmdDownload, {"Write a preset block", "写入预设数据块"}, {"block 0..14, preset 0..19, 50 data bytes", "数据块 0..14, 预设 0..19, 50 字节数据"},
         CM_MCS_DOWNLOAD(Id, 0, 0, UploadBlockSize, QByteArray())},
        {CmdPresetName, {"Name of the scene", "当前场景名称"}, {"14 bytes, blank padded (GBK)", "14 字节, 以空格补齐 (GBK)"},
         CM_MCS_PRESETNAME(Id, "Live")},
        {CmdReadSceneBlock, {"Read a scene block", "读取场景数据块"}, {"block 0..14", "数据块 0..14"},
         CM_MCS_CMD(Id, CmdReadSceneBlock, 0)},
        {CmdReadPresetBlock, {"Read a block of the chosen preset", "读取所选预设的数据块"}, {"block 0..14", "数据块 0..14"},
         CM_MCS_CMD(Id, CmdReadPresetBlock, 0)},
        {CmdReadPresetName, {"Read a preset's name", "读取预设名称"}, {"preset 0..19 (U01..U20)", "预设 0..19 (U01..U20)"},
         CM_MCS_CMD(Id, CmdReadPresetName, 0)},
        {CmdCopyChannel, {"Copy a channel", "通道复制"}, {"source, destination (one kind)", "源通道, 目的通道 (同类)"},
         CM_MCS_CMD(Id, CmdCopyChannel, 2, 3)},
        {CmdLockStatus, {"Ask for the operation lock", "读取操作锁状态"}, {"none", "无"}, CM_MCS_CMD(Id, CmdLockStatus)},
        {CmdPassSubmit, {"Unlock with the password", "输入密码解锁"}, {"kind 0, 4 password bytes", "类别 0, 4 字节密码"},
         CM_MCS_PASS_SUBMIT(Id, 0, "1234")},
        {CmdSetLock, {"Set the lock password", "设定锁定密码"}, {"4 password bytes, NUL padded", "4 字节密码, 以 NUL 补齐"},
         CM_MCS_SET_LOCK(Id, "1234")},
        {CmdComp, {"Compressor", "压缩器"}, {"channel, ratio, attack, release, knee, threshold (16 bit each)", "通道, 压缩比, 启动时间, 释放时间, 拐点, 门限 (各 16 位)"},
         CM_MCS_COMP(Id, 2, CompParams{0, 9, 99, 0, 180})},
        {CmdLowPass, {"Low-pass filter", "低通滤波器"}, {"channel, frequency (16 bit), slope (0 off)", "通道, 频率 (16 位), 斜率 (0 为关闭)"},
         CM_MCS_LOW_PASS(Id, 2, 300, 0)},
        {CmdHighPass, {"High-pass filter", "高通滤波器"}, {"channel, frequency (16 bit), slope (0 off)", "通道, 频率 (16 位), 斜率 (0 为关闭)"},
         CM_MCS_HIGH_PASS(Id, 2, 0, 0)},
        {CmdPeq, {"Equaliser band", "参量均衡频段"}, {"channel, band, gain (16 bit), frequency (16 bit), Q, type, bypass", "通道, 频段, 增益 (16 位), 频率 (16 位), Q 值, 类型, 旁通"},
         CM_MCS_PEQ(Id, 0, 0, peq, 0)},
        {CmdGain, {"Gain", "增益"}, {"channel, level (16 bit)", "通道, 电平 (16 位)"}, CM_MCS_GAIN(Id, 0, 280)},
        {CmdMute, {"Mute", "静音"}, {"channel, 1 muted / 0 on", "通道, 1 静音 / 0 开启"}, CM_MCS_MUTE(Id, 0, 1)},
        {CmdPolarity, {"Polarity", "相位"}, {"channel, 1 inverted / 0 normal", "通道, 1 反相 / 0 正相"}, CM_MCS_POLARITY(Id, 0, 1)},
        {CmdDelay, {"Delay", "延时"}, {"channel, delay in samples of 1/96 ms (16 bit)", "通道, 延时, 以 1/96 毫秒为单位 (16 位)"},
         CM_MCS_DELAY(Id, 2, 96)},
        {CmdWorkMode, {"Input signal", "输入讯号"}, {"mode: 0 analog, 1 pink, 2 white, 3 sine; sine index 0..30", "模式: 0 类比, 1 粉红噪音, 2 白噪音, 3 弦波; 弦波频率 0..30"},
         CM_MCS_WORK_MODE(Id, 3, 17)},
        {CmdMatrix, {"Routing of an output", "输出路由"}, {"output channel, source bits (bit 0 InA, bit 1 InB)", "输出通道, 输入源位 (位 0 InA, 位 1 InB)"},
         CM_MCS_MATRIX(Id, 2, 3)},
        {CmdLink, {"Link mask of a channel", "通道链结"}, {"channel, link mask (figure 8)", "通道, 链结位 (图 8)"},
         CM_MCS_CMD(Id, CmdLink, 2, 3)},
        {CmdPeqBypass, {"Equaliser bypass", "均衡旁通"}, {"channel, 1 bypassed / 0 on", "通道, 1 旁通 / 0 开启"},
         CM_MCS_CMD(Id, CmdPeqBypass, 4, 1)},
        {CmdChannelName, {"Channel name", "通道名称"}, {"channel, 8 bytes, NUL padded (GBK)", "通道, 8 字节, 以 NUL 补齐 (GBK)"},
         CM_MCS_CHANNEL_NAME(Id, 4, "Sub")},
        {CmdGate, {"Noise gate", "噪声门"}, {"input, attack, release, hold, threshold (16 bit each)", "输入通道, 启动时间, 释放时间, 保持时间, 门限 (各 16 位)"},
         CM_MCS_GATE(Id, 0, GateParams{0, 99, 9, 0})},
        {CmdLimit, {"Limiter", "限幅器"}, {"output, attack, release, knee, threshold (16 bit each)", "输出通道, 启动时间, 释放时间, 拐点, 门限 (各 16 位)"},
         CM_MCS_LIMIT(Id, 2, LimitParams{9, 99, 0, 180})},
        {CmdReadLevels, {"Read the level meters", "读取电平表"}, {"none", "无"}, CM_MCS_CMD(Id, CmdReadLevels)},
        {CmdMix, {"Mix level of a source", "混音电平"}, {"output, source 0..1, level (16 bit)", "输出通道, 输入源 0..1, 电平 (16 位)"},
         CM_MCS_MIX(Id, 2, 0, 200)},
        {CmdGeq, {"Graphic equaliser band", "图示均衡频段"}, {"input, band 0..30, gain (16 bit)", "输入通道, 频段 0..30, 增益 (16 位)"},
         CM_MCS_GEQ(Id, 0, 17, 24)},
        {CmdGeqBypass, {"Graphic equaliser bypass", "图示均衡旁通"}, {"input, 1 bypassed / 0 on", "输入通道, 1 旁通 / 0 开启"},
         CM_MCS_CMD(Id, CmdGeqBypass, 0, 1)},
    };
}

// Unlike Request, a reply row carries no example command, so the replies table prints no frame
// bytes.
struct Reply
{
    std::uint8_t code;
    Words name;
    Words payload;
};

// As with Requests(), the list is rebuilt on each call and its order is the table order.
std::vector<Reply> Replies()
{
    return {
        {RspAck, {"Done", "完成"}, {"none", "无"}},
        {RspConnect, {"Connected", "已连接"}, {"none", "无"}},
        {RspIdentify, {"Model and version", "型号与版本"}, {"text, e.g. \"Marlo V020\"", "文字, 例如 \"Marlo V020\""}},
        {RspCurrentPreset, {"Current preset", "当前预设"}, {"preset 0..20", "预设 0..20"}},
        {RspEepromData, {"Unit memory", "机器存储器数据"}, {"the bytes asked for", "所读取的字节"}},
        {RspPresetFlags, {"Stored presets", "预设占用表"}, {"20 bytes, non-zero = stored", "20 字节, 非 0 为已保存"}},
        {RspSceneBlock, {"Scene block", "场景数据块"}, {"block number, 50 bytes", "数据块编号, 50 字节"}},
        {RspDownloadBlock, {"Preset block written", "预设数据块已写入"}, {"block number", "数据块编号"}},
        {RspPresetBlock, {"Preset block", "预设数据块"}, {"block number, 50 bytes", "数据块编号, 50 字节"}},
        {RspPresetName, {"Preset name", "预设名称"}, {"preset 0..19, 14 bytes", "预设 0..19, 14 字节"}},
        {RspLockStatus, {"Operation lock", "操作锁状态"}, {"6 bytes; byte 5 non-zero = locked", "6 字节; 第 5 字节非 0 表示已锁定"}},
        {RspPassResult, {"Password verdict", "密码结果"}, {"kind, 1 accepted / 0 rejected", "类别, 1 正确 / 0 错误"}},
        {RspLevels, {"Levels", "电平"}, {"ten levels of 3 bytes, activity mask (figure 10)", "十个 3 字节电平, 动作指示位 (图 10)"}},
    };
}

QString Hex(int value)
{
    // The value is zero-padded to at least two hex digits and only the digits are upper-cased, so
    // 10 gives "0x0A". Values above 255 would print more digits.
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString Escaped(const QString &text)
{
    // Names and payloads are escaped so that characters such as quotes, < or & are not read as
    // markup. For example, the quotes around the identify reply's sample text become &quot;.
    return text.toHtmlEscaped();
}

// Emits a centred image tag, CodeDocumentWidth wide and pictureHeight(picture) tall, whose source
// is the placeholder URL rather than a real file. The tag therefore only reserves space of the
// size the caller reports. pictureHeight is called directly, so callers must pass a function.
QString Picture(int picture, int (*pictureHeight)(int))
{
    return QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
        .arg(CodePicturePlaceholder(picture))
        .arg(CodeDocumentWidth)
        .arg(pictureHeight(picture));
}

} // namespace

QString HexBytes(const QByteArray &bytes)
{
    // toHex(' ') puts one space between bytes, and the result is upper-cased, so the bytes 0x10
    // and 0x02 print as "10 02". An empty array gives an empty string.
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

QString CodePicturePlaceholder(int picture)
{
    // The number is appended to a fixed prefix. Anything that looks for the placeholder in the
    // document must build the same string for the same number.
    return QStringLiteral("marlo-picture:%1").arg(picture);
}

std::vector<RequestCodeEntry> RequestCodeEntries(DocumentLanguage language)
{
    // Converts each Request into the public entry for one language, keeping the order of
    // Requests() and copying the example command as it was built.
    std::vector<RequestCodeEntry> entries;
    for (const Request &request : Requests())
        entries.push_back({request.code, request.name.in(language), request.payload.in(language), request.example});
    return entries;
}

std::vector<ReplyCodeEntry> ReplyCodeEntries(DocumentLanguage language)
{
    // Converts each Reply the same way as RequestCodeEntries, without an example.
    std::vector<ReplyCodeEntry> entries;
    for (const Reply &reply : Replies())
        entries.push_back({reply.code, reply.name.in(language), reply.payload.in(language)});
    return entries;
}

// Appends the sections in a fixed order: title, introduction, numbered sections 1 to 6, then the
// appendix. Only pictures 1 to 8 get placeholders, in line with CodePicturesInText; figures 9 and
// 10 are only named in the appendix text.
QString CodeDocumentHtml(DocumentLanguage language, int (*pictureHeight)(int))
{
    // Captures the language once, so each pair of literals below yields a single text through
    // Words::in.
    auto say = [language](const char *en, const char *zh) { return Words{en, zh}.in(language); };
    QString html;
    html += QStringLiteral("<h2>") + say("Marlo DSP Processor: Control Codes", "Marlo DSP 处理器: 通讯控制代码") +
            QStringLiteral("</h2>");
    // The fixed paragraphs are inserted without escaping, so any <, > or & added to these literals
    // would be read as HTML.
    html += QStringLiteral("<p>") +
            say("The processor takes its commands over RS232 (115200 baud, 8 data bits, no parity, 1 stop bit), "
                "over USB (HID, vendor 0x0168, product 0x0821) or over the network (TCP port 9761; a new "
                "processor answers at 192.168.1.101). The same frames travel on all three.",
                "处理器可经由 RS232 (115200 波特, 8 个数据位, 无校验, 1 个停止位), USB (HID, 厂商 0x0168, "
                "产品 0x0821) 或网络 (TCP 端口 9761; 出厂地址 192.168.1.101) 接收命令. 三种接口使用相同的帧.") +
            QStringLiteral("</p>");

    html += QStringLiteral("<h3>1 ") + say("Frames", "帧格式") + QStringLiteral("</h3><p>") +
            say("Every request and every reply is one frame (figure 1). The source is 00 for the computer; the "
                "destination is the processor's device ID, 1 to 254, and 255 reaches any processor. LEN counts "
                "the code and the payload bytes. Values of 16 bits go low byte first. The last byte is the XOR "
                "of every byte before it (figure 2).",
                "每个请求与回复都是一帧 (图 1). 电脑的源地址为 00; 目的地址为处理器的机器 ID, 1 至 254, 255 "
                "则发给任何处理器. LEN 为命令码与数据的字节数. 16 位数值低字节在前. 最后一字节为之前所有字节的"
                "异或值 (图 2).") +
            QStringLiteral("</p>");
    // Figures 1 and 2 come right after the paragraph that cites them.
    html += Picture(1, pictureHeight);
    html += Picture(2, pictureHeight);

    html += QStringLiteral("<h3>2 ") + say("Requests", "请求命令") + QStringLiteral("</h3><p>") +
            say("Channels are numbered 0 InA, 1 InB, 2 Out1 to 5 Out4. Each example is the whole frame for "
                "device ID 1.",
                "通道编号: 0 InA, 1 InB, 2 Out1 至 5 Out4. 每个例子为发往机器 ID 1 的完整帧.") +
            QStringLiteral("</p>");
    // The table header labels follow the document language, like the rows.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr><th>") +
            say("Code", "代码") + QStringLiteral("</th><th>") + say("Request", "命令") + QStringLiteral("</th><th>") +
            say("Payload", "数据") + QStringLiteral("</th></tr>");
    // The multi-argument arg() fills %1 to %4 in a single pass, so a % sign in a name or payload
    // cannot be taken for a later placeholder. The <tt> line is the whole encoded example frame,
    // so the bytes shown are exactly what the builders and EncodeFrame produce.
    for (const RequestCodeEntry &entry : RequestCodeEntries(language)) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3<br><tt>%4</tt></td></tr>")
                    .arg(Hex(entry.code), Escaped(entry.name), Escaped(entry.payload),
                         HexBytes(EncodeFrame(entry.example)));
    }
    html += QStringLiteral("</table>");

    html += QStringLiteral("<h3>3 ") + say("Replies", "回复") + QStringLiteral("</h3><p>") +
            say("The processor answers each request with one frame from its device ID to 00. A request it only "
                "carries out is answered with its own code and no payload, or with 0x01.",
                "处理器对每个请求回复一帧, 由其机器 ID 发往 00. 只需执行的请求以同一代码无数据回复, 或以 0x01 "
                "回复.") +
            QStringLiteral("</p>");
    // The replies table has the same layout as the requests table but no frame-bytes line.
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr><th>") +
            say("Code", "代码") + QStringLiteral("</th><th>") + say("Reply", "回复") + QStringLiteral("</th><th>") +
            say("Payload", "数据") + QStringLiteral("</th></tr>");
    // Each reply row has the code, the escaped name and the escaped payload text only.
    for (const ReplyCodeEntry &entry : ReplyCodeEntries(language)) {
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>")
                    .arg(Hex(entry.code), Escaped(entry.name), Escaped(entry.payload));
    }
    html += QStringLiteral("</table>");

    // The count of 37 requests is literal text, while figure 4 takes its repeat counts from
    // PresetSlotCount and UploadBlockCount. The two must be kept in step by hand.
    html += QStringLiteral("<h3>4 ") + say("Connecting and reading", "连接与读取") + QStringLiteral("</h3><p>") +
            say("A connection starts with 0x10, 0x13 and 0x2C (figure 3). The editor then reads the stored "
                "presets, their names and the current scene in 37 requests (figure 4).",
                "连接以 0x10, 0x13 与 0x2C 开始 (图 3). 之后以 37 个请求读取已存预设, 预设名称与当前场景 (图 4).") +
            QStringLiteral("</p>");
    html += Picture(3, pictureHeight);
    html += Picture(4, pictureHeight);

    // Each chained arg() fills the lowest remaining placeholder, so %1, %2 and %3 receive
    // ImageSize, UploadBlockCount and UploadBlockSize in that order. Both language versions carry
    // all three placeholders, so either one is filled completely.
    html += QStringLiteral("<h3>5 ") + say("The parameter image", "参数映像") + QStringLiteral("</h3><p>") +
            say("A scene is an image of %1 bytes, read and written in %2 blocks of %3 (figure 5). Each input and "
                "each output has a block of its own (figures 6 and 7).",
                "一个场景为 %1 字节的映像, 以 %2 个 %3 字节的数据块读写 (图 5). 每个输入与输出各有一个数据区 "
                "(图 6 与图 7).")
                .arg(ImageSize)
                .arg(UploadBlockCount)
                .arg(UploadBlockSize) +
            QStringLiteral("</p>");
    // Figures 5 to 7 show the whole image, then the input block, then the output block, in the
    // order the paragraph cites them.
    html += Picture(5, pictureHeight);
    html += Picture(6, pictureHeight);
    html += Picture(7, pictureHeight);

    html += QStringLiteral("<h3>6 ") + say("Linked channels", "通道链结") + QStringLiteral("</h3><p>") +
            say("Channels of one kind can follow a leader. The leader's link mask holds its own bit and the bits "
                "of its members; a member's mask is 0; an unlinked channel holds only its own bit (figure 8).",
                "同类通道可跟随一个主通道. 主通道的链结位包含自身与成员的位; 成员的链结值为 0; 未链结的通道只含"
                "自身的位 (图 8).") +
            QStringLiteral("</p>");
    // Figure 8 is the last placeholder in the text; figures 9 and 10 get none.
    html += Picture(8, pictureHeight);

    html += QStringLiteral("<h3>") + say("Appendix", "附录") + QStringLiteral("</h3><p>") +
            say("Below: storing and recalling a preset (figure 9) and the level reply (figure 10).",
                "下图: 预设的保存与调用 (图 9) 以及电平回复 (图 10).") +
            QStringLiteral("</p>");
    // Returns an HTML fragment with no html or body wrapper.
    return html;
}

} // namespace marlo
