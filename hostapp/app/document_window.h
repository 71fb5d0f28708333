// The editor's document window behind the modal picker: an image the
// eyedropper can take colours from, under a title strip that counts as the
// window's caption for the mouse watch.
#pragma once

#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>

namespace brhost {

// Reads an image file as untrusted input (size-capped); a null image with
// the reason in *why when it cannot.
QImage readDocumentImage(const QString& path, std::string* why);

// The picture shown without --image: hue across, from white at the top
// through full colour to black at the bottom, over a strip of greys.
QImage builtInPicture();

std::unique_ptr<QWidget> createDocumentWindow(const QImage& image, const QString& title);

} // namespace brhost
