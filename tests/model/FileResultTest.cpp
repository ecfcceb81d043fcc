#include "model/FileResult.h"
#include "model/LUnitControl.h"
#include "model/PresetFile.h"
#include "model/UnitFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace marlo {
namespace {

// Caps the size of any file this process writes, so that a write fails
// halfway even for root (who ignores permissions). The signal the kernel
// sends on the cap is ignored; the write then fails with an error.
class FileSizeCap {
public:
    explicit FileSizeCap(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit capped = previous_;
        capped.rlim_cur = bytes;
        active_ = setrlimit(RLIMIT_FSIZE, &capped) == 0;
    }
    ~FileSizeCap()
    {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool Active() const { return active_; }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
    bool active_ = false;
};

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(FileResultTest, AWriteThatFailsHalfwayIsReportedAndKeepsTheOldFile)
{
    const LUnitControl model;
    const struct {
        const char* name;
        const char* file;
        std::function<FileResult(const QString&)> save;
    } savers[] = {
        {"preset file", "kept.prs", [&model](const QString& path) { return SavePresetFile(path, model); }},
        {"unit file", "kept.unt", [&model](const QString& path) { return WriteUnitFile(path, model); }},
    };
    for (const auto& s : savers) {
        SCOPED_TRACE(s.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString path = dir.filePath(s.file);
        const QByteArray old = "old contents";
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(old), old.size());
        }

        FileResult result;
        {
            // Room for the old file's size, not for a whole preset or unit file.
            FileSizeCap cap(64);
            ASSERT_TRUE(cap.Active());
            result = s.save(path);
        }
        EXPECT_EQ(result.ErrorKey, KeyErrorSave);
        EXPECT_EQ(result.Path, path);
        EXPECT_EQ(ReadAll(path), old);
        // Nothing half-written is left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{s.file});

        // Without the cap the same save replaces the file whole.
        EXPECT_TRUE(s.save(path).Ok());
        EXPECT_GT(ReadAll(path).size(), old.size());
    }
}

} // namespace
} // namespace marlo
