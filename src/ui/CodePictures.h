#pragma once

#include "CodeDocument.h"

#include <QWidget>

namespace marlo {

// One of the ten pictures of the control-code document, painted from the
// frame codec, the command codes and the image layout, with its captions in
// the document's language.
class CodePicture : public QWidget
{
    Q_OBJECT
public:
    // picture 1..10; its name is "AdvOfficeImage" + picture.
    CodePicture(QWidget *parent, int picture, DocumentLanguage language);

    // Height of picture 1..10 (every picture is the document's width).
    static int Height(int picture);
    // The caption under the picture: "Figure 3: connecting".
    static QString Caption(int picture, DocumentLanguage language);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_picture;
    DocumentLanguage m_language;
};

} // namespace marlo
