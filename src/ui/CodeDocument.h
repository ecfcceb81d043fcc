#pragma once

#include "model/LCmd.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace marlo {

// The control-code document of the Help menu, in English or Chinese: the
// frame, every request and reply code of the processor, and the parameter
// image. Its tables come from the command codes and the request records, so
// the document shows what the editor really sends.

enum class DocumentLanguage { English, Chinese };

struct RequestCodeEntry
{
    std::uint8_t code;
    QString name;
    QString payload;
    // The request as the editor builds it, for device ID 1.
    LCmd example;
};

struct ReplyCodeEntry
{
    std::uint8_t code;
    QString name;
    QString payload;
};

std::vector<RequestCodeEntry> RequestCodeEntries(DocumentLanguage language);
std::vector<ReplyCodeEntry> ReplyCodeEntries(DocumentLanguage language);

// The pictures the document shows: 1..8 stand in its text, at a place kept
// free for them; 9 and 10 follow below it.
inline constexpr int CodePictureCount = 10;
inline constexpr int CodePicturesInText = 8;
inline constexpr int CodeDocumentWidth = 630;

// The URL that keeps the place of picture n (1..8) in the document.
QString CodePicturePlaceholder(int picture);

// The document as rich text; `pictureHeight(n)` gives the height to keep
// free for picture n.
QString CodeDocumentHtml(DocumentLanguage language, int (*pictureHeight)(int picture));

// Bytes as the document prints them: "10 02 00 01 01 12 10 03 13".
QString HexBytes(const QByteArray &bytes);

} // namespace marlo
