/*
 * Checks the built-in two-language text table, where each list is a sequence of lines and a key
 * line starting "SID_" is followed by its text on the next line. text(language, key) finds the key
 * regardless of letter case and returns the line after it. An unknown key gives back the list's
 * first line, and a key on the last line gives an empty text. The last test scans every header and
 * source file under src for keys and requires each one to be in both lists. table() builds the
 * table once and shares it across all tests.
 */
#include "LanguageTable.h"
#include "QtPrinters.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using marlo::LanguageTable;

namespace {

const LanguageTable &table()
{
    // A function-local static, built on the first call and then reused by every test in this file.
    static const LanguageTable builtIn = LanguageTable::builtIn();
    return builtIn;
}

// The keys of a list: every line that begins "SID_".
QSet<QString> keysOf(const QStringList &lines)
{
    // Only key lines go in, so text lines are skipped; being a set, a key listed twice counts
    // once.
    QSet<QString> keys;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("SID_")))
            keys.insert(line);
    }
    return keys;
}

TEST(LanguageTable, BothListsHoldTheSameKeysInTheStoredShape)
{
    for (const QString &language : {LanguageTable::English, LanguageTable::ChineseGB}) {
        SCOPED_TRACE(language.toStdString());
        const QStringList &lines = table().lines(language);
        ASSERT_GT(lines.size(), 2);
        // The stored shape: the menu comment line opens each list, and the empty last line comes
        // from the trailing line break.
        EXPECT_EQ(lines.first(), QStringLiteral("//---------------------- Menu ------------------------"));
        EXPECT_TRUE(lines.last().isEmpty());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(QLatin1String("SID_"))) {
                // A key on the final line would have no text line after it.
                ASSERT_LT(i + 1, lines.size()) << "key without a text: " << lines[i].toStdString();
                EXPECT_FALSE(lines[i + 1].startsWith(QLatin1String("SID_"))) << lines[i].toStdString();
                EXPECT_FALSE(lines[i + 1].startsWith(QLatin1String("//"))) << lines[i].toStdString();
                // Steps past the text line so that a text is never taken for a key on the next
                // pass.
                ++i;
            }
        }
    }
    const QSet<QString> english = keysOf(table().lines(LanguageTable::English));
    EXPECT_EQ(english, keysOf(table().lines(LanguageTable::ChineseGB)));
    // Pins the key count; a key added to one list only fails the comparison above, and a key added
    // to both fails here.
    EXPECT_EQ(english.size(), 137);
}

TEST(LanguageTable, TextsComeBackExactly)
{
    struct Case
    {
        const char *key;
        const char *english;
        const char *chinese;
    };
    // Texts must match exactly as stored, leading blanks included; "sid_file" shows the
    // case-insensitive lookup, and SID_NOT_A_KEY, present in neither list, returns the menu
    // comment line.
    const Case cases[] = {
        {"SID_FILE", "File", "文件"},
        {"sid_file", "File", "文件"},
        {"SID_LANGUAGE", "语言", "Language"},
        {"SID_EXIT", "Exit", "取消"},
        {"SID_NUMBER", "Number :", "ID 位址:"},
        {"SID_INPUT_ID", " Input ID Number", " 输入 ID"},
        {"SID_IP_ADDRESS", " Input IP Address", " 输入 IP 位址"},
        {"SID_NAME", "    Name", "    名称"},
        {"SID_PARAM_KEY", "Frequency  ( ← / → )      Q(＋/－)     Gain (  ↑ / ↓  )",
         "频率 ( ← / → )     频宽(＋/－)     增益 (  ↑ / ↓  )"},
        {"SID_EQ_PARAM_TITLE",
         " PEQ       Frequency              Q                    Gain                 Type                Bypass",
         " 均衡        頻率                  Q值                 增益                 類型                 旁路"},
        {"SID_INFO_ERROR_DOWNLAOD", "Download File Error !!", "下载档案不符 !!"},
        {"SID_START_SCAN", "Scaning", "重新搜索"},
        {"SID_UNIT_FT", "ft", "英寸"},
        {"SID_ONLINE", "OnLine", "已连机"},
        {"SID_LINK_BROKEN", "Link Broken", "软件已断开连机"},
        {"SID_INFO_ERROR_SAVE", "Save file failed !!", "保存文件失败！！"},
        {"SID_NOT_A_KEY", "//---------------------- Menu ------------------------",
         "//---------------------- Menu ------------------------"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(table().text(LanguageTable::English, QString::fromUtf8(c.key)), QString::fromUtf8(c.english));
        EXPECT_EQ(table().text(LanguageTable::ChineseGB, QString::fromUtf8(c.key)), QString::fromUtf8(c.chinese));
    }
}

TEST(LanguageTable, StoredLinesKeepTheirBlanks)
{
    // The byte-order mark is dropped, both CRLF and LF end a line, the blank line between SID_B
    // and SID_C is kept, and with no final break the last line is "SID_C".
    const QByteArray stored = "\xEF\xBB\xBF//c\r\nSID_A\r\n  two blanks  \r\nSID_B\n\nSID_C";
    const QStringList lines = LanguageTable::splitLines(stored);
    EXPECT_EQ(lines, (QStringList{"//c", "SID_A", "  two blanks  ", "SID_B", "", "SID_C"}));

    // The same list serves both languages here, so only English is queried.
    const LanguageTable small(lines, lines);
    EXPECT_EQ(small.text(LanguageTable::English, "SID_A"), "  two blanks  ");
    EXPECT_EQ(small.text(LanguageTable::English, "SID_B"), "");
    // The last line's text would lie past the end of the list.
    EXPECT_EQ(small.text(LanguageTable::English, "SID_C"), "");
    // A key not in the list yields the first line, here "//c".
    EXPECT_EQ(small.text(LanguageTable::English, "SID_MISSING"), "//c");
}

// Every key the program asks for must be in both lists: a key that is only in
// the code would show the first comment line instead of its text.
TEST(LanguageTable, EveryKeyUsedInTheSourcesResolvesInBothLanguages)
{
    // Only upper-case keys are collected, so the lookup's case-insensitivity plays no part in this
    // check.
    const QRegularExpression keyPattern(QStringLiteral("SID_[A-Z0-9_]+"));
    QSet<QString> used;
    QDirIterator it(QStringLiteral(MARLO_SOURCE_DIR "/src"), {"*.h", "*.cpp"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Every match counts, including keys that appear only in comments or strings.
        for (auto match = keyPattern.globalMatch(text); match.hasNext();)
            used.insert(match.next().captured());
    }
    // Without this, a wrong source path would find no files and the loop below would pass with
    // nothing checked.
    ASSERT_FALSE(used.isEmpty());
    const QSet<QString> english = keysOf(table().lines(LanguageTable::English));
    const QSet<QString> chinese = keysOf(table().lines(LanguageTable::ChineseGB));
    for (const QString &key : used) {
        EXPECT_TRUE(english.contains(key)) << "English lacks " << key.toStdString();
        EXPECT_TRUE(chinese.contains(key)) << "Chinese lacks " << key.toStdString();
    }
}

} // namespace
