#pragma once

#include "model/FileResult.h"

#include <QByteArray>
#include <QString>

#include <string_view>

namespace marlo {

class LUnitControl;

// Opens both file formats.
inline constexpr std::string_view FileTag = "****MarloV020***";
inline constexpr std::string_view LineEnd = "\r\n";
static_assert(FileTag.size() == 16);

// A preset file: tag, image bytes 2..711, CR LF.
inline constexpr int PresetBodyFirstImageByte = 2;
inline constexpr int PresetBodySize = 710;
inline constexpr int PresetFileSize = 16 + PresetBodySize + 2;
inline const QString PresetExtension = QStringLiteral(".prs");

// The 728 bytes of the current image as a preset file.
QByteArray PresetFileBytes(const LUnitControl& model);
// Writes the current image to `path` (".prs" appended when missing). An
// image with a step outside its range is not written: it gives
// "SID_INFO_ERROR_SAVE" with the step named in Detail, since the reader
// would refuse the file.
FileResult SavePresetFile(const QString& path, const LUnitControl& model);

// The first step of a body outside its range, named for the user (channel,
// field, value and range); empty when every step lies in its range, so that
// nothing the editor reads by index or sends can be out of range.
QString FirstOutOfRange(const QByteArray& body);
bool IsPresetBodyInRange(const QByteArray& body);

// Checks a whole file's bytes: size, tag and every field range. On success
// `body` holds the 710 bytes for LoadImageAndSend.
bool ParsePresetFile(const QByteArray& file, QByteArray& body);

// Reads, checks and loads a preset file into the model, sending every
// parameter through the model's host. A refused file stores and sends
// nothing and gives "SID_INFO_ERROR_FILE".
FileResult OpenPresetFile(const QString& path, LUnitControl& model);

} // namespace marlo
